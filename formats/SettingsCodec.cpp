#include "formats/SettingsCodec.h"

#include <array>
#include <optional>

namespace {

constexpr std::string_view kLevelKey = "Current Level";
constexpr std::string_view kTileSizeKey = "Bitmap Size";
constexpr std::string_view kBackgroundColorKey = "Background Color";
constexpr std::string_view kSoundKey = "Sound";
constexpr std::string_view kWatchKey = "Solvability Watch";
constexpr std::string_view kResumeKey = "Resume Position";
constexpr std::string_view kStatusBarKey = "Status Bar";
constexpr std::string_view kFitKey = "Fit To Window";
constexpr std::string_view kSpeedKey = "Playback Speed";
constexpr std::uint8_t kLastSpeed = 3;
constexpr std::string_view kColoursKey = "Board Colours";
constexpr std::uint8_t kLastColours = 3;

constexpr std::uint16_t kLastLevel = 49;
constexpr std::int16_t kMinTileSize = 18;
constexpr std::int16_t kMaxTileSize = 47;
constexpr std::uint16_t kLastColor = 15;

constexpr std::uint16_t kDefaultLevel = 0;
constexpr Settings kDefaults{};

using Item = std::array<std::uint8_t, 4>;

// The item as a little-endian 32-bit value; none when it is missing or not 4 bytes long.
std::optional<std::uint32_t> query(ProfileStore& store, std::string_view key) {
    Item item{};
    std::uint32_t length = static_cast<std::uint32_t>(item.size());
    if (!store.queryProfileData(kProfileApp, key, item.data(), length) || length != item.size()) return {};
    return std::uint32_t{item[0]} | std::uint32_t{item[1]} << 8 | std::uint32_t{item[2]} << 16 |
           std::uint32_t{item[3]} << 24;
}

void write(ProfileStore& store, std::string_view key, std::uint32_t value) {
    const Item item = {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
                       static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
    store.writeProfileData(kProfileApp, key, item.data(), static_cast<std::uint32_t>(item.size()));
}

}  // namespace

bool readSettings(ProfileStore& store, std::uint16_t& level, Settings& settings) {
    // Values outside what the game can show would reach the loader and the view unchecked, so they
    // count as missing.
    const auto storedLevel = query(store, kLevelKey);
    level = kDefaultLevel;
    if (storedLevel && static_cast<std::uint16_t>(*storedLevel) <= kLastLevel)
        level = static_cast<std::uint16_t>(*storedLevel);

    const auto storedSize = query(store, kTileSizeKey);
    settings.tileSize = kDefaults.tileSize;
    bool sizeStored = false;
    if (storedSize) {
        const auto size = static_cast<std::int16_t>(*storedSize);
        sizeStored = size >= kMinTileSize && size <= kMaxTileSize;
        if (sizeStored) settings.tileSize = size;
    }

    const auto storedColor = query(store, kBackgroundColorKey);
    settings.backgroundColor = kDefaults.backgroundColor;
    if (storedColor && static_cast<std::uint16_t>(*storedColor) <= kLastColor)
        settings.backgroundColor = static_cast<std::uint16_t>(*storedColor);

    const auto storedSound = query(store, kSoundKey);
    settings.soundOn = storedSound ? static_cast<std::int32_t>(*storedSound) : kDefaults.soundOn;
    return sizeStored;
}

void writeSettings(ProfileStore& store, std::uint16_t level, const Settings& settings) {
    write(store, kLevelKey, level);
    write(store, kTileSizeKey, static_cast<std::uint32_t>(std::int32_t{settings.tileSize}));
    write(store, kBackgroundColorKey, settings.backgroundColor);
    write(store, kSoundKey, static_cast<std::uint32_t>(settings.soundOn));
}

namespace {

bool readFlag(ProfileStore& store, std::string_view key, bool byDefault) {
    const auto stored = query(store, key);
    return stored && *stored <= 1 ? *stored == 1 : byDefault;
}

// A player who never changed an option keeps a profile without its item.
void writeAdded(ProfileStore& store, std::string_view key, std::uint32_t value, std::uint32_t byDefault) {
    if (value != byDefault || query(store, key)) write(store, key, value);
}

}  // namespace

void readAddedSettings(ProfileStore& store, Settings& settings) {
    const auto watch = query(store, kWatchKey);
    settings.solvabilityWatch = watch ? *watch == 1 : kDefaults.solvabilityWatch;
    settings.resumeBuiltIn = readFlag(store, kResumeKey, kDefaults.resumeBuiltIn);
    settings.statusBar = readFlag(store, kStatusBarKey, kDefaults.statusBar);
    settings.fitToWindow = readFlag(store, kFitKey, kDefaults.fitToWindow);
    const auto speed = query(store, kSpeedKey);
    settings.playbackSpeed = speed && *speed <= kLastSpeed ? static_cast<std::uint8_t>(*speed) : kDefaults.playbackSpeed;
    const auto colours = query(store, kColoursKey);
    settings.boardColours = colours && *colours <= kLastColours ? static_cast<std::uint8_t>(*colours) : kDefaults.boardColours;
}

void writeAddedSettings(ProfileStore& store, const Settings& settings) {
    writeAdded(store, kWatchKey, settings.solvabilityWatch ? 1 : 0, kDefaults.solvabilityWatch ? 1 : 0);
    writeAdded(store, kResumeKey, settings.resumeBuiltIn ? 1 : 0, kDefaults.resumeBuiltIn ? 1 : 0);
    writeAdded(store, kStatusBarKey, settings.statusBar ? 1 : 0, kDefaults.statusBar ? 1 : 0);
    writeAdded(store, kFitKey, settings.fitToWindow ? 1 : 0, kDefaults.fitToWindow ? 1 : 0);
    writeAdded(store, kSpeedKey, settings.playbackSpeed, kDefaults.playbackSpeed);
    writeAdded(store, kColoursKey, settings.boardColours, kDefaults.boardColours);
}
