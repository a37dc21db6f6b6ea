/*
 * Converts levels between drawings, records and the bytes of a level data file, in both
 * directions. The bytes are a header, a table of kLevelTableSize offsets and the records, with
 * numbers stored lowest byte first. encodeLevelDataFile lays the table down empty and fills in
 * each offset as its record is added; decodeLevelDataFile follows the offsets back and checks each
 * against the length.
 */
#include "formats/LevelDataWriter.h"

#include <fstream>
#include <iterator>

namespace {

void putU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// Overwrites four bytes that must already exist; it does not make `out` longer.
void setU32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

std::optional<std::uint32_t> getU32(const std::vector<std::uint8_t>& in, std::size_t at) {
    // A place beyond the end gives no value, so the decoder can follow an offset without testing
    // it first.
    if (at + 4 > in.size()) return std::nullopt;
    return std::uint32_t{in[at]} | std::uint32_t{in[at + 1]} << 8 | std::uint32_t{in[at + 2]} << 16 |
           std::uint32_t{in[at + 3]} << 24;
}

}  // namespace

LevelRecord recordFromDrawing(const LevelDrawing& drawing) {
    LevelRecord record;
    record.rows = static_cast<std::uint32_t>(drawing.rowCount());
    record.columns = static_cast<std::uint32_t>(drawing.columnCount());
    record.words.reserve(std::size_t{record.rows} * record.columns);
    for (const std::string& row : drawing.rows) {
        for (std::size_t c = 0; c < record.columns; ++c) {
            // Rows shorter than the widest are filled up with floor, so that each row has the same
            // number of words.
            record.words.push_back(wordFromLetter(c < row.size() ? row[c] : ' '));
        }
    }
    return record;
}

LevelDrawing drawingFromRecord(const LevelRecord& record) {
    LevelDrawing drawing;
    // Only the low half of each count is the size, as readLevelRecord also takes it.
    const std::size_t rows = record.rows & 0xFFFF, cols = record.columns & 0xFFFF;
    for (std::size_t r = 0; r < rows; ++r) {
        std::string row;
        for (std::size_t c = 0; c < cols; ++c) {
            const std::size_t i = r * cols + c;
            // Marks squares for which the record has no word.
            row += i < record.words.size() ? letterFromWord(record.words[i]) : '?';
        }
        drawing.rows.push_back(std::move(row));
    }
    return drawing;
}

std::vector<std::uint8_t> encodeLevelDataFile(const std::vector<LevelRecord>& records,
                                              std::uint32_t header) {
    std::vector<std::uint8_t> out;
    putU32(out, header);
    for (std::size_t i = 0; i < kLevelTableSize; ++i) putU32(out, 0);
    // Records beyond the table's size have no entry to point at them and are left out.
    for (std::size_t i = 0; i < records.size() && i < kLevelTableSize; ++i) {
        setU32(out, 4 + 4 * i, static_cast<std::uint32_t>(out.size()));
        putU32(out, records[i].rows);
        putU32(out, records[i].columns);
        // The counts alone tell a reader how many words follow, so a record must hold rows times
        // columns of them.
        for (std::uint16_t w : records[i].words) {
            out.push_back(static_cast<std::uint8_t>(w));
            out.push_back(static_cast<std::uint8_t>(w >> 8));
        }
    }
    // Entries without a level point at the end of the file, where no counts can be read, so
    // decoding finds no level there.
    for (std::size_t i = records.size(); i < kLevelTableSize; ++i) {
        setU32(out, 4 + 4 * i, static_cast<std::uint32_t>(out.size()));
    }
    return out;
}

std::vector<std::optional<LevelRecord>> decodeLevelDataFile(const std::vector<std::uint8_t>& bytes) {
    // One place for each table entry, left empty when its record is bad, so that an index is still
    // the level's number.
    std::vector<std::optional<LevelRecord>> levels(kLevelTableSize);
    for (std::size_t i = 0; i < kLevelTableSize; ++i) {
        const auto offset = getU32(bytes, 4 + 4 * i);
        if (!offset) continue;
        const auto rows = getU32(bytes, *offset), cols = getU32(bytes, std::size_t{*offset} + 4);
        if (!rows || !cols) continue;
        const std::size_t count = std::size_t{*rows & 0xFFFF} * (*cols & 0xFFFF);
        const std::size_t start = std::size_t{*offset} + 8;
        // The whole record must lie inside the file: 2 by 3 cells at offset 204 start at 212 and
        // need bytes up to 224.
        if (start + 2 * count > bytes.size()) continue;
        // The counts are kept whole, upper halves included, so encoding the record again writes
        // the same ones.
        LevelRecord record{.rows = *rows, .columns = *cols, .words = {}};
        record.words.reserve(count);
        for (std::size_t k = 0; k < count; ++k) {
            record.words.push_back(
                static_cast<std::uint16_t>(bytes[start + 2 * k] | bytes[start + 2 * k + 1] << 8));
        }
        levels[i] = std::move(record);
    }
    return levels;
}

bool writeFileBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

std::optional<std::vector<std::uint8_t>> readFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // Stream buffer iterators give every byte, where formatted reading would skip white space. An
    // empty file gives an empty vector, not nullopt.
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}
