#pragma once
// One game session: every piece of state the game keeps for the whole process and across scene loads,
// in one object with one reset. The classes that own a piece by name (Static's fields, the player's
// instance and HUD labels, the weapon in hand, the language, the audio manager, the wallet) keep their
// names as references into here, so the game reads and writes the same names it always did, and a new
// run (a test, or a later save slot) is one Reset() away. State that spawners and the economy add goes
// here too, with its start value written once, as a default below.
#include <array>
#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "game/state/Language.h"
#include "game/state/WeaponCatalogue.h"

namespace ps {
class Text;
}

namespace ps::game {

class BrawnManager;
class BKMusic;
class CNController;
class ObjectPooler;

struct GameSession {
    // What Static::resetParam starts again for each new game: score, rounds, grenades and level.
    struct Run {
        int score = 0;
        std::array<int, kFirearmCount> bullet = kStartBullets; // magazine plus reserve
        int numGrenade = kStartGrenades;
        int level = 1;
    };
    Run run;

    // Static: the mode, the chosen map and scene, kills, firearm ownership and switches.
    bool isMissionMode = true;
    float sensitivity = 0.5f; // mirrors the key "sensitivy"; no play code reads it
    std::array<bool, kFirearmCount> hasGun = {true, true, true, true, true, true};
    int mapCurrent = 1;
    std::string sceneMissionName = "scene01a";
    std::string sceneName = "scene1";
    int numKilledEnemy = 0;
    bool autoFire = true;

    // The live player controller and the HUD labels that weapons, enemies and spawners write.
    Ref<CNController> player;
    Ref<Text> textScore, textHP, textAmmo, textLevel, textEnemy;
    Ref<SceneObject> rectHP; // the health bar's fill, scaled horizontally
    float fireRateValue = 0; // the look's recoil pitch in degrees

    // The object pool of the level being played (replaced by the next level's pool).
    Ref<ObjectPooler> pooler;

    // The ammunition offer a weapon asks for when it runs dry: up while gunsBool is set (the offer
    // panel clears it when it hides), for the weapon identifier str, with its message text.
    struct AmmoOffer {
        bool gunsBool = false;
        std::string str;
        std::string message;
    };
    AmmoOffer offer;

    // The weapon switcher: the slot in hand (kept across levels) and the weapon object in hand.
    int currentIndexWeapon = 0;
    Ref<SceneObject> currentWeapon;

    // The language of the run, and whether a language manager has decided it.
    Language language = Language::English;
    bool languageDecided = false;

    // The one audio manager kept across scenes.
    Ref<BKMusic> audio;

    // The wallet, made at its first use (BrawnManager::Instance).
    std::unique_ptr<BrawnManager> wallet;

    GameSession();
    ~GameSession();
    GameSession(GameSession&&) noexcept;
    GameSession& operator=(GameSession&&) noexcept;

    // The session of this process. A reference into it is bound at compile time, so the names below
    // can be used from any file without an order of start-up.
    static GameSession current;

    enum class Scope {
        Everything, // a new process, as far as the game can tell (every test starts here)
        Game,       // a new game from the menus: only the Run part (Static::resetParam)
    };
    // Back to the start values of the scope. The store is left alone; a new wallet reads it again at
    // its next use.
    static void Reset(Scope scope = Scope::Everything);
};

} // namespace ps::game
