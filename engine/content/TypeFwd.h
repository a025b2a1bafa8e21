#pragma once
// For a class that describes its own fields next to itself:
//     static void Describe(ps::TypeBuilder<MyBehaviour>& b);   // in the header
// with the body in the class's .cpp (which includes engine/content/TypeRegistry.h). The registry
// calls it when the module registers the type.
namespace ps {
template <class T>
class TypeBuilder;
} // namespace ps
