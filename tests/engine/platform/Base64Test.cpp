#include "engine/platform/Base64.h"

#include <gtest/gtest.h>

namespace ps {
namespace {

std::string Text(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

TEST(Base64, EncodesAndDecodesTheStandardVectors) {
    const std::vector<std::pair<std::string, std::string>> vectors = {
        {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {std::string("\xff\xfe\x00?", 4), "//4APw=="},
    };
    for (const auto& [plain, encoded] : vectors) {
        SCOPED_TRACE(encoded);
        EXPECT_EQ(Base64::Encode(plain), encoded);
        auto decoded = Base64::Decode(encoded);
        ASSERT_TRUE(decoded.ok()) << decoded.error();
        EXPECT_EQ(Text(*decoded), plain);
    }
}

TEST(Base64, RoundTripsEveryByteValue) {
    std::vector<std::uint8_t> all(256 * 3 + 1);
    for (size_t i = 0; i < all.size(); ++i) all[i] = std::uint8_t(i * 131);
    auto back = Base64::Decode(Base64::Encode(all));
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(*back, all);
}

TEST(Base64, DecodingIsLenientOnlyAboutLineBreaksAndMissingPadding) {
    struct Case {
        const char* input;
        bool ok;
        const char* decoded; // when ok
    };
    const Case cases[] = {
        {"Zm9v\r\nYmFy\n", true, "foobar"},  // line breaks as Android shells insert them
        {" Zm 9v ", true, "foo"},
        {"Zm8", true, "fo"},                 // padding left off
        {"Zg", true, "f"},
        {"Zm9vY", false, ""},                // a length no encoder produces
        {"Zm9v!", false, ""},                // bad character
        {"Zm9v-_", false, ""},               // URL-safe alphabet is not this one
        {"Zg=a", false, ""},                 // data after padding
        {"Zg==Zg==", false, ""},             // padding in the middle
        {"Zg=", false, ""},                  // padding that does not complete the group
        {"Zm9v=", false, ""},                // padding after a whole group
        {"====", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        auto r = Base64::Decode(c.input);
        EXPECT_EQ(r.ok(), c.ok) << r.error();
        if (c.ok && r.ok()) {
            EXPECT_EQ(Text(*r), c.decoded);
        }
        if (!c.ok) {
            EXPECT_FALSE(r.error().empty());
        }
    }
    // An embedded NUL is a bad character, not the end of the text.
    EXPECT_FALSE(Base64::Decode(std::string_view("Zm9v\0YmFy", 9)).ok());
}

} // namespace
} // namespace ps
