#pragma once

#include <string>

// While one of these lives, every open of `path` after the first `passing` (through std::fopen or
// open) fails with EACCES: a file that passes the open test and is then taken away before it is
// read, or with no open passing, one that is made and at once out of reach.
class FailingLaterOpens {
public:
    explicit FailingLaterOpens(std::string path, int passing = 1);
    ~FailingLaterOpens();
    FailingLaterOpens(const FailingLaterOpens&) = delete;
    FailingLaterOpens& operator=(const FailingLaterOpens&) = delete;
};
