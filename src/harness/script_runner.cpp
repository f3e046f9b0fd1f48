#include "harness/script_runner.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>

#include "engine/core/audio_system.h"
#include "engine/core/scene_loader.h"
#include "harness/inspect.h"
#include "platform/local_time.h"

namespace harness {

ScriptRunner::ScriptRunner(Driver& driver, platform::FakeClock& clock, std::ostream& out)
    : d_(driver), clock_(clock), out_(out) {}

std::vector<std::string> ScriptRunner::split(const std::string& line, std::string* error) {
    std::vector<std::string> words;
    std::string cur;
    bool inQuote = false, have = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (inQuote) {
            if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) cur += line[++i];
            else if (c == '"') inQuote = false;
            else cur += c;
            continue;
        }
        if (c == '#') break;
        if (c == '"') {
            inQuote = true;
            have = true;
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\r') {
            if (have) {
                words.push_back(cur);
                cur.clear();
                have = false;
            }
            continue;
        }
        cur += c;
        have = true;
    }
    if (inQuote && error) *error = "a text is not closed with \"";
    if (have) words.push_back(cur);
    return words;
}

bool ScriptRunner::runFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        error_ = path + ": cannot read the script";
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    baseDir_ = std::filesystem::path(path).parent_path().string();
    return runText(ss.str(), path);
}

bool ScriptRunner::runText(const std::string& text, const std::string& sourceName) {
    source_ = sourceName;
    std::istringstream in(text);
    std::string raw;
    line_ = 0;
    while (std::getline(in, raw)) {
        ++line_;
        std::string err;
        auto words = split(raw, &err);
        if (!err.empty()) return fail(err);
        if (words.empty()) continue;
        try {
            if (!command(words)) return false;
        } catch (const engine::SceneError& e) {
            return fail(std::string("scene failed to load: ") + e.what());
        } catch (const engine::MessageError& e) {
            return fail(e.what());
        }
    }
    return true;
}

std::string ScriptRunner::file(const std::string& name) const {
    std::filesystem::path p(name);
    if (p.is_absolute() || baseDir_.empty()) return name;
    std::error_code ec;
    if (std::filesystem::exists(p, ec)) return name;  // found from where we run
    return (std::filesystem::path(baseDir_) / p).string();
}

bool ScriptRunner::fail(const std::string& what) {
    error_ = source_ + ":" + std::to_string(line_) + ": " + what;
    return false;
}

bool ScriptRunner::needApp(const std::string& cmd) {
    if (!started_) return fail("\"" + cmd + "\" needs a running app: start with launch or scene");
    if (d_.host().quit()) return fail("\"" + cmd + "\": the app has quit (use launch to start it again)");
    return true;
}

namespace {
bool number(const std::string& s, double& out) { return parseNumber(s, out); }
bool integer(const std::string& s, long long& out) { return parseInteger(s, out); }
}  // namespace

bool ScriptRunner::command(const std::vector<std::string>& w) {
    const std::string& c = w[0];
    const std::size_t n = w.size();
    auto args = [&](std::size_t min, std::size_t max, const char* usage) {
        if (n - 1 < min || n - 1 > max) return fail(std::string("usage: ") + usage);
        return true;
    };
    GameHost& host = d_.host();
    engine::Engine& e = host.engine();

    if (c == "launch") {
        if (n == 2 && w[1] != "first") return fail("usage: launch | launch first");
        if (!args(0, 1, "launch | launch first")) return false;
        host.launch();
        started_ = true;
        recordIfAsked();
        if (n == 2) return true;  // stay in the first scene
        return d_.playFirstScene() || fail("launch: " + d_.lastError());
    }
    if (c == "scene") {
        if (!args(1, 1, "scene NAME")) return false;
        host.loadScene(w[1]);
        started_ = true;
        recordIfAsked();
        return true;
    }
    if (c == "seed") {
        long long s;
        if (!args(1, 1, "seed N") || !integer(w[1], s)) return fail("usage: seed N");
        host.seed(static_cast<uint64_t>(s));
        return true;
    }
    if (c == "clock") {
        if (!args(1, 1, "clock 2026-12-22T10:00 | clock +14m")) return false;
        if (w[1][0] == '+' || w[1][0] == '-') {
            auto off = platform::parseClockOffset(w[1]);
            if (!off) return fail("clock: \"" + w[1] + "\" is not an offset like +14m, -2h, +3d, +30s");
            clock_.advance(*off);
        } else {
            auto t = platform::parseClockText(w[1]);
            if (!t) return fail("clock: \"" + w[1] + "\" is not a local time like 2026-12-22T10:00");
            clock_.set(*t);
        }
        return true;
    }
    if (c == "store") {
        engine::Store& st = host.store();
        if (n >= 3 && w[1] == "delete" && n == 3) {
            st.deleteKey(w[2]);
            return true;
        }
        if (n != 4) return fail("usage: store int|float|text KEY VALUE, or store delete KEY");
        if (w[1] == "int") {
            long long v;
            if (!integer(w[3], v)) return fail("store int: \"" + w[3] + "\" is not an integer");
            st.setInt(w[2], static_cast<int>(v));
        } else if (w[1] == "float") {
            double v;
            if (!number(w[3], v)) return fail("store float: \"" + w[3] + "\" is not a number");
            st.setFloat(w[2], static_cast<float>(v));
        } else if (w[1] == "text") {
            st.setString(w[2], w[3]);
        } else {
            return fail("store: unknown type \"" + w[1] + "\" (int, float, text, delete)");
        }
        return true;
    }
    if (c == "print") {
        if (n == 3 && w[1] == "store") {
            out_ << w[2] << " = " << describeStoreValue(host.store(), w[2]) << "\n";
            return true;
        }
        if (n == 3 && w[1] == "flag") {
            auto v = e.flags().get(w[2]);
            out_ << w[2] << " = " << (v ? describeFlag(*v) : std::string("(no such flag)")) << "\n";
            return true;
        }
        if (n == 2 && w[1] == "log") {
            for (auto& l : e.log().sinceMark()) out_ << l << "\n";
            return true;
        }
        return fail("usage: print store KEY | print flag Class.field | print log");
    }
    if (c == "expect") return expect(w);
    if (c == "log") {
        if (n == 2 && w[1] == "clear") {
            e.log().mark();
            return true;
        }
        return fail("usage: log clear");
    }

    // A microphone may be there before the app starts (the first launch asks about it).
    if (c == "mic" && !started_) {
        if (!args(1, 1, "mic FILE.wav")) return false;
        std::string err;
        if (!feedMicrophone(e, file(w[1]), &err)) return fail("mic: " + err);
        return true;
    }
    static const char* const kAppCommands[] = {"wait",  "frames", "tap", "press", "move",  "release",
                                               "drag",  "swipe",  "key", "back",  "pause", "resume",
                                               "close", "send",   "mic", "record"};
    if (std::find(std::begin(kAppCommands), std::end(kAppCommands), c) == std::end(kAppCommands))
        return fail("unknown command \"" + c + "\"");
    // Everything below needs the app running.
    if (!needApp(c)) return false;
    if (c == "wait") {
        double s;
        if (!args(1, 1, "wait SECONDS") || !number(w[1], s) || s < 0) return fail("usage: wait SECONDS");
        d_.wait(s);
        return true;
    }
    if (c == "frames") {
        long long k;
        if (!args(1, 1, "frames N") || !integer(w[1], k) || k < 0) return fail("usage: frames N");
        d_.frames(static_cast<int>(k));
        return true;
    }
    if (c == "tap") {
        if (!args(1, 1, "tap NAME")) return false;
        return d_.tap(w[1]) || fail("tap: " + d_.lastError());
    }
    if (c == "press" || c == "move") {
        if (n == 3) {
            double x, y;
            if (!number(w[1], x) || !number(w[2], y)) return fail("usage: " + c + " NAME | " + c + " X Y");
            if (c == "press") d_.pressAt({static_cast<float>(x), static_cast<float>(y)});
            else d_.moveTo({static_cast<float>(x), static_cast<float>(y)});
            return true;
        }
        if (!args(1, 1, (c + " NAME | " + c + " X Y").c_str())) return false;
        bool ok = c == "press" ? d_.press(w[1]) : d_.move(w[1]);
        return ok || fail(c + ": " + d_.lastError());
    }
    if (c == "release") {
        if (!args(0, 0, "release")) return false;
        d_.release();
        return true;
    }
    if (c == "drag") {
        if (!args(2, 3, "drag NAME NAME2 [SECONDS]")) return false;
        double s = 0.5;
        if (n == 4 && (!number(w[3], s) || s < 0)) return fail("drag: SECONDS must be a number");
        return d_.drag(w[1], w[2], s) || fail("drag: " + d_.lastError());
    }
    if (c == "swipe") {
        if (!args(3, 4, "swipe NAME DX DY [SECONDS]")) return false;
        double dx, dy, s = 0.25;
        if (!number(w[2], dx) || !number(w[3], dy)) return fail("swipe: DX and DY must be numbers (pixels)");
        if (n == 5 && (!number(w[4], s) || s < 0)) return fail("swipe: SECONDS must be a number");
        return d_.swipe(w[1], {static_cast<float>(dx), static_cast<float>(dy)}, s) || fail("swipe: " + d_.lastError());
    }
    if (c == "key") {
        engine::Key k;
        if (!args(1, 1, "key NAME")) return false;
        if (!engine::keyFromName(w[1], k)) return fail("key: unknown key \"" + w[1] + "\"");
        d_.key(k);
        return true;
    }
    if (c == "back") {
        d_.back();
        return true;
    }
    if (c == "pause") {
        host.pause(true);
        d_.frames(1);
        return true;
    }
    if (c == "resume") {
        host.pause(false);
        d_.frames(1);
        return true;
    }
    if (c == "close") {
        host.close();
        return true;
    }
    if (c == "send") {
        if (!args(2, 3, "send OBJECT OPERATION [ARG]")) return false;
        engine::Arg a;
        if (n == 4) {
            long long iv;
            double fv;
            if (integer(w[3], iv)) a = static_cast<int>(iv);
            else if (number(w[3], fv)) a = static_cast<float>(fv);
            else a = w[3];
        }
        engine::GameObject* o = e.find(w[1]);
        if (!o) return fail("send: no active object \"" + w[1] + "\"");
        if (!o->sendMessage(w[2], a, engine::Receiver::Optional))
            return fail("send: no component of \"" + w[1] + "\" answers \"" + w[2] + "\"");
        return true;
    }
    if (c == "record") {
        if (!args(1, 1, "record FILE.wav, or record stop")) return false;
        SoundRecorder& r = d_.host().soundRecorder();
        if (w[1] == "stop") {
            std::string err;
            if (!r.stop(&err)) return fail("record: " + err);
            return true;
        }
        auto* audio = e.system<engine::AudioSystem>();
        r.start(w[1], audio ? audio->outputRate() : 44100);
        return true;
    }
    if (c == "mic") {
        if (!args(1, 1, "mic FILE.wav")) return false;
        std::string err;
        if (!feedMicrophone(e, file(w[1]), &err)) return fail("mic: " + err);
        return true;
    }
    return fail("unknown command \"" + c + "\"");
}

void ScriptRunner::recordIfAsked() {
    if (recordPath_.empty()) return;
    auto* audio = d_.host().engine().system<engine::AudioSystem>();
    d_.host().soundRecorder().start(recordPath_, audio ? audio->outputRate() : 44100);
    recordPath_.clear();
}

bool ScriptRunner::expect(const std::vector<std::string>& w) {
    const std::size_t n = w.size();
    if (n < 2) return fail("usage: expect store|flag|active|inactive|anim|text|sound|log|scene ...");
    const std::string& what = w[1];
    GameHost& host = d_.host();
    engine::Engine& e = host.engine();

    if (what == "store") {
        if (n == 4 && (w[3] == "missing" || w[3] == "present")) {
            const bool has = host.store().hasKey(w[2]);
            if (has == (w[3] == "present")) return true;
            return fail("expected store " + w[2] + " " + w[3] + ", but it is " + (has ? "present" : "missing"));
        }
        if (n != 5) return fail("usage: expect store KEY OP VALUE | expect store KEY missing|present");
        std::string why;
        if (compareStore(host.store(), w[2], w[3], w[4], &why)) return true;
        return fail(why);
    }
    if (what == "log") {
        if (n != 3) return fail("usage: expect log \"TEXT\"");
        if (e.log().containsSinceMark(w[2])) return true;
        auto lines = e.log().sinceMark();
        std::string tail;
        for (std::size_t i = lines.size() > 5 ? lines.size() - 5 : 0; i < lines.size(); ++i)
            tail += "\n    " + lines[i];
        return fail("expected a log line containing \"" + w[2] +
                    "\"; the last lines were:" + (tail.empty() ? " (none)" : tail));
    }
    if (what == "scene") {
        if (n != 3) return fail("usage: expect scene NAME");
        if (e.scene().name == w[2]) return true;
        return fail("expected scene " + w[2] + ", but it is \"" + e.scene().name + "\"");
    }
    if (what == "flag") {
        if (n != 5) return fail("usage: expect flag Class.field OP VALUE");
        std::string why;
        if (compareFlag(e, w[2], w[3], w[4], &why)) return true;
        return fail(why);
    }
    if (!needApp("expect " + what)) return false;
    if (what == "active" || what == "inactive") {
        if (n != 3) return fail("usage: expect " + what + " NAME");
        engine::GameObject* o = e.findIncludingInactive(w[2]);
        if (!o) return fail("expected " + w[2] + " " + what + ", but there is no such object");
        const bool active = o->activeInHierarchy();
        if (active == (what == "active")) return true;
        return fail("expected " + w[2] + " " + what + ", but it is " + (active ? "active" : "inactive"));
    }
    if (what == "anim") {
        if (n != 6) return fail("usage: expect anim NAME PARAM OP VALUE");
        std::string why;
        if (compareAnim(e, w[2], w[3], w[4], w[5], &why)) return true;
        return fail(why);
    }
    if (what == "text") {
        if (n != 5) return fail("usage: expect text NAME OP \"T\"");
        std::string why;
        if (compareText(e, w[2], w[3], w[4], &why)) return true;
        return fail(why);
    }
    if (what == "sound") {
        if (n != 5 || (w[4] != "playing" && w[4] != "stopped"))
            return fail("usage: expect sound OBJECT INDEX playing|stopped");
        long long idx;
        if (!integer(w[3], idx)) return fail("expect sound: INDEX must be an integer");
        std::string why;
        if (checkSound(e, w[2], static_cast<int>(idx), w[4] == "playing", &why)) return true;
        return fail(why);
    }
    return fail("expect: unknown kind \"" + what + "\"");
}

}  // namespace harness
