// Hack mode's flags: one table of the option flags and the settings they stand for.
#include "saver/hack_options.h"

#include <algorithm>
#include <charconv>

namespace qzr::saver {

namespace {
// A flag that takes a word, and the stored text each word stands for.
struct ValueFlag {
    const char* name;
    const char* key;
    std::vector<std::pair<const char*, const char*>> words;
};

const std::vector<ValueFlag>& valueFlags() {
    static const std::vector<ValueFlag> flags{
        {"game-type", "Option", {{"fast", "1"}, {"blinking", "2"}, {"show", "3"}}},
        {"theme", "Background", {{"black", "1"}, {"blue", "2"}, {"red", "3"}}},
        {"font-colors", "FontColor", {{"1", "1"}, {"2", "2"}, {"3", "3"}}},
        {"questions", "Questions", {{"builtin", "1"}, {"both", "2"}, {"mine", "3"}}},
    };
    return flags;
}

// A switch on or off, and the stored texts of both.
struct Switch {
    const char* name;
    const char* key;
    const char* on;
    const char* off;
};

constexpr Switch kSwitches[] = {
    {"lifelines", "Lifelines", "1", "2"},
    {"clock", "DateTime", "True", "False"},
    {"title-blink", "TextBlinking", "1", "2"},
};

// "--root" and "-root" are both "root"; a word without a dash is none.
std::optional<std::string> flagName(const std::string& arg) {
    if (arg.rfind("--", 0) == 0 && arg.size() > 2) return arg.substr(2);
    if (arg.rfind("-", 0) == 0 && arg.size() > 1) return arg.substr(1);
    return std::nullopt;
}

std::string choices(const ValueFlag& f) {
    std::string s;
    for (const auto& [word, stored] : f.words) s += (s.empty() ? "" : ", ") + std::string(word);
    return s;
}
} // namespace

bool isHackCommandLine(const std::vector<std::string>& args) { return !args.empty() && flagName(args[0]); }

std::optional<uint32_t> parseWindowId(const std::string& text) {
    const bool hex = text.rfind("0x", 0) == 0 || text.rfind("0X", 0) == 0;
    const char* begin = text.data() + (hex ? 2 : 0);
    const char* end = text.data() + text.size();
    uint32_t id = 0;
    auto [stop, ec] = std::from_chars(begin, end, id, hex ? 16 : 10);
    if (begin == end || ec != std::errc() || stop != end || id == 0) return std::nullopt;
    return id;
}

std::optional<HackOptions> parseHackOptions(const std::vector<std::string>& args, std::string& error) {
    HackOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const auto name = flagName(args[i]);
        if (!name) {
            error = "unexpected argument '" + args[i] + "' (see qzr --help)";
            return std::nullopt;
        }
        auto operand = [&]() -> const std::string* {
            if (i + 1 < args.size()) return &args[++i];
            error = args[i] + " needs a value (see qzr --help)";
            return nullptr;
        };
        if (*name == "root") {
            o.root = true;
            continue;
        }
        if (*name == "help") {
            o.help = true;
            continue;
        }
        if (*name == "window-id") {
            const std::string* v = operand();
            if (!v) return std::nullopt;
            o.windowId = parseWindowId(*v);
            if (!o.windowId) {
                error = "--window-id takes a window id in decimal or 0x hex, not '" + *v + "'";
                return std::nullopt;
            }
            continue;
        }
        bool known = false;
        for (const Switch& s : kSwitches) {
            if (*name == s.name) o.overrides.emplace_back(s.key, s.on);
            else if (*name == std::string("no-") + s.name) o.overrides.emplace_back(s.key, s.off);
            else continue;
            known = true;
        }
        for (const ValueFlag& f : valueFlags()) {
            if (*name != f.name) continue;
            known = true;
            const std::string* v = operand();
            if (!v) return std::nullopt;
            const auto word =
                std::find_if(f.words.begin(), f.words.end(), [&](const auto& w) { return *v == w.first; });
            if (word == f.words.end()) {
                error = "--" + std::string(f.name) + " takes " + choices(f) + ", not '" + *v + "'";
                return std::nullopt;
            }
            o.overrides.emplace_back(f.key, word->second);
        }
        if (!known) {
            error = "unknown flag '" + args[i] + "' (see qzr --help)";
            return std::nullopt;
        }
    }
    return o;
}

std::string hackUsage() {
    return "usage: qzr [/c | /s | /p ID | /a ID]\n"
           "       qzr [--root | --window-id ID] [OPTION]...\n"
           "       qzr --check-questions FILE...\n"
           "\n"
           "Run modes:\n"
           "  /c, no argument       the options dialog\n"
           "  /s                    the screen saver on every monitor\n"
           "  /p ID                 a preview inside the X11 window ID (decimal)\n"
           "  /a ID                 password change (X11 screen lockers keep their own)\n"
           "\n"
           "Hack mode, for a screen-saver daemon (each flag also with one dash):\n"
           "  --root                draw into $XSCREENSAVER_WINDOW, the virtual root or the root window\n"
           "  --window-id ID        draw into window ID (decimal or 0x hex)\n"
           "Options for this run only, over the stored settings:\n"
           "  --game-type fast|blinking|show\n"
           "  --lifelines, --no-lifelines\n"
           "  --theme black|blue|red\n"
           "  --font-colors 1|2|3\n"
           "  --clock, --no-clock\n"
           "  --title-blink, --no-title-blink\n"
           "  --questions builtin|both|mine\n"
           "  --help                this text\n"
           "\n"
           "  --check-questions FILE...   check question packs (CSV) and list every problem\n";
}

} // namespace qzr::saver
