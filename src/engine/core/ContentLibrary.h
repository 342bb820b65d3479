#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/ContentError.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;
class Scene;
class LoadContext;
struct FieldInfo;
struct ReferenceScope;
struct TypeInfo;

// One object of a content file, checked and ready to be built any number of times.
struct ObjectPlan {
    struct ComponentPlan {
        const TypeInfo* type = nullptr;
        bool enabled = true;
        std::vector<std::pair<const FieldInfo*, nlohmann::json>> fields;
    };
    std::string file;  // where it was written, for messages
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool active = true;
    Vector3 position, rotation, scale = Vector3::one();
    std::vector<ComponentPlan> components;
    std::vector<ObjectPlan> children;

    // A field an include sets on the included tree: "Type.field" on its top object, "Child/Path/Type.field" below.
    struct FieldOverride {
        std::string key;        // as written, for messages
        std::string childPath;  // empty: the top object
        const TypeInfo* type = nullptr;
        const FieldInfo* field = nullptr;
        nlohmann::json value;
    };

    // An include: the other file's object, with some of its values replaced.
    std::shared_ptr<const ObjectPlan> included;
    std::vector<FieldOverride> fieldOverrides;
    std::optional<std::string> nameOverride;
    std::optional<bool> activeOverride;
    std::optional<Vector3> positionOverride, rotationOverride, scaleOverride;
};

// Reads scenes and prefabs from the content folder (JSON, comments allowed),
// checks them once, and builds object trees from them.
class ContentLibrary {
public:
    explicit ContentLibrary(std::filesystem::path root);
    ~ContentLibrary();

    const std::filesystem::path& root() const { return root_; }
    // The scene names of content/build.json, in build order.
    std::vector<std::string> BuildOrder();
    // Builds a scene's objects into `scene` (not activated). Throws ContentError.
    std::vector<GameObject*> BuildScene(const std::string& sceneName, Scene& scene);
    // A prefab file's root, built once into `templates`. Throws ContentError.
    GameObject& Prefab(const std::string& relativePath, Scene& templates);
    nlohmann::json ReadJson(const std::string& relativePath) const;

private:
    const std::vector<ObjectPlan>& ScenePlan(const std::string& sceneName);
    // The roots of a file that several scenes share ({"objects": [...]}), as if written in the scene.
    void AppendSharedRoots(const std::string& relativePath, std::vector<ObjectPlan>& roots);
    std::shared_ptr<const ObjectPlan> FilePlan(const std::string& relativePath);
    ObjectPlan ParseObject(const nlohmann::json& j, const std::string& file, const std::string& path);
    // The rest of an object that includes another file's, whose own name (if any) `plan` holds.
    void ParseInclude(const nlohmann::json& j, const std::string& parentPath, const std::string& path,
                      ObjectPlan& plan);
    static std::vector<ObjectPlan::FieldOverride> ParseFieldOverrides(const nlohmann::json& set,
                                                                      const ObjectPlan& included,
                                                                      const std::string& file, const std::string& path);
    static void ApplyFieldOverrides(const ObjectPlan& include, GameObject& object, LoadContext& ctx);
    GameObject* Build(const ObjectPlan& plan, Scene& scene, GameObject* parent, LoadContext& ctx,
                      std::vector<std::unique_ptr<ReferenceScope>>& scopes, const ObjectPlan* overrides);
    void ResolveReferences(LoadContext& ctx);

    std::filesystem::path root_;
    std::unordered_map<std::string, std::vector<ObjectPlan>> scenes_;
    std::unordered_map<std::string, std::shared_ptr<const ObjectPlan>> files_;
    std::vector<std::string> including_;  // include chain, to refuse cycles
    std::unordered_map<std::string, GameObject*> prefabs_;
};

}  // namespace engine
