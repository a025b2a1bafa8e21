/*
 * Carries out the steps made by ParseScript, in file order, as the shell calls BeforeFrame with
 * the run time. Run picks a branch by the verb and reaches the game through its world and store,
 * the host bridge, the clock or a shell hook. Fail counts and prints a failed step, and the script
 * then goes on. The bridge observer fills sent_, which expect-sent searches, and posts the replies
 * that answer steps left in answers_. ReportUnrun belongs after the last frame, since it gives up
 * the remaining steps.
 */
#include "shells/common/ScriptRunner.h"

#include <cstdio>
#include <cstdlib>

#include "engine/content/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/ui/UIManager.h"
#include "shells/common/GameRuntime.h"
#include "shells/common/ShellClock.h"

namespace ps::shell {

ScriptRunner::ScriptRunner(std::string fileName, std::vector<ScriptStep> steps, GameRuntime& game, HostBridge& host,
                           ShellClock& clock, ScriptHooks hooks)
    : file_(std::move(fileName)), steps_(std::move(steps)), game_(game), host_(host), clock_(clock),
      hooks_(std::move(hooks)) {
    // The callback holds `this`, so the destructor must remove it before the members it uses go
    // away. Only outbound traffic is looked at, so messages posted to the game never count as
    // sent. Answers stay in the list: one answer step replies to every later command of that name,
    // and several for the same name all reply, in script order.
    observer_ = host_.AddObserver([this](HostBridge::Direction d, std::string_view name, std::string_view text) {
        if (d != HostBridge::Direction::Outbound) return;
        sent_.push_back({std::string(name), std::string(text)});
        for (const Answer& a : answers_)
            if (a.command == name) host_.Post(a.message, WithParam(a.text, text));
    });
}

ScriptRunner::~ScriptRunner() { host_.RemoveObserver(observer_); }

// The search runs over `answer` and not over the result, so a parameter that itself contains
// "{param}" is inserted as it is. For "{param}_Qvr_" and "7" the first match is at 0, "7" is
// appended, `from` becomes 7 and the tail "_Qvr_" follows: "7_Qvr_".
std::string ScriptRunner::WithParam(const std::string& answer, std::string_view parameter) {
    static constexpr std::string_view kParam = "{param}";
    std::string out;
    size_t from = 0;
    for (size_t at; (at = answer.find(kParam, from)) != std::string::npos; from = at + kParam.size())
        out.append(answer, from, at - from).append(parameter);
    return out.append(answer, from, std::string::npos);
}

void ScriptRunner::Fail(const ScriptStep& s, const std::string& expected, const std::string& found) {
    ++failures_;
    std::fprintf(stderr, "%s:%d: %s failed\n  expected: %s\n  found:    %s\n", file_.c_str(), s.line, s.verb.c_str(),
                 expected.c_str(), found.c_str());
}

SceneObject* ScriptRunner::FindAny(const std::string& path) const {
    return game_.world().FindPath(path); // inactive objects too: expect-active false must find them
}

// The first component whose "text" field holds a string decides; a "text" of another type is
// passed over and the search goes on. `o` must not be null.
std::optional<std::string> ScriptRunner::TextOf(SceneObject* o) const {
    // Any registered component with a text field named "text" (labels of the UI layer).
    const TypeRegistry& reg = TypeRegistry::Instance();
    for (auto& c : o->components()) {
        const TypeInfo* info = reg.FindFor(*c);
        if (!info) continue;
        const FieldInfo* f = info->FindField("text");
        if (!f) continue;
        Json v = f->write(c.get());
        if (v.is_string()) return v.get<std::string>();
    }
    return std::nullopt;
}

// Releases go out before the due steps run, so a tap made in this call is released in the next one
// and the game gets a frame with the finger down.
void ScriptRunner::BeforeFrame(double runTime) {
    // Taps release one frame after their press.
    if (!pendingRelease_.empty()) {
        auto list = std::move(pendingRelease_);
        pendingRelease_.clear();
        // The result is ignored: the press may have removed the object, and the tap step itself
        // has already passed.
        for (auto& path : list) {
            std::string why;
            if (hooks_.pointerOnObject) hooks_.pointerOnObject(path, 1, why);
        }
    }
    // ParseScript keeps times from going backwards, so the first step not yet due ends the loop.
    // The small slack absorbs rounding in summed times: +0.1 and +0.2 give 0.30000000000000004,
    // which still runs at 0.3. A quit step stops the steps behind it, even those due at the same
    // time.
    while (next_ < steps_.size() && steps_[next_].at <= runTime + 1e-9 && !quit_) {
        Run(steps_[next_]);
        ++next_;
    }
}

void ScriptRunner::ReportUnrun() {
    for (size_t i = next_; i < steps_.size(); ++i) {
        ++failures_;
        std::fprintf(stderr, "%s:%d: %s never ran: the run ended before %.3f s\n", file_.c_str(), steps_[i].line,
                     steps_[i].verb.c_str(), steps_[i].at);
    }
    // Makes a second call add no failures, and lets finished() stop waiting for steps.
    next_ = steps_.size();
}

// Indexes and converts arguments without checking them, because ParseScript has already refused
// wrong counts, kinds and ranges. A verb without a branch, such as "wait", does nothing.
void ScriptRunner::Run(const ScriptStep& s) {
    const auto& a = s.args;
    auto need = [&](bool hook, const char* what) {
        if (!hook) Fail(s, std::string("a shell that can ") + what, "this shell cannot");
        return hook;
    };
    if (s.verb == "host") {
        // Cut from the raw text so that blanks inside the message survive. With "callChannel
        // {...}" the name has 11 characters and the text starts at 12; with a name alone the size
        // test gives an empty text.
        std::string text = s.rest.size() > a[0].size() ? s.rest.substr(a[0].size() + 1) : "";
        host_.Post(a[0], text);
    } else if (s.verb == "answer") {
        std::string text;
        // Length of the command, one blank and the message name. For "TestADShowVideo callMsg ok"
        // that is 15 + 1 + 7 = 23, so the text "ok" starts at 24.
        size_t skip = a[0].size() + 1 + a[1].size();
        if (s.rest.size() > skip) text = s.rest.substr(skip + 1);
        answers_.push_back({a[0], a[1], text});
    } else if (s.verb == "tap" || s.verb == "press" || s.verb == "release") {
        if (!need(bool(hooks_.pointerOnObject), "press UI objects")) return;
        // A tap starts as a plain press; its phase 1 comes from pendingRelease_.
        int phase = s.verb == "press" ? 0 : s.verb == "release" ? 1 : 0;
        std::string why;
        if (!hooks_.pointerOnObject(a[0], phase, why)) return Fail(s, "a pressable UI object at " + a[0], why);
        // Reached only when the press worked, so a failed tap leaves nothing to release. Until the
        // release is out, finished() stays false even if this was the last step.
        if (s.verb == "tap") pendingRelease_.push_back(a[0]);
    } else if (s.verb == "touch" || s.verb == "drag" || s.verb == "lift") {
        if (!need(bool(hooks_.touch), "feed touches")) return;
        int id = std::atoi(a[0].c_str());
        if (s.verb == "lift") hooks_.touch(id, 0, 0, 2);
        else hooks_.touch(id, std::strtof(a[1].c_str(), nullptr), std::strtof(a[2].c_str(), nullptr),
                          s.verb == "touch" ? 0 : 1);
    } else if (s.verb == "key") {
        if (!need(bool(hooks_.key), "feed keys")) return;
        // Everything before the last blank, as a name may have several words: "left shift down"
        // gives "left shift".
        std::string name = s.rest.substr(0, s.rest.find_last_of(' '));
        if (!hooks_.key(name, a.back() == "down")) Fail(s, "a known key name", name);
    } else if (s.verb == "stick") {
        if (!need(bool(hooks_.stick), "set virtual sticks")) return;
        std::string why;
        if (!hooks_.stick(a[0], std::strtof(a[1].c_str(), nullptr), std::strtof(a[2].c_str(), nullptr), why))
            Fail(s, "a stick tagged " + a[0], why);
    } else if (s.verb == "send") {
        // No receiver is not a failure: the objects a script aims at may all be gone already.
        std::vector<SceneObject*> to = game_.world().FindAllWithTag(a[0]);
        // The list is complete before the first message goes out, so objects created by a handler
        // do not get it.
        for (SceneObject* o : to) {
            if (a.size() > 2) o->SendNamed(a[1], MsgArg(std::atoi(a[2].c_str())));
            else o->SendNamed(a[1]);
        }
        std::printf("send %s %s: %zu object(s)\n", a[0].c_str(), a[1].c_str(), to.size());
        std::fflush(stdout);
    } else if (s.verb == "clock") {
        // Skips the sign, which the parser insists on, and puts it back below: "-60" is read as 60
        // and moves the clock by -60.
        double v = std::strtod(a[0].c_str() + 1, nullptr);
        clock_.Advance(a[0][0] == '-' ? -v : v);
    } else if (s.verb == "timescale") {
        float v = std::strtof(a[0].c_str(), nullptr);
        game_.world().time().timeScale = v;
        // Unlike the input hooks, a missing recorder is no failure: the time scale has already
        // changed.
        if (hooks_.record) hooks_.record("timescale", v);
    } else if (s.verb == "show-panel") {
        if (!game::UIManager::Instance().ShowPanel(a[0])) Fail(s, "a panel resource UI/" + a[0], "none (see the log)");
    } else if (s.verb == "expect-log") {
        if (!log_.Contains(s.rest)) {
            std::string last = log_.Lines().empty() ? "(nothing logged)" : "last line: " + log_.Lines().back().text;
            Fail(s, "a log line containing \"" + s.rest + "\"", last);
        }
    } else if (s.verb == "expect-sent") {
        // Checks what was sent up to now and does not wait. Matches are not used up, so one
        // command can satisfy several steps. Without a parameter the name alone is enough.
        std::string param = s.rest.size() > a[0].size() ? s.rest.substr(a[0].size() + 1) : "";
        bool withParam = a.size() > 1;
        for (const Sent& c : sent_)
            if (c.name == a[0] && (!withParam || c.text == param)) return;
        std::string found;
        for (const Sent& c : sent_)
            if (c.name == a[0]) found += (found.empty() ? "" : ", ") + ("\"" + c.text + "\"");
        Fail(s, "command " + a[0] + (withParam ? " with \"" + param + "\"" : ""),
             found.empty() ? "no such command sent (" + std::to_string(sent_.size()) + " commands sent)" : "sent with " + found);
    } else if (s.verb == "expect-store") {
        // Compared as text, so "1" does not match a stored "1.0".
        const std::string& value = a[1];
        for (const auto& e : game_.store().All())
            if (e.key == a[0]) {
                if (e.value != value) Fail(s, a[0] + " = " + value, a[0] + " = " + e.value);
                return;
            }
        Fail(s, a[0] + " = " + value, "no such key");
    } else if (s.verb == "store") {
        SaveStore& store = game_.store();
        if (a[1] == "int") store.SetInt(a[0], std::atoi(a[2].c_str()));
        else if (a[1] == "float") store.SetFloat(a[0], std::strtof(a[2].c_str(), nullptr));
        else store.SetString(a[0], a[2]);
        store.Save();
    } else if (s.verb == "expect-absent") {
        // An inactive object still counts as present and fails the step.
        if (SceneObject* o = FindAny(a[0]))
            Fail(s, "no object at " + a[0], o->activeInHierarchy() ? "an active object" : "an inactive object");
    } else if (s.verb == "expect-scene") {
        if (game_.world().sceneName() != a[0]) Fail(s, "scene " + a[0], "scene " + game_.world().sceneName());
    } else if (s.verb == "expect-active") {
        SceneObject* o = FindAny(a[0]);
        bool want = a[1] == "true";
        // A missing object fails even when "false" is wanted; expect-absent is the step for that.
        if (!o) return Fail(s, a[0] + " active " + a[1], "no object at that path");
        if (o->activeInHierarchy() != want)
            Fail(s, a[0] + " active " + a[1], o->activeInHierarchy() ? "active" : "inactive");
    } else if (s.verb == "expect-text") {
        // The parser requires a text after the path, so this start is within the line. The match
        // below is exact, including case.
        std::string want = s.rest.substr(a[0].size() + 1);
        SceneObject* o = FindAny(a[0]);
        if (!o) return Fail(s, a[0] + " showing \"" + want + "\"", "no object at that path");
        auto text = TextOf(o);
        if (!text) return Fail(s, a[0] + " showing \"" + want + "\"", "the object has no text");
        if (*text != want) Fail(s, "\"" + want + "\"", "\"" + *text + "\"");
    } else if (s.verb == "expect-position") {
        SceneObject* o = FindAny(a[0]);
        Vec3 want{std::strtof(a[1].c_str(), nullptr), std::strtof(a[2].c_str(), nullptr),
                  std::strtof(a[3].c_str(), nullptr)};
        // A straight-line distance, not a limit per axis: with 0.5, being 0.4 off in both x and y
        // is about 0.57 and fails.
        float tolerance = a.size() > 4 ? std::strtof(a[4].c_str(), nullptr) : 0.5f;
        char buf[160];
        std::snprintf(buf, sizeof buf, "%s within %.2f of (%.2f, %.2f, %.2f)", a[0].c_str(), tolerance, want.x, want.y,
                      want.z);
        if (!o) return Fail(s, buf, "no object at that path");
        Vec3 p = o->transform().position();
        if (glm::distance(p, want) > tolerance) {
            char got[96];
            std::snprintf(got, sizeof got, "(%.2f, %.2f, %.2f)", p.x, p.y, p.z);
            Fail(s, buf, got);
        }
    } else if (s.verb == "screenshot") {
        if (!need(bool(hooks_.screenshot), "take screenshots (run with a renderer)")) return;
        std::string why;
        if (!hooks_.screenshot(a[0], why)) Fail(s, "a screenshot written to " + a[0], why);
    } else if (s.verb == "dump-store") {
        for (const auto& e : game_.store().All()) std::printf("store %s = %s\n", e.key.c_str(), e.value.c_str());
        std::fflush(stdout);
    } else if (s.verb == "quit") {
        // Only raises a flag; the shell has to poll quitRequested() to end the run.
        quit_ = true;
    }
}

} // namespace ps::shell
