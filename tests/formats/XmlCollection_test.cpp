#include "formats/XmlCollection.h"

#include "tests/formats/LevelPicture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace {


// A document as players' tools write it, around `levels`.
std::string document(const std::string& levels) {
    return "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
           "<!DOCTYPE LevelFile SYSTEM \"LevelFile.dtd\">\n"
           "<LevelFile xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n"
           "  <Title>Ours</Title>\n  <Description>\n  Two rooms.\n  </Description>\n"
           "  <LevelCollection Copyright=\"us\" MaxWidth=\"5\" MaxHeight=\"3\">\n" +
           levels + "  </LevelCollection>\n</LevelFile>\n";
}

std::string repeated(const std::string& piece, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i) out += piece;
    return out;
}

const std::string kRoom =
    "    <Level Id=\"First\" Width=\"5\" Height=\"3\">\n      <L>#####</L>\n      <L>#@$.#</L>\n      <L>#####</L>\n"
    "    </Level>\n";

TEST(XmlCollection, ReadsAndRefusals) {
    struct Case {
        const char* name;
        std::string text;
        std::string reason;      // of the file; empty when it reads
        std::string levelReason; // of its first level, when it reads
        std::string board = {};
        std::string title = {};
    };
    auto level = [](const std::string& attributes, const std::string& rows) {
        return "<Level " + attributes + ">" + rows + "</Level>\n";
    };
    const std::string rows = "<L>#####</L><L>#@$.#</L><L>#####</L>";
    const Case cases[] = {
        {"well-formed", document(kRoom), "", "", "XXXXX\nXMTCX\nXXXXX", "First"},
        {"character references and predefined entities in the Id",
         document(level("Id=\"Caf&#xE9; &amp; &lt;more&gt;\" Width=\"5\" Height=\"3\"", rows)), "", "",
         "XXXXX\nXMTCX\nXXXXX", "Caf\xC3\xA9 & <more>"},
        {"rows with counts and lettered squares",
         document(level("Id=\"c\" Width=\"6\" Height=\"3\"", "<L>6#</L><L>#pb2.#</L><L>6#</L>")), "", "",
         "XXXXXX\nXMTCCX\nXXXXXX", "c"},
        {"no Title or Description", "<r><LevelCollection>" + level("Id=\"x\" Width=\"5\" Height=\"3\"", rows) +
                                          "</LevelCollection></r>", "", "", "XXXXX\nXMTCX\nXXXXX", "x"},
        {"no Id: no title", document(level("Width=\"5\" Height=\"3\"", rows)), "", "", "XXXXX\nXMTCX\nXXXXX", ""},
        {"an Id of 200 bytes is the whole title", document(level("Id=\"" + std::string(200, 'i') + "\"", rows)), "", "",
         "XXXXX\nXMTCX\nXXXXX", std::string(200, 'i')},
        {"a longer Id is cut at 200 bytes", document(level("Id=\"" + std::string(300, 'i') + "\"", rows)), "", "",
         "XXXXX\nXMTCX\nXXXXX", std::string(200, 'i')},
        {"an Id cut before a character that would not fit whole",
         document(level("Id=\"" + std::string(199, 'i') + "&#xE9;z\"", rows)), "", "", "XXXXX\nXMTCX\nXXXXX",
         std::string(199, 'i')},
        {"no Width or Height: measured from the rows", document(level("Id=\"x\"", rows)), "", "",
         "XXXXX\nXMTCX\nXXXXX", "x"},
        {"no LevelCollection", "<r><Title>t</Title></r>", "it has no LevelCollection element", ""},
        {"no Level", document(""), "it holds no level", ""},
        {"a Level with no L", document(level("Id=\"x\" Width=\"5\" Height=\"3\"", "")), "level 1 has no rows", ""},
        {"a row longer than Width", document(level("Id=\"x\" Width=\"4\" Height=\"3\"", rows)),
         "level 1 has row 1 wider than its width of 4", ""},
        {"more rows than Height", document(level("Id=\"x\" Width=\"5\" Height=\"2\"", rows)),
         "level 1 has more rows than its height of 2", ""},
        {"a Width that is no number", document(level("Id=\"x\" Width=\"1e3\" Height=\"3\"", rows)),
         "level 1 has a Width that is not a whole number above 0", ""},
        {"a 1 GB claim, refused before a row is kept",
         document(level("Id=\"x\" Width=\"32767\" Height=\"32767\"", rows)), "level 1 claims more squares than the game can hold", ""},
        {"a claim past the board's limit", document(level("Id=\"x\" Width=\"99999999999999\" Height=\"3\"", rows)),
         "level 1 claims more columns than the board's limit of 32767", ""},
        {"a bad level among good ones", document(level("Id=\"bad\" Width=\"5\" Height=\"3\"", "<L>#####</L><L>#$.#</L>") + kRoom),
         "", "has no player"},
        {"not well-formed", "<r><LevelCollection></r>", "it is not well-formed XML (line 1: mismatched tag)", ""},
        {"plain text", "#####\n#@$.#\n#####\n", "it is not well-formed XML (line 1: not well-formed (invalid token))", ""},
        {"an entity declared inside", "<!DOCTYPE r [<!ENTITY w \"#####\">]><r><LevelCollection>" +
                                          level("Id=\"x\"", "<L>&w;</L><L>#@$.#</L><L>&w;</L>") + "</LevelCollection></r>",
         "it declares the entity w, and the game expands none but the predefined", ""},
        {"an entity of the outside DTD draws nothing",
         document(level("Id=\"a&nbsp;b\" Width=\"5\" Height=\"3\"", rows)), "", "", "XXXXX\nXMTCX\nXXXXX", "ab"},
        {"an outside entity is never read", "<!DOCTYPE r SYSTEM \"/etc/passwd\"><r><LevelCollection>" +
                                                level("Id=\"x\"", rows) + "</LevelCollection></r>", "", "", "XXXXX\nXMTCX\nXXXXX", "x"},
        {"a NUL in a row", document(level("Id=\"x\"", "<L>#####</L><L>#@$&#1;.#</L><L>#####</L>")),
         "it is not well-formed XML (line 9: reference to invalid character number)", ""},
    };
    for (const Case& c : cases) {
        const CollectionRead read = parseXmlCollection(c.text);
        EXPECT_EQ(read.reason, c.reason) << c.name;
        if (!c.reason.empty()) {
            EXPECT_FALSE(read.collection) << c.name;
            continue;
        }
        ASSERT_TRUE(read.collection) << c.name;
        const CollectionLevel& first = read.collection->levels.at(0);
        EXPECT_EQ(first.reason, c.levelReason) << c.name;
        if (first.playable()) {
            EXPECT_EQ(draw(first), c.board) << c.name;
            EXPECT_EQ(first.title, c.title) << c.name;
        }
    }
}

TEST(XmlCollection, LongTokensAndDeepNestingAreRefusedAtTheirBound) {
    const std::string tooLong = "it holds a piece of markup longer than 1048576 bytes";
    const std::string tooDeep = "it nests elements deeper than the 4 levels a collection needs";
    struct Case {
        const char* name;
        std::string text;
        std::string reason;
    };
    const std::string below(1024 * 1024 - 100, 'x'), above(2 * 1024 * 1024, 'x');
    const Case cases[] = {
        {"a comment just within the bound", document("<!--" + below + "-->" + kRoom), ""},
        {"a longer comment", document("<!--" + above + "-->" + kRoom), tooLong},
        {"a longer attribute", document("<Level Id=\"" + above + "\"/>" + kRoom), tooLong},
        {"a longer comment never closed", document("<!--" + above), tooLong},
        {"text of any length between elements", document(kRoom + above), ""},
        {"elements at the depth of the rows", document("<Level><L>#####</L><L>#@$.#</L><L>#####</L></Level>"), ""},
        {"an element inside a row", document("<Level><L><b>#####</b></L></Level>" + kRoom), tooDeep},
        {"a million unclosed elements", "<r><LevelCollection>" + repeated("<a>", 1'000'000), tooDeep},
    };
    for (const Case& c : cases) {
        const CollectionRead read = parseXmlCollection(c.text);
        EXPECT_EQ(read.reason, c.reason) << c.name;
        EXPECT_EQ(read.collection.has_value(), c.reason.empty()) << c.name;
    }
}

TEST(XmlCollection, FilesStartingWithMarkupAreReadAsXml) {
    TempDir dir;
    const CollectionRead read = readCollectionFile(dir.write("ours.slc", "\xEF\xBB\xBF\n  " + document(kRoom + kRoom)));
    ASSERT_TRUE(read.collection) << read.reason;
    EXPECT_EQ(read.collection->levels.size(), 2u);
    EXPECT_TRUE(isCollectionFileName("Ours.SLC"));
    EXPECT_FALSE(looksLikeXml("; <not markup>\n#####\n"));
}

}  // namespace
