#pragma once
// What each firearm costs, by firearm index (the pistol free), read once from the resource
// "Data/FirearmPrices". The weapon selection and the gun shop both price their guns from it.
#include <optional>

namespace ps::game::FirearmPrices {

// The price of firearm `index`; none for an index outside the list or a list that is missing or
// malformed (logged once), so no caller sells a gun for nothing by mistake.
std::optional<int> Of(int index);

// Forgets the loaded list (tests that swap resources).
void Reset();

} // namespace ps::game::FirearmPrices
