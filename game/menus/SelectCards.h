#pragma once
// What the selection screens share: cards reached by child position, prices read from the price
// texts the scenes author, the coin label, and the toast.
#include <optional>
#include <string>
#include <string_view>

namespace ps {
class SceneObject;
class Text;
} // namespace ps

namespace ps::game::SelectCards {

// Child `index` of `o`, or null.
SceneObject* Child(SceneObject* o, int index);
void SetActive(SceneObject* o, bool on);
// The text on `o` or its first text below it, or null.
Text* TextOf(SceneObject* o);

// A price text as a whole, non-negative number ("800"); none for anything else (" 80x", "", "-5"),
// which the caller logs and leaves unbuyable rather than free.
std::optional<int> ParsePrice(std::string_view text);

// The map name of a map table in the run's language.
const std::string& NameIn(const std::string& english, const std::string& chinese);

} // namespace ps::game::SelectCards
