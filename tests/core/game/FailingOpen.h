#pragma once

#include <string>

// While one of these lives, every open of `path` after the first (through std::fopen or open)
// fails with EACCES: a file that passes the open test and is then taken away before it is read.
class FailingLaterOpens {
public:
    explicit FailingLaterOpens(std::string path);
    ~FailingLaterOpens();
    FailingLaterOpens(const FailingLaterOpens&) = delete;
    FailingLaterOpens& operator=(const FailingLaterOpens&) = delete;
};
