// Start-up against its floor, whole processes, in the same run: the floor program (window, GL
// context, font, 200 glyphs, one frame, PNG; StartupFloor.cpp) against the game's first frame of
// scene01a with its screenshot, both off-screen, taken in turns (A B A B ...) so that machine
// drift hits both; the ratio is the median of the pair-by-pair ratios. Then the headless start
// alone, and the headless start with the navigation cache cold (a fresh cache folder each run)
// against warm.
//
//     bench_startup [RUNS] [OTHER_GAME]
//
// RUNS counted runs of each after one warm-up (default 9). OTHER_GAME, another build of the
// game program (an older one, say), is timed in the same turns as a third program, so that a
// change shows as two ratios against one floor measured in the same run.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/FontLocator.h"

extern char** environ;

namespace {

struct Run {
    double wall = 0, cpu = 0; // seconds; cpu is user + system of the child and its threads
    int status = -1;
};

double Seconds(const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; }

// Runs `args` with `env` added to this process's environment, its output thrown away.
Run Spawn(const std::vector<std::string>& args, const std::vector<std::string>& env) {
    std::vector<std::string> envStore;
    for (char** e = environ; *e; ++e) envStore.emplace_back(*e);
    for (const std::string& kv : env) {
        const std::string key = kv.substr(0, kv.find('=') + 1);
        envStore.erase(std::remove_if(envStore.begin(), envStore.end(),
                                      [&](const std::string& s) { return s.rfind(key, 0) == 0; }),
                       envStore.end());
        envStore.push_back(kv);
    }
    std::vector<char*> argv, envp;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (std::string& e : envStore) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    Run r;
    const auto t0 = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), envp.data()) != 0) {
        posix_spawn_file_actions_destroy(&fa);
        return r;
    }
    posix_spawn_file_actions_destroy(&fa);
    rusage use{};
    int status = 0;
    wait4(pid, &status, 0, &use);
    r.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    r.cpu = Seconds(use.ru_utime) + Seconds(use.ru_stime);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

struct Series {
    std::vector<double> wall, cpu;
    int failed = 0;
    void Add(const Run& r) {
        if (r.status != 0) ++failed;
        wall.push_back(r.wall);
        cpu.push_back(r.cpu);
    }
};

struct Pair {
    Series a, b;
    std::vector<double> wallRatio, cpuRatio;
};

// A then B (B then A on odd turns), `runs` times after one warm-up of each; `before` runs ahead
// of every A.
Pair Alternate(int runs, const std::function<Run()>& a, const std::function<Run()>& b) {
    a(), b();
    Pair p;
    for (int i = 0; i < runs; ++i) {
        Run ra, rb;
        if (i % 2 == 0) ra = a(), rb = b();
        else rb = b(), ra = a();
        p.a.Add(ra);
        p.b.Add(rb);
        p.wallRatio.push_back(ra.wall / std::max(rb.wall, 1e-9));
        p.cpuRatio.push_back(ra.cpu / std::max(rb.cpu, 1e-9));
    }
    return p;
}

void Print(const char* what, const Series& s) {
    std::printf("  %-44s wall %.3f s (min %.3f, max %.3f), cpu %.3f s%s\n", what, Median(s.wall),
                *std::min_element(s.wall.begin(), s.wall.end()), *std::max_element(s.wall.begin(), s.wall.end()),
                Median(s.cpu), s.failed ? "  (SOME RUNS FAILED)" : "");
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    const std::string game = PS_GAME_BINARY, floor = PS_FLOOR_BINARY;
    const std::string other = argc > 2 ? argv[2] : "";
    const std::string font = ps::FontLocator::Find();
    if (font.empty()) {
        std::fprintf(stderr, "bench_startup: no UI font installed\n");
        return 1;
    }
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "ps-startup-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return 1;
    const fs::path dir = pattern;
    // The game's per-user files (store, session recording, caches) stay in the temporary folder.
    const std::vector<std::string> quiet = {"SDL_AUDIODRIVER=dummy", "XDG_DATA_HOME=" + (dir / "data").string()};
    auto withCache = [&](const std::string& cache) {
        std::vector<std::string> env = quiet;
        env.push_back("XDG_CACHE_HOME=" + cache);
        return env;
    };
    const std::string warmCache = (dir / "cache").string();
    std::vector<std::string> offscreen = withCache(warmCache);
    offscreen.push_back("SDL_VIDEODRIVER=offscreen");
    const std::string save = (dir / "save.db").string();

    auto floorRun = [&] { return Spawn({floor, font, (dir / "floor.png").string()}, offscreen); };
    auto firstFrame = [&](const std::string& binary) {
        return Spawn({binary, "--scene", "scene01a", "--frames", "1", "--save", save, "--screenshot",
                      (dir / "game.png").string()},
                     offscreen);
    };
    auto gameRun = [&] { return firstFrame(game); };
    auto headless = [&](const std::string& cache) {
        return Spawn({game, "--headless", "--scene", "scene01a", "--frames", "0", "--save", save}, withCache(cache));
    };
    int cold = 0;
    auto coldRun = [&] {
        const std::string c = (dir / ("cold" + std::to_string(cold++))).string(); // never seen before
        Run r = headless(c);
        std::error_code ec;
        fs::remove_all(c, ec);
        return r;
    };
    auto warmRun = [&] { return headless(warmCache); };

    std::printf("start-up, whole processes, %d runs of each after a warm-up (median, same run)\n", runs);
    // With another build to compare, each turn runs it right after this one (the floor's run is
    // the one both are divided by).
    Series otherSeries;
    std::vector<double> otherWall, otherCpu;
    auto gameAndOther = [&] {
        Run r = gameRun();
        if (!other.empty()) {
            Run o = firstFrame(other);
            otherSeries.Add(o);
            otherWall.push_back(o.wall);
            otherCpu.push_back(o.cpu);
        }
        return r;
    };
    Pair first = Alternate(runs, gameAndOther, floorRun);
    Print("floor (window, GL, font, 200 glyphs, PNG)", first.b);
    Print("game: first frame of scene01a + PNG", first.a);
    std::printf("game first frame / floor: %.3fx wall, %.3fx cpu (target at most 1.5x)\n", Median(first.wallRatio),
                Median(first.cpuRatio));
    if (!other.empty()) {
        // The warm-up turn is not counted.
        otherSeries.wall.erase(otherSeries.wall.begin());
        otherSeries.cpu.erase(otherSeries.cpu.begin());
        otherWall.erase(otherWall.begin());
        otherCpu.erase(otherCpu.begin());
        std::vector<double> wallRatio, cpuRatio;
        for (size_t i = 0; i < otherWall.size() && i < first.b.wall.size(); ++i) {
            wallRatio.push_back(otherWall[i] / std::max(first.b.wall[i], 1e-9));
            cpuRatio.push_back(otherCpu[i] / std::max(first.b.cpu[i], 1e-9));
        }
        Print(("other build: " + other.substr(other.find_last_of('/') + 1)).c_str(), otherSeries);
        std::printf("other build first frame / floor: %.3fx wall, %.3fx cpu\n", Median(wallRatio), Median(cpuRatio));
    }

    Pair nav = Alternate(runs, coldRun, warmRun);
    std::printf("headless start of scene01a (--headless --frames 0):\n");
    Print("navigation cache warm", nav.b);
    Print("navigation cache cold (bakes)", nav.a);
    std::printf("headless start, cold cache / warm cache: %.3fx wall, %.3fx cpu\n", Median(nav.wallRatio),
                Median(nav.cpuRatio));

    std::error_code ec;
    fs::remove_all(dir, ec);
    return first.a.failed || first.b.failed || otherSeries.failed || nav.a.failed || nav.b.failed ? 1 : 0;
}
