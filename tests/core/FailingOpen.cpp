#include "tests/core/FailingOpen.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <dlfcn.h>

// This test binary's own fopen, in front of the C library's.
namespace {
std::string failing;
}  // namespace

FailingTextOpen::FailingTextOpen(std::string path) { failing = std::move(path); }
FailingTextOpen::~FailingTextOpen() { failing.clear(); }

extern "C" FILE* fopen(const char* path, const char* mode) {
    using Open = FILE* (*)(const char*, const char*);
    static const auto real = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "fopen"));
    if (!failing.empty() && failing == path && std::strcmp(mode, "r") == 0) {
        errno = EACCES;
        return nullptr;
    }
    return real(path, mode);
}
