#pragma once
// One table per component type lists its fields once (name, kind, default); the same table fills
// a component from a scene or resource file and writes it back.
//
// A class describes its fields next to itself, and its module registers it by name:
//     static void Describe(TypeBuilder<CNController>& b) {   // body in CNController.cpp
//         b.Field("speed", &CNController::speed)
//          .Field("camera", &CNController::camera)           // Ref<SceneObject> or Ref<SomeComponent>
//          .Field("painSound", &CNController::painSound);    // std::shared_ptr<AudioClip>: a resource
//     }
//     TypeRegistry::Instance().Register<CNController>("CNController");   // calls Describe
// A derived class keeps its base's fields with b.Inherit<Gun>(); the base must be registered first
// (anything else stops the program at start-up with a message naming both).
//
// Field kinds: bool, int, float, std::string, Vec2, Vec3, Vec4, Color, Quat (Euler degrees in
// files), enums (as int or by name), Ref<SceneObject>, Ref<T> for a component type, and
// std::vector of any of these. References in files are {"path": "Canvas/Panel"} (from the root of
// the file's tree, or "/Name/..." from the scene's roots), {"id": 7} (an object's local id in the
// same file) or null; a component reference picks that object's first component of the type.
// Resources are paths in text fields: a std::shared_ptr<R> field (an audio clip, a template,
// any kind with a loader registered in Resources) is loaded through Resources, and a text field
// declared with ResourceName (sprites) is checked there; a missing one is reported in one form,
// "<file>: field <name>: no <kind> at '<path>'".
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

namespace ps {

using Json = nlohmann::json;

// Resolves references while a file is being instantiated; fix-ups run once every object exists.
class LoadContext {
public:
    std::string file; // for messages
    SceneObject* treeRoot = nullptr; // root of the instantiated file (templates)
    std::unordered_map<long, SceneObject*> byId;
    std::vector<SceneObject*> created; // every object of the file, in file order
    std::vector<std::function<void()>> fixups;
    int errors = 0;

    SceneObject* ResolveObject(const Json& ref); // logs and returns nullptr when not found
    void Error(const std::string& message);
    void RunFixups();
};

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};
template <class T>
struct IsResource : std::false_type {};
template <class T>
struct IsResource<std::shared_ptr<T>> : std::true_type {
    using Target = std::remove_const_t<T>;
};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {
    using Item = T;
};

namespace codec {
// Plain values; false on a wrong kind (the field keeps its value and an error is logged).
bool Read(const Json& j, bool& v);
bool Read(const Json& j, int& v);
bool Read(const Json& j, float& v);
bool Read(const Json& j, double& v);
bool Read(const Json& j, std::string& v);
bool Read(const Json& j, Vec2& v);
bool Read(const Json& j, Vec3& v);
bool Read(const Json& j, Vec4& v);
bool Read(const Json& j, Color& v);
bool Read(const Json& j, Quat& v);
Json Write(bool v);
Json Write(int v);
Json Write(float v);
Json Write(double v);
Json Write(const std::string& v);
Json Write(const Vec2& v);
Json Write(const Vec3& v);
Json Write(const Vec4& v);
Json Write(const Color& v);
Json Write(const Quat& v);
Json WriteRef(const SceneObject* target, const SceneObject* from);
} // namespace codec

// The one reader of resource fields, behind Resources (Resources.cpp).
namespace resource_field {
// The resource of `type` at `path`, or null with the missing-resource error in `ctx`.
std::shared_ptr<void> Load(std::type_index type, const std::string& path, LoadContext& ctx, const std::string& field);
// Reports a resource name (a sprite) that the kind's check does not find.
void CheckName(const std::string& kind, const std::string& path, LoadContext& ctx, const std::string& field);
// The path a loaded resource was read from ("" when it was not loaded through Resources).
std::string PathOf(std::type_index type, const void* resource);
} // namespace resource_field

struct FieldInfo {
    std::string name;
    std::string kind; // "int", "float", "ref", "list<ref>", ...
    std::function<void(Component*, const Json&, LoadContext&)> read;
    std::function<Json(const Component*)> write;
    Json defaultValue;
};

struct TypeInfo {
    std::string name;
    std::function<std::unique_ptr<Component>()> create;
    std::function<bool(const Component*)> isInstance;
    std::vector<FieldInfo> fields;
    const FieldInfo* FindField(std::string_view name) const;
};

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <class V, class C>
    TypeBuilder& Field(const char* name, V C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        FieldInfo f;
        f.name = name;
        f.kind = KindOf<V>();
        f.read = [member, fieldName = std::string(name)](Component* c, const Json& j, LoadContext& ctx) {
            ReadInto<V>(static_cast<C*>(static_cast<T*>(c))->*member, j, ctx, fieldName);
        };
        f.write = [member](const Component* c) {
            const C* o = static_cast<const C*>(static_cast<const T*>(c));
            return WriteOf<V>(o->*member, c->owner());
        };
        T probe;
        f.defaultValue = WriteOf<V>(static_cast<C&>(probe).*member, nullptr);
        Replace(std::move(f));
        return *this;
    }

    // Enumerations stored by name in files ("Fixed", "Floating"); numbers are accepted too.
    template <class E, class C>
    TypeBuilder& EnumField(const char* name, E C::*member, std::vector<std::string> names) {
        FieldInfo f;
        f.name = name;
        f.kind = "enum";
        f.read = [member, names, fieldName = std::string(name)](Component* c, const Json& j, LoadContext& ctx) {
            auto& m = static_cast<C*>(static_cast<T*>(c))->*member;
            if (j.is_number_integer()) m = E(j.get<int>());
            else if (j.is_string()) {
                for (size_t i = 0; i < names.size(); ++i)
                    if (names[i] == j.get<std::string>()) return void(m = E(int(i)));
                ctx.Error("unknown value '" + j.get<std::string>() + "' for " + fieldName);
            } else ctx.Error("field " + fieldName + " wants a name or a number");
        };
        f.write = [member, names](const Component* c) {
            int v = int(static_cast<const C*>(static_cast<const T*>(c))->*member);
            return v >= 0 && v < int(names.size()) ? Json(names[size_t(v)]) : Json(v);
        };
        T probe;
        int dv = int(static_cast<C&>(probe).*member);
        f.defaultValue = dv >= 0 && dv < int(names.size()) ? Json(names[size_t(dv)]) : Json(dv);
        Replace(std::move(f));
        return *this;
    }

    // A field with its own reader and writer (for shapes the codecs do not cover).
    TypeBuilder& Custom(const char* name, std::function<void(T&, const Json&, LoadContext&)> read,
                        std::function<Json(const T&)> write) {
        FieldInfo f;
        f.name = name;
        f.kind = "custom";
        f.read = [read](Component* c, const Json& j, LoadContext& ctx) { read(*static_cast<T*>(c), j, ctx); };
        f.write = [write](const Component* c) { return write(*static_cast<const T*>(c)); };
        T probe;
        f.defaultValue = write(probe);
        Replace(std::move(f));
        return *this;
    }

    // A text field (or a list of them) naming a resource of `kind` ("sprite", "template") whose
    // presence Resources checks at load; the name is kept either way.
    template <class S, class C>
        requires std::is_same_v<S, std::string> || std::is_same_v<S, std::vector<std::string>>
    TypeBuilder& ResourceName(const char* name, S C::*member, std::string kind) {
        Field(name, member);
        FieldInfo& f = *FindMut(name);
        f.kind = std::is_same_v<S, std::string> ? kind : "list<" + kind + ">";
        auto read = f.read;
        f.read = [read, member, kind, fieldName = std::string(name)](Component* c, const Json& j, LoadContext& ctx) {
            const int errorsBefore = ctx.errors;
            read(c, j, ctx);
            if (ctx.errors != errorsBefore) return; // a value of the wrong kind: already reported
            const S& value = static_cast<C*>(static_cast<T*>(c))->*member;
            if constexpr (std::is_same_v<S, std::string>) {
                if (!value.empty()) resource_field::CheckName(kind, value, ctx, fieldName);
            } else {
                for (const std::string& v : value)
                    if (!v.empty()) resource_field::CheckName(kind, v, ctx, fieldName);
            }
        };
        return *this;
    }

    // The fields of a base class, which must be registered before this one.
    template <class Base>
    TypeBuilder& Inherit();

private:
    FieldInfo* FindMut(const char* name) {
        for (auto& e : info_.fields)
            if (e.name == name) return &e;
        return nullptr;
    }

    template <class V>
    static std::string KindOf() {
        if constexpr (IsRef<V>::value) return "ref";
        else if constexpr (IsResource<V>::value) return "resource";
        else if constexpr (IsVector<V>::value) return "list<" + KindOf<typename IsVector<V>::Item>() + ">";
        else if constexpr (std::is_same_v<V, bool>) return "bool";
        else if constexpr (std::is_same_v<V, int>) return "int";
        else if constexpr (std::is_same_v<V, float> || std::is_same_v<V, double>) return "float";
        else if constexpr (std::is_same_v<V, std::string>) return "text";
        else if constexpr (std::is_same_v<V, Vec2>) return "vec2";
        else if constexpr (std::is_same_v<V, Vec3>) return "vec3";
        else if constexpr (std::is_same_v<V, Vec4>) return "vec4";
        else if constexpr (std::is_same_v<V, Color>) return "color";
        else if constexpr (std::is_same_v<V, Quat>) return "rotation";
        else return "value";
    }

    template <class V>
    static void ReadInto(V& out, const Json& j, LoadContext& ctx, const std::string& field) {
        if constexpr (IsRef<V>::value) {
            using Target = typename IsRef<V>::Target;
            if (j.is_null()) {
                out = nullptr;
                return;
            }
            // References are resolved once every object of the file exists.
            ctx.fixups.push_back([&ctx, &out, j, field] {
                SceneObject* o = ctx.ResolveObject(j);
                if (!o) return;
                if constexpr (std::is_same_v<Target, SceneObject>) {
                    out = o;
                } else {
                    Target* t = o->GetComponent<Target>();
                    if (!t) ctx.Error("field " + field + ": " + o->name() + " has no component of the wanted type");
                    out = t;
                }
            });
        } else if constexpr (IsResource<V>::value) {
            using Target = typename IsResource<V>::Target;
            if (j.is_null()) {
                out = nullptr;
                return;
            }
            if (!j.is_string()) return ctx.Error("field " + field + " wants a resource path");
            out = std::static_pointer_cast<Target>(
                resource_field::Load(std::type_index(typeid(Target)), j.get<std::string>(), ctx, field));
        } else if constexpr (IsVector<V>::value) {
            if (!j.is_array()) return ctx.Error("field " + field + " wants a list");
            out.clear();
            out.resize(j.size());
            for (size_t i = 0; i < j.size(); ++i) ReadInto(out[i], j[i], ctx, field);
        } else if constexpr (std::is_enum_v<V>) {
            int v = 0;
            if (!codec::Read(j, v)) return ctx.Error("field " + field + " wants a number");
            out = V(v);
        } else {
            if (!codec::Read(j, out)) ctx.Error("field " + field + " has a value of the wrong kind");
        }
    }

    template <class V>
    static Json WriteOf(const V& v, const SceneObject* from) {
        if constexpr (IsRef<V>::value) {
            auto* t = v.Get();
            if (!t) return nullptr;
            if constexpr (std::is_same_v<typename IsRef<V>::Target, SceneObject>) return codec::WriteRef(t, from);
            else return codec::WriteRef(t->owner(), from);
        } else if constexpr (IsResource<V>::value) {
            if (!v) return nullptr;
            if constexpr (requires { v->path(); }) return Json(std::string(v->path()));
            else if constexpr (requires { v->path; }) return Json(std::string(v->path));
            else return Json(resource_field::PathOf(std::type_index(typeid(typename IsResource<V>::Target)), v.get()));
        } else if constexpr (IsVector<V>::value) {
            Json a = Json::array();
            for (const auto& item : v) a.push_back(WriteOf(item, from));
            return a;
        } else if constexpr (std::is_enum_v<V>) {
            return Json(int(v));
        } else {
            return codec::Write(v);
        }
    }

    void Replace(FieldInfo f) {
        for (auto& e : info_.fields)
            if (e.name == f.name) return void(e = std::move(f));
        info_.fields.push_back(std::move(f));
    }

    TypeInfo& info_;
};

class TypeRegistry {
public:
    static TypeRegistry& Instance();

    template <class T>
    TypeBuilder<T> Register(std::string name) {
        static_assert(std::is_base_of_v<Component, T>);
        TypeInfo& info = types_[name];
        info.name = name;
        info.create = [name] {
            auto c = std::make_unique<T>();
            if constexpr (std::is_base_of_v<Behaviour, T>) c->SetTickMask(Behaviour::template TickMaskOf<T>());
            return std::unique_ptr<Component>(std::move(c));
        };
        info.isInstance = [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; };
        byType_[typeid(T).name()] = name;
        TypeBuilder<T> builder(info);
        if constexpr (requires(TypeBuilder<T>& b) { T::Describe(b); }) T::Describe(builder);
        return builder;
    }

    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* FindFor(const Component& c) const; // the registered type of a component
    template <class T>
    const TypeInfo* FindType() const {
        auto it = byType_.find(typeid(T).name());
        return it == byType_.end() ? nullptr : Find(it->second);
    }
    std::vector<std::string> Names() const;

    // A registration mistake in code (not in content): logged as an error, then the program stops.
    [[noreturn]] static void Misuse(const std::string& message);
    static std::string ReadableName(const std::type_info& type); // "ps::game::Gun"

    // Makes a component of a registered type and adds it to `object` (during a batch: hooks later).
    Component* Create(std::string_view name, SceneObject& object) const;
    // Fills the fields named in `fields` (unknown names are logged and skipped).
    void Read(Component& c, const TypeInfo& type, const Json& fields, LoadContext& ctx) const;
    // Every field of the component (all of them, defaults included).
    Json Write(const Component& c, const TypeInfo& type) const;

private:
    std::unordered_map<std::string, TypeInfo> types_;
    std::unordered_map<std::string, std::string> byType_;
};

template <class T>
template <class Base>
TypeBuilder<T>& TypeBuilder<T>::Inherit() {
    static_assert(std::is_base_of_v<Base, T>);
    const TypeInfo* base = TypeRegistry::Instance().template FindType<Base>();
    if (!base)
        TypeRegistry::Misuse("type " + info_.name + " inherits the fields of a base type (" + TypeRegistry::ReadableName(typeid(Base)) +
                             ") that is not registered yet: register the base before " + info_.name);
    for (const FieldInfo& bf : base->fields) {
        // The base's accessors cast from Component* to Base*: wrap them so they see a Base.
        FieldInfo f = bf;
        auto read = bf.read;
        auto write = bf.write;
        f.read = [read](Component* c, const Json& j, LoadContext& ctx) {
            read(static_cast<Base*>(static_cast<T*>(c)), j, ctx);
        };
        f.write = [write](const Component* c) { return write(static_cast<const Base*>(static_cast<const T*>(c))); };
        Replace(std::move(f));
    }
    return *this;
}

} // namespace ps
