#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One block of a panel's body, as the markup of resources/help/FORMAT.md gives it.
struct HelpBlock {
    enum class Kind { paragraph, heading, subheading, bullets, numbered, definitions, preformatted };
    Kind kind = Kind::paragraph;
    std::vector<std::string> items;    // paragraph/heading: one text; lists: one per item; pre: lines
    std::vector<std::string> details;  // definitions: the description of each item
};

struct HelpPanel {
    int number = 0;
    std::string title;
    // Left out of the help index: a menu item's panel that only points to another one.
    bool unlisted = false;
    std::vector<HelpBlock> blocks;
};

// The help library: every panel by number, and which of them play the two parts the help facility
// itself owns.
struct HelpLibrary {
    std::map<int, HelpPanel> panels;
    std::optional<int> usingHelpPanel;  // the facility's own panel on how to use help
    std::optional<int> indexPanel;      // the help index; its list of panels is made on display

    const HelpPanel* find(int number) const;
};

struct HelpParseResult {
    std::optional<HelpLibrary> library;
    std::string error;  // "line N: what is wrong", when library is none
};

// Parses the text of a help library. Refuses text outside a panel, unknown directives, duplicate
// or malformed panel numbers, panels without a title, unclosed preformatted blocks, links to panels
// the library lacks, and a library without panels.
HelpParseResult parseHelpLibrary(std::string_view text);
// Reads and parses the file at `path`; a file that cannot be read gives an error as well.
HelpParseResult loadHelpLibrary(const std::string& path);

// A piece of running text: plain, bold, or a link to another panel.
struct HelpSpan {
    enum class Kind { text, bold, link };
    Kind kind = Kind::text;
    std::string text;  // for a link without words of its own: empty
    int target = 0;    // link only
};

// Splits running text at its inline markup: *bold* (no blank inside the stars), [[panel]] and [[panel|words]], \ escapes.
// A link whose number cannot be read stays plain text.
std::vector<HelpSpan> parseHelpSpans(std::string_view text);
