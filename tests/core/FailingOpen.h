#pragma once

#include <string>

// While one of these lives, std::fopen of `path` in text mode ("r") fails with EACCES, while a
// binary open ("rb") of it still succeeds: a file that passes the open test and then cannot be
// read as text, as when it is taken away between the two opens.
class FailingTextOpen {
public:
    explicit FailingTextOpen(std::string path);
    ~FailingTextOpen();
    FailingTextOpen(const FailingTextOpen&) = delete;
    FailingTextOpen& operator=(const FailingTextOpen&) = delete;
};
