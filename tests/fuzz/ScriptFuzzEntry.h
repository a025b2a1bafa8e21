#pragma once
// One fuzz input read as a scripted session. Whatever the text, the parser returns steps whose
// times are finite, in order and within the longest script, with known verbs and the argument
// counts they take, or errors that name the file and line; anything else stops the process.
#include <cstddef>
#include <cstdint>

namespace ps::shell::fuzz {

int FeedScript(const std::uint8_t* data, std::size_t size);

} // namespace ps::shell::fuzz
