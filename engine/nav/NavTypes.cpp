#include "engine/nav/NavTypes.h"

#include "engine/content/TypeRegistry.h"
#include "engine/nav/NavAgent.h"

namespace ps {

void RegisterNavTypes() {
    TypeRegistry::Instance()
        .Register<NavAgent>("NavAgent")
        .Field("speed", &NavAgent::speed)
        .Field("angularSpeed", &NavAgent::angularSpeed)
        .Field("acceleration", &NavAgent::acceleration)
        .Field("stoppingDistance", &NavAgent::stoppingDistance)
        .Field("radius", &NavAgent::radius)
        .Field("height", &NavAgent::height)
        .Field("baseOffset", &NavAgent::baseOffset)
        .Field("updatePosition", &NavAgent::updatePosition)
        .Field("updateRotation", &NavAgent::updateRotation)
        .Field("avoidOthers", &NavAgent::avoidOthers)
        .Field("autoBraking", &NavAgent::autoBraking)
        .Field("isStopped", &NavAgent::isStopped);
}

} // namespace ps
