/*
 * Loads resources by path, keeps them in one process-wide cache and builds scene objects from
 * templates. A template goes from file to parsed JSON to the templates map, and Instantiate hands
 * that JSON to ObjectLoader inside a world batch. Other kinds go through the loader registered for
 * their C++ type, so a loader has to be registered before the first load of its type. Failed loads
 * are not remembered, so asking again tries again. The resource_field functions load quietly and
 * report problems through the LoadContext, with the field's name in the message.
 */
#include "engine/content/Resources.h"

#include <unordered_map>
#include <vector>

#include "engine/content/JsonFile.h"
#include "engine/content/ObjectLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/World.h"

namespace ps {
namespace {
struct Cache {
    std::unordered_map<std::string, std::shared_ptr<const Template>> templates;
    std::unordered_map<std::type_index, std::function<std::shared_ptr<void>(const std::string&)>> loaders;
    std::unordered_map<std::type_index, std::string> kinds;
    std::unordered_map<std::string, std::function<bool(const std::string&)>> nameChecks;
    // Keyed by type first, so one path can hold resources of two types side by side.
    std::unordered_map<std::type_index, std::unordered_map<std::string, std::shared_ptr<void>>> typed;
    // Weak, so a request whose caller dropped it is forgotten by the next Step instead of being
    // loaded.
    std::vector<std::weak_ptr<ResourceRequest>> requests;
};
Cache& cache() {
    static Cache c;
    return c;
}
} // namespace

std::shared_ptr<const Template> Resources::LoadTemplate(const std::string& path) { return LoadTemplateImpl(path, false); }

// `quiet` silences just the missing-file message; the JSON reader is called the same way in both
// cases.
std::shared_ptr<const Template> Resources::LoadTemplateImpl(const std::string& path, bool quiet) {
    auto& c = cache();
    if (auto it = c.templates.find(path); it != c.templates.end()) return it->second;
    std::string file = Paths::Resource(path, ".json");
    if (!Paths::FileExists(file)) {
        if (!quiet) Log::Error("resource not found: " + path + " (" + file + ")");
        return nullptr;
    }
    auto json = ReadJsonFile(file);
    if (!json) return nullptr;
    auto t = std::make_shared<Template>();
    t->path = path;
    t->file = file;
    // The description may be wrapped in an "object" member; otherwise the whole document is taken
    // as the description.
    t->root = json->contains("object") ? (*json)["object"] : *json;
    c.templates[path] = t;
    return t;
}

bool Resources::Exists(const std::string& path, const std::string& extension) {
    return Paths::FileExists(Paths::Resource(path, extension));
}

namespace {
// The template's copy, built in one batch; a placement is set before the batch ends, so the copy's
// first hooks already see it where it stands.
SceneObject* BuildTemplateCopy(const Template& tpl, SceneObject* parent, const Vec3* position, const Quat* rotation) {
    World& w = World::Get();
    LoadContext ctx;
    ctx.file = tpl.file;
    w.BeginBatch();
    SceneObject* o = ObjectLoader::Build(tpl.root, parent, ctx);
    // Must be set before the fixups run: ResolveObject starts relative paths at treeRoot, and
    // without it would take the first path component for the name of a root.
    ctx.treeRoot = o;
    if (o) {
        ctx.RunFixups();
        // position and rotation come as a pair, both set or both null, so testing one is enough.
        if (position) o->transform().SetPositionAndRotation(*position, *rotation);
    }
    // Reached for a null object too, so that the batch opened above is closed on both paths.
    w.EndBatch();
    return o;
}
} // namespace

SceneObject* Resources::Instantiate(const Template& tpl, SceneObject* parent) {
    return BuildTemplateCopy(tpl, parent, nullptr, nullptr);
}

SceneObject* Resources::Instantiate(const Template& tpl, const Vec3& position, const Quat& rotation,
                                    SceneObject* parent) {
    return BuildTemplateCopy(tpl, parent, &position, &rotation);
}

SceneObject* Resources::Instantiate(const std::string& path, SceneObject* parent) {
    auto t = LoadTemplate(path);
    return t ? Instantiate(*t, parent) : nullptr;
}

std::shared_ptr<ResourceRequest> Resources::LoadAsync(const std::string& path) {
    auto r = std::make_shared<ResourceRequest>();
    r->path_ = path;
    cache().requests.push_back(r);
    return r;
}

void Resources::Step() {
    auto& reqs = cache().requests;
    for (auto& w : reqs) {
        auto r = w.lock();
        if (!r || r->done_) continue;
        // Spread the work: look the file up, then parse it, then hand it over.
        if (r->stage_ == 0) {
            // The first visit reads nothing; LoadTemplate does the file work on the second, so a
            // new request needs two Step calls to finish.
            r->progress_ = 0.5f;
            r->stage_ = 1;
        } else {
            // A missing template leaves asset_ null but still ends the request, so callers have to
            // check asset() after isDone().
            r->asset_ = LoadTemplate(r->path_);
            r->progress_ = 1.0f;
            r->done_ = true;
        }
    }
    std::erase_if(reqs, [](const std::weak_ptr<ResourceRequest>& w) {
        auto r = w.lock();
        return !r || r->done_;
    });
}

void Resources::RegisterLoaderImpl(std::type_index type, std::function<std::shared_ptr<void>(const std::string&)> f,
                                   std::string kind) {
    // Registering a type again replaces its loader, but resources already cached stay as they are.
    cache().loaders[type] = std::move(f);
    cache().kinds[type] = std::move(kind);
}

void Resources::RegisterNameCheck(const std::string& kind, std::function<bool(const std::string&)> exists) {
    cache().nameChecks[kind] = std::move(exists);
}

std::shared_ptr<void> Resources::LoadImpl(std::type_index type, const std::string& path, bool quiet) {
    auto& c = cache();
    // References into an unordered_map survive rehashing, so slot stays valid even when the loader
    // below loads a resource of another type.
    auto& slot = c.typed[type];
    if (auto it = slot.find(path); it != slot.end()) return it->second;
    auto l = c.loaders.find(type);
    if (l == c.loaders.end()) {
        Log::Error("no loader for the kind of resource asked at " + path);
        return nullptr;
    }
    auto r = l->second(path);
    if (!r) {
        if (!quiet) Log::Error("resource not found: " + path);
        return nullptr;
    }
    slot[path] = r;
    return r;
}

namespace resource_field {

std::shared_ptr<void> Load(std::type_index type, const std::string& path, LoadContext& ctx, const std::string& field) {
    auto& c = cache();
    std::shared_ptr<void> r;
    std::string kind;
    if (type == std::type_index(typeid(Template))) {
        // The cast drops const only to fit the shared void pointer. The object is the cached one
        // that other holders share, so nothing should be written through it.
        r = std::const_pointer_cast<Template>(Resources::LoadTemplateImpl(path, true));
        kind = "template";
    } else if (c.loaders.count(type)) {
        r = Resources::LoadImpl(type, path, true);
        kind = c.kinds[type];
    } else {
        ctx.Error("field " + field + ": no loader for its kind of resource (asked for '" + path + "')");
        return nullptr;
    }
    if (!r) ctx.Error("field " + field + ": no " + kind + " at '" + path + "'");
    return r;
}

void CheckName(const std::string& kind, const std::string& path, LoadContext& ctx, const std::string& field) {
    // Tested ahead of the map, so a check registered under "template" is not consulted.
    if (kind == "template") {
        if (!Resources::Exists(path)) ctx.Error("field " + field + ": no template at '" + path + "'");
        return;
    }
    auto& checks = cache().nameChecks;
    auto it = checks.find(kind);
    if (it == checks.end()) return; // nothing registered to look them up (a module not in this program)
    if (!it->second(path)) ctx.Error("field " + field + ": no " + kind + " at '" + path + "'");
}

// Searches the type's cached entries by address. Templates loaded through LoadTemplate sit in a
// separate map that is not searched, and a resource still held after ClearCache gives an empty
// string.
std::string PathOf(std::type_index type, const void* resource) {
    auto& c = cache();
    if (auto slot = c.typed.find(type); slot != c.typed.end())
        for (const auto& [path, r] : slot->second)
            if (r.get() == resource) return path;
    return {};
}

} // namespace resource_field

// Drops only the cache's own references, so resources held elsewhere live on. Loaders, name checks
// and pending requests stay registered, and later loads read their files again.
void Resources::ClearCache() {
    auto& c = cache();
    c.templates.clear();
    c.typed.clear();
}

} // namespace ps
