/*
 * Lets component descriptions share one way of declaring blend names and curve or gradient fields,
 * with each helper binding a member pointer to a JSON reader and writer.
 */
#pragma once
// Field pieces shared by the descriptions of this module's components.
#include <string>
#include <vector>

#include "engine/anim/Curves.h"
#include "engine/content/TypeRegistry.h"

namespace ps::anim_fields {

inline const std::vector<std::string>& BlendNames() {
    static const std::vector<std::string> names = {"Alpha", "Additive"};
    return names;
}

template <class T>
void CurveField(TypeBuilder<T>& b, const char* name, FloatCurve T::*member) {
    b.Custom(
        name,
        [member](T& o, const Json& j, LoadContext& ctx) {
            // A curve that doesn't parse becomes a load error through ctx rather than stopping the
            // load here; GradientField works the same way.
            std::string error;
            if (!ReadCurve(j, o.*member, error)) ctx.Error(error);
        },
        [member](const T& o) { return WriteCurve(o.*member); });
}

template <class T>
void GradientField(TypeBuilder<T>& b, const char* name, Gradient T::*member) {
    b.Custom(
        name,
        [member](T& o, const Json& j, LoadContext& ctx) {
            std::string error;
            if (!ReadGradient(j, o.*member, error)) ctx.Error(error);
        },
        [member](const T& o) { return WriteGradient(o.*member); });
}

} // namespace ps::anim_fields
