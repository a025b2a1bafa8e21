/*
 * Builds trees of scene objects from JSON and writes them back. Build calls itself for children
 * and for the root of a placed template, and the shared nesting() state limits the depth and
 * detects template cycles across all these calls. A LoadContext gathers the created objects and
 * ids of one tree; each template gets its own, whose fixups run here, while those of the context
 * passed in are left to the caller. Write is a separate walk that stores the result of a build,
 * not the templates it came from.
 */
#include "engine/content/ObjectLoader.h"

#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <algorithm>
#include <vector>

namespace ps {
namespace {

// Objects nest through children and through templates that place other templates. Each level is a
// call of Build, so a tree deeper than this (or a template that names itself, directly or through
// others) would overflow the stack. Our deepest content nests a few levels.
constexpr int kMaxObjectDepth = 128;

// The templates being built right now, outermost first, and how deep the objects being built are.
struct Nesting {
    // Used as a stack: a path is on it only while that template's root is being built.
    std::vector<std::string> templates;
    int depth = 0;
};
// One state for the whole program and without a lock, so objects must be built on one thread at a
// time.
Nesting& nesting() {
    static Nesting n;
    return n;
}

// Counts one level for as long as it lives, so every way out of Build, early return or exception,
// gives the level back.
struct DepthScope {
    DepthScope() { ++nesting().depth; }
    ~DepthScope() { --nesting().depth; }
    DepthScope(const DepthScope&) = delete;
    DepthScope& operator=(const DepthScope&) = delete;
};

// Keeps the path on the stack for its lifetime; scopes must end in reverse order, as pop_back
// takes off the newest.
struct TemplateScope {
    explicit TemplateScope(const std::string& path) { nesting().templates.push_back(path); }
    ~TemplateScope() { nesting().templates.pop_back(); }
    TemplateScope(const TemplateScope&) = delete;
    TemplateScope& operator=(const TemplateScope&) = delete;
};

// With a and b being built, Chain("a") gives "a -> b -> a".
std::string Chain(const std::string& last) {
    std::string out;
    for (const std::string& t : nesting().templates) out += t + " -> ";
    return out + last;
}

// A key that is absent or malformed leaves that part of the transform alone, so a placed template
// keeps its own value there.
void ApplyPlacement(SceneObject& o, const Json& d, LoadContext& ctx) {
    Vec3 v;
    Quat q;
    if (d.contains("position")) {
        if (codec::Read(d["position"], v)) o.transform().SetLocalPosition(v);
        else ctx.Error(o.name() + ": position wants [x, y, z]");
    }
    if (d.contains("rotation")) {
        if (codec::Read(d["rotation"], q)) o.transform().SetLocalRotation(q);
        else ctx.Error(o.name() + ": rotation wants [x, y, z] degrees");
    }
    if (d.contains("scale")) {
        if (d["scale"].is_number()) {
            // A single number scales evenly: 2 becomes (2, 2, 2).
            float s = d["scale"].get<float>();
            o.transform().SetLocalScale({s, s, s});
        } else if (codec::Read(d["scale"], v)) {
            o.transform().SetLocalScale(v);
        } else {
            ctx.Error(o.name() + ": scale wants [x, y, z] or a number");
        }
    }
}

void ApplyHeader(SceneObject& o, const Json& d, LoadContext& ctx) {
    // The name goes first, so that the errors below already carry it.
    if (d.contains("name") && d["name"].is_string()) o.SetName(d["name"].get<std::string>());
    if (d.contains("tag")) {
        if (d["tag"].is_string()) o.SetTag(d["tag"].get<std::string>());
        else ctx.Error(o.name() + ": tag wants a text");
    }
    if (d.contains("layer")) {
        if (d["layer"].is_number_integer()) o.SetLayer(d["layer"].get<int>());
        else ctx.Error(o.name() + ": layer wants a number 0..31");
    }
    if (d.contains("id")) {
        // When an id occurs twice in one context, the later object takes it.
        if (d["id"].is_number_integer()) ctx.byId[d["id"].get<long>()] = &o;
        else ctx.Error(o.name() + ": id wants a number");
    }
}

// With `overrides` an entry changes the first component of its type and adds one only if there is
// none. Without it each entry makes a new component, so a type listed twice gives two. A bad entry
// is reported and skipped; the rest still apply.
void ApplyComponents(SceneObject& o, const Json& list, LoadContext& ctx, bool overrides) {
    if (!list.is_array()) {
        ctx.Error(o.name() + ": components wants a list");
        return;
    }
    const TypeRegistry& reg = TypeRegistry::Instance();
    for (const Json& cd : list) {
        if (!cd.is_object() || !cd.contains("type") || !cd["type"].is_string()) {
            ctx.Error(o.name() + ": a component needs a \"type\"");
            continue;
        }
        std::string type = cd["type"].get<std::string>();
        const TypeInfo* info = reg.Find(type);
        if (!info) {
            ctx.Error(o.name() + ": unknown component type '" + type + "'");
            continue;
        }
        Component* c = nullptr;
        if (overrides)
            for (auto& existing : o.components())
                if (existing->typeName() == type) {
                    c = existing.get();
                    break;
                }
        if (!c) c = reg.Create(type, o);
        if (cd.contains("enabled") && cd["enabled"].is_boolean()) c->SetEnabled(cd["enabled"].get<bool>());
        reg.Read(*c, *info, cd, ctx);
    }
}

} // namespace

// Returns nullptr when the object is left out. The loop over children ignores that result, so one
// bad child does not stop its siblings.
SceneObject* ObjectLoader::Build(const Json& d, SceneObject* parent, LoadContext& ctx) {
    if (!d.is_object()) {
        ctx.Error("an object must be a JSON object");
        return nullptr;
    }
    // The outermost object sees depth 0, so 128 levels are built and the 129th is refused. Placing
    // a template takes two levels: one for the placing object and one for the template's root.
    if (nesting().depth >= kMaxObjectDepth) {
        ctx.Error("objects nested deeper than " + std::to_string(kMaxObjectDepth) + " levels" +
                  (nesting().templates.empty() ? std::string() : " (templates " + Chain("...") + ")") +
                  ": the deeper ones are left out");
        return nullptr;
    }
    // Lives until Build returns, so it covers the template and the children alike.
    const DepthScope level;
    World& world = World::Get();
    SceneObject* o = nullptr;
    if (d.contains("prefab")) {
        if (!d["prefab"].is_string()) {
            ctx.Error("prefab wants a resource path");
            return nullptr;
        }
        const std::string path = d["prefab"].get<std::string>();
        const auto& building = nesting().templates;
        // Only templates still being built count: the same one may be placed many times side by
        // side.
        if (std::find(building.begin(), building.end(), path) != building.end()) {
            ctx.Error("template cycle " + Chain(path) + ": the repeated template is left out");
            return nullptr;
        }
        auto tpl = Resources::LoadTemplate(path);
        if (!tpl) return nullptr;
        // The template's own references resolve inside its own tree.
        LoadContext inner;
        inner.file = tpl->path;
        {
            // Ends before the placing object's own children are built, so these may place the same
            // template again without being taken for a cycle.
            const TemplateScope inTemplate(path);
            // The template's root goes straight under `parent` and becomes the placed object
            // itself, with no extra object between them.
            o = ObjectLoader::Build(tpl->root, parent, inner);
        }
        if (!o) return nullptr;
        // `inner` is gone after this branch, so its references are resolved now, and they need the
        // root first. Its ids are not passed on: the outer file can refer only to the id given
        // where the template is placed.
        inner.treeRoot = o;
        inner.RunFixups();
        ctx.created.insert(ctx.created.end(), inner.created.begin(), inner.created.end());
        // The placing object's values come after the template's, so they win. References in them
        // belong to the outer file and therefore use `ctx`.
        ApplyHeader(*o, d, ctx);
        ApplyPlacement(*o, d, ctx);
        if (d.contains("components")) ApplyComponents(*o, d["components"], ctx, true);
    } else {
        std::string name = d.contains("name") && d["name"].is_string() ? d["name"].get<std::string>() : "Object";
        o = world.CreateObject(name, parent);
        // Recorded before its children are built, so a parent stands ahead of them in the list.
        ctx.created.push_back(o);
        ApplyHeader(*o, d, ctx);
        ApplyPlacement(*o, d, ctx);
        if (d.contains("components")) ApplyComponents(*o, d["components"], ctx, false);
    }
    if (d.contains("active")) {
        if (d["active"].is_boolean()) o->SetActive(d["active"].get<bool>());
        else ctx.Error(o->name() + ": active wants true or false");
    }
    // For a placed template these are added to the children that the template already brought.
    if (d.contains("children")) {
        if (!d["children"].is_array()) ctx.Error(o->name() + ": children wants a list");
        else
            for (const Json& cd : d["children"]) Build(cd, o, ctx);
    }
    return o;
}

// Placed templates come out as plain objects with everything written in full, and ids are not
// written. Tag, layer and active are left out when they are "Untagged", 0 and true; the transform
// is always written.
Json ObjectLoader::Write(const SceneObject& o) {
    Json j = Json::object();
    j["name"] = o.name();
    if (o.tag() != "Untagged") j["tag"] = o.tag();
    if (o.layer() != 0) j["layer"] = o.layer();
    if (!o.activeSelf()) j["active"] = false;
    const Transform& t = o.transform();
    j["position"] = codec::Write(t.localPosition());
    j["rotation"] = codec::Write(t.localRotation());
    j["scale"] = codec::Write(t.localScale());
    Json comps = Json::array();
    const TypeRegistry& reg = TypeRegistry::Instance();
    for (auto& c : o.components()) {
        // Components marked destroyed can still be in the list and must not come back on loading.
        if (c->isDestroyed()) continue;
        // A component whose type is not registered is left out silently.
        if (const TypeInfo* info = reg.FindFor(*c)) comps.push_back(reg.Write(*c, *info));
    }
    if (!comps.empty()) j["components"] = comps;
    Json kids = Json::array();
    for (Transform* c : t.children())
        if (!c->gameObject()->isDestroyed()) kids.push_back(Write(*c->gameObject()));
    if (!kids.empty()) j["children"] = kids;
    return j;
}

} // namespace ps
