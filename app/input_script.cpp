/*
 * Turns a text script into a list of timed pointer events and plays it back against a clock. The
 * parser keeps a running time, the pointer position and whether the pointer is down; each command
 * adds events at the running time or moves it forward, so events come out in time order. Loading a
 * file only reads it and passes the text to the parser. The player then walks the list once, front
 * to back.
 */
#include "input_script.h"

#include "engine/runtime/runtime.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {
// The whole token must be a number: "12x" fails because strtod stops at the x. strtod also accepts
// "nan" and "inf", which isfinite turns away.
bool number(const std::string& tok, double& out) {
    if (tok.empty()) return false;
    char* end = nullptr;
    out = std::strtod(tok.c_str(), &end);
    return *end == '\0' && std::isfinite(out);
}
} // namespace

std::string ParseInputScript(const std::string& text, const std::string& file, InputScript& out) {
    // Filled locally and moved to out at the very end, so a script with a bad line leaves the
    // caller's object untouched.
    InputScript s;
    double t = 0;
    bool down = false;
    engine::Vec2 at;
    const double frame = engine::Runtime::kFixedDelta;
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream ls(line);
        std::string cmd;
        // A '#' counts only at the start of a line. In "wait 1 # pause" it is read as an argument
        // and reported as not a number.
        if (!(ls >> cmd) || cmd[0] == '#') continue;
        std::vector<std::string> args;
        for (std::string a; ls >> a;) args.push_back(a);
        auto fail = [&](const std::string& msg) { return file + ":" + std::to_string(lineNo) + ": " + msg; };
        auto want = [&](size_t n, const char* form) -> std::string {
            if (args.size() != n) return fail("'" + cmd + "' takes " + std::to_string(n) + " numbers: " + form);
            return "";
        };
        // Arguments are converted before the command is looked up, so an unknown command with a
        // word after it is reported for the word, not for the command.
        std::vector<double> v(args.size());
        for (size_t i = 0; i < args.size(); ++i)
            if (!number(args[i], v[i])) return fail("'" + args[i] + "' is not a number");
        if (cmd == "wait") {
            if (auto e = want(1, "wait SECONDS"); !e.empty()) return e;
            if (v[0] < 0) return fail("wait can't go back in time");
            t += v[0];
        } else if (cmd == "down" || cmd == "move") {
            if (auto e = want(2, cmd == "down" ? "down X Y" : "move X Y"); !e.empty()) return e;
            if (cmd == "down" && down) return fail("'down' while the pointer is already down; add 'up' first");
            // A move is accepted with the pointer up as well; only 'down' changes the pressed
            // state.
            at = {static_cast<float>(v[0]), static_cast<float>(v[1])};
            s.events.push_back({cmd == "down" ? ScriptEvent::Down : ScriptEvent::Move, t, at});
            if (cmd == "down") down = true;
        } else if (cmd == "up") {
            if (!args.empty()) return fail("'up' takes no numbers (it releases where the pointer is)");
            if (!down) return fail("'up' without a 'down' before it");
            s.events.push_back({ScriptEvent::Up, t, at});
            down = false;
        } else if (cmd == "tap") {
            if (auto e = want(2, "tap X Y"); !e.empty()) return e;
            if (down) return fail("'tap' while the pointer is down; add 'up' first");
            at = {static_cast<float>(v[0]), static_cast<float>(v[1])};
            s.events.push_back({ScriptEvent::Down, t, at});
            // The running time moves on with the release, so the next command starts one frame
            // after the press.
            t += frame;
            s.events.push_back({ScriptEvent::Up, t, at});
        } else if (cmd == "drag") {
            if (auto e = want(5, "drag X1 Y1 X2 Y2 SECONDS"); !e.empty()) return e;
            if (down) return fail("'drag' while the pointer is down; add 'up' first");
            if (v[4] <= 0) return fail("a drag needs a duration above 0 seconds");
            engine::Vec2 a{static_cast<float>(v[0]), static_cast<float>(v[1])}, b{static_cast<float>(v[2]), static_cast<float>(v[3])};
            s.events.push_back({ScriptEvent::Down, t, a});
            // About one move per frame: 0.5 s gives 30 moves, 0.02 s is 1.2 frames and gives 2
            // moves 0.01 s apart. The 1e-9 keeps a rounding error in the division from adding an
            // extra step. Moves count from 1, as the press already covers the start, and the last
            // lands exactly on the end point at the time of the release.
            int steps = std::max(1, static_cast<int>(std::ceil(v[4] / frame - 1e-9)));
            for (int i = 1; i <= steps; ++i)
                s.events.push_back({ScriptEvent::Move, t + v[4] * i / steps, engine::Vec2::Lerp(a, b, static_cast<float>(i) / steps)});
            t += v[4];
            s.events.push_back({ScriptEvent::Up, t, b});
            at = b;
        } else {
            return fail("unknown command '" + cmd + "' (wait, down, move, up, tap, drag)");
        }
    }
    // Includes a trailing wait, so the length can lie past the last event.
    s.length = t;
    out = std::move(s);
    return "";
}

std::string LoadInputScript(const std::string& path, InputScript& out) {
    std::ifstream f(path, std::ios::binary);
    if (!f) return path + ": can't read the input script";
    std::stringstream ss;
    // An empty file gives an empty text, which parses to a script with no events rather than an
    // error.
    ss << f.rdbuf();
    return ParseInputScript(ss.str(), path, out);
}

// A long frame can make several events due, and they all go out in this one call. The index moves
// on before emit runs, so no event is handed over twice.
void ScriptPlayer::poll(double now, const std::function<void(const ScriptEvent&)>& emit) {
    // A hair of slack: frame times are sums of 1/60 and land just short of round numbers.
    while (next_ < script_.events.size() && script_.events[next_].time <= now + 1e-6) emit(script_.events[next_++]);
}
