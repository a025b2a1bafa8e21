#include "engine/core/Strings.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace ps {
namespace {

TEST(Strings, TrimDropsBlanksAtBothEndsOnly) {
    struct Case {
        std::string_view in, out;
    };
    const std::vector<Case> cases = {
        {"", ""},
        {" \t\r\n\v\f", ""},
        {"key #", "key #"},
        {"\t row 1 \r", "row 1"}, // a line of a file written on another system
        {"  a  b  ", "a  b"},     // inner blanks stay
    };
    for (const Case& c : cases) EXPECT_EQ(Trim(c.in), c.out) << '"' << c.in << '"';
}

} // namespace
} // namespace ps
