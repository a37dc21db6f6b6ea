#pragma once

#include <cstdint>
#include <string_view>

// The per-user store of named binary items, grouped under an application name.
class ProfileStore {
public:
    virtual ~ProfileStore() = default;
    // Reads item `key` of `app` into `buffer`, at most `length` bytes; `length` in: buffer size,
    // out: the size of the stored item (larger than the buffer when it did not fit).
    // False when there is no such item.
    virtual bool queryProfileData(std::string_view app, std::string_view key, std::uint8_t* buffer,
                                  std::uint32_t& length) = 0;
    // Creates or replaces the item.
    virtual void writeProfileData(std::string_view app, std::string_view key, const std::uint8_t* data,
                                  std::uint32_t length) = 0;
};
