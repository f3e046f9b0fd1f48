/*
 * Gives a test its own scratch folder, raw byte access to files, and a collector for warning
 * lines.
 */
#pragma once
// A fresh folder under /tmp for one test, removed with everything in it afterwards.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace store_test {

class TempDir {
public:
    TempDir() {
        char pattern[] = "/tmp/maca-store-test-XXXXXX";
        // mkdtemp replaces the X's in place, so pattern then holds the real folder name. On
        // failure path_ stays empty and the destructor removes nothing.
        path_ = mkdtemp(pattern) ? pattern : "";
    }
    ~TempDir() {
        std::error_code ec;
        // The error_code overload reports a failed removal instead of throwing out of the
        // destructor.
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

inline void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every warning the store gives, in order.
struct Warnings {
    std::vector<std::string> lines;
    auto sink() {
        // The callback keeps a pointer to this object, which must outlive it and not move.
        return [this](const std::string& line) { lines.push_back(line); };
    }
};

}  // namespace store_test
