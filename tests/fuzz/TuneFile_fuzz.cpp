// The tune file: every section the game loads, and one more key the input picks.
// Input: that key byte, then the file itself.
#include "game/TunePlayer.h"
#include "formats/TuneFile.h"
#include "formats/TuneTables.h"
#include "tests/fuzz/FuzzSupport.h"

#include <algorithm>
#include <cstring>

namespace {

// Adds up what a tune asks of the speaker.
class TimingSpeaker : public Speaker {
public:
    std::uint64_t totalMs = 0;
    std::size_t calls = 0;
    void DosBeep(std::uint32_t, std::uint32_t ms) override { add(ms); }
    void DosSleep(std::uint32_t ms) override { add(ms); }

private:
    void add(std::uint32_t ms) {
        totalMs += ms;
        ++calls;
    }
};

void checkSection(const std::string& path, char key) {
    Tune tune;
    tune.steps.push_back({.frequency = 1, .duration = 1, .isRest = 0});  // must not survive a load
    char title[kTuneTitleSize];
    std::memset(title, '#', sizeof title);
    const int status = loadTune(path.c_str(), key, tune, title);

    FUZZ_CHECK(status == 0 || status == -1 || status == -2 || status == -3 || status == 2);
    if (status != 0) FUZZ_CHECK(tune.empty());
    if (tune.empty()) return;

    // A loaded tune sounds at least one tone, ends on one, plays only pitches of the table, and
    // holds the window no longer than the cap.
    FUZZ_CHECK(tune.steps.back().isRest == 0);
    std::uint64_t totalMs = 0;
    for (const TuneStep& step : tune.steps) {
        FUZZ_CHECK(step.isRest == 0 || step.isRest == 1);
        FUZZ_CHECK(std::find(noteFrequencies.begin(), noteFrequencies.end(), step.frequency) != noteFrequencies.end());
        totalMs += step.duration;
    }
    FUZZ_CHECK(totalMs <= kMaxTuneMs);
    TimingSpeaker speaker;
    playTune(tune, speaker);
    FUZZ_CHECK(speaker.calls == tune.steps.size());
    FUZZ_CHECK(speaker.totalMs == totalMs);
}

// A tune built from any steps plays for their whole length, but never past the cap.
void checkPlayCap(std::basic_string_view<std::uint8_t> bytes) {
    Tune tune;
    std::uint64_t totalMs = 0;
    for (std::size_t i = 0; i + 1 < bytes.size() && tune.steps.size() < 64; i += 2) {
        const std::uint32_t ms = std::uint32_t{bytes[i]} << 8 | bytes[i + 1];
        tune.steps.push_back({.frequency = 440, .duration = ms, .isRest = bytes[i] & 1});
        totalMs += ms;
    }
    TimingSpeaker speaker;
    playTune(tune, speaker);
    FUZZ_CHECK(speaker.totalMs == std::min<std::uint64_t>(totalMs, kMaxTuneMs));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static MemoryFile tuneFile("scrubbix.$$a");
    InputReader input(data, size);
    const char extraKey = static_cast<char>(input.byte());
    const auto file = input.rest();
    const std::string& path = tuneFile.fill(file);
    for (const char key : {'0', '1', '2', extraKey}) checkSection(path, key);
    checkPlayCap(file);
    return 0;
}
