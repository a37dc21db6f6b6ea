#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// What went wrong with the store as a whole, for the player to be told once.
enum class ProfileProblem {
    none,
    notAFile,   // something other than a regular file has the store's name: items live for the run only
    notWritten, // a write did not reach the store
    noPlace,    // the user has no folder for it that a file can be named in: items live for the run only
};

// The per-user store of named binary items, grouped under an application name.
class ProfileStore {
public:
    virtual ~ProfileStore() = default;
    virtual ProfileProblem problem() const { return ProfileProblem::none; }
    // Where the store lives, for a message; empty when it has no place of its own.
    virtual std::string place() const { return {}; }
    // Reads item `key` of `app` into `buffer`, at most `length` bytes; `length` in: buffer size,
    // out: the size of the stored item (larger than the buffer when it did not fit).
    // False when there is no such item.
    virtual bool queryProfileData(std::string_view app, std::string_view key, std::uint8_t* buffer,
                                  std::uint32_t& length) = 0;
    // Creates or replaces the item.
    virtual void writeProfileData(std::string_view app, std::string_view key, const std::uint8_t* data,
                                  std::uint32_t length) = 0;
};
