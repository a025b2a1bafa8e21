/*
 * Fills in the session's single offer before opening its panel; while gunsBool is set, later calls
 * return early and the first weapon's id and message stay.
 */
#include "game/combat/AmmoOffer.h"

#include "game/state/GameSession.h"
#include "game/ui/LanguageManager.h"
#include "game/ui/UIManager.h"

namespace ps::game {

void OfferAmmo(const std::string& id, const char* chinese, const char* english) {
    GameSession::AmmoOffer& offer = GameSession::current.offer;
    if (offer.gunsBool) return;
    offer.gunsBool = true;
    offer.str = id;
    offer.message = LanguageManager::mLanguage == Language::Chinese ? chinese : english;
    UIManager::Instance().ShowPanel("MsgPanel");
}

} // namespace ps::game
