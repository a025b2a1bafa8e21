// What the bake writes to the log for Recast's messages: real errors and warnings keep their
// level, the note Recast files as a warning when it grows its contour list is information only.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/nav/NavBakeLog.h"

namespace ps::test {
namespace {

using nav::BakeMessageKind;

TEST(NavBakeLogTest, EachMessageIsLoggedAtItsLevel) {
    struct Case {
        BakeMessageKind kind;
        const char* text;
        std::optional<LogLevel> level;
    } cases[] = {
        {BakeMessageKind::Warning, "rcBuildContours: Expanding max contours from 8 to 16.", LogLevel::Info},
        {BakeMessageKind::Warning, "rcBuildPolyMesh: Too many vertices 70000.", LogLevel::Warning},
        {BakeMessageKind::Error, "rcBuildContours: Bad outline for region 3, contour simplification is likely too aggressive.",
         LogLevel::Error},
        // An error never turns harmless, whatever it says.
        {BakeMessageKind::Error, "rcBuildContours: Expanding max contours failed: out of memory", LogLevel::Error},
        {BakeMessageKind::Progress, "Build took 3 ms", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(nav::BakeLogLevel(c.kind, c.text), c.level);
        LogCapture log;
        nav::WriteBakeLog(c.kind, c.text);
        if (c.level) {
            EXPECT_TRUE(log.Contains(*c.level, std::string("navigation bake: ") + c.text));
        } else {
            EXPECT_EQ(log.Count(LogLevel::Info) + log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);
        }
        if (c.level != LogLevel::Warning) {
            EXPECT_EQ(log.Count(LogLevel::Warning), 0);
        }
    }
}

} // namespace
} // namespace ps::test
