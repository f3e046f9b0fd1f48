/*
 * Turns JSON values from scenes, and the arguments of operations called by name, into the C++
 * values that components take. Vectors and colour arrays go through numberList, which checks each
 * element with sceneNumber, so one limit holds for them. An object reference is null at first and
 * filled in by a deferred callback, once its target can exist. Bad scene input ends in
 * LoadContext::fail, which throws, so the lines after such a check rely on it having passed.
 */
#include "engine/core/registry.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/engine.h"

namespace engine {

const char* argKindName(ArgKind k) {
    switch (k) {
        case ArgKind::None: return "no argument";
        case ArgKind::Int: return "an int";
        case ArgKind::Float: return "a float";
        case ArgKind::Text: return "a text";
        case ArgKind::Vector: return "a vector";
        case ArgKind::Object: return "an object";
    }
    return "?";
}

bool convertArg(const Arg& in, ArgKind want, Arg& out) {
    const ArgKind have = kindOf(in);
    if (have == want) {
        out = in;
        return true;
    }
    if (want == ArgKind::None) {
        out = std::monostate{};
        return true;
    }  // extra argument ignored
    if (want == ArgKind::Float && have == ArgKind::Int) {
        out = static_cast<float>(std::get<int>(in));
        return true;
    }
    // The cast drops the fraction: 2.9 becomes 2 and -2.9 becomes -2.
    if (want == ArgKind::Int && have == ArgKind::Float) {
        out = static_cast<int>(std::get<float>(in));
        return true;
    }
    // `out` is untouched here, so a caller must check the result before using it.
    return false;
}

std::unique_ptr<Component> Registry::create(const TypeInfo& t) const { return t.create(); }

std::vector<std::string> Registry::names() const {
    std::vector<std::string> out;
    // The map has no stable order; the sort below makes the list repeatable.
    for (auto& [n, t] : types_) out.push_back(n);
    std::sort(out.begin(), out.end());
    return out;
}

std::optional<double> sceneNumber(const json& j) {
    if (!j.is_number()) return std::nullopt;
    const double d = j.get<double>();
    // NaN compares false with any limit, so the range test alone would let it through.
    if (!std::isfinite(d) || std::fabs(d) > kSceneNumberLimit) return std::nullopt;
    return d;
}

// The bounds are spelled out by hand: a change to kSceneNumberLimit has to be repeated here.
std::string sceneNumberRule() { return "a number between -1e+06 and 1e+06"; }

namespace {
// Elements the list leaves out keep what the caller put in `out`, which is how defaults work. On
// failure the first few may already be overwritten.
bool numberList(const json& j, std::size_t min, std::size_t max, float* out) {
    if (!j.is_array() || j.size() < min || j.size() > max) return false;
    for (std::size_t i = 0; i < j.size(); ++i) {
        const std::optional<double> d = sceneNumber(j[i]);
        if (!d) return false;
        out[i] = static_cast<float>(*d);
    }
    return true;
}
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

void FieldCodec<Vec2>::assign(Vec2& v, const json& j, LoadContext& ctx) {
    float f[2] = {0, 0};
    if (!numberList(j, 2, 2, f)) ctx.fail("expected [x, y] of " + sceneNumberRule() + "s");
    v = {f[0], f[1]};
}

void FieldCodec<Vec3>::assign(Vec3& v, const json& j, LoadContext& ctx) {
    float f[3] = {0, 0, 0};
    if (!numberList(j, 2, 3, f)) ctx.fail("expected [x, y] or [x, y, z] of " + sceneNumberRule() + "s");
    v = {f[0], f[1], f[2]};
}

void FieldCodec<Color>::assign(Color& v, const json& j, LoadContext& ctx) {
    if (j.is_string()) {
        // "#rrggbb" or "#rrggbbaa"
        std::string s = j.get<std::string>();
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
            float c[4] = {1, 1, 1, 1};
            bool ok = true;
            // Each pass reads the two digits after s[i]. "#ff8000" gives 255, 128 and 0, so about
            // 1, 0.5 and 0, then stops at i = 6 with alpha still 1.
            for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
                int hi = hexDigit(s[i + 1]), lo = hexDigit(s[i + 2]);
                if (hi < 0 || lo < 0) {
                    ok = false;
                    break;
                }
                c[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
            }
            if (ok) {
                v = {c[0], c[1], c[2], c[3]};
                return;
            }
        }
        ctx.fail("expected a colour \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a]");
    }
    float f[4] = {1, 1, 1, 1};
    if (!numberList(j, 3, 4, f)) ctx.fail("expected a colour \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a]");
    v = {f[0], f[1], f[2], f[3]};
}

void FieldCodec<GameObject*>::assign(GameObject*& v, const json& j, LoadContext& ctx) {
    v = nullptr;
    if (j.is_null()) return;
    if (!j.is_string()) ctx.fail("expected a reference like \"/Object/Child\"");
    std::string ref = j.get<std::string>();
    GameObject* from = &ctx.current();
    // `v` is captured by reference, so the component must stay at its address until this runs.
    // `from` is taken beforehand because the current object may differ by then.
    ctx.defer([&v, ref, from, &ctx] {
        GameObject* o = ctx.resolve(ref, *from);
        if (!o) ctx.fail("\"" + ref + "\" does not resolve to an object");
        v = o;
    });
}

GameObject* resolveForComponent(const json& j, LoadContext& ctx, std::string* typeName) {
    std::string ref = j.get<std::string>();
    // "/Door:Lever" splits into "/Door" and "Lever". Without a colon `typeName` is left as it was.
    auto colon = ref.rfind(':');
    std::string path = ref;
    if (colon != std::string::npos) {
        *typeName = ref.substr(colon + 1);
        path = ref.substr(0, colon);
    }
    GameObject* o = ctx.resolve(path, ctx.current());
    if (!o) ctx.fail("\"" + path + "\" does not resolve to an object");
    return o;
}

Component* pickComponent(GameObject& o, const std::string& typeName, const std::function<bool(Component*)>& fits) {
    for (auto& c : o.components()) {
        if (!fits(c.get())) continue;
        // The name must match exactly, so a derived type isn't found under its base's name. A
        // component without type info matches only when no name is given.
        if (typeName.empty() || (c->typeInfo() && c->typeInfo()->name == typeName)) return c.get();
    }
    return nullptr;
}

}  // namespace engine
