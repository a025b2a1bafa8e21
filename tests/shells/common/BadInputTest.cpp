// Hostile recordings, scripts and command lines: each is refused with its file and line, never
// cast, thrown past the reader or left to run nothing.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "shells/common/Options.h"
#include "shells/common/RecordedInput.h"
#include "shells/common/RunRecording.h"
#include "shells/common/Script.h"

using namespace ps::shell;
namespace fs = std::filesystem;

namespace {

const std::string kHeader = R"({"version": 1, "seed": 3, "scene": "scene01a", "lang": "en", "window": [320, 180]})";
const std::string kFrame = R"({"f": 0, "dt": 0.016, "clock": 1000})";

// The text is pasted in unchecked, so a case can put any value in place of the list: "5" gives
// "ev": 5.
std::string FrameWith(const std::string& events) {
    return R"({"f": 1, "dt": 0.016, "clock": 1000, "ev": )" + events + "}";
}

// The process id in the name keeps test processes running side by side apart. The folder goes with
// the object, so a test must keep it alive while it uses the files.
struct TempDir {
    fs::path path = fs::temp_directory_path() / ("ps-bad-input-" + std::to_string(::getpid()));
    TempDir() { fs::create_directories(path); }
    ~TempDir() { fs::remove_all(path); }
    std::string Write(const std::string& name, const std::string& text) const {
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // file before the path is returned. Binary mode leaves line ends as written.
        std::ofstream(path / name, std::ios::binary) << text;
        return (path / name).string();
    }
};

} // namespace

TEST(RecordingReader, RefusesEveryMalformedFieldWithItsLine) {
    struct Case {
        const char* what;
        std::string text;
        int line;
        // Names the check expected to refuse the text, so a case refused for some other reason
        // still fails.
        const char* errorPart;
    };
    // 200,001 lists inside each other. A reader that recursed once per level could run out of
    // stack, so the depth itself has to be refused.
    const std::string deep = "[" + std::string(200000, '[') + std::string(200000, ']') + "]";
    // Several numbers sit just past a type's range. 4294967297 is 2^32 + 1 and would become a
    // valid version 1 if cut to 32 bits; 4294967296 is one more than a 32-bit unsigned holds, and
    // 2147483648 one more than an int. 1e400 does not even fit a double, so it fails while the
    // JSON is being read. The last case has a good frame after the torn line, which makes it
    // damage and not a cut-off end.
    const Case cases[] = {
        {"empty file", "", 1, "empty"},
        {"only blank lines", "\n\n", 1, "empty"},
        {"not JSON", "hello\n", 1, "malformed JSON"},
        {"version as text", R"({"version": "1"})" "\n", 1, "version 1 expected"},
        {"version beyond an int", R"({"version": 1e300})" "\n", 1, "version 1 expected"},
        {"version 4294967297", R"({"version": 4294967297})" "\n", 1, "version 1 expected"},
        {"seed as text", R"({"version": 1, "seed": "x"})" "\n", 1, "\"seed\""},
        {"seed beyond unsigned", R"({"version": 1, "seed": 4294967296})" "\n", 1, "\"seed\""},
        {"scene as number", R"({"version": 1, "scene": 5})" "\n", 1, "\"scene\""},
        {"scene build", R"({"version": 1, "scene": "build"})" "\n", 1, "list of scenes"},
        {"scene outside", R"({"version": 1, "scene": "../../x"})" "\n", 1, "without a folder"},
        {"language", R"({"version": 1, "lang": "fr"})" "\n", 1, "en or zh"},
        {"window too small", R"({"version": 1, "window": [1, 1]})" "\n", 1, "64 to 16384"},
        {"window as texts", R"({"version": 1, "window": ["a", "b"]})" "\n", 1, "[width, height]"},
        {"number beyond a double", R"({"version": 1, "seed": 1e400})" "\n", 1, "number overflow"},
        {"frame not an object", kHeader + "\n[1]\n", 2, "a frame is an object"},
        {"frame number beyond long", kHeader + "\n" R"({"f": 1e300, "dt": 0, "clock": 0})" "\n", 2, "\"f\""},
        {"frame number negative", kHeader + "\n" R"({"f": -1, "dt": 0, "clock": 0})" "\n", 2, "\"f\""},
        {"dt as text", kHeader + "\n" R"({"f": 0, "dt": "x", "clock": 0})" "\n", 2, "\"dt\""},
        {"dt of an hour", kHeader + "\n" R"({"f": 0, "dt": 3600, "clock": 0})" "\n", 2, "\"dt\""},
        {"hash as number", kHeader + "\n" R"({"hash": 5})" "\n", 2, "\"hash\""},
        {"events not a list", kHeader + "\n" + FrameWith("5") + "\n", 2, "\"ev\""},
        {"host with numbers", kHeader + "\n" + FrameWith(R"([["host", 1, 2]])") + "\n", 2, "wants a text"},
        {"host short", kHeader + "\n" + FrameWith(R"([["host"]])") + "\n", 2, "2 values"},
        {"event a number", kHeader + "\n" + FrameWith("[5]") + "\n", 2, "starts with its kind"},
        {"touch id a text", kHeader + "\n" + FrameWith(R"([["touch", "a", "Began", 1, 2]])") + "\n", 2, "fits an int"},
        {"touch phase a number", kHeader + "\n" + FrameWith(R"([["touch", 0, 5, 1, 2]])") + "\n", 2, "touch phase"},
        {"touch id beyond int", kHeader + "\n" + FrameWith(R"([["touch", 1e300, "Began", 1, 2]])") + "\n", 2, "fits an int"},
        {"touch id 2^31", kHeader + "\n" + FrameWith(R"([["touch", 2147483648, "Began", 1, 2]])") + "\n", 2, "fits an int"},
        {"touch x beyond float", kHeader + "\n" + FrameWith(R"([["touch", 0, "Began", 1e300, 2]])") + "\n", 2, "fits a float"},
        {"pad button beyond its range", kHeader + "\n" + FrameWith(R"([["pad-button", 1e10, true]])") + "\n", 2, "0 to 255"},
        {"pad button negative", kHeader + "\n" + FrameWith(R"([["pad-button", -1, true]])") + "\n", 2, "0 to 255"},
        {"pad axis fraction", kHeader + "\n" + FrameWith(R"([["pad-axis", 0.5, 1]])") + "\n", 2, "0 to 255"},
        {"key flag a number", kHeader + "\n" + FrameWith(R"([["key", "w", 1]])") + "\n", 2, "true or false"},
        {"negative time scale", kHeader + "\n" + FrameWith(R"([["timescale", -1]])") + "\n", 2, "time scale"},
        {"event nested 200k deep", kHeader + "\n" + FrameWith(deep) + "\n", 2, "nested deeper"},
        {"a torn line before the end", kHeader + "\n{\"f\": 0, \"dt\n" + kFrame + "\n", 2, "malformed JSON"},
    };
    for (const Case& c : cases) {
        // New for each case, so a text left by the case before cannot satisfy the checks.
        std::string error;
        auto r = ParseRecording(c.text, "run.psrec", error);
        EXPECT_FALSE(r) << c.what;
        const std::string where = "run.psrec:" + std::to_string(c.line) + ": ";
        // Searching backwards from position 0 can match only at the very start, so this tests that
        // the error begins with, for example, "run.psrec:2: ".
        EXPECT_EQ(error.rfind(where, 0), 0u) << c.what << ": " << error;
        EXPECT_NE(error.find(c.errorPart), std::string::npos) << c.what << ": " << error;
    }
    // What is sound still reads: unknown kinds (newer recordings) pass; whole doubles fill floats.
    std::string error;
    auto r = ParseRecording(kHeader + "\n" + FrameWith(R"([["from-the-future", 1], ["touch", 3, "Began", 1.5, 2]])") +
                                "\n" R"({"hash": "ab"})" "\n",
                            "run.psrec", error);
    ASSERT_TRUE(r) << error;
    // The unknown event is kept in the list along with the touch. The frame numbered 1 is at index
    // 0, since frames are stored in reading order.
    EXPECT_EQ(r->frames.at(0).events.size(), 2u);
    EXPECT_TRUE(r->warning.empty());
}

TEST(RecordingReader, AKilledRunsTornLastLineIsDroppedAndSaidSo) {
    std::string error;
    // The third line stops inside a number and has no line end, as when a process dies while
    // writing. Only the last line is forgiven this way.
    auto r = ParseRecording(kHeader + "\n" + kFrame + "\n{\"f\": 1, \"dt\": 0.01", "run.psrec", error);
    ASSERT_TRUE(r) << error;
    EXPECT_EQ(r->frames.size(), 1u);
    EXPECT_NE(r->warning.find("run.psrec:3: the last line is cut short"), std::string::npos) << r->warning;
    // A header cut short is no recording at all.
    EXPECT_FALSE(ParseRecording("{\"version\": 1, \"se", "run.psrec", error));
    EXPECT_EQ(error.rfind("run.psrec:1: ", 0), 0u) << error;
}

TEST(RecordingReader, AFolderOrAMissingFileIsAnError) {
    TempDir dir;
    std::string error;
    // On Linux a folder can be opened like a file and fails only when read, so it has a message of
    // its own.
    EXPECT_FALSE(LoadRecording(dir.path.string(), error));
    EXPECT_NE(error.find("a folder, not a recording"), std::string::npos) << error;
    EXPECT_FALSE(LoadRecording((dir.path / "none.psrec").string(), error));
    EXPECT_NE(error.find("cannot read the recording"), std::string::npos) << error;
    // The error carries the full path, so the check below searches for the file name anywhere in
    // it.
    EXPECT_FALSE(LoadRecording(dir.Write("empty.psrec", ""), error));
    EXPECT_NE(error.find("empty.psrec:1: the recording is empty"), std::string::npos) << error;
}

TEST(RecordedInput, EventsThatFailTheCheckAreNeverFed) {
    // Fed straight (not through the reader): the checks hold on their own.
    for (const char* text : {R"(["host", 1, 2])", R"(["touch", 1e300, "Began", 0, 0])", R"(["pad-button", 1e10, true])",
                             R"(["pad-axis", 300, 0.5])", R"(["mouse", 1e300, 0])", R"(["stick", 5, 0, 0])", "5", "[]"}) {
        Json e = Json::parse(text);
        std::string why;
        EXPECT_FALSE(CheckRecordedEvent(e, why)) << text;
        // An exception here would fail the test, so bad events must be passed over even by a
        // caller that ignored the check.
        ApplyRecordedInput(e); // skipped, not thrown or cast
    }
}

TEST(RecordingWriter, TheHourCountsPlayedTimeNotFrames) {
    TempDir dir;
    const std::string path = (dir.path / "r.psrec").string();
    std::string error;
    {
        // A loop running 100,000 frames a second makes 3600*60 frames in 2 s of play.
        // (a file of its own: another game recording to /dev/null at the same time holds that path)
        RunRecorder r;
        ASSERT_TRUE(r.Open((dir.path / "fast.psrec").string(), {{"version", 1}}, error)) << error;
        // 216,010 frames of 0.00001 s are about 2.2 s of play, but ten more than an hour holds at
        // 60 frames a second. A limit that counted frames would have closed the recorder.
        for (long f = 0; f < 60L * 60 * 60 + 10; ++f) {
            r.BeginFrame(f, 1e-5, 0);
            r.FrameHash("h");
        }
        EXPECT_TRUE(r.isOpen()) << r.stopped();
    }
    RunRecorder r;
    ASSERT_TRUE(r.Open(path, {{"version", 1}}, error)) << error;
    // Frames 0 to 3599 last 1 s each and fill the 3600 s. The loop goes one frame further, and
    // that frame is not in the file.
    for (long f = 0; f < 3601; ++f) {
        r.BeginFrame(f, 1.0, 0);
        r.FrameHash("h");
    }
    // Calling a stopped recorder again must neither reopen it nor replace the reason it gave.
    r.BeginFrame(3601, 1.0, 0);
    EXPECT_FALSE(r.isOpen());
    EXPECT_NE(r.stopped().find("after 3600 s of play in 3600 frames"), std::string::npos) << r.stopped();
    auto rec = LoadRecording(path, error);
    ASSERT_TRUE(rec) << error;
    // The file stays readable after the limit and holds exactly the frames the message speaks of.
    EXPECT_EQ(rec->frames.size(), 3600u);
}

TEST(RecordingWriter, TwoGamesNeverWriteOneFile) {
    TempDir dir;
    const std::string path = (dir.path / "last-session.psrec").string();
    std::string error;
    RunRecorder first;
    ASSERT_TRUE(first.Open(path, {{"version", 1}}, error)) << error;
    first.BeginFrame(0, 0.016, 0);
    first.FrameHash("h");
    // The path counts as in use from Open until Close, not just during a write.
    EXPECT_TRUE(RecordingInUse(path));
    // While the plain name is taken, the next one gets the suffix -2.
    EXPECT_EQ(FreeRecordingPath(dir.path.string(), "last-session"), (dir.path / "last-session-2.psrec").string());
    RunRecorder second;
    // The refusal has to come before the file is truncated, or the first game's frames would be
    // lost.
    EXPECT_FALSE(second.Open(path, {{"version", 1}}, error));
    EXPECT_NE(error.find("another running game"), std::string::npos) << error;
    // The first recorder goes on after the refusal, and both of its frames are read back below.
    first.BeginFrame(1, 0.016, 0);
    first.FrameHash("h");
    first.Close("h");
    EXPECT_FALSE(RecordingInUse(path));
    // Free means that no running game holds the path. The finished file still exists, and its name
    // is offered again.
    EXPECT_EQ(FreeRecordingPath(dir.path.string(), "last-session"), path);
    auto rec = LoadRecording(path, error);
    ASSERT_TRUE(rec) << error; // the second game truncated and wrote nothing
    EXPECT_EQ(rec->frames.size(), 2u);
    EXPECT_EQ(rec->hash, "h");
}

// In a child process: records under a file size limit until a write fails; exits 0 when the
// recorder stopped and said why.
void RecordUntilTheDiskIsFull(const std::string& path) {
    // By default this signal ends the process when a file passes its size limit. Ignored, it lets
    // the write fail with an error that the recorder can report.
    std::signal(SIGXFSZ, SIG_IGN);
    // 4096 bytes for both the soft and the hard limit. It covers the files this process writes
    // and, without privileges, cannot be raised again, hence the child process.
    rlimit limit{4096, 4096};
    setrlimit(RLIMIT_FSIZE, &limit);
    RunRecorder r;
    std::string e;
    // Exit code 3 means the file never opened, 4 below that the recorder did not stop or gave
    // another reason.
    if (!r.Open(path, {{"version", 1}}, e)) std::_Exit(3);
    // Ends as soon as the recorder stops. The 1000 frames are a bound in case it never does.
    for (long f = 0; f < 1000 && r.isOpen(); ++f) {
        r.BeginFrame(f, 0.016, 0);
        r.FrameHash("0123456789abcdef");
    }
    r.BeginFrame(1000, 0.016, 0);
    // _Exit leaves at once, without exit handlers or static destructors, so the test program's own
    // shutdown does not run in the child.
    std::_Exit(!r.isOpen() && r.stopped().find("the disk refused a line") != std::string::npos ? 0 : 4);
}

TEST(RecordingWriter, AFullDiskIsReportedNotCutSilently) {
    std::string error;
    RunRecorder full;
    // On Linux /dev/full opens normally and fails every write for lack of space. Open can notice
    // this only by getting the header written out before it returns.
    EXPECT_FALSE(full.Open("/dev/full", {{"version", 1}}, error));
    EXPECT_NE(error.find("No space left"), std::string::npos) << error;
    // Space running out mid-run (a file size limit stands in for the disk): the recording stops
    // with the reason and keeps its whole frames.
    TempDir dir;
    const std::string path = (dir.path / "r.psrec").string();
    // The child takes its size limit with it when it ends, but its file stays for the parent to
    // read. The empty pattern accepts whatever it printed.
    EXPECT_EXIT(RecordUntilTheDiskIsFull(path), ::testing::ExitedWithCode(0), "");
    auto rec = LoadRecording(path, error);
    ASSERT_TRUE(rec) << error;
    EXPECT_GT(rec->frames.size(), 10u);
    // At more than four bytes a frame, 1000 frames cannot fit into 4096 bytes, so a full count
    // would mean the limit never applied.
    EXPECT_LT(rec->frames.size(), 1000u);
}

TEST(Script, BlanksNumbersAndTimesThatNoRunReaches) {
    struct Case {
        std::string text;
        const char* errorPart; // nullptr: parses
    };
    // Form feed and vertical tab count as blanks, so a line of nothing else is an empty script.
    // The error texts fall into two groups: "wants" when a line has the wrong shape or number of
    // words, "bad arguments" when the words are there but a value does not fit. nan has its own
    // cases because any ordered comparison with it is false, so a plain range test can let it
    // through.
    const Case cases[] = {
        {"\f", nullptr},
        {"\v\n", nullptr},
        {"at 1\fquit", nullptr},
        {"at nan", "'at' wants"},
        {"at inf quit", "'at' wants"},
        {"at 1e300", "'at' wants"},
        {"+inf", "wants +SECONDS"},
        {"+nan quit", "wants +SECONDS"},
        {"+1e300", "longest script"},
        {"+90000", "longest script"},
        {"touch 1e300 1 1", "bad arguments"},
        {"touch 1.5 1 1", "bad arguments"},
        {"touch 0 nan 1", "bad arguments"},
        {"lift -1", "bad arguments"},
        {"stick Move nan 0", "bad arguments"},
        {"timescale inf", "bad arguments"},
        {"clock +nan", "bad arguments"},
        {"clock +1e300", "bad arguments"},
        {"clock ++5", "bad arguments"},
        {"expect-position A 0 0 inf", "bad arguments"},
        {"store K int 5", nullptr},
        {"store K float -0.5", nullptr},
        {"store K text two words", nullptr},
        {"store \"Agree to the privacy policy\" text Agreed", nullptr},
        {"store K int 5.5", "bad arguments"},
        {"store K int 99999999999", "bad arguments"},
        {"store K float 1e300", "bad arguments"},
        {"store K bool 1", "bad arguments"},
        {"store K int 5 6", "'store' wants"},
        {"store K int", "'store' wants"},
        {"store \"unclosed text x", "'store' wants"},
        {"store \"\" text x", "'store' wants"},
        {"store \"K\"text x", "'store' wants"},
        {"expect-absent", "wants"},
        {"expect-absent A B", "wants"},
        {"send Enemy1 stopAttack", nullptr},
        {"send Enemy1 damage 500", nullptr},
        {"send Enemy1 damage -20", nullptr},
        {"send Enemy1", "'send' wants"},
        {"send Enemy1 damage 5 6", "'send' wants"},
        {"send Enemy1 damage 2.5", "bad arguments"},
        {"send Enemy1 damage 1e10", "bad arguments"},
        {"send Enemy1 damage nan", "bad arguments"},
    };
    for (const Case& c : cases) {
        auto p = ParseScript(c.text, "s.txt");
        if (!c.errorPart) {
            // The streamed message is evaluated only on failure, when there is an error for
            // front() to return.
            EXPECT_TRUE(p.errors.empty()) << testing::PrintToString(c.text) << ": " << p.errors.front();
            continue;
        }
        // One bad line gives exactly one error. The check is fatal because the lines after it read
        // the first entry.
        ASSERT_EQ(p.errors.size(), 1u) << c.text;
        EXPECT_EQ(p.errors[0].rfind("s.txt:1: ", 0), 0u) << p.errors[0];
        EXPECT_NE(p.errors[0].find(c.errorPart), std::string::npos) << c.text << ": " << p.errors[0];
    }
    // Many steps of +a lot never add up to past the longest script.
    std::string many;
    for (int i = 0; i < 30; ++i) many += "+3600\n";
    auto p = ParseScript(many, "s.txt");
    ASSERT_FALSE(p.errors.empty());
    EXPECT_EQ(p.errors[0].rfind("s.txt:25: ", 0), 0u) << p.errors[0];
    // A quoted key keeps its spaces; a text value is the rest of the line.
    p = ParseScript("store \"Agree to the privacy policy\" text Agreed at last", "s.txt");
    ASSERT_EQ(p.steps.size(), 1u);
    EXPECT_EQ(p.steps[0].args, (std::vector<std::string>{"Agree to the privacy policy", "text", "Agreed at last"}));
    // The words of a step split on the blanks trimming knows.
    p = ParseScript("at 2\vkey\fleft shift\tdown", "s.txt");
    ASSERT_TRUE(p.errors.empty()) << p.errors.front();
    ASSERT_EQ(p.steps.size(), 1u);
    EXPECT_EQ(p.steps[0].verb, "key");
    // The words are left, shift and down. The leading "at 2" gives the step its time and is not
    // among its arguments.
    EXPECT_EQ(p.steps[0].args.size(), 3u);
}

TEST(Options, EmptyValuesAndNamesThatAreNoScene) {
    struct Case {
        std::vector<std::string> args;
        const char* errorPart;
    };
    // Scene names follow the same rules here as in a recording's header. An empty value is refused
    // at the option itself, instead of being taken as if the option had not been given.
    const Case cases[] = {
        {{"--scene", "build"}, "build is the list of scenes"},
        {{"--scene", ""}, "--scene needs a value, not an empty text"},
        {{"--scene", "../x"}, "without a folder"},
        {{"--save", ""}, "--save needs a value, not an empty text"},
        {{"--replay", ""}, "--replay needs a value"},
        {{"--script", ""}, "--script needs a value"},
        {{"--frame-cap", "5"}, "--frame-cap: "},
        {{"--frame-cap", "x"}, "--frame-cap: "},
    };
    for (const Case& c : cases) {
        std::string error;
        // Each case has an option and a value, so both indexes in the message exist.
        EXPECT_FALSE(ParseOptions(c.args, error)) << c.args[0] << " " << c.args[1];
        EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
    }
    std::string error;
    auto o = ParseOptions({"--frame-cap", "0"}, error);
    ASSERT_TRUE(o) << error;
    // 0 is accepted although 5 is refused above, so it is a special value and not simply the low
    // end of the range.
    EXPECT_EQ(o->frameCap, 0);
    // Without arguments parsing succeeds and the defaults hold, here a cap of 60.
    EXPECT_EQ(ParseOptions({}, error)->frameCap, 60);
}
