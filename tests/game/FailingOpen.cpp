/*
 * Replaces fopen and open for the test binary so that a chosen file stops opening after a set
 * number of successes. Both count through refuse and share one armed path; other opens go on to
 * the C library.
 */
#include "tests/game/FailingOpen.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>

#include <dlfcn.h>
#include <fcntl.h>

// This test binary's own fopen and open, in front of the C library's.
namespace {
std::string armed;
int opens = 0;
int passes = 1;

// Whether this open of `path` is to fail.
bool refuse(const char* path) {
    if (armed.empty() || armed != path) return false;
    // With passes at 1, the first open succeeds and each later one fails.
    if (++opens <= passes) return false;
    errno = EACCES;
    return true;
}

template <typename Function>
Function next(const char* name) {
    // RTLD_NEXT skips this binary's own definition, which would otherwise call itself.
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}
}  // namespace

FailingLaterOpens::FailingLaterOpens(std::string path, int passing) {
    armed = std::move(path);
    opens = 0;
    passes = passing;
}
FailingLaterOpens::~FailingLaterOpens() { armed.clear(); }

extern "C" FILE* fopen(const char* path, const char* mode) {
    static const auto real = next<FILE* (*)(const char*, const char*)>("fopen");
    return refuse(path) ? nullptr : real(path, mode);
}

extern "C" int open(const char* path, int flags, ...) {
    static const auto real = next<int (*)(const char*, int, ...)>("open");
    mode_t mode = 0;
    // O_TMPFILE spans several bits, so the whole mask is compared.
    if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list arguments;
        va_start(arguments, flags);
        mode = static_cast<mode_t>(va_arg(arguments, unsigned int));
        va_end(arguments);
    }
    return refuse(path) ? -1 : real(path, flags, mode);
}
