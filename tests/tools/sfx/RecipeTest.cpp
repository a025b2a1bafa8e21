/*
 * Checks the loader of the sound recipe table from both sides. The shipped JSON file must load,
 * with instruments, music and two sounds looked up by path. Small tables with one slip each must
 * then fail, with an error that contains the expected words. Both tests hand LoadRecipes the whole
 * text and get back a flag, the filled Recipes and a message.
 */
#include "tools/sfx/Recipe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace ps::sfx {
namespace {

TEST(SfxRecipes, TheShippedTableLoads) {
    std::ifstream in(std::string(PS_ASSETS_DIR) + "/sfx/recipes.json", std::ios::binary);
    ASSERT_TRUE(in);
    std::stringstream text;
    text << in.rdbuf();
    Recipes r;
    std::string error;
    ASSERT_TRUE(LoadRecipes(text.str(), r, error)) << error;
    EXPECT_FALSE(r.instruments.empty());
    EXPECT_FALSE(r.music.empty());
    auto has = [&](const char* path) {
        return std::any_of(r.sounds.begin(), r.sounds.end(), [&](const SoundRecipe& s) { return s.path == path; });
    };
    EXPECT_TRUE(has("Sounds/Lost"));
    EXPECT_TRUE(has("Sounds/PlayerDie")) << "the player's death has its own sound";
}

// A hand-typed table: every slip stops the load with a message naming the place, never a default.
TEST(SfxRecipes, SlipsInTheTableAreErrorsThatSayWhere) {
    const std::string sound = R"({"wave": "sine", "freq": 440})";
    struct Case {
        std::string text;
        std::string error; // a part of the message
    };
    const std::vector<Case> cases = {
        {R"({"sounds": [ {"path": "Sounds/A", "layers": [)" + sound + "] }", "line 1"},
        {R"({"sounds": [ {"path": "Sounds/A", "lenght": 1, "layers": [)" + sound + "]} ]}", "unknown key 'lenght'"},
        {R"({"sounds": [ {"path": "Sounds/A", "length": "1.3", "layers": [)" + sound + "]} ]}",
         "sound 'Sounds/A': 'length' must be a number"},
        {R"({"sounds": [ {"path": "Sounds/A", "layers": [{"wave": "sine", "freq": "high"}]} ]})",
         "sound 'Sounds/A': 'freq' must be a number"},
        {R"({"sounds": [ {"path": "Sounds/A", "layers": {"wave": "sine"}} ]})", "'layers' must be an array"},
        {R"({"sounds": [ {"path": "Sounds/A", "sequences": [{"instrument": "harp", "notes": "C4"}]} ]})",
         "unknown instrument 'harp'"},
        {R"({"rate": "fast"})", "recipes: 'rate' must be a number"},
        {R"({"sounds": {"path": "Sounds/A"}})", "'sounds' must be an array"},
        {R"({"instruments": {"pad": {"oneShot": 1, "layers": [)" + sound + "]}}}",
         "instrument 'pad': 'oneShot' must be true or false"},
        {R"({"instruments": {"pad": {"layers": [)" + sound +
             R"(]}}, "music": [{"path": "Sounds/M", "chords": "C", "tracks": [{"instrument": "pad", "pattern": ["C4"]}]}]})",
         "music 'Sounds/M': 'chords' must be an array"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A new table and an empty message for each case, so nothing left by an earlier failure
        // can satisfy the checks.
        Recipes r;
        std::string error;
        EXPECT_FALSE(LoadRecipes(c.text, r, error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

} // namespace
} // namespace ps::sfx
