#pragma once

namespace ps {

// Registers NavAgent for scene files. Safe to call twice.
void RegisterNavTypes();

} // namespace ps
