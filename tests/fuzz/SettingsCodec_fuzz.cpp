// The settings kept in the profile: items of any length and value, read, written and read again.
// Input: records of key byte, length byte and that many data bytes; a key byte picks one of the
// four items, another application's item of the same name, or a name the game does not use.
#include "formats/SettingsCodec.h"
#include "tests/fuzz/FuzzSupport.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <utility>

namespace {

constexpr std::string_view kKeys[] = {"Current Level", "Bitmap Size", "Background Color", "Sound", "Level"};

// A profile in memory that keeps the store's contract on item lengths.
class MemoryProfile : public ProfileStore {
public:
    std::map<std::pair<std::string, std::string>, std::vector<std::uint8_t>> items;

    bool queryProfileData(std::string_view app, std::string_view key, std::uint8_t* buffer,
                          std::uint32_t& length) override {
        const auto found = items.find({std::string(app), std::string(key)});
        if (found == items.end()) return false;
        const std::vector<std::uint8_t>& item = found->second;
        if (!item.empty()) std::memcpy(buffer, item.data(), std::min<std::size_t>(length, item.size()));
        length = static_cast<std::uint32_t>(item.size());
        return true;
    }
    void writeProfileData(std::string_view app, std::string_view key, const std::uint8_t* data,
                          std::uint32_t length) override {
        items[{std::string(app), std::string(key)}] = std::vector<std::uint8_t>(data, data + length);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    InputReader input(data, size);
    MemoryProfile profile;
    while (input.left() > 0) {
        const std::uint8_t pick = input.byte();
        const auto bytes = input.take(input.byte());
        const std::string app = pick & 0x80 ? "Other" : std::string(kProfileApp);
        profile.items[{app, std::string(kKeys[(pick & 0x7F) % std::size(kKeys)])}] =
            std::vector<std::uint8_t>(bytes.begin(), bytes.end());
    }

    // Whatever the profile holds, what is read is something the game can show.
    std::uint16_t level = 999;
    Settings settings{.tileSize = -1, .backgroundColor = 999, .soundOn = -7};
    readSettings(profile, level, settings);
    FUZZ_CHECK(level <= 49);
    FUZZ_CHECK(settings.tileSize >= 18 && settings.tileSize <= 47);
    FUZZ_CHECK(settings.backgroundColor <= 15);

    // What is written reads back unchanged, as four 4-byte items, from a profile holding nothing else.
    MemoryProfile written;
    writeSettings(written, level, settings);
    FUZZ_CHECK(written.items.size() == 4);
    for (const auto& [name, item] : written.items) {
        FUZZ_CHECK(name.first == kProfileApp);
        FUZZ_CHECK(item.size() == 4);
    }
    std::uint16_t levelAgain = 0;
    Settings again;
    readSettings(written, levelAgain, again);
    FUZZ_CHECK(levelAgain == level);
    FUZZ_CHECK(again.tileSize == settings.tileSize && again.backgroundColor == settings.backgroundColor &&
               again.soundOn == settings.soundOn);

    // Writing over the input's profile leaves the other application's items alone.
    auto others = profile.items;
    std::erase_if(others, [](const auto& entry) { return entry.first.first == kProfileApp; });
    writeSettings(profile, level, settings);
    for (const auto& [name, item] : others) FUZZ_CHECK(profile.items.at(name) == item);
    return 0;
}
