#pragma once
// The text form of the local date-times the game stores (last brawn refill, sign-in week start).
// Written and parsed with one form: "yyyy/MM/dd HH:mm:ss" for a date and time, "yyyy/MM/dd" for a date.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Clock.h"

namespace ps::game {

std::string FormatDateTime(const DateTime& local);
std::string FormatDate(const DateTime& local);

// Strict: the exact form, a real calendar day and a real time of day; nullopt otherwise.
std::optional<DateTime> ParseDateTime(std::string_view text);
std::optional<DateTime> ParseDate(std::string_view text);

// The current local date and time of Clock::Current() as text.
std::string NowDateTimeText();
// Epoch seconds of a stored text under Clock::Current()'s local time; nullopt when it does not parse.
std::optional<double> DateTimeTextToEpoch(std::string_view text);

} // namespace ps::game
