// levelbuild: turns levels drawn in text into a level data file, and prints one back as text.
//   levelbuild build SOURCE... -o FILE.dat   levels of the sources in order (at most 50)
//   levelbuild print FILE.dat                 every level as a drawing, levels 1..50
#include "formats/LevelDataWriter.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Exit code 2 marks a wrong command line; the other failures in this tool return 1.
int usage() {
    std::fputs("usage: levelbuild build SOURCE... -o FILE.dat\n       levelbuild print FILE.dat\n", stderr);
    return 2;
}

int build(int argc, char** argv) {
    std::vector<std::string> sources;
    std::string output;
    for (int i = 2; i < argc; ++i) {
        // `-o` takes the argument after it as the output name, wherever it stands; if given twice,
        // the last one wins. `build a.txt -o out.dat b.txt` has the sources a.txt and b.txt.
        if (std::strcmp(argv[i], "-o") == 0 && i + 1 < argc) output = argv[++i];
        else sources.emplace_back(argv[i]);
    }
    if (output.empty() || sources.empty()) return usage();
    std::vector<LevelRecord> records;
    for (const std::string& source : sources) {
        const auto bytes = readFileBytes(source);
        if (!bytes) {
            std::fprintf(stderr, "levelbuild: cannot read %s\n", source.c_str());
            return 1;
        }
        // The text is passed as pointer and length into `bytes`, which stays alive until this pass
        // of the loop ends.
        for (const LevelDrawing& d : parseLevelDrawings({reinterpret_cast<const char*>(bytes->data()), bytes->size()})) {
            records.push_back(recordFromDrawing(d));
        }
    }
    // Checked before encoding, so too many levels leave the output file untouched, as does an
    // unreadable source.
    if (records.size() > kLevelTableSize) {
        std::fprintf(stderr, "levelbuild: %zu levels, at most %zu fit\n", records.size(), kLevelTableSize);
        return 1;
    }
    if (!writeFileBytes(output, encodeLevelDataFile(records))) {
        std::fprintf(stderr, "levelbuild: cannot write %s\n", output.c_str());
        return 1;
    }
    return 0;
}

int print(const char* path) {
    const auto bytes = readFileBytes(path);
    if (!bytes) {
        std::fprintf(stderr, "levelbuild: cannot read %s\n", path);
        return 1;
    }
    const auto levels = decodeLevelDataFile(*bytes);
    std::vector<LevelDrawing> drawings;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // A slot that did not decode keeps its place and number, so the seventh slot still prints,
        // as "Level 7: unreadable".
        LevelDrawing d = levels[i] ? drawingFromRecord(*levels[i]) : LevelDrawing{};
        d.title = "Level " + std::to_string(i + 1) + (levels[i] ? "" : ": unreadable");
        // Every drawing handed to the formatter has at least one row, if only a blank one.
        if (d.rows.empty()) d.rows.push_back("");
        drawings.push_back(std::move(d));
    }
    std::fputs(formatLevelDrawings(drawings).c_str(), stdout);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // This only rules out lines that are too short: `levelbuild build -o x.dat` has four arguments
    // and passes, and build() then refuses it for want of a source.
    if (argc >= 4 && std::strcmp(argv[1], "build") == 0) return build(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "print") == 0) return print(argv[2]);
    return usage();
}
