#pragma once

#include <string>

// While one of these lives, a text-mode ("r") stream on `path` cannot be made (EACCES), while a
// binary one ("rb") still can: a file that passes the open test and then cannot be
// read as text, as when it is taken away between the two opens.
class FailingTextOpen {
public:
    explicit FailingTextOpen(std::string path);
    ~FailingTextOpen();
    FailingTextOpen(const FailingTextOpen&) = delete;
    FailingTextOpen& operator=(const FailingTextOpen&) = delete;
};
