// ps_sfx: renders the game's synthesised sounds from the recipe table.
//   ps_sfx assets/sfx/recipes.json assets/resources/Sounds [name ...]
// Each recipe path "Sounds/Name" becomes <out>/Name.wav. With names given, only those render.
#include "tools/sfx/Recipe.h"
#include "tools/sfx/Render.h"
#include "tools/sfx/Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

using namespace ps::sfx;

namespace {

// File names come from the recipe's last path part; only plain names may reach the disk.
bool FileNameFor(const std::string& path, std::string& name) {
    // Without a slash, npos + 1 wraps to 0 and the whole path is the name. "Sounds/" leaves an
    // empty name and is refused.
    name = path.substr(path.find_last_of('/') + 1);
    if (name.empty()) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

// Matches the last path part exactly, including case; an empty list selects everything.
bool Wanted(const std::vector<std::string>& only, const std::string& name) {
    return only.empty() || std::find(only.begin(), only.end(), name) != only.end();
}

bool Write(const std::string& outDir, const std::string& path, const Mix& mix, int rate) {
    std::string name;
    if (!FileNameFor(path, name)) {
        std::cerr << "ps_sfx: unusable sound path '" << path << "'\n";
        return false;
    }
    std::string error;
    std::string file = outDir + "/" + name + ".wav";
    if (!WriteWav(file, mix, rate, error)) {
        std::cerr << "ps_sfx: " << error << "\n";
        return false;
    }
    double seconds = static_cast<double>(mix.Size()) / rate;
    // The floor keeps log10 finite for a silent mix, which would read -180 dB.
    double rmsDb = 20.0 * std::log10(std::max(mix.Rms(), 1e-9));
    std::printf("%-22s %6.2f s  peak %.2f  rms %6.1f dB  %7zu bytes\n", name.c_str(), seconds, mix.Peak(), rmsDb,
                44 + mix.Size() * 2);
    // The byte count printed above repeats WriteWav's layout of a 44-byte header and two bytes per
    // sample, so the two must change together.
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: ps_sfx <recipes.json> <output folder> [name ...]\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << "ps_sfx: cannot read " << argv[1] << "\n";
        return 1;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    Recipes recipes;
    if (!LoadRecipes(text.str(), recipes, error)) {
        std::cerr << "ps_sfx: " << argv[1] << ": " << error << "\n";
        return 1;
    }
    std::string outDir = argv[2];
    // The argument check above guarantees argc is at least 3, so this range is valid and empty
    // when no names are given.
    std::vector<std::string> only(argv + 3, argv + argc);
    const int rate = static_cast<int>(recipes.rate);
    bool ok = true;
    for (const SoundRecipe& sound : recipes.sounds) {
        std::string name;
        // The result can be ignored: name is filled in even for an unusable path, and Write checks
        // the path again and reports it.
        FileNameFor(sound.path, name);
        if (!Wanted(only, name)) continue;
        Mix mix;
        std::string warning;
        if (!RenderSound(sound, recipes, mix, warning, error)) {
            std::cerr << "ps_sfx: " << error << "\n";
            // One failed recipe does not stop the rest; ok carries the failure to the exit status.
            ok = false;
            continue;
        }
        if (!warning.empty()) std::cerr << "ps_sfx: warning: " << sound.path << " " << warning << "\n";
        // Write stands on the left of && so that it still runs after an earlier failure.
        ok = Write(outDir, sound.path, mix, rate) && ok;
    }
    // Music shares the output folder and the name filter with the effects, so last path parts must
    // be unique across both lists or a later file replaces an earlier one.
    for (const MusicRecipe& music : recipes.music) {
        std::string name;
        FileNameFor(music.path, name);
        if (!Wanted(only, name)) continue;
        Mix mix;
        if (!RenderMusic(music, recipes, mix, error)) {
            std::cerr << "ps_sfx: " << error << "\n";
            ok = false;
            continue;
        }
        ok = Write(outDir, music.path, mix, rate) && ok;
    }
    // Exit status 1 means something failed, though other files may have been written; 2 is kept
    // for wrong usage.
    return ok ? 0 : 1;
}
