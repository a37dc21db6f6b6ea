#pragma once

#include <cstdio>
#include <string>

// Opens `path` as fopen would with `mode` ("r", "rb", "r+b"), but only when it is a regular file,
// as the opened descriptor tells: a FIFO, device or directory under the name is closed again
// without a read or a wait, and the call fails with errno EINVAL (EISDIR for a directory).
// With `noFollow` a symbolic link as the last part of the name fails too (ELOOP).
std::FILE* openRegularFile(const char* path, const char* mode, bool noFollow = false);

