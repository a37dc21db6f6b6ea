#include "tests/core/FailingOpen.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include <dlfcn.h>
#include <unistd.h>

// This test binary's own fopen, in front of the C library's.
namespace {
std::string failing;
}  // namespace

FailingTextOpen::FailingTextOpen(std::string path) { failing = std::move(path); }
FailingTextOpen::~FailingTextOpen() { failing.clear(); }

// Data files are opened as descriptors first and then given a stream, so the text-mode stream is
// the step that fails; the descriptor tells which file it is.
extern "C" FILE* fdopen(int fd, const char* mode) {
    using Open = FILE* (*)(int, const char*);
    static const auto real = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "fdopen"));
    if (!failing.empty() && std::strcmp(mode, "r") == 0) {
        char name[4096] = {};
        const std::string link = "/proc/self/fd/" + std::to_string(fd);
        const ssize_t length = readlink(link.c_str(), name, sizeof name - 1);
        if (length > 0 && failing == std::string(name, static_cast<std::size_t>(length))) {
            errno = EACCES;
            return nullptr;
        }
    }
    return real(fd, mode);
}
