#pragma once
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#ifdef _WIN32
#include <process.h>
#else
#include <unistd.h>
#endif

#include "records/Utf8Path.h"

namespace mirute::test {

// A fresh folder for one test, removed again at its end.
class TempDir {
public:
    TempDir()
    {
        static std::atomic<int> counter{0};
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = "mirute-records-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
        if (info != nullptr) name += std::string("-") + info->name();
        for (char& c : name) {
            if (c == '/') c = '_';
        }
        path_ = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // The folder as a record-folder prefix: UTF-8, ending with a separator.
    std::string Prefix() const { return Utf8(path_) + "/"; }
    static std::string Utf8(const std::filesystem::path& p)
    {
        return Utf8FromPath(p);
    }

private:
    std::filesystem::path path_;
};

inline std::filesystem::path FromUtf8(std::string_view utf8)
{
    return PathFromUtf8(utf8);
}

// By the file's full name: on Windows the streams of the C++ library take
// the name in the system's code page, which may not hold it.
inline std::FILE* OpenFile(const std::filesystem::path& p, const char* mode)
{
#ifdef _WIN32
    const std::wstring wideMode(mode, mode + std::char_traits<char>::length(mode));
    return ::_wfopen(p.c_str(), wideMode.c_str());
#else
    return std::fopen(p.c_str(), mode);
#endif
}

inline std::string ReadBytes(const std::filesystem::path& p)
{
    std::string bytes;
    if (std::FILE* in = OpenFile(p, "rb")) {
        char buffer[4096];
        size_t got;
        while ((got = std::fread(buffer, 1, sizeof buffer, in)) > 0) bytes.append(buffer, got);
        std::fclose(in);
    }
    return bytes;
}

inline void WriteBytes(const std::filesystem::path& p, std::string_view bytes)
{
    if (std::FILE* out = OpenFile(p, "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), out);
        std::fclose(out);
    }
}

// "83 7e 20" style, so a failing comparison shows the bytes.
inline std::string Hex(std::string_view bytes)
{
    std::string out;
    char buf[4];
    for (unsigned char c : bytes) {
        if (!out.empty()) out += ' ';
        std::snprintf(buf, sizeof buf, "%02x", c);
        out += buf;
    }
    return out;
}

}  // namespace mirute::test
