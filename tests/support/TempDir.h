#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

// A fresh directory under the system's temporary folder, removed with everything in it at the end.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "scrubbix-test-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::system_error(errno, std::generic_category(), "mkdtemp");
        path_ = pattern;
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }
    // The full name of `name` inside the directory.
    std::string file(const std::string& name) const { return (path_ / name).string(); }

    // Writes `text` to `name` as it stands (binary) and returns the full name.
    std::string write(const std::string& name, const std::string& text) const { return writeAt(path_ / name, text); }

    // Writes `text` to the file `full` as it stands (binary) and returns its name.
    static std::string writeAt(const std::filesystem::path& path, const std::string& text) {
        const std::string full = path.string();
        std::FILE* f = std::fopen(full.c_str(), "wb");
        if (f == nullptr) throw std::system_error(errno, std::generic_category(), full);
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
        return full;
    }

private:
    std::filesystem::path path_;
};
