// A child process writes and saves in a loop, reporting each saved counter through a pipe; it is killed
// with SIGKILL at a random moment. Every counter it reported must be in the store afterwards.
#include "engine/platform/SaveStore.h"

#include "engine/core/Log.h"
#include "tests/engine/platform/FaultVfs.h"
#include "tests/engine/platform/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace ps {
namespace {

std::string Key(const char* prefix, int i) {
    std::string key = prefix;
    key += std::to_string(i); // not prefix + to_string(): g++ 12 warns falsely about that at -O3
    return key;
}

// With a fault, the child starts the way a machine with a full disk or a read-only save would.
[[noreturn]] void WriteUntilKilled(const std::string& path, int out, test::Fault fault) {
    if (fault != test::Fault::None) {
        Log::SetQuiet(true); // every save fails on a full disk
        test::UseFaultVfs();
        test::SetFault(fault);
    }
    auto store = SaveStore::Open(path);
    if (fault != test::Fault::None && fault != test::Fault::DiskFull && store->Persistent()) _exit(4);
    for (int i = store->GetInt("counter", -1) + 1;; ++i) {
        store->SetInt("counter", i);
        store->SetInt(Key("k", i), i * 7);
        store->SetString(Key("s", i), std::string(size_t(i % 300), 'z'));
        store->Save();
        if (write(out, &i, sizeof i) != sizeof i) _exit(3);
    }
}

// Returns the last counter the child reported before it died.
int RunAndKill(const std::string& path, int reportsBeforeKill, test::Fault fault = test::Fault::None) {
    int fds[2];
    if (pipe(fds) != 0) return -2;
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        WriteUntilKilled(path, fds[1], fault);
    }
    close(fds[1]);
    int last = -1, value = 0, seen = 0;
    while (read(fds[0], &value, sizeof value) == sizeof value) {
        last = value;
        if (++seen == reportsBeforeKill) kill(child, SIGKILL);
    }
    // The pipe closed: the child is dead. Anything it wrote before dying was read above.
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child ended on its own: " << status;
    return last;
}

// Every key up to `reported` is in the store as the child wrote it.
void ExpectSaved(const std::string& path, int reported) {
    LogCapture log;
    auto store = SaveStore::Open(path);
    EXPECT_TRUE(store->Persistent());
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Joined();
    // The child may have saved one more than it managed to report.
    EXPECT_GE(store->GetInt("counter", -1), reported);
    int missing = 0;
    for (int i = 0; i <= reported; ++i) {
        if (store->GetInt(Key("k", i), -1) != i * 7 ||
            store->GetString(Key("s", i), "?") != std::string(size_t(i % 300), 'z'))
            ++missing;
    }
    EXPECT_EQ(missing, 0) << "of " << reported + 1 << " reported saves";
}

// A session killed after starting on a full disk, or with a file it may not write or not even read,
// leaves the progress saved before it where it was: it is all there once space or permission is back,
// and saving goes on from it.
TEST(SaveStoreKill, ProgressSurvivesAKilledSessionThatStartedOnAFullDiskOrAReadOnlyFile) {
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    auto reports = [&rng] { return std::uniform_int_distribution<int>(1, 300)(rng); };
    const std::pair<test::Fault, const char*> faults[] = {
        {test::Fault::DiskFull, "disk full"},
        {test::Fault::ReadOnly, "read-only file"},
        {test::Fault::NoPermission, "no permission"},
    };
    for (const auto& [fault, name] : faults) {
        SCOPED_TRACE(name);
        test::TempFolder dir;
        const std::string path = dir.File("save.db");
        const int reported = RunAndKill(path, reports());
        ASSERT_GE(reported, 0);
        RunAndKill(path, reports(), fault);
        ExpectSaved(path, reported);
        EXPECT_TRUE(std::filesystem::exists(path));
        // Saving goes on from there.
        const int later = RunAndKill(path, reports());
        EXPECT_GT(later, reported);
        ExpectSaved(path, later);
    }
}

TEST(SaveStoreKill, EverySavedKeySurvivesSigkill) {
    test::TempFolder dir;
    const std::string path = dir.File("save.db");
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);

    int reported = -1;
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const int last = RunAndKill(path, std::uniform_int_distribution<int>(1, 400)(rng));
        ASSERT_GT(last, reported);
        reported = last;
        ExpectSaved(path, reported);
    }
}

} // namespace
} // namespace ps
