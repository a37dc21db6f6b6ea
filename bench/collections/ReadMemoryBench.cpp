// The most memory reading a collection takes, against the file's size: every allocation made
// while the file is read (the XML parser's own included) is counted, and the peak of what is held
// at once is reported. Files of
// 64 MB, the largest read, shaped to cost the most: a level of one row and a word for every four
// bytes, newlines alone, and 64 MB of good 20 x 20 levels in both forms.
#include "formats/CollectionFile.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace {

std::atomic<bool> counting{false};
std::atomic<std::size_t> held{0}, peak{0};

void count(void* p) {
    if (!p || !counting.load(std::memory_order_relaxed)) return;
    const std::size_t size = malloc_usable_size(p);
    const std::size_t now = held.fetch_add(size) + size;
    std::size_t before = peak.load();
    while (now > before && !peak.compare_exchange_weak(before, now)) {
    }
}

void uncount(void* p) {
    if (!p || !counting.load(std::memory_order_relaxed)) return;
    const std::size_t size = malloc_usable_size(p);
    std::size_t before = held.load();
    while (!held.compare_exchange_weak(before, before > size ? before - size : 0)) {
    }
}

}  // namespace

// Every allocation of the process goes through these: operator new and the XML parser alike.
extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void __libc_free(void*);

void* malloc(std::size_t size) {
    void* p = __libc_malloc(size);
    count(p);
    return p;
}
void* calloc(std::size_t n, std::size_t size) {
    void* p = __libc_calloc(n, size);
    count(p);
    return p;
}
void* realloc(void* old, std::size_t size) {
    uncount(old);
    void* p = __libc_realloc(old, size);
    count(p ? p : old);
    return p;
}
void free(void* p) {
    uncount(p);
    __libc_free(p);
}
}

namespace {

constexpr std::size_t kFileBytes = 64u * 1024u * 1024u;

std::string room(int k) {
    std::string text = "Title: Room " + std::to_string(k) + "\n####################\n";
    for (int r = 0; r < 18; ++r) {
        std::string row = "#" + std::string(18, ' ') + "#\n";
        if (r == 3) row[3 + k % 14] = '$';
        if (r == 15) row[2 + (k * 7) % 16] = '.';
        if (r == 9) row[10] = '@';
        text += row;
    }
    return text + "####################\n\n";
}

std::string xmlRoom(int k) {
    std::string text = "<Level Id=\"Room " + std::to_string(k) + "\" Width=\"20\" Height=\"20\">\n";
    const std::string plain = room(k);
    std::size_t at = plain.find('\n') + 1;
    while (plain[at] != '\n') {
        const std::size_t end = plain.find('\n', at);
        text += "<L>" + plain.substr(at, end - at) + "</L>\n";
        at = end + 1;
    }
    return text + "</Level>\n";
}

// A file of up to 64 MB made by repeating `piece`, between `head` and `tail`.
std::filesystem::path makeFile(const char* name, const std::function<std::string(int)>& piece,
                               const std::string& head = {}, const std::string& tail = {}) {
    const std::filesystem::path path = std::filesystem::temp_directory_path() / name;
    std::ofstream out(path, std::ios::binary);
    out << head;
    std::size_t bytes = head.size() + tail.size();
    for (int k = 0;; ++k) {
        const std::string p = piece(k);
        if (bytes + p.size() > kFileBytes) break;
        out << p;
        bytes += p.size();
    }
    out << tail;
    return path;
}

void measure(benchmark::State& state, const std::filesystem::path& path) {
    const double fileBytes = static_cast<double>(std::filesystem::file_size(path));
    std::size_t levels = 0;
    for (auto _ : state) {
        held = 0;
        peak = 0;
        counting = true;
        {
            const CollectionRead read = readCollectionFile(path.string());
            levels = read.collection ? read.collection->levels.size() : 0;
            if (!read.collection) state.SetLabel(read.reason);
            counting = false;
        }
    }
    state.counters["file_MB"] = fileBytes / (1 << 20);
    state.counters["peak_MB"] = static_cast<double>(peak.load()) / (1 << 20);
    state.counters["peak_per_file_byte"] = static_cast<double>(peak.load()) / fileBytes;
    state.counters["levels"] = static_cast<double>(levels);
    std::filesystem::remove(path);
}

void BM_PeakOneRowLevels(benchmark::State& state) {
    measure(state, makeFile("scrubbix-bench-rows.xsb", [](int) { return std::string("#\nx\n"); }));
}
void BM_PeakNewlines(benchmark::State& state) {
    measure(state, makeFile("scrubbix-bench-newlines.xsb", [](int) { return std::string("\n"); }));
}
void BM_PeakGoodLevels(benchmark::State& state) { measure(state, makeFile("scrubbix-bench-rooms.xsb", room)); }
void BM_PeakGoodXmlLevels(benchmark::State& state) {
    measure(state, makeFile("scrubbix-bench-rooms.slc", xmlRoom, "<r><LevelCollection>\n", "</LevelCollection></r>\n"));
}
BENCHMARK(BM_PeakOneRowLevels)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PeakNewlines)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PeakGoodLevels)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PeakGoodXmlLevels)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
