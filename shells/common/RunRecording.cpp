#include "shells/common/RunRecording.h"

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"

namespace ps::shell {

bool RunRecorder::Open(const std::string& path, const Json& header, std::string& error) {
    std::error_code ec;
    auto parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) {
        error = "cannot write the recording " + path;
        return false;
    }
    std::string h = header.dump();
    std::fprintf(file_, "%s\n", h.c_str());
    return true;
}

RunRecorder::~RunRecorder() {
    if (file_) {
        FlushFrame();
        std::fclose(file_);
    }
}

void RunRecorder::FlushFrame() {
    if (!file_ || !haveFrame_) return;
    if (current_.hash.empty()) { // begun but never stepped (the run ended first): not part of it
        haveFrame_ = false;
        current_.events.clear();
        return;
    }
    Json j = {{"f", current_.frame}, {"dt", current_.dt}, {"clock", current_.clock}};
    if (!current_.events.empty()) j["ev"] = current_.events;
    if (!current_.hash.empty()) j["h"] = current_.hash;
    std::string line = j.dump();
    std::fprintf(file_, "%s\n", line.c_str());
    if (++written_ >= kMaxFrames) {
        // Long sessions keep their first hour; the file stays a valid (if unfinished) recording.
        Log::Warning("recording stopped after an hour of frames");
        std::fclose(file_);
        file_ = nullptr;
    }
    haveFrame_ = false;
    current_.events.clear();
    current_.hash.clear();
}

void RunRecorder::BeginFrame(long frame, double dt, double clock) {
    FlushFrame();
    current_.frame = frame;
    current_.dt = dt;
    current_.clock = clock;
    haveFrame_ = true;
}

void RunRecorder::Event(Json event) {
    if (haveFrame_) current_.events.push_back(std::move(event));
}

void RunRecorder::Close(const std::string& hash) {
    if (!file_) return;
    FlushFrame();
    std::string line = Json{{"hash", hash}}.dump();
    std::fprintf(file_, "%s\n", line.c_str());
    std::fclose(file_);
    file_ = nullptr;
}

std::optional<Recording> LoadRecording(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read the recording " + path;
        return std::nullopt;
    }
    Recording r;
    std::string line;
    int n = 0;
    try {
        while (std::getline(in, line)) {
            ++n;
            if (line.empty()) continue;
            Json j = Json::parse(line);
            if (n == 1) {
                if (!j.is_object() || j.value("version", 0) != 1) {
                    error = path + ":1: not a recording of this game (version 1 expected)";
                    return std::nullopt;
                }
                r.header = j;
            } else if (j.contains("hash")) {
                r.hash = j["hash"].get<std::string>();
            } else {
                RecordedFrame f;
                f.frame = j.at("f").get<long>();
                f.dt = j.at("dt").get<double>();
                f.clock = j.at("clock").get<double>();
                if (j.contains("ev")) f.events = j["ev"].get<std::vector<Json>>();
                if (j.contains("h")) f.hash = j["h"].get<std::string>();
                r.frames.push_back(std::move(f));
            }
        }
    } catch (const std::exception& e) {
        error = path + ":" + std::to_string(n) + ": " + e.what();
        return std::nullopt;
    }
    return r;
}

} // namespace ps::shell
