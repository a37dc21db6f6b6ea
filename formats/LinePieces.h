#pragma once

#include <cstddef>
#include <cstdio>

// Reads at most `limit` characters of the current line of a text file into `buffer`, its line end
// included and no terminator added, as fgets with a buffer of `limit` + 1 would; the rest of a
// longer line is the next piece. "\r\n" counts as one line end, as text mode read it where the old
// files were written, so files with either convention read alike. Returns the number of
// characters read: 0 when none is left, or on a read error. Allocates nothing.
std::size_t readLinePiece(std::FILE* file, char* buffer, std::size_t limit);
