#include "engine/core/ContentLibrary.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Reflection.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {

// Far deeper than any scene needs, far shallower than the loader's recursion could bear.
constexpr int kMaxDepth = 64;

const std::vector<std::string> kObjectKeys = {"name",     "tag",   "layer",      "active",   "position",
                                              "rotation", "scale", "components", "children", "include"};
const std::vector<std::string> kIncludeKeys = {"include", "name", "active", "position", "rotation", "scale", "set"};

// Where the parser is in a file, so an error in a value (a number no float holds) names its place:
// "objects[2].position[0]".
class JsonPlace {
public:
    void Follow(nlohmann::json::parse_event_t event, const nlohmann::json& parsed) {
        using Event = nlohmann::json::parse_event_t;
        switch (event) {
            case Event::object_start: frames_.push_back({false, {}, 0}); break;
            case Event::array_start: frames_.push_back({true, {}, 0}); break;
            case Event::key:
                if (!frames_.empty()) frames_.back().key = parsed.get<std::string>();
                break;
            case Event::object_end:
            case Event::array_end:
                if (!frames_.empty()) frames_.pop_back();
                ValueDone();
                break;
            case Event::value: ValueDone(); break;
        }
    }
    std::string Path() const {
        std::string path;
        for (const Frame& frame : frames_) {
            if (frame.array)
                path += "[" + std::to_string(frame.done) + "]";
            else if (!frame.key.empty())
                path += (path.empty() ? "" : ".") + frame.key.substr(0, 40);
        }
        return path;
    }

private:
    struct Frame {
        bool array;
        std::string key;  // an object's member being read
        int done;         // an array's items read so far
    };
    void ValueDone() {
        if (!frames_.empty() && frames_.back().array) ++frames_.back().done;
    }
    std::vector<Frame> frames_;
};

bool contains(const std::vector<std::string>& keys, const std::string& key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// Reads one value with FieldTraits, turning a FieldError into a ContentError at this place.
template <class T>
T readValue(const nlohmann::json& j, const std::string& file, const std::string& path, const std::string& key) {
    T value{};
    LoadContext scratch;
    try {
        FieldTraits<T>::load(value, j, scratch);
    } catch (const FieldError& e) {
        throw ContentError(file, path, key, e.what());
    }
    return value;
}

// The value under `key`, when the object has one.
template <class T>
std::optional<T> readIfPresent(const nlohmann::json& object, const char* key, const std::string& file,
                               const std::string& path) {
    if (!object.contains(key)) return std::nullopt;
    return readValue<T>(object[key], file, path, key);
}

std::string childPath(const std::string& parentPath, const std::string& name) {
    return parentPath.empty() ? name : parentPath + "/" + name;
}

ObjectPlan::ComponentPlan parseComponent(const nlohmann::json& c, const std::string& file, const std::string& path) {
    if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
        throw ContentError(file, path, "components", "each component needs a \"type\"");
    const std::string typeName = c["type"].get<std::string>();
    const TypeInfo* type = TypeRegistry::Find(typeName);
    if (!type) throw ContentError(file, path, typeName, "unknown component type");
    if (!type->create) throw ContentError(file, path, typeName, "this component type cannot be placed in content");
    ObjectPlan::ComponentPlan component{type, true, {}};
    for (const auto& [key, value] : c.items()) {
        if (key == "type") continue;
        if (key == "enabled") {
            component.enabled = readValue<bool>(value, file, path, typeName + ".enabled");
            continue;
        }
        const FieldInfo* field = type->findField(key);
        if (!field) throw ContentError(file, path, std::string(typeName).append(".").append(key), "unknown field");
        component.fields.emplace_back(field, value);
    }
    return component;
}

std::vector<ObjectPlan::ComponentPlan> parseComponents(const nlohmann::json& list, const std::string& file,
                                                       const std::string& path) {
    if (!list.is_array()) throw ContentError(file, path, "components", "expected a list of components");
    std::vector<ObjectPlan::ComponentPlan> components;
    for (const auto& c : list) components.push_back(parseComponent(c, file, path));
    return components;
}

}  // namespace

ContentLibrary::ContentLibrary(std::filesystem::path root) : root_(std::move(root)) {}

ContentLibrary::~ContentLibrary() = default;

nlohmann::json ContentLibrary::ReadJson(const std::string& relativePath) const {
    const std::filesystem::path rel(relativePath);
    if (rel.is_absolute() || std::any_of(rel.begin(), rel.end(), [](const auto& part) { return part == ".."; }))
        throw ContentError(relativePath, "", "", "content paths are relative to the content folder");
    std::error_code error;
    if (std::filesystem::is_directory(root_ / rel, error))
        throw ContentError(relativePath, "", "", "is a folder, not a file");
    std::ifstream in(root_ / rel, std::ios::binary);
    if (!in) throw ContentError(relativePath, "", "", "cannot open " + (root_ / rel).string());
    std::stringstream text;
    text << in.rdbuf();
    JsonPlace place;
    // The parser itself nests nothing on the stack, but every reader of its result does.
    const auto follow = [&](int depth, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
        if (depth > kMaxDepth)
            throw ContentError(relativePath, "", "", "nested more than " + std::to_string(kMaxDepth) + " levels deep");
        place.Follow(event, parsed);
        return true;
    };
    try {
        return nlohmann::json::parse(text.str(), follow, true, /*ignore_comments=*/true);
    } catch (const nlohmann::json::exception& e) {
        throw ContentError(relativePath, "", place.Path(), std::string("not valid JSON: ") + e.what());
    }
}

std::vector<std::string> ContentLibrary::BuildOrder() {
    const std::string file = "build.json";
    const nlohmann::json j = ReadJson(file);
    if (!j.is_object() || !j.contains("scenes") || !j["scenes"].is_array())
        throw ContentError(file, "", "scenes", "expected {\"scenes\": [names in build order]}");
    std::vector<std::string> names;
    for (const auto& n : j["scenes"]) {
        if (!n.is_string()) throw ContentError(file, "", "scenes", "expected scene names, got " + detail::describe(n));
        names.push_back(n.get<std::string>());
    }
    return names;
}

ObjectPlan ContentLibrary::ParseObject(const nlohmann::json& j, const std::string& file,
                                       const std::string& parentPath) {
    if (!j.is_object()) throw ContentError(file, parentPath, "", "expected an object, got " + detail::describe(j));
    ObjectPlan plan;
    plan.file = file;
    if (j.contains("name")) plan.name = readValue<std::string>(j["name"], file, parentPath, "name");
    const std::string path = childPath(parentPath, plan.name);
    if (j.contains("name") && (plan.name.empty() || plan.name.find('/') != std::string::npos))
        throw ContentError(file, path, "name", "names must be non-empty and contain no '/'");
    if (j.contains("include")) {
        ParseInclude(j, parentPath, path, plan);
        return plan;
    }

    for (const auto& [key, value] : j.items())
        if (!contains(kObjectKeys, key)) throw ContentError(file, path, key, "unknown object key");
    if (!j.contains("name"))
        throw ContentError(file, childPath(parentPath, "(unnamed)"), "name", "every object needs a name");
    plan.tag = readIfPresent<std::string>(j, "tag", file, path).value_or(plan.tag);
    plan.layer = readIfPresent<int>(j, "layer", file, path).value_or(plan.layer);
    if (plan.layer < 0 || plan.layer > 31) throw ContentError(file, path, "layer", "layers are 0 to 31");
    plan.active = readIfPresent<bool>(j, "active", file, path).value_or(plan.active);
    plan.position = readIfPresent<Vector3>(j, "position", file, path).value_or(plan.position);
    plan.rotation = readIfPresent<Vector3>(j, "rotation", file, path).value_or(plan.rotation);
    plan.scale = readIfPresent<Vector3>(j, "scale", file, path).value_or(plan.scale);
    if (j.contains("components")) plan.components = parseComponents(j["components"], file, path);
    if (j.contains("children")) {
        const auto& list = j["children"];
        if (!list.is_array()) throw ContentError(file, path, "children", "expected a list of objects");
        for (const auto& child : list) plan.children.push_back(ParseObject(child, file, path));
    }
    return plan;
}

void ContentLibrary::ParseInclude(const nlohmann::json& j, const std::string& parentPath, const std::string& path,
                                  ObjectPlan& plan) {
    const std::string& file = plan.file;
    for (const auto& [key, value] : j.items())
        if (!contains(kIncludeKeys, key)) throw ContentError(file, path, key, "not allowed beside \"include\"");
    plan.included = FilePlan(readValue<std::string>(j["include"], file, path, "include"));
    if (j.contains("name")) plan.nameOverride = plan.name;
    plan.name = plan.nameOverride.value_or(plan.included->name);
    plan.activeOverride = readIfPresent<bool>(j, "active", file, path);
    plan.positionOverride = readIfPresent<Vector3>(j, "position", file, path);
    plan.rotationOverride = readIfPresent<Vector3>(j, "rotation", file, path);
    plan.scaleOverride = readIfPresent<Vector3>(j, "scale", file, path);
    if (j.contains("set"))
        plan.fieldOverrides = ParseFieldOverrides(j["set"], *plan.included, file, childPath(parentPath, plan.name));
}

std::vector<ObjectPlan::FieldOverride> ContentLibrary::ParseFieldOverrides(const nlohmann::json& set,
                                                                           const ObjectPlan& included,
                                                                           const std::string& file,
                                                                           const std::string& path) {
    if (!set.is_object()) throw ContentError(file, path, "set", "expected {\"Type.field\": value, ...}");
    std::vector<ObjectPlan::FieldOverride> overrides;
    for (const auto& [key, value] : set.items()) {
        const std::string where = "set." + key;
        ObjectPlan::FieldOverride o{key, {}, nullptr, nullptr, value};
        const size_t slash = key.rfind('/');
        if (slash != std::string::npos) o.childPath = key.substr(0, slash);
        const std::string typeAndField = key.substr(slash == std::string::npos ? 0 : slash + 1);
        const size_t dot = typeAndField.find('.');
        if (dot == std::string::npos) throw ContentError(file, path, where, "expected \"Type.field\"");
        const std::string typeName = typeAndField.substr(0, dot);
        const std::string fieldName = typeAndField.substr(dot + 1);

        // The included tree is checked now, so a misspelt child, type or field stops the load here.
        const ObjectPlan* target = &included;
        std::string_view rest = o.childPath;
        while (!rest.empty()) {
            const std::string_view name = rest.substr(0, rest.find('/'));
            rest.remove_prefix(std::min(rest.size(), name.size() + 1));
            const auto child = std::find_if(target->children.begin(), target->children.end(),
                                            [&](const ObjectPlan& c) { return c.name == name; });
            if (child == target->children.end())
                throw ContentError(file, path, where, "no child \"" + o.childPath + "\" in " + included.file);
            target = &*child;
        }
        const auto component =
            std::find_if(target->components.begin(), target->components.end(),
                         [&](const ObjectPlan::ComponentPlan& c) { return c.type->name == typeName; });
        if (component == target->components.end())
            throw ContentError(file, path, where, "the included object has no " + typeName + " component");
        o.type = component->type;
        o.field = o.type->findField(fieldName);
        if (!o.field) throw ContentError(file, path, where, "unknown field");
        overrides.push_back(std::move(o));
    }
    return overrides;
}

void ContentLibrary::ApplyFieldOverrides(const ObjectPlan& include, GameObject& object, LoadContext& ctx) {
    for (const auto& o : include.fieldOverrides) {
        GameObject* target = &object;
        if (!o.childPath.empty()) target = object.transform()->Find(o.childPath)->gameObject();
        Component* component = nullptr;
        for (const auto& c : target->components())
            if (!component && &c->typeInfo() == o.type) component = c.get();
        ctx.file = include.file;
        ctx.objectPath = ObjectPath(object);
        ctx.field = "set." + o.key;
        try {
            o.field->load(*component, o.value, ctx);
        } catch (const FieldError& e) {
            throw ContentError(ctx.file, ctx.objectPath, ctx.field, e.what());
        }
    }
    ctx.field.clear();
}

std::shared_ptr<const ObjectPlan> ContentLibrary::FilePlan(const std::string& relativePath) {
    if (auto it = files_.find(relativePath); it != files_.end()) return it->second;
    if (contains(including_, relativePath)) throw ContentError(relativePath, "", "include", "includes itself");
    including_.push_back(relativePath);
    struct PopOnExit {
        std::vector<std::string>& chain;
        ~PopOnExit() { chain.pop_back(); }
    } pop{including_};
    auto plan = std::make_shared<const ObjectPlan>(ParseObject(ReadJson(relativePath), relativePath, ""));
    files_[relativePath] = plan;
    return plan;
}

void ContentLibrary::AppendSharedRoots(const std::string& relativePath, std::vector<ObjectPlan>& roots) {
    const nlohmann::json j = ReadJson(relativePath);
    if (!j.is_object() || j.size() != 1 || !j.contains("objects") || !j["objects"].is_array())
        throw ContentError(relativePath, "", "objects", "expected {\"objects\": [...]}");
    for (const auto& o : j["objects"]) roots.push_back(ParseObject(o, relativePath, ""));
}

const std::vector<ObjectPlan>& ContentLibrary::ScenePlan(const std::string& sceneName) {
    if (auto it = scenes_.find(sceneName); it != scenes_.end()) return it->second;
    const std::string file = "scenes/" + sceneName + ".json";
    const nlohmann::json j = ReadJson(file);
    if (!j.is_object()) throw ContentError(file, "", "", "expected {\"objects\": [...]}");
    for (const auto& [key, value] : j.items())
        if (key != "objects") throw ContentError(file, "", key, "unknown scene key");
    std::vector<ObjectPlan> roots;
    if (j.contains("objects")) {
        if (!j["objects"].is_array()) throw ContentError(file, "", "objects", "expected a list of objects");
        for (const auto& o : j["objects"]) {
            if (o.is_object() && o.size() == 1 && o.contains("includeObjects")) {
                AppendSharedRoots(readValue<std::string>(o["includeObjects"], file, "", "includeObjects"), roots);
                continue;
            }
            roots.push_back(ParseObject(o, file, ""));
        }
    }
    return scenes_[sceneName] = std::move(roots);
}

GameObject* ContentLibrary::Build(const ObjectPlan& plan, Scene& scene, GameObject* parent, LoadContext& ctx,
                                  std::vector<std::unique_ptr<ReferenceScope>>& scopes, const ObjectPlan* overrides) {
    if (plan.included) {
        // The included file's references start from its own top object.
        auto scope = std::make_unique<ReferenceScope>();
        ReferenceScope* outer = ctx.scope;
        ctx.scope = scope.get();
        scopes.push_back(std::move(scope));
        GameObject* object = Build(*plan.included, scene, parent, ctx, scopes, &plan);
        ApplyFieldOverrides(plan, *object, ctx);
        ctx.scope->roots.emplace_back(plan.included->name, object);
        ctx.scope = outer;
        return object;
    }
    GameObject* object = scene.CreateObject(overrides && overrides->nameOverride ? *overrides->nameOverride : plan.name,
                                            parent ? parent->transform() : nullptr);
    object->tag = plan.tag;
    object->layer = plan.layer;
    object->SetActive(overrides && overrides->activeOverride ? *overrides->activeOverride : plan.active);
    Transform& t = *object->transform();
    t.SetLocalPosition(overrides && overrides->positionOverride ? *overrides->positionOverride : plan.position);
    t.SetLocalEulerAngles(overrides && overrides->rotationOverride ? *overrides->rotationOverride : plan.rotation);
    t.SetLocalScale(overrides && overrides->scaleOverride ? *overrides->scaleOverride : plan.scale);

    ctx.file = plan.file;
    ctx.objectPath = ObjectPath(*object);
    std::vector<Component*> components;
    for (const auto& c : plan.components) {
        Component* component = components.emplace_back(object->AddComponent(*c.type));
        component->SetEnabled(c.enabled);
        for (const auto& [field, value] : c.fields) {
            ctx.field = c.type->name + "." + field->name;
            try {
                field->load(*component, value, ctx);
            } catch (const FieldError& e) {
                throw ContentError(ctx.file, ctx.objectPath, ctx.field, e.what());
            }
        }
    }
    // Once the whole object is there: a rule may ask about the object's other components.
    for (const Component* component : components) {
        const TypeInfo& type = component->typeInfo();
        for (const auto& check : type.checks) {
            try {
                check(*component);
            } catch (const FieldsDisagree& e) {
                throw ContentError(ctx.file, ctx.objectPath, type.name + "." + e.field, e.what());
            }
        }
    }
    ctx.field.clear();
    for (const auto& child : plan.children) {
        Build(child, scene, object, ctx, scopes, nullptr);
        ctx.file = plan.file;
    }
    return object;
}

void ContentLibrary::ResolveReferences(LoadContext& ctx) {
    for (auto& ref : ctx.pending()) {
        std::string_view path = ref.path;
        const ReferenceScope* scope = ref.scope;
        if (!path.empty() && path.front() == '/') {
            scope = ctx.outermost;
            path.remove_prefix(1);
        }
        const size_t slash = path.find('/');
        const std::string_view first = path.substr(0, slash);
        GameObject* found = nullptr;
        for (const auto& [name, object] : scope->roots)
            if (name == first) {
                found = object;
                break;
            }
        if (found && slash != std::string_view::npos) {
            Transform* t = found->transform()->Find(path.substr(slash + 1));
            found = t ? t->gameObject() : nullptr;
        }
        if (!found) throw ContentError(ref.file, ref.objectPath, ref.field, "no object at \"" + ref.path + "\"");
        try {
            ref.assign(found);
        } catch (const FieldError& e) {
            throw ContentError(ref.file, ref.objectPath, ref.field, "\"" + ref.path + "\": " + e.what());
        }
    }
}

std::vector<GameObject*> ContentLibrary::BuildScene(const std::string& sceneName, Scene& scene) {
    const auto& plans = ScenePlan(sceneName);
    LoadContext ctx;
    std::vector<std::unique_ptr<ReferenceScope>> scopes;
    scopes.push_back(std::make_unique<ReferenceScope>());
    ctx.scope = ctx.outermost = scopes.front().get();
    std::vector<GameObject*> roots;
    for (const auto& plan : plans) {
        GameObject* root = Build(plan, scene, nullptr, ctx, scopes, nullptr);
        ctx.outermost->roots.emplace_back(root->name, root);
        roots.push_back(root);
    }
    ResolveReferences(ctx);
    return roots;
}

GameObject& ContentLibrary::Prefab(const std::string& relativePath, Scene& templates) {
    if (auto it = prefabs_.find(relativePath); it != prefabs_.end()) return *it->second;
    auto plan = FilePlan(relativePath);
    LoadContext ctx;
    std::vector<std::unique_ptr<ReferenceScope>> scopes;
    scopes.push_back(std::make_unique<ReferenceScope>());
    ctx.scope = ctx.outermost = scopes.front().get();
    GameObject* root = Build(*plan, templates, nullptr, ctx, scopes, nullptr);
    ctx.scope->roots.emplace_back(plan->name, root);
    ResolveReferences(ctx);
    prefabs_[relativePath] = root;
    return *root;
}

}  // namespace engine
