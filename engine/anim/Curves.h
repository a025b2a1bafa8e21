#pragma once
// Small authored curves for effects: a float curve and a colour gradient over [0, 1], both
// linear between keys and held beyond the first and last key.
//   curve:    a number (constant) or [[t, value], ...]
//   gradient: [{"t": 0, "color": "#ffcc00"}, {"t": 1, "color": [1, 0.2, 0, 0]}] or one colour
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace ps {

struct FloatCurve {
    struct Key {
        float t = 0;
        float value = 1;
    };
    std::vector<Key> keys; // empty: 1 everywhere

    float Evaluate(float t) const;
    static FloatCurve Constant(float v) { return FloatCurve{{{0, v}}}; }
    static FloatCurve Linear(float from, float to) { return FloatCurve{{{0, from}, {1, to}}}; }
};

struct Gradient {
    struct Key {
        float t = 0;
        Color color;
    };
    std::vector<Key> keys; // empty: white everywhere

    Color Evaluate(float t) const;
    static Gradient Constant(const Color& c) { return Gradient{{{0, c}}}; }
    static Gradient Linear(const Color& from, const Color& to) { return Gradient{{{0, from}, {1, to}}}; }
};

// Reading reports what is wrong in `error` and leaves `out` untouched.
bool ReadCurve(const nlohmann::json& j, FloatCurve& out, std::string& error);
bool ReadGradient(const nlohmann::json& j, Gradient& out, std::string& error);
bool ReadColor(const nlohmann::json& j, Color& out); // [r, g, b(, a)] or "#rrggbb(aa)"
nlohmann::json WriteCurve(const FloatCurve& c);
nlohmann::json WriteGradient(const Gradient& g);

} // namespace ps
