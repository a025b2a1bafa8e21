#include "engine/nav/NavTypes.h"

#include "engine/content/TypeRegistry.h"
#include "engine/nav/NavAgent.h"

namespace ps {

void RegisterNavTypes() {
    TypeRegistry::Instance().Register<NavAgent>("NavAgent"); // described next to the class
}

} // namespace ps
