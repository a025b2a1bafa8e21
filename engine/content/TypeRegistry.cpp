/*
 * Turns JSON values into component fields and back by way of a table of described types. The codec
 * functions convert single values, while TypeRegistry finds a type by name, creates its component
 * and passes each JSON key to the matching field's reader. LoadContext counts and logs errors,
 * resolves references to other objects and holds fixups, which are work put off until the objects
 * exist. Bad data is logged and loading goes on, but Misuse ends the program.
 */
#include "engine/content/TypeRegistry.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace ps {

// ---------------------------------------------------------------- codecs

namespace codec {
namespace {
// Wants exactly n numbers, so a list that is too short or too long is refused rather than padded
// or cut. `out` must have room for n floats in a row.
bool Floats(const Json& j, float* out, size_t n) {
    if (!j.is_array() || j.size() != n) return false;
    for (size_t i = 0; i < n; ++i) {
        if (!j[i].is_number()) return false;
        out[i] = j[i].get<float>();
    }
    return true;
}
} // namespace

// The readers return false when the JSON has the wrong kind of value. The comma form assigns first
// and then returns true. Here integers count as well, with nonzero as true, but 1.0 is a float and
// is refused.
bool Read(const Json& j, bool& v) {
    if (j.is_boolean()) return v = j.get<bool>(), true;
    if (j.is_number_integer()) return v = j.get<int>() != 0, true;
    return false;
}
bool Read(const Json& j, int& v) {
    if (j.is_number_integer()) return v = j.get<int>(), true;
    // Fractions are cut toward zero: 2.9 gives 2 and -2.9 gives -2.
    if (j.is_number_float()) return v = int(j.get<double>()), true;
    if (j.is_boolean()) return v = j.get<bool>() ? 1 : 0, true;
    return false;
}
bool Read(const Json& j, float& v) {
    if (j.is_number()) return v = j.get<float>(), true;
    return false;
}
bool Read(const Json& j, double& v) {
    if (j.is_number()) return v = j.get<double>(), true;
    return false;
}
bool Read(const Json& j, std::string& v) {
    if (j.is_string()) return v = j.get<std::string>(), true;
    return false;
}
// Passing the address of x relies on the vector's components lying one after another in memory.
bool Read(const Json& j, Vec2& v) { return Floats(j, &v.x, 2); }
bool Read(const Json& j, Vec3& v) { return Floats(j, &v.x, 3); }
bool Read(const Json& j, Vec4& v) { return Floats(j, &v.x, 4); }
// Takes a string for Color::Parse, three numbers with alpha set to 1, or four numbers. [1, 0, 0]
// becomes opaque red.
bool Read(const Json& j, Color& v) {
    if (j.is_string()) return Color::Parse(j.get<std::string>().c_str(), v);
    float f[4] = {1, 1, 1, 1};
    if (j.is_array() && j.size() == 3 && Floats(j, f, 3)) return v = Color(f[0], f[1], f[2], 1), true;
    if (Floats(j, f, 4)) return v = Color(f[0], f[1], f[2], f[3]), true;
    return false;
}
// Three numbers are Euler angles; an object with "quat" holds the four raw components instead.
bool Read(const Json& j, Quat& v) {
    Vec3 e;
    if (Floats(j, &e.x, 3)) return v = Euler(e), true;
    float q[4];
    if (j.is_object() && j.contains("quat") && Floats(j["quat"], q, 4)) {
        // The JSON order is x, y, z, w but the constructor takes w first, so [0, 0, 0, 1] is no
        // rotation. Normalizing makes up for values rounded in the file; it needs a length above
        // zero.
        v = glm::normalize(Quat(q[3], q[0], q[1], q[2]));
        return true;
    }
    return false;
}

Json Write(bool v) { return v; }
Json Write(int v) { return v; }
Json Write(float v) { return v; }
Json Write(double v) { return v; }
Json Write(const std::string& v) { return v; }
Json Write(const Vec2& v) { return Json::array({v.x, v.y}); }
Json Write(const Vec3& v) { return Json::array({v.x, v.y, v.z}); }
Json Write(const Vec4& v) { return Json::array({v.x, v.y, v.z, v.w}); }
Json Write(const Color& v) { return Json::array({v.r, v.g, v.b, v.a}); }
// Written as Euler angles, the array form that Read accepts. Several angle triples can describe
// one rotation, so the numbers may differ from those first read.
Json Write(const Quat& q) {
    Vec3 e = ToEuler(q);
    return Json::array({e.x, e.y, e.z});
}

// For a target at Room/Door/Handle, a writer in the same tree gets "Door/Handle", while one in
// another tree, or a null `from`, gets "/Room/Door/Handle". A null target is written as JSON null.
Json WriteRef(const SceneObject* target, const SceneObject* from) {
    if (!target) return nullptr;
    // Paths are written from the root of the target's tree; "/" marks a scene root path when
    // the target lives in another tree than the writer.
    const Transform* rootT = &target->transform();
    while (rootT->parent()) rootT = rootT->parent();
    std::string path = target->Path();
    bool sameTree = false;
    if (from) {
        const Transform* fr = &from->transform();
        while (fr->parent()) fr = fr->parent();
        // Two objects share a tree exactly when climbing their parents ends at the same transform.
        sameTree = fr == rootT;
    }
    if (sameTree) {
        // Relative to the tree's root: strip the root's own name.
        size_t slash = path.find('/');
        // The root itself has no slash in its path and becomes an empty path, which ResolveObject
        // reads as treeRoot when that is set.
        path = slash == std::string::npos ? std::string() : path.substr(slash + 1);
        return Json{{"path", path}};
    }
    return Json{{"path", "/" + path}};
}
} // namespace codec

// ---------------------------------------------------------------- load context

void LoadContext::Error(const std::string& message) {
    // Counting lets the caller see after a load that something went wrong, since an error does not
    // stop it.
    ++errors;
    Log::Error(file + ": " + message);
}

// A null reference is a valid "nothing" and gives nullptr without a message; other failures are
// logged. An "id" wins over a "path" when both are present.
SceneObject* LoadContext::ResolveObject(const Json& ref) {
    if (ref.is_null()) return nullptr;
    if (ref.is_object() && ref.contains("id")) {
        long id = ref["id"].is_number_integer() ? ref["id"].get<long>() : -1;
        auto it = byId.find(id);
        if (it == byId.end()) {
            Error("no object with local id " + std::to_string(id));
            return nullptr;
        }
        return it->second;
    }
    std::string path;
    if (ref.is_object() && ref.contains("path") && ref["path"].is_string()) path = ref["path"].get<std::string>();
    else if (ref.is_string()) path = ref.get<std::string>();
    else {
        Error("a reference must be {\"path\": ...}, {\"id\": ...} or null");
        return nullptr;
    }
    SceneObject* found = nullptr;
    if (!path.empty() && path[0] == '/') {
        // From the scene's roots, inactive objects included.
        if (World* w = World::Current()) found = w->FindPath(path);
    } else if (treeRoot) {
        // Within a template copy, paths start below the root, so the root's own name is not part
        // of them.
        if (path.empty()) found = treeRoot;
        else if (Transform* t = treeRoot->transform().Find(path)) found = t->gameObject();
    } else {
        // A scene file: the first component names one of the file's roots.
        size_t slash = path.find('/');
        // For "Room/Door" this is "Room", and the rest is searched below that root. With no slash,
        // substr takes the whole path and the root itself is the target.
        std::string rootName = path.substr(0, slash);
        for (SceneObject* o : created) {
            // `created` can hold children too, so only parentless objects with the right name are
            // considered.
            if (o->transform().parent() || o->name() != rootName) continue;
            if (slash == std::string::npos) found = o;
            else if (Transform* t = o->transform().Find(std::string_view(path).substr(slash + 1))) found = t->gameObject();
            // If several roots share the name, the search goes on until one of them contains the
            // rest of the path.
            if (found) break;
        }
    }
    if (!found) Error("no object at path '" + path + "'");
    return found;
}

void LoadContext::RunFixups() {
    // The list is moved out first, so a fixup that queues another does not change what the loop
    // walks; the new one waits for the next RunFixups call.
    auto list = std::move(fixups);
    fixups.clear();
    for (auto& f : list) f();
}

// ---------------------------------------------------------------- registry

const FieldInfo* TypeInfo::FindField(std::string_view n) const {
    for (const auto& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

TypeRegistry& TypeRegistry::Instance() {
    static TypeRegistry r;
    return r;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    auto it = types_.find(std::string(name));
    return it == types_.end() ? nullptr : &it->second;
}

// Tries the name stored by Create first. A component attached in some other way may have none, so
// the C++ type is the fallback; nullptr means the type is not registered.
const TypeInfo* TypeRegistry::FindFor(const Component& c) const {
    if (!c.typeName().empty())
        if (const TypeInfo* t = Find(c.typeName())) return t;
    auto it = byType_.find(typeid(c).name());
    return it == byType_.end() ? nullptr : Find(it->second);
}

void TypeRegistry::Misuse(const std::string& message) {
    Log::Error("type registry: " + message);
    std::fprintf(stderr, "type registry: %s\n", message.c_str());
    // abort need not flush open streams, so the message is pushed out first.
    std::fflush(stderr);
    std::abort();
}

std::string TypeRegistry::ReadableName(const std::type_info& type) {
    int status = 0;
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && readable ? readable : type.name();
    // The demangler allocates its result with malloc, so it is freed here once copied. On failure
    // the pointer is null, which free accepts, and the raw type name is returned.
    std::free(readable);
    return name;
}

std::vector<std::string> TypeRegistry::Names() const {
    std::vector<std::string> out;
    for (const auto& [k, v] : types_) out.push_back(k);
    // Sorted so that the result does not depend on how the map orders its entries.
    std::sort(out.begin(), out.end());
    return out;
}

Component* TypeRegistry::Create(std::string_view name, SceneObject& object) const {
    const TypeInfo* t = Find(name);
    if (!t) return nullptr;
    auto c = t->create();
    // Named before attaching, so the component already carries its registered name when the object
    // takes ownership, and FindFor can find its type by it.
    c->SetTypeName(t->name);
    return object.Attach(std::move(c));
}

void TypeRegistry::Read(Component& c, const TypeInfo& type, const Json& fields, LoadContext& ctx) const {
    if (!fields.is_object()) return;
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        const std::string& key = it.key();
        // These keys are not fields: "type" and "enabled" belong to the component entry itself,
        // and "//" leaves room for a note in the JSON.
        if (key == "type" || key == "enabled" || key == "//") continue;
        const FieldInfo* f = type.FindField(key);
        if (!f) {
            ctx.Error("type " + type.name + " has no field '" + key + "'");
            // One unknown key does not stop the others from being read. Fields without a key are
            // not touched and keep the value the component already has.
            continue;
        }
        f->read(&c, it.value(), ctx);
    }
}

Json TypeRegistry::Write(const Component& c, const TypeInfo& type) const {
    Json j = Json::object();
    j["type"] = type.name;
    // Written only when off, while the fields below are all written, whatever their values.
    if (!c.enabled()) j["enabled"] = false;
    for (const auto& f : type.fields) j[f.name] = f.write(&c);
    return j;
}

} // namespace ps
