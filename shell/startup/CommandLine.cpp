/*
 * Sorts argv into the program's own options, Qt's options and the file to open, in three passes
 * over one CommandLine and one argv. parseCommandLine comes first and shortens argv;
 * refuseUnknownOptions checks the remainder while Qt's options are still in it, and takeStartFile
 * needs them gone, since it refuses whatever still starts with a dash. Problems are reported only
 * through `error`, where a later message replaces an earlier one.
 */
#include "shell/startup/CommandLine.h"

#include "shell/lang/LanguageChoice.h"

#include <charconv>
#include <string_view>

namespace {

// The whole text must be a decimal number: "12x" stops short of the end and is refused, as are a
// sign or a leading blank. The wider `value` lets 65536 be refused instead of wrapping to 0, and
// `id` is left alone on failure.
bool parseId(std::string_view text, std::uint16_t& id) {
    unsigned value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty() || value > 65535) return false;
    id = static_cast<std::uint16_t>(value);
    return true;
}

struct QtOption {
    std::string_view name;
    // Whether the value may stand as the next argument, which the check then has to step over.
    bool takesValue;
};

// The options Qt's application and platform plugins take from argv, with one dash or two.
constexpr QtOption kQtOptions[] = {
    {"platform", true},    {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qwindowgeometry", true}, {"geometry", true},        {"qwindowtitle", true},  {"title", true},
    {"qwindowicon", true}, {"icon", true},                {"display", true},       {"name", true},
    {"style", true},       {"stylesheet", true},          {"session", true},       {"qmljsdebugger", true},
    {"visual", true},      {"ncols", true},               {"cmap", true},          {"im", true},
    {"inputstyle", true},  {"fn", true},                  {"font", true},          {"bg", true},
    {"background", true},  {"fg", true},                  {"foreground", true},    {"btn", true},
    {"button", true},      {"dialogs", true},             {"fontengine", true},    {"reverse", false},
    {"widgetcount", false}, {"testability", false},       {"nograb", false},       {"dograb", false},
    {"sync", false},       {"nocrashhandler", false},
};

}  // namespace

void refuseUnknownOptions(CommandLine& line, int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg.size() < 2 || arg.front() != '-') continue;
        std::string_view name = arg.substr(arg.starts_with("--") ? 2 : 1);
        const bool valueAttached = name.find('=') != std::string_view::npos;
        // Without a '=' the count is npos and the name stays whole, so "-platform" and
        // "--platform=xcb" both become "platform".
        name = name.substr(0, name.find('='));
        const QtOption* known = nullptr;
        for (const QtOption& option : kQtOptions) {
            if (option.name == name) known = &option;
        }
        if (!known) {
            line.error = "unknown option '" + std::string(arg) + "'";
            return;
        }
        // Skipping the value keeps one with a leading dash, as in "-title -x", from being checked
        // as an option.
        if (known->takesValue && !valueAttached) ++i;
    }
}

CommandLine parseCommandLine(int& argc, char** argv) {
    CommandLine line;
    // Kept arguments move down over the removed ones: in "scrubbix --command 5 a", "a" goes from
    // slot 3 to slot 1 and argc becomes 2.
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        std::string_view value;
        bool isCommand = false;
        if (arg == "--command") {
            isCommand = true;
            if (i + 1 >= argc) {
                line.error = "--command needs a command id";
                continue;
            }
            value = argv[++i];
        } else if (arg.starts_with("--command=")) {
            isCommand = true;
            value = arg.substr(10);
        } else if (arg == "--language" || arg.starts_with("--language=")) {
            if (arg == "--language" && i + 1 >= argc) {
                line.error = "--language needs a language code";
                continue;
            }
            const std::string_view code = arg == "--language" ? std::string_view(argv[++i]) : arg.substr(11);
            // An empty code is refused whatever offeredCode returns, because an empty `language`
            // means that the option was not given.
            if (const auto offered = offeredCode(code); offered && !code.empty()) line.language = *offered;
            else line.error = "--language knows en and de, not '" + std::string(code) + "'";
            continue;
        } else if (arg == "--help" || arg == "-h") {
            line.showUsage = true;
            continue;
        } else if (arg == "--version") {
            line.showVersion = true;
            continue;
        } else if (arg == "--") {
            // The loop ends here, so a later "--help" is an operand and not an option.
            line.operands.assign(argv + i + 1, argv + argc);
            break;
        }
        if (!isCommand) {
            argv[kept++] = argv[i];
            continue;
        }
        std::uint16_t id = 0;
        if (parseId(value, id)) line.commands.push_back(id);
        else line.error = "--command needs a number from 0 to 65535, not '" + std::string(value) + "'";
    }
    argc = kept;
    argv[argc] = nullptr;
    return line;
}

void takeStartFile(CommandLine& line, int argc, char** argv) {
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.size() > 1 && arg.front() == '-') {
            line.error = "unknown option '" + std::string(arg) + "'";
            return;
        }
        files.emplace_back(arg);
    }
    // Operands skip the dash check above, so "-- -a.xsb" names a file; "a -- b" counts as two and
    // is refused.
    files.insert(files.end(), line.operands.begin(), line.operands.end());
    if (files.size() > 1) {
        line.error = "only one FILE can be opened, not " + std::to_string(files.size());
        return;
    }
    if (!files.empty()) line.startFile = files.front();
}

std::string versionText() { return std::string("scrubbix ") + SCRUBBIX_VERSION + "\n"; }
