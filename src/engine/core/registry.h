#pragma once
// One registration per component type names the fields a scene may set and the operations
// other objects may call by name. It is the only way in from scenes and messages.
//
//   void ZvuciSve::describe(Describe<ZvuciSve>& d) {
//       MACA_FIELDS(d, Zvuci, glasnoca);        // d.field("Zvuci", &ZvuciSve::Zvuci); ...
//       MACA_OPS(d, PustiZvuk, ZaustaviZvuk);   // d.op("PustiZvuk", &ZvuciSve::PustiZvuk); ...
//   }
//   registry.add<ZvuciSve>("ZvuciSve");
//
// The macros name each member once, for the usual case where the scene's name is the member's.
// A field or operation whose name differs from its member is written out with d.field / d.op.
#include <functional>
#include <limits>
#include <optional>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/arg.h"
#include "engine/core/component.h"

namespace engine {

using json = nlohmann::json;

// A bad scene or prefab: the message names the file, the object path and the field.
class SceneError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a field decoder may use while a scene loads.
class LoadContext {
public:
    virtual ~LoadContext() = default;
    // Resolves "/Root/Child" (from the scene roots) or "Child/Grand" (below `from`).
    virtual GameObject* resolve(std::string_view path, GameObject& from) = 0;
    // Runs after every object of the scene (or prefab) exists, for references.
    virtual void defer(std::function<void()> fn) = 0;
    virtual GameObject& current() = 0;
    // Throws SceneError at the current object and field.
    [[noreturn]] virtual void fail(const std::string& what) = 0;
};

// Numbers in scene and animation files are finite and within this bound: far past any real
// position, size, speed or time, and small enough that sums and products of a few of them stay
// finite in floats (1e300 would reach Box2D as infinity).
inline constexpr double kSceneNumberLimit = 1e6;
// The number, or nothing when `j` is not a number or is out of bounds.
std::optional<double> sceneNumber(const json& j);
std::string sceneNumberRule();  // "a number between -1e+06 and 1e+06", for messages

template <class T, class = void>
struct FieldCodec;  // specialised below for each supported field type

struct FieldInfo {
    std::string name;
    std::string typeName;
    std::function<void(Component&, const json&, LoadContext&)> assign;
};

struct OpInfo {
    std::string name;
    ArgKind kind = ArgKind::None;
    std::function<void(Component&, const Arg&)> call;
};

struct TypeInfo {
    std::string name;
    std::function<std::unique_ptr<Component>()> create;
    std::function<std::unique_ptr<Component>(const Component&)> clone;  // empty: not copyable
    std::vector<FieldInfo> fields;
    std::unordered_map<std::string, OpInfo> ops;

    const FieldInfo* field(std::string_view n) const {
        for (auto& f : fields)
            if (f.name == n) return &f;
        return nullptr;
    }
    const OpInfo* op(std::string_view n) const {
        auto it = ops.find(std::string(n));
        return it == ops.end() ? nullptr : &it->second;
    }
};

// Converts a message argument to what an operation takes; false when it cannot.
bool convertArg(const Arg& in, ArgKind want, Arg& out);

template <class C>
class Describe {
public:
    using Type = C;
    explicit Describe(TypeInfo& info) : info_(info) {}

    template <class M>
    Describe& field(std::string name, M C::*member) {
        FieldInfo f;
        f.name = std::move(name);
        f.typeName = FieldCodec<M>::name();
        f.assign = [member](Component& c, const json& j, LoadContext& ctx) {
            FieldCodec<M>::assign(static_cast<C&>(c).*member, j, ctx);
        };
        replaceField(std::move(f));
        return *this;
    }
    // A field with its own decoder.
    Describe& custom(std::string name, std::string typeName, std::function<void(C&, const json&, LoadContext&)> fn) {
        FieldInfo f;
        f.name = std::move(name);
        f.typeName = std::move(typeName);
        f.assign = [fn = std::move(fn)](Component& c, const json& j, LoadContext& ctx) {
            fn(static_cast<C&>(c), j, ctx);
        };
        replaceField(std::move(f));
        return *this;
    }

    Describe& op(std::string name, void (C::*fn)()) {
        return addOp(std::move(name), ArgKind::None, [fn](Component& c, const Arg&) { (static_cast<C&>(c).*fn)(); });
    }
    Describe& op(std::string name, void (C::*fn)(int)) {
        return addOp(std::move(name), ArgKind::Int,
                     [fn](Component& c, const Arg& a) { (static_cast<C&>(c).*fn)(std::get<int>(a)); });
    }
    Describe& op(std::string name, void (C::*fn)(float)) {
        return addOp(std::move(name), ArgKind::Float,
                     [fn](Component& c, const Arg& a) { (static_cast<C&>(c).*fn)(std::get<float>(a)); });
    }
    Describe& op(std::string name, void (C::*fn)(const std::string&)) {
        return addOp(std::move(name), ArgKind::Text,
                     [fn](Component& c, const Arg& a) { (static_cast<C&>(c).*fn)(std::get<std::string>(a)); });
    }
    Describe& op(std::string name, void (C::*fn)(std::string)) {
        return addOp(std::move(name), ArgKind::Text,
                     [fn](Component& c, const Arg& a) { (static_cast<C&>(c).*fn)(std::get<std::string>(a)); });
    }
    Describe& op(std::string name, void (C::*fn)(Vec3)) {
        return addOp(std::move(name), ArgKind::Vector,
                     [fn](Component& c, const Arg& a) { (static_cast<C&>(c).*fn)(std::get<Vec3>(a)); });
    }
    Describe& op(std::string name, void (C::*fn)(GameObject*)) {
        return addOp(std::move(name), ArgKind::Object,
                     [fn](Component& c, const Arg& a) { (static_cast<C&>(c).*fn)(std::get<GameObject*>(a)); });
    }
    // Takes over the fields and operations of a registered base type.
    Describe& inherit(const TypeInfo& base) {
        for (auto& f : base.fields) replaceField(f);
        for (auto& [n, o] : base.ops) info_.ops[n] = o;
        return *this;
    }

private:
    Describe& addOp(std::string name, ArgKind kind, std::function<void(Component&, const Arg&)> fn) {
        info_.ops[name] = OpInfo{name, kind, std::move(fn)};
        return *this;
    }
    void replaceField(FieldInfo f) {
        for (auto& e : info_.fields)
            if (e.name == f.name) {
                e = std::move(f);
                return;
            }
        info_.fields.push_back(std::move(f));
    }
    TypeInfo& info_;
};

class Registry {
public:
    template <class C>
    TypeInfo& add(std::string name) {
        auto info = std::make_unique<TypeInfo>();
        info->name = name;
        info->create = [] { return std::unique_ptr<Component>(new C()); };
        if constexpr (std::is_copy_constructible_v<C>)
            info->clone = [](const Component& c) {
                return std::unique_ptr<Component>(new C(static_cast<const C&>(c)));
            };
        Describe<C> d(*info);
        if constexpr (requires { C::describe(d); }) C::describe(d);
        TypeInfo& ref = *info;
        byCpp_[std::type_index(typeid(C))] = &ref;
        types_[std::move(name)] = std::move(info);
        return ref;
    }
    const TypeInfo* find(std::string_view name) const {
        auto it = types_.find(std::string(name));
        return it == types_.end() ? nullptr : it->second.get();
    }
    template <class C>
    const TypeInfo* of() const {
        auto it = byCpp_.find(std::type_index(typeid(C)));
        return it == byCpp_.end() ? nullptr : it->second;
    }
    const TypeInfo* of(const Component& c) const {
        auto it = byCpp_.find(std::type_index(typeid(c)));
        return it == byCpp_.end() ? nullptr : it->second;
    }
    std::unique_ptr<Component> create(const TypeInfo& t) const;
    std::vector<std::string> names() const;

private:
    std::unordered_map<std::string, std::unique_ptr<TypeInfo>> types_;
    std::unordered_map<std::type_index, TypeInfo*> byCpp_;
};

// ---- field decoders ---------------------------------------------------------------

template <>
struct FieldCodec<bool> {
    static std::string name() { return "bool"; }
    static void assign(bool& v, const json& j, LoadContext& ctx) {
        if (!j.is_boolean()) ctx.fail("expected true or false");
        v = j.get<bool>();
    }
};
template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static std::string name() { return "int"; }
    static void assign(T& v, const json& j, LoadContext& ctx) {
        if (!j.is_number_integer()) ctx.fail("expected an integer");
        // Read at full width first: a value that does not fit must not wrap to another one.
        const bool fits = j.is_number_unsigned()
            ? j.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<T>::max())
            : j.get<int64_t>() >= static_cast<int64_t>(std::numeric_limits<T>::min()) &&
                (j.get<int64_t>() < 0 ||
                 static_cast<uint64_t>(j.get<int64_t>()) <= static_cast<uint64_t>(std::numeric_limits<T>::max()));
        if (!fits)
            ctx.fail("expected an integer between " + std::to_string(std::numeric_limits<T>::min()) + " and " +
                     std::to_string(std::numeric_limits<T>::max()));
        v = static_cast<T>(j.is_number_unsigned() ? static_cast<int64_t>(j.get<uint64_t>()) : j.get<int64_t>());
    }
};
template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static std::string name() { return "number"; }
    static void assign(T& v, const json& j, LoadContext& ctx) {
        const std::optional<double> d = sceneNumber(j);
        if (!d) ctx.fail("expected " + sceneNumberRule());
        v = static_cast<T>(*d);
    }
};
template <>
struct FieldCodec<std::string> {
    static std::string name() { return "text"; }
    static void assign(std::string& v, const json& j, LoadContext& ctx) {
        if (!j.is_string()) ctx.fail("expected a text");
        v = j.get<std::string>();
    }
};
template <>
struct FieldCodec<Vec2> {
    static std::string name() { return "vector2"; }
    static void assign(Vec2& v, const json& j, LoadContext& ctx);
};
template <>
struct FieldCodec<Vec3> {
    static std::string name() { return "vector3"; }
    static void assign(Vec3& v, const json& j, LoadContext& ctx);
};
template <>
struct FieldCodec<Color> {
    static std::string name() { return "colour"; }
    static void assign(Color& v, const json& j, LoadContext& ctx);
};
template <>
struct FieldCodec<GameObject*> {
    static std::string name() { return "object"; }
    static void assign(GameObject*& v, const json& j, LoadContext& ctx);
};

// A reference to a component: "/Path" (the first component of the type on that object)
// or "/Path:TypeName" (the first of that registered type).
GameObject* resolveForComponent(const json& j, LoadContext& ctx, std::string* typeName);
Component* pickComponent(GameObject& o, const std::string& typeName, const std::function<bool(Component*)>& fits);

template <class T>
struct FieldCodec<T*, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static std::string name() { return "component"; }
    static void assign(T*& v, const json& j, LoadContext& ctx) {
        v = nullptr;
        if (j.is_null()) return;
        if (!j.is_string()) ctx.fail("expected a reference like \"/Object\" or \"/Object:Type\"");
        std::string ref = j.get<std::string>();
        GameObject* from = &ctx.current();
        ctx.defer([&v, ref, from, &ctx] {
            std::string typeName;
            GameObject* o = resolveForComponent(json(ref), ctx, &typeName);
            (void)from;
            Component* c = pickComponent(*o, typeName, [](Component* x) { return dynamic_cast<T*>(x) != nullptr; });
            if (!c) ctx.fail("\"" + ref + "\" has no component of the expected type");
            v = dynamic_cast<T*>(c);
        });
    }
};
template <class T>
struct FieldCodec<std::vector<T>> {
    static std::string name() { return "list of " + FieldCodec<T>::name(); }
    static void assign(std::vector<T>& v, const json& j, LoadContext& ctx) {
        if (!j.is_array()) ctx.fail("expected a list");
        v.clear();
        v.resize(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) FieldCodec<T>::assign(v[i], j[i], ctx);
    }
};

}  // namespace engine

// ---- naming each member once --------------------------------------------------------

#define MACA_PARENS_ ()
#define MACA_EXPAND_(...) MACA_EXPAND3_(MACA_EXPAND3_(MACA_EXPAND3_(MACA_EXPAND3_(__VA_ARGS__))))
#define MACA_EXPAND3_(...) MACA_EXPAND2_(MACA_EXPAND2_(MACA_EXPAND2_(MACA_EXPAND2_(__VA_ARGS__))))
#define MACA_EXPAND2_(...) MACA_EXPAND1_(MACA_EXPAND1_(MACA_EXPAND1_(MACA_EXPAND1_(__VA_ARGS__))))
#define MACA_EXPAND1_(...) __VA_ARGS__
// Calls what(d, member) for each member (up to 64 of them).
#define MACA_FOR_EACH_(what, d, ...) __VA_OPT__(MACA_EXPAND_(MACA_FOR_EACH_STEP_(what, d, __VA_ARGS__)))
#define MACA_FOR_EACH_STEP_(what, d, first, ...) \
    what(d, first) __VA_OPT__(MACA_FOR_EACH_AGAIN_ MACA_PARENS_(what, d, __VA_ARGS__))
#define MACA_FOR_EACH_AGAIN_() MACA_FOR_EACH_STEP_

#define MACA_FIELD_(d, member) (d).field(#member, &std::remove_reference_t<decltype(d)>::Type::member);
#define MACA_OP_(d, member) (d).op(#member, &std::remove_reference_t<decltype(d)>::Type::member);
// Scene fields named like their members: MACA_FIELDS(d, brzina, meta, Zvuci).
#define MACA_FIELDS(d, ...) MACA_FOR_EACH_(MACA_FIELD_, d, __VA_ARGS__)
// Operations named like their member functions: MACA_OPS(d, PustiZvuk, ZaustaviZvuk).
#define MACA_OPS(d, ...) MACA_FOR_EACH_(MACA_OP_, d, __VA_ARGS__)

// Inside a component's class: the operations that other code sends it by name, as constants
// (ZvuciSve::Op::PustiZvuk), so that a sender cannot misspell them.
#define MACA_OP_NAME_(unused, name) static constexpr const char* name = #name;
#define MACA_OP_NAMES(...)                            \
    struct Op {                                       \
        MACA_FOR_EACH_(MACA_OP_NAME_, ~, __VA_ARGS__) \
    };
