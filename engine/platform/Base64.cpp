/*
 * Turns bytes into padded Base64 text and back. Both Encode overloads share one routine that packs
 * three bytes into 24 bits and cuts them into four digits. Decode reverses this one character at a
 * time, classifying each through a 256-entry table built at compile time from the same alphabet,
 * and judges length and padding once the text has been read.
 */
#include "engine/platform/Base64.h"

#include <array>

namespace ps {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::int8_t kSkip = -2;
constexpr std::int8_t kBad = -1;

// '=' keeps the value kBad here, so Decode has to test for padding before it rejects bad
// characters.
constexpr std::array<std::int8_t, 256> MakeTable() {
    std::array<std::int8_t, 256> t{};
    for (auto& v : t) v = kBad;
    for (int i = 0; i < 64; ++i) t[static_cast<unsigned char>(kAlphabet[i])] = std::int8_t(i);
    for (char c : {' ', '\t', '\r', '\n'}) t[static_cast<unsigned char>(c)] = kSkip;
    return t;
}

constexpr auto kTable = MakeTable();

std::string EncodeBytes(const std::uint8_t* p, size_t n) {
    std::string out;
    out.reserve((n + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= n; i += 3) {
        const unsigned v = unsigned(p[i]) << 16 | unsigned(p[i + 1]) << 8 | p[i + 2];
        out += kAlphabet[v >> 18];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    // One or two bytes are left. The single byte 0x4D gives v = 0x4D0000, whose top two digits are
    // 19 and 16, so the output is "TQ==".
    if (const size_t rest = n - i) {
        const unsigned v = unsigned(p[i]) << 16 | (rest == 2 ? unsigned(p[i + 1]) << 8 : 0u);
        out += kAlphabet[v >> 18];
        out += kAlphabet[(v >> 12) & 63];
        out += rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

} // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) { return EncodeBytes(bytes.data(), bytes.size()); }

std::string Base64::Encode(std::string_view bytes) {
    return EncodeBytes(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

Result<std::vector<std::uint8_t>> Base64::Decode(std::string_view text) {
    using R = Result<std::vector<std::uint8_t>>;
    std::vector<std::uint8_t> out;
    out.reserve(text.size() / 4 * 3 + 3);
    unsigned acc = 0;
    int bits = 0;     // bits waiting in acc
    size_t digits = 0; // alphabet characters seen
    size_t pads = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const std::int8_t v = kTable[c];
        if (v == kSkip) continue;
        if (c == '=') {
            ++pads;
            continue;
        }
        if (v == kBad) return R::Fail("invalid Base64 character at offset " + std::to_string(i));
        if (pads) return R::Fail("Base64 data after padding at offset " + std::to_string(i));
        acc = (acc << 6) | unsigned(v);
        bits += 6;
        ++digits;
        // Fewer than 8 bits wait before each digit, so at most one byte is ready. For "TQ", acc is
        // 19 * 64 + 16 = 1232 with 12 bits; shifting by 4 yields 77.
        if (bits >= 8) {
            bits -= 8;
            out.push_back(std::uint8_t(acc >> bits));
            acc &= (1u << bits) - 1;
        }
    }
    const size_t tail = digits % 4;
    // A lone last digit carries 6 bits, too few for a byte.
    if (tail == 1) return R::Fail("truncated Base64 input (" + std::to_string(digits) + " digits)");
    if (pads) {
        // Padding, when present, must complete the last group exactly.
        const size_t wanted = tail == 0 ? 0 : 4 - tail;
        if (pads != wanted) return R::Fail("wrong Base64 padding");
    }
    return R::Ok(std::move(out));
}

} // namespace ps
