#include "engine/core/Objects.h"

#include "engine/core/ContentLibrary.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {

GameObject* CopyTree(const GameObject& from, Scene& scene, Transform* parent, CopyContext& cc) {
    GameObject* to = scene.CreateObject(from.name, parent);
    to->tag = from.tag;
    to->layer = from.layer;
    to->SetActive(from.activeSelf());
    const Transform& ft = *from.transform();
    to->transform()->SetLocalPosition(ft.localPosition());
    to->transform()->SetLocalRotation(ft.localRotation());
    to->transform()->SetLocalScale(ft.localScale());
    cc.objects[&from] = to;
    cc.components[from.transform()] = to->transform();
    for (const auto& c : from.components()) {
        if (c.get() == from.transform()) continue;
        Component* copy = to->AddComponent(c->typeInfo());
        copy->SetEnabled(c->enabled());
        cc.components[c.get()] = copy;
    }
    for (Transform* child : from.transform()->children()) CopyTree(*child->gameObject(), scene, to->transform(), cc);
    return to;
}

void CopyFields(CopyContext& cc) {
    for (auto& [from, to] : cc.components)
        for (const FieldInfo& field : from->typeInfo().fields) field.copy(*from, *to, cc);
}

}  // namespace

GameObject* Instantiate(const GameObject& original, Transform* parent) {
    Scene& target = parent ? *parent->gameObject()->scene() : Application::current().scenes().active();
    // Build the copy in a holding scene that is not live, so nobody wakes
    // before every field (and every reference in the tree) is in place.
    Scene holding("Instantiate", -1, /*live=*/false);
    CopyContext cc;
    GameObject* copy = CopyTree(original, holding, nullptr, cc);
    copy->name = original.name + "(Clone)";
    CopyFields(cc);
    if (parent) {
        copy->transform()->SetParent(parent, false);  // adopts into the parent's scene and activates
    } else {
        target.Adopt(*copy);
        Lifecycle::Activated(*copy);
    }
    return copy;
}

GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation, Transform* parent) {
    GameObject* copy = Instantiate(original, parent);
    copy->transform()->SetPositionAndRotation(position, rotation);
    return copy;
}

GameObject& LoadPrefab(const std::string& contentPath) {
    Application& app = Application::current();
    return app.content().Prefab(contentPath, app.scenes().templates());
}

void Destroy(GameObject* object, float delay) {
    if (!object) return;
    Application& app = Application::current();
    app.scenes().MarkForDestroy(*object, app.time().time + delay);
}

void Destroy(Component* component, float delay) {
    if (!component) return;
    if (component == component->gameObject()->transform())
        throw std::invalid_argument("a Transform cannot be destroyed alone");
    Application& app = Application::current();
    app.scenes().MarkForDestroy(*component, app.time().time + delay);
}

void DestroyImmediate(GameObject* object) {
    if (object) Application::current().scenes().DestroyNow(*object);
}

void DontDestroyOnLoad(GameObject* object) {
    if (object) Application::current().scenes().MoveToPersistent(*object);
}

}  // namespace engine
