#pragma once
// Resources by path under assets/resources/, without extension ("Prefabs/QOperate",
// "Sounds/Button"). Object templates are JSON files; other kinds (audio clips, textures) are
// read by loaders their modules register. Everything is cached by path.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/content/TypeRegistry.h"

namespace ps {

struct Template {
    std::string path; // resource path
    std::string file; // file it came from
    Json root;        // the object description
};

// A load that completes over the next frames (for loading screens).
class ResourceRequest {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    std::shared_ptr<const Template> asset() const { return asset_; }

private:
    friend class Resources;
    std::string path_;
    float progress_ = 0;
    bool done_ = false;
    int stage_ = 0;
    std::shared_ptr<const Template> asset_;
};

class Resources {
public:
    // A template; nullptr (and an error naming the file) when missing or malformed.
    static std::shared_ptr<const Template> LoadTemplate(const std::string& path);
    static bool Exists(const std::string& path, const std::string& extension = ".json");
    // Builds a template's objects under `parent` and runs their creation hooks.
    static SceneObject* Instantiate(const Template& tpl, SceneObject* parent = nullptr);
    static SceneObject* Instantiate(const Template& tpl, const Vec3& position, const Quat& rotation,
                                    SceneObject* parent = nullptr);
    // Load + Instantiate; nullptr when the resource is missing.
    static SceneObject* Instantiate(const std::string& path, SceneObject* parent = nullptr);

    static std::shared_ptr<ResourceRequest> LoadAsync(const std::string& path);
    // Called once per frame by the content system.
    static void Step();

    // Typed resources through registered loaders (audio clips, textures...). `kind` names them in
    // messages ("audio clip"). A loader returns null, quietly, for a path with no file.
    template <class T>
    static void RegisterLoader(std::function<std::shared_ptr<T>(const std::string& path)> loader,
                               std::string kind = "resource") {
        RegisterLoaderImpl(
            std::type_index(typeid(T)), [loader](const std::string& p) { return std::static_pointer_cast<void>(loader(p)); },
            std::move(kind));
    }
    // Resources known by name only (sprites, drawn on first use): `exists` tells whether a name is
    // there, for the fields that name them (TypeBuilder::ResourceName). "template" is built in.
    static void RegisterNameCheck(const std::string& kind, std::function<bool(const std::string& path)> exists);
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        return std::static_pointer_cast<T>(LoadImpl(std::type_index(typeid(T)), path));
    }

    static void ClearCache();

private:
    friend std::shared_ptr<void> resource_field::Load(std::type_index, const std::string&, LoadContext&,
                                                       const std::string&);
    friend void resource_field::CheckName(const std::string&, const std::string&, LoadContext&, const std::string&);
    friend std::string resource_field::PathOf(std::type_index, const void*);
    static void RegisterLoaderImpl(std::type_index type, std::function<std::shared_ptr<void>(const std::string&)> f,
                                   std::string kind);
    // `quiet`: the caller reports a missing resource itself.
    static std::shared_ptr<void> LoadImpl(std::type_index type, const std::string& path, bool quiet = false);
    static std::shared_ptr<const Template> LoadTemplateImpl(const std::string& path, bool quiet);
};

} // namespace ps
