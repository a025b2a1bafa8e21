/*
 * Evaluates float curves and colour gradients from their keys, and converts both to and from JSON.
 * Both kinds share one key search, which relies on key times that never decrease; the curve and
 * gradient readers enforce that order, while keys filled in by code must keep it themselves. These
 * two readers build their result aside and hand it over once the whole input has passed.
 */
#include "engine/anim/Curves.h"

#include <algorithm>
#include <cmath>

namespace ps {
namespace {

using Json = nlohmann::json;

template <class Keys, class Lerp>
auto EvaluateKeys(const Keys& keys, float t, Lerp lerp) {
    if (t <= keys.front().t) return keys.front();
    for (size_t i = 1; i < keys.size(); ++i)
        if (t < keys[i].t) {
            const auto& a = keys[i - 1];
            const auto& b = keys[i];
            const float span = b.t - a.t;
            return lerp(a, b, span > 0 ? (t - a.t) / span : 1.0f);
        }
    return keys.back();
}

bool Finite(const Json& j) { return j.is_number() && std::isfinite(j.get<float>()); }

} // namespace

float FloatCurve::Evaluate(float t) const {
    if (keys.empty()) return 1;
    return EvaluateKeys(keys, t, [](const Key& a, const Key& b, float f) {
               return Key{0, a.value + (b.value - a.value) * f};
           }).value;
}

Color Gradient::Evaluate(float t) const {
    if (keys.empty()) return Color{};
    return EvaluateKeys(keys, t, [](const Key& a, const Key& b, float f) {
               return Key{0, Color::Lerp(a.color, b.color, f)};
           }).color;
}

bool ReadColor(const Json& j, Color& out) {
    if (j.is_string()) return Color::Parse(j.get<std::string>().c_str(), out);
    if (!j.is_array() || j.size() < 3 || j.size() > 4) return false;
    for (const Json& v : j)
        if (!Finite(v)) return false;
    out = Color(j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() == 4 ? j[3].get<float>() : 1.0f);
    return true;
}

bool ReadCurve(const Json& j, FloatCurve& out, std::string& error) {
    if (Finite(j)) return out = FloatCurve::Constant(j.get<float>()), true;
    if (!j.is_array()) return error = "a curve is a number or a list of [t, value]", false;
    FloatCurve c;
    for (const Json& k : j) {
        if (!k.is_array() || k.size() != 2 || !Finite(k[0]) || !Finite(k[1]))
            return error = "a curve key is not [t, value]", false;
        // Equal times pass, so a file can author a step.
        if (!c.keys.empty() && k[0].get<float>() < c.keys.back().t) return error = "curve keys go backwards", false;
        c.keys.push_back({k[0].get<float>(), k[1].get<float>()});
    }
    out = std::move(c);
    return true;
}

bool ReadGradient(const Json& j, Gradient& out, std::string& error) {
    Color single;
    // Trying a colour first is unambiguous: a key list holds objects, which fail the number check
    // on colour components.
    if (ReadColor(j, single)) return out = Gradient::Constant(single), true;
    if (!j.is_array()) return error = "a gradient is a colour or a list of {\"t\", \"color\"}", false;
    Gradient g;
    for (const Json& k : j) {
        Color c;
        if (!k.is_object() || !k.contains("t") || !Finite(k["t"]) || !k.contains("color") || !ReadColor(k["color"], c))
            return error = "a gradient key is not {\"t\": number, \"color\": colour}", false;
        if (!g.keys.empty() && k["t"].get<float>() < g.keys.back().t) return error = "gradient keys go backwards", false;
        g.keys.push_back({k["t"].get<float>(), c});
    }
    out = std::move(g);
    return true;
}

Json WriteCurve(const FloatCurve& c) {
    // An empty curve is written as the 1 it evaluates to, and a single key drops its time, which
    // has no effect on a constant.
    if (c.keys.empty()) return 1.0f;
    if (c.keys.size() == 1) return c.keys[0].value;
    Json a = Json::array();
    for (const auto& k : c.keys) a.push_back({k.t, k.value});
    return a;
}

Json WriteGradient(const Gradient& g) {
    Json a = Json::array();
    for (const auto& k : g.keys) a.push_back({{"t", k.t}, {"color", {k.color.r, k.color.g, k.color.b, k.color.a}}});
    return a;
}

} // namespace ps
