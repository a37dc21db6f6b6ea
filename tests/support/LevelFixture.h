#pragma once

#include "game/GameSession.h"
#include "core/rules/CellWords.h"
#include "formats/LevelDataWriter.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

// A level data file in memory (an anonymous temporary file), opened as the session's level data file.
class LevelDataFixture {
public:
    explicit LevelDataFixture(const std::vector<std::uint8_t>& bytes) : file_(std::tmpfile()) {
        if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), file_);
        std::fflush(file_);
    }
    // Levels drawn in text, one per string, as levels 0.. of the file.
    static LevelDataFixture fromDrawings(const std::vector<std::string>& drawings) {
        std::vector<LevelRecord> records;
        for (const std::string& d : drawings) records.push_back(recordFromDrawing(parseLevelDrawings(d).at(0)));
        return LevelDataFixture(encodeLevelDataFile(records));
    }
    LevelDataFixture(LevelDataFixture&& other) noexcept : file_(std::exchange(other.file_, nullptr)) {}
    LevelDataFixture(const LevelDataFixture&) = delete;
    ~LevelDataFixture() {
        if (file_) std::fclose(file_);
    }
    std::FILE* file() const { return file_; }

private:
    std::FILE* file_;
};

// The board drawn back in letters, one line per row, rows joined by '\n'.
inline std::string drawBoard(const GameSession& session) {
    std::string out;
    const Board& b = session.board;
    if (!b.present()) return "<no board>";
    for (int r = 0; r <= b.lastRow; ++r) {
        if (r > 0) out += '\n';
        for (int c = 0; c <= b.lastCol; ++c) out += letterFromWord(wordFromCell(cellAt(b, r, c)));
    }
    return out;
}
