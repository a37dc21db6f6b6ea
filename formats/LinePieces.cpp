/*
 * Reads one piece of a line, looking one character past each '\r' so that a lone one stays data.
 */
#include "formats/LinePieces.h"

std::size_t readLinePiece(std::FILE* file, char* buffer, std::size_t limit) {
    std::size_t length = 0;
    while (length < limit) {
        int c = std::getc(file);
        if (c == EOF) break;
        if (c == '\r') {
            const int next = std::getc(file);
            if (next == '\n') c = '\n';
            else if (next != EOF) std::ungetc(next, file);
        }
        buffer[length++] = static_cast<char>(c);
        if (c == '\n') break;
    }
    // An error also discards the characters already read.
    return std::ferror(file) ? 0 : length;
}
