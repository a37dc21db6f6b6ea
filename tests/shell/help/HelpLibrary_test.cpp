#include "shell/help/HelpLibrary.h"

#include "shell/help/HelpPanelHtml.h"

#include <gtest/gtest.h>

#include <set>

namespace {

const char* const kSmall =
    "% a comment before the first panel\n"
    "\n"
    "@panel 7 How to use help\n"
    "@role using\n"
    "Read *this* first, then [[8]] or [[8|the keys]].\n"
    "Still the same paragraph.\n"
    "\n"
    "= Heading\n"
    "== Smaller\n"
    "- one\n"
    "  more of one\n"
    "- two\n"
    "# first\n"
    "F2 :: restart\n"
    "F9 :: save\n"
    "  the position\n"
    "```\n"
    "5 7\n"
    "  @not a directive, *not bold*\n"
    "```\n"
    "@panel 8 Keys & <more>\n"
    "@panel 9 Index\n"
    "@role index\n"
    "All panels:\n";

TEST(HelpLibrary, ParsesPanelsRolesAndBlocks) {
    const HelpParseResult parsed = parseHelpLibrary(kSmall);
    ASSERT_TRUE(parsed.library) << parsed.error;
    const HelpLibrary& lib = *parsed.library;
    EXPECT_EQ(lib.panels.size(), 3u);
    EXPECT_EQ(lib.usingHelpPanel, 7);
    EXPECT_EQ(lib.indexPanel, 9);
    const HelpPanel& first = lib.panels.at(7);
    EXPECT_EQ(first.title, "How to use help");
    using Kind = HelpBlock::Kind;
    std::vector<Kind> kinds;
    for (const HelpBlock& b : first.blocks) kinds.push_back(b.kind);
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::paragraph, Kind::heading, Kind::subheading, Kind::bullets,
                                        Kind::numbered, Kind::definitions, Kind::preformatted}));
    EXPECT_EQ(first.blocks[0].items.at(0), "Read *this* first, then [[8]] or [[8|the keys]]. Still the same paragraph.");
    EXPECT_EQ(first.blocks[3].items, (std::vector<std::string>{"one more of one", "two"}));
    EXPECT_EQ(first.blocks[5].details, (std::vector<std::string>{"restart", "save the position"}));
    EXPECT_EQ(first.blocks[6].items, (std::vector<std::string>{"5 7", "  @not a directive, *not bold*"}));
}

TEST(HelpLibrary, RefusesWhatItCannotShow) {
    struct Case {
        const char* name;
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"empty", "", "no panels"},
        {"only comments", "% nothing\n\n", "no panels"},
        {"text before the first panel", "hello\n@panel 1 A\n", "line 1: text outside a panel"},
        {"unknown directive", "@panel 1 A\n@colour red\n", "line 2: unknown directive @colour"},
        {"no number", "@panel A title\n", "line 1: panel number must be 1 to 65535"},
        {"number 0", "@panel 0 Zero\n", "line 1: panel number must be 1 to 65535"},
        {"number too large", "@panel 65536 Big\n", "line 1: panel number must be 1 to 65535"},
        {"no title", "@panel 5\n", "line 1: panel 5 has no title"},
        {"twice", "@panel 5 A\n@panel 5 B\n", "line 2: panel 5 given twice"},
        {"unknown role", "@panel 5 A\n@role help\n", "line 2: unknown role \"help\""},
        {"role twice", "@panel 5 A\n@role index\n@panel 6 B\n@role index\n", "line 4: role \"index\" given twice"},
        {"open fence", "@panel 5 A\n```\ncode\n", "line 3: preformatted block not closed"},
        {"link to a missing panel", "@panel 5 A\nsee [[6]]\n", "panel 5: link to missing panel 6"},
        {"missing panel in a table", "@panel 5 A\nF1 :: [[6|help]]\n", "panel 5: link to missing panel 6"},
    };
    for (const Case& c : cases) {
        const HelpParseResult parsed = parseHelpLibrary(c.text);
        EXPECT_FALSE(parsed.library) << c.name;
        EXPECT_EQ(parsed.error, c.error) << c.name;
    }
}

TEST(HelpLibrary, InlineMarkup) {
    using K = HelpSpan::Kind;
    struct Case {
        const char* text;
        std::vector<HelpSpan> spans;
    };
    const Case cases[] = {
        {"plain", {{K::text, "plain", 0}}},
        {"a *bold* word", {{K::text, "a ", 0}, {K::bold, "bold", 0}, {K::text, " word", 0}}},
        {"see [[2230]].", {{K::text, "see ", 0}, {K::link, "", 2230}, {K::text, ".", 0}}},
        {"[[4163|the dialog]]", {{K::link, "the dialog", 4163}}},
        {"5 * 3 and a lone *", {{K::text, "5 * 3 and a lone *", 0}}},
        {"\\*not bold\\* \\[[1]]", {{K::text, "*not bold* [[1]]", 0}}},
        {"[[not a number]] [[12", {{K::text, "[[not a number]] [[12", 0}}},
    };
    for (const Case& c : cases) {
        const auto spans = parseHelpSpans(c.text);
        ASSERT_EQ(spans.size(), c.spans.size()) << c.text;
        for (std::size_t i = 0; i < spans.size(); ++i) {
            EXPECT_EQ(spans[i].kind, c.spans[i].kind) << c.text << " #" << i;
            EXPECT_EQ(spans[i].text, c.spans[i].text) << c.text << " #" << i;
            EXPECT_EQ(spans[i].target, c.spans[i].target) << c.text << " #" << i;
        }
    }
}

TEST(HelpPanelHtml, RendersEscapedTextAndLinksByTitle) {
    const HelpLibrary lib = *parseHelpLibrary(kSmall).library;
    const std::string html = renderHelpPanel(lib, 7).value();
    EXPECT_NE(html.find("<h1>How to use help</h1>"), std::string::npos);
    EXPECT_NE(html.find("Read <b>this</b> first, then <a href=\"panel:8\">Keys &amp; &lt;more&gt;</a> or "
                        "<a href=\"panel:8\">the keys</a>."),
              std::string::npos);
    EXPECT_NE(html.find("<pre>5 7\n  @not a directive, *not bold*\n</pre>"), std::string::npos);
    EXPECT_NE(html.find("<td valign=\"top\"><b>F2</b></td><td valign=\"top\">restart</td>"), std::string::npos);
    EXPECT_FALSE(renderHelpPanel(lib, 10));
}

TEST(HelpPanelHtml, TheIndexListsEveryOtherPanelByTitle) {
    const HelpLibrary lib = *parseHelpLibrary(kSmall).library;
    const std::string html = renderHelpPanel(lib, 9).value();
    const std::size_t usingAt = html.find("<a href=\"panel:7\">How to use help</a>");
    const std::size_t keysAt = html.find("<a href=\"panel:8\">Keys &amp; &lt;more&gt;</a>");
    ASSERT_NE(usingAt, std::string::npos);
    ASSERT_NE(keysAt, std::string::npos);
    EXPECT_LT(usingAt, keysAt);
    EXPECT_EQ(html.find("panel:9\""), std::string::npos);
}

TEST(ShippedHelpLibrary, HoldsEveryPanelTheProgramNames) {
    const HelpParseResult parsed = loadHelpLibrary(SCRUBBIX_HELP_LIBRARY);
    ASSERT_TRUE(parsed.library) << parsed.error;
    const HelpLibrary& lib = *parsed.library;
    // The program's panels, then those of undo and redo, the mouse and opening level files.
    for (const int panel : {2100, 2210, 2230, 2910, 2920, 2930, 2940, 2950, 2970, 3100, 3110, 4163, 2235, 2250, 2260}) {
        const HelpPanel* p = lib.find(panel);
        ASSERT_NE(p, nullptr) << panel;
        EXPECT_FALSE(p->blocks.empty()) << panel;
    }
    ASSERT_TRUE(lib.usingHelpPanel);
    ASSERT_TRUE(lib.indexPanel);
    const std::string index = renderHelpPanel(lib, *lib.indexPanel).value();
    for (const auto& [number, panel] : lib.panels) {
        if (number == *lib.indexPanel) continue;
        EXPECT_NE(index.find("href=\"panel:" + std::to_string(number) + "\""), std::string::npos) << number;
    }
}

}  // namespace
