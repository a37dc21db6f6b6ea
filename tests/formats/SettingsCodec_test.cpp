#include "formats/SettingsCodec.h"

#include <gtest/gtest.h>

#include <optional>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// A profile in memory that remembers the order in which keys were asked for and written.
class MemoryProfile : public ProfileStore {
public:
    std::map<std::pair<std::string, std::string>, Bytes> items;
    std::vector<std::string> queried, written;

    bool queryProfileData(std::string_view app, std::string_view key, std::uint8_t* buffer,
                          std::uint32_t& length) override {
        queried.emplace_back(key);
        const auto it = items.find({std::string(app), std::string(key)});
        if (it == items.end()) return false;
        std::copy_n(it->second.begin(), std::min<std::size_t>(length, it->second.size()), buffer);
        length = static_cast<std::uint32_t>(it->second.size());
        return true;
    }
    void writeProfileData(std::string_view app, std::string_view key, const std::uint8_t* data,
                          std::uint32_t length) override {
        written.emplace_back(key);
        items[{std::string(app), std::string(key)}] = Bytes(data, data + length);
    }
    void set(const std::string& key, Bytes value) { items[{"Scrubbix", key}] = std::move(value); }
};

const std::vector<std::string> kKeys = {"Current Level", "Bitmap Size", "Background Color", "Sound"};

struct Read {
    std::uint16_t level = 77;
    Settings settings{.tileSize = 99, .backgroundColor = 99, .soundOn = 99};
    bool sizeStored = false;  // the reader's word that the tile size came from the profile
};

Read readFrom(MemoryProfile& profile) {
    Read r;
    r.sizeStored = readSettings(profile, r.level, r.settings);
    return r;
}

TEST(SettingsCodec, LevelSevenAtSize26Colour3SoundOffIsStoredAndReadBack) {
    MemoryProfile profile;
    writeSettings(profile, 6, Settings{.tileSize = 26, .backgroundColor = 3, .soundOn = 0});
    EXPECT_EQ(profile.written, kKeys);
    EXPECT_EQ(profile.items, (std::map<std::pair<std::string, std::string>, Bytes>{
                                 {{"Scrubbix", "Current Level"}, {6, 0, 0, 0}},
                                 {{"Scrubbix", "Bitmap Size"}, {26, 0, 0, 0}},
                                 {{"Scrubbix", "Background Color"}, {3, 0, 0, 0}},
                                 {{"Scrubbix", "Sound"}, {0, 0, 0, 0}},
                             }));
    const Read r = readFrom(profile);
    EXPECT_EQ(profile.queried, kKeys);
    EXPECT_EQ(r.level, 6);
    EXPECT_EQ(r.settings.tileSize, 26);
    EXPECT_TRUE(r.sizeStored);
    EXPECT_EQ(r.settings.backgroundColor, 3);
    EXPECT_EQ(r.settings.soundOn, 0);
}

TEST(SettingsCodec, WidensTheTileSizeWithItsSignAndKeepsTheSoundValue) {
    MemoryProfile profile;
    writeSettings(profile, 65535, Settings{.tileSize = -2, .backgroundColor = 65535, .soundOn = -5});
    EXPECT_EQ(profile.items.at({"Scrubbix", "Current Level"}), (Bytes{0xFF, 0xFF, 0, 0}));
    EXPECT_EQ(profile.items.at({"Scrubbix", "Bitmap Size"}), (Bytes{0xFE, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(profile.items.at({"Scrubbix", "Background Color"}), (Bytes{0xFF, 0xFF, 0, 0}));
    EXPECT_EQ(profile.items.at({"Scrubbix", "Sound"}), (Bytes{0xFB, 0xFF, 0xFF, 0xFF}));
}

TEST(SettingsCodec, MissingItemsTakeTheirDefaults) {
    MemoryProfile profile;
    Read r = readFrom(profile);
    EXPECT_EQ(r.level, 0);
    EXPECT_EQ(r.settings.tileSize, 18);
    EXPECT_FALSE(r.sizeStored);
    EXPECT_EQ(r.settings.backgroundColor, 8);
    EXPECT_EQ(r.settings.soundOn, 1);

    // Items of another application are not ours.
    profile.items[{"Other", "Current Level"}] = {5, 0, 0, 0};
    EXPECT_EQ(readFrom(profile).level, 0);
}

TEST(SettingsCodec, AnyNonZeroSoundIsOn) {
    MemoryProfile profile;
    profile.set("Sound", {5, 0, 0, 0});
    EXPECT_EQ(readFrom(profile).settings.soundOn, 5);
    profile.set("Sound", {0, 0, 0, 0x80});
    EXPECT_EQ(readFrom(profile).settings.soundOn, INT32_MIN);
}

TEST(SettingsCodec, TheLow16BitsAreTheValue) {
    MemoryProfile profile;
    profile.set("Current Level", {49, 0, 1, 0});
    profile.set("Bitmap Size", {47, 0, 0xFF, 0xFF});
    profile.set("Background Color", {15, 0, 0, 7});
    const Read r = readFrom(profile);
    EXPECT_EQ(r.level, 49);
    EXPECT_EQ(r.settings.tileSize, 47);
    EXPECT_EQ(r.settings.backgroundColor, 15);
}

// Values the game cannot use, or items of the wrong size, count as missing.
TEST(SettingsCodec, UnusableItemsTakeTheirDefaults) {
    struct Case {
        const char* key;
        Bytes value;
    };
    const Case cases[] = {
        {"Current Level", {50, 0, 0, 0}},  {"Current Level", {0xFF, 0xFF, 0, 0}},
        {"Current Level", {3, 0}},         {"Current Level", {3, 0, 0, 0, 0}},
        {"Bitmap Size", {17, 0, 0, 0}},    {"Bitmap Size", {48, 0, 0, 0}},
        {"Bitmap Size", {0xEE, 0xFF, 0xFF, 0xFF}},  // -18
        {"Bitmap Size", {}},
        {"Background Color", {16, 0, 0, 0}},
        {"Sound", {0, 0, 0}},
    };
    for (const Case& c : cases) {
        MemoryProfile profile;
        profile.set(c.key, c.value);
        const Read r = readFrom(profile);
        EXPECT_EQ(r.level, 0) << c.key;
        EXPECT_EQ(r.settings.tileSize, 18) << c.key;
        EXPECT_FALSE(r.sizeStored) << c.key;
        EXPECT_EQ(r.settings.backgroundColor, 8) << c.key;
        EXPECT_EQ(r.settings.soundOn, 1) << c.key;
    }
}

TEST(SettingsCodec, TheWatchIsOffUntilTurnedOnAndOnlyThenTakesAnItemOfItsOwn) {
    struct Case {
        const char* name;
        std::optional<Bytes> stored;
        bool read;
    } cases[] = {
        {"never stored", std::nullopt, false},
        {"on", Bytes{1, 0, 0, 0}, true},
        {"off", Bytes{0, 0, 0, 0}, false},
        {"not 0 or 1", Bytes{7, 0, 0, 0}, false},
        {"short", Bytes{1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryProfile profile;
        if (c.stored) profile.set("Solvability Watch", *c.stored);
        Settings settings;
        settings.solvabilityWatch = !c.read;
        readAddedSettings(profile, settings);
        EXPECT_EQ(settings.solvabilityWatch, c.read);
    }
    MemoryProfile fresh;
    writeAddedSettings(fresh, Settings{});
    EXPECT_TRUE(fresh.written.empty()) << "a profile of the four items stays so";
    Settings on;
    on.solvabilityWatch = true;
    writeAddedSettings(fresh, on);
    EXPECT_EQ(fresh.items.at({"Scrubbix", "Solvability Watch"}), (Bytes{1, 0, 0, 0}));
    writeAddedSettings(fresh, Settings{});
    EXPECT_EQ(fresh.items.at({"Scrubbix", "Solvability Watch"}), (Bytes{0, 0, 0, 0})) << "turned off again";
}

TEST(AddedSettings, ResumePositionIsItsOwnItemAndOffUnlessStoredAsOne) {
    MemoryProfile profile;
    Settings settings;
    readAddedSettings(profile, settings);
    EXPECT_FALSE(settings.resumeBuiltIn);
    writeAddedSettings(profile, settings);
    EXPECT_TRUE(profile.written.empty());
    settings.resumeBuiltIn = true;
    writeAddedSettings(profile, settings);
    EXPECT_EQ(profile.items.at({"Scrubbix", "Resume Position"}), (Bytes{1, 0, 0, 0}));
    EXPECT_EQ(profile.items.count({"Scrubbix", "Solvability Watch"}), 0u) << "the other addition stays unwritten";
    Settings read;
    readAddedSettings(profile, read);
    EXPECT_TRUE(read.resumeBuiltIn);
    profile.set("Resume Position", Bytes{2, 0, 0, 0});
    readAddedSettings(profile, read);
    EXPECT_FALSE(read.resumeBuiltIn);
}

// The window's options: read within their range or taken at their defaults, written only once
// changed from the default.
TEST(SettingsCodec, TheWindowsOptionsKeepTheirDefaultsUntilChanged) {
    struct Case {
        const char* key;
        Bytes stored;
        bool statusBar, fit;
        std::uint8_t speed;
    } cases[] = {
        {"Status Bar", {0, 0, 0, 0}, false, false, 1},
        {"Status Bar", {2, 0, 0, 0}, true, false, 1},
        {"Fit To Window", {1, 0, 0, 0}, true, true, 1},
        {"Fit To Window", {1}, true, false, 1},
        {"Playback Speed", {3, 0, 0, 0}, true, false, 3},
        {"Playback Speed", {0, 0, 0, 0}, true, false, 0},
        {"Playback Speed", {4, 0, 0, 0}, true, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.stored[0]));
        MemoryProfile profile;
        profile.set(c.key, c.stored);
        Settings settings;
        readAddedSettings(profile, settings);
        EXPECT_EQ(settings.statusBar, c.statusBar);
        EXPECT_EQ(settings.fitToWindow, c.fit);
        EXPECT_EQ(settings.playbackSpeed, c.speed);
    }
    MemoryProfile fresh;
    Settings changed;
    changed.statusBar = false;
    changed.playbackSpeed = 2;
    writeAddedSettings(fresh, changed);
    EXPECT_EQ(fresh.items.at({"Scrubbix", "Status Bar"}), (Bytes{0, 0, 0, 0}));
    EXPECT_EQ(fresh.items.at({"Scrubbix", "Playback Speed"}), (Bytes{2, 0, 0, 0}));
    EXPECT_FALSE(fresh.items.contains({"Scrubbix", "Fit To Window"}));
    Settings back;
    readAddedSettings(fresh, back);
    EXPECT_FALSE(back.statusBar);
    EXPECT_EQ(back.playbackSpeed, 2);
}

// The board's colours: 0..3, as the desktop by default; the item appears once a choice is made and
// stays when the choice goes back to the desktop.
TEST(SettingsCodec, BoardColoursKeepTheirDefaultUntilChanged) {
    const struct {
        Bytes stored;
        std::uint8_t colours;
    } cases[] = {{{2, 0, 0, 0}, 2}, {{3, 0, 0, 0}, 3}, {{0, 0, 0, 0}, 0}, {{4, 0, 0, 0}, 0}, {{2, 0, 0, 1}, 0}, {{2}, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.stored[0]) + " of " + std::to_string(c.stored.size()));
        MemoryProfile profile;
        profile.set("Board Colours", c.stored);
        Settings settings;
        readAddedSettings(profile, settings);
        EXPECT_EQ(settings.boardColours, c.colours);
    }
    MemoryProfile fresh;
    Settings settings;
    writeAddedSettings(fresh, settings);
    EXPECT_FALSE(fresh.items.contains({"Scrubbix", "Board Colours"}));
    settings.boardColours = 3;
    writeAddedSettings(fresh, settings);
    EXPECT_EQ(fresh.items.at({"Scrubbix", "Board Colours"}), (Bytes{3, 0, 0, 0}));
    settings.boardColours = 0;
    writeAddedSettings(fresh, settings);
    EXPECT_EQ(fresh.items.at({"Scrubbix", "Board Colours"}), (Bytes{0, 0, 0, 0}));
}

}  // namespace
