#include "shell/help/HelpLibrary.h"

#include "shell/help/HelpPanelHtml.h"
#include "shell/help/HelpTables.h"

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
        {"*a\\*b* [one] [[5|x\\]]y]] end\\",
         {{K::bold, "a*b", 0}, {K::text, " [one] ", 0}, {K::link, "x]]y", 5}, {K::text, " end\\", 0}}},
        {"** [[*]] *[[5]]*", {{K::text, "** [[*]] ", 0}, {K::bold, "[[5]]", 0}}},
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
    const std::vector<HelpIndexEntry> entries = helpIndexEntries(lib);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].number, 7);
    EXPECT_EQ(entries[0].title, "How to use help");
    EXPECT_EQ(entries[1].number, 8);
    EXPECT_EQ(entries[1].title, "Keys & <more>");
}

TEST(HelpPanelHtml, AnUnlistedPanelIsShownButNotListed) {
    const HelpParseResult parsed = parseHelpLibrary("@panel 1 Index\n@role index\n@panel 2 Topic\nSee [[3]].\n"
                                                    "@panel 3 Menu item\n@unlisted\nText.\n");
    ASSERT_TRUE(parsed.library) << parsed.error;
    const std::vector<HelpIndexEntry> entries = helpIndexEntries(*parsed.library);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].number, 2);
    EXPECT_TRUE(renderHelpPanel(*parsed.library, 3));
    EXPECT_FALSE(parseHelpLibrary("@unlisted\n@panel 1 Index\n").library) << "outside a panel";
}

// A library far larger than ours, titles in mixed case and some alike: each panel once, by title
// with case ignored, alike titles by number.
TEST(HelpPanelHtml, TheIndexOfAVeryLargeLibrary) {
    constexpr int kPanels = 30000;
    std::string text = "@panel 1 Index\n@role index\n";
    for (int n = 2; n <= kPanels; ++n) {
        const int key = (n * 7919) % 5000;  // 5000 different titles, each some 6 times
        text += "@panel " + std::to_string(n) + (n % 2 ? " topic " : " Topic ") + std::to_string(key) + "\n";
    }
    const HelpLibrary lib = *parseHelpLibrary(text).library;
    const std::vector<HelpIndexEntry> entries = helpIndexEntries(lib);
    ASSERT_EQ(entries.size(), static_cast<std::size_t>(kPanels - 1));
    std::set<int> seen;
    auto lower = [](std::string s) {
        for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_TRUE(seen.insert(entries[i].number).second) << entries[i].number;
        EXPECT_EQ(entries[i].title, lib.panels.at(entries[i].number).title);
        if (i == 0) continue;
        const std::string before = lower(entries[i - 1].title), here = lower(entries[i].title);
        ASSERT_LE(before, here) << i;
        if (before == here) {
            ASSERT_LT(entries[i - 1].number, entries[i].number) << i;
        }
    }
    EXPECT_FALSE(seen.contains(1)) << "not the index itself";
}

// The English library and each translated one.
class ShippedHelpLibrary : public testing::TestWithParam<const char*> {};

TEST_P(ShippedHelpLibrary, HoldsEveryPanelTheProgramNames) {
    const HelpParseResult parsed = loadHelpLibrary(GetParam());
    ASSERT_TRUE(parsed.library) << parsed.error;
    const HelpLibrary& lib = *parsed.library;
    // Every panel the help tables name, the keys panel and the open-file dialog's.
    std::set<int> named = {kKeysHelpPanel, 4163};
    // Those of undo and redo, the mouse, opening level files and collections.
    named.insert({2235, 2250, 2260, 2240, 4170});
    // The languages and the screen reader.
    named.insert({2420, 2960});
    for (const HelpTableRow& row : kHelpTable) {
        named.insert(row.extendedPanel);
        for (const HelpSubtableEntry& entry : row.subtable) named.insert(entry.panel);
    }
    for (const int panel : named) {
        const HelpPanel* p = lib.find(panel);
        ASSERT_NE(p, nullptr) << panel;
        EXPECT_FALSE(p->blocks.empty()) << panel;
    }
    ASSERT_TRUE(lib.usingHelpPanel);
    ASSERT_TRUE(lib.indexPanel);
    // Every panel can be reached from the index: listed there, or an unlisted one linked from a
    // listed one. The index names each topic once and never itself.
    std::set<int> listed;
    std::set<std::string> titles;
    for (const HelpIndexEntry& entry : helpIndexEntries(lib)) {
        listed.insert(entry.number);
        std::string title = entry.title;
        for (char& c : title) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_TRUE(titles.insert(title).second) << "listed twice: " << entry.title;
        EXPECT_NE(entry.title, lib.panels.at(*lib.indexPanel).title) << "the index lists itself";
    }
    auto linkedFromListed = [&](int number) {
        const std::string link = "[[" + std::to_string(number);
        for (const int from : listed) {
            for (const HelpBlock& block : lib.panels.at(from).blocks) {
                for (const auto* texts : {&block.items, &block.details}) {
                    for (const std::string& text : *texts) {
                        const std::size_t at = text.find(link);
                        if (at != std::string::npos && (text[at + link.size()] == ']' || text[at + link.size()] == '|')) return true;
                    }
                }
            }
        }
        return false;
    };
    for (const auto& [number, panel] : lib.panels) {
        if (number == *lib.indexPanel) continue;
        if (panel.unlisted) EXPECT_TRUE(linkedFromListed(number)) << number;
        else EXPECT_TRUE(listed.contains(number)) << number;
    }
}

TEST_P(ShippedHelpLibrary, HasThePanelsAndRolesOfTheEnglishOne) {
    const HelpParseResult english = loadHelpLibrary(SCRUBBIX_HELP_LIBRARY);
    const HelpParseResult translated = loadHelpLibrary(GetParam());
    ASSERT_TRUE(english.library) << english.error;
    ASSERT_TRUE(translated.library) << translated.error;
    std::set<int> englishPanels, translatedPanels;
    for (const auto& [number, panel] : english.library->panels) englishPanels.insert(number);
    for (const auto& [number, panel] : translated.library->panels) translatedPanels.insert(number);
    EXPECT_EQ(translatedPanels, englishPanels);
    EXPECT_EQ(translated.library->usingHelpPanel, english.library->usingHelpPanel);
    EXPECT_EQ(translated.library->indexPanel, english.library->indexPanel);
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedHelpLibrary,
                         testing::Values(SCRUBBIX_HELP_LIBRARY, SCRUBBIX_GERMAN_HELP_LIBRARY));

}  // namespace
