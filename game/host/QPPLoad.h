#pragma once
// Holds a template for the consent screens; it does nothing with it.
#include <string>

#include "engine/content/TypeFwd.h"
#include "engine/core/Behaviour.h"

namespace ps::game {

class QPPLoad : public Behaviour {
public:
    static void Describe(TypeBuilder<QPPLoad>& b);
    std::string Prefab; // a template's resource name
};

} // namespace ps::game
