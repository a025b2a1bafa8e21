#pragma once
// The offer of a video-rewarded refill a weapon makes when it runs dry: shown once, by name, until
// the offer panel hides and clears the flag.
#include <string>

namespace ps::game {

// Shows "MsgPanel" for the weapon `id` with the message in the current language, unless the
// offer is already up.
void OfferAmmo(const std::string& id, const char* chinese, const char* english);

} // namespace ps::game
