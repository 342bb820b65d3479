#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/anim/JsonAt.h"
#include "engine/core/Application.h"
#include "engine/core/ContentError.h"
#include "engine/core/ContentLibrary.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/core/Statics.h"

namespace engine {

// Reads an animation file of the content folder once per application;
// every later load of the path shares the result. Throws ContentError.
template <class T, class Parse>
std::shared_ptr<const T> LoadAnimationFile(const std::string& path, Parse parse) {
    static Static<std::unordered_map<std::string, std::shared_ptr<const T>>> cache;
    if (auto it = cache->find(path); it != cache->end()) return it->second;
    const nlohmann::json json = Application::current().content().ReadJson(path);
    auto loaded = std::make_shared<const T>(parse(JsonAt(json, path)));
    cache->emplace(path, loaded);
    return loaded;
}

// Fields holding an animation file are written in content as its path; a
// mistake in that file is a load error of the field that names it.
template <class T>
struct AnimationFileField {
    static void load(std::shared_ptr<const T>& out, const nlohmann::json& j, LoadContext&) {
        if (j.is_null()) {
            out = nullptr;
            return;
        }
        if (!j.is_string()) throw FieldError("expected the path of an animation file, got " + detail::describe(j));
        try {
            out = T::Load(j.get<std::string>());
        } catch (const ContentError& e) {
            throw FieldError(e.what());
        }
    }
    static void copy(const std::shared_ptr<const T>& from, std::shared_ptr<const T>& to, const CopyContext&) {
        to = from;
    }
};

}  // namespace engine
