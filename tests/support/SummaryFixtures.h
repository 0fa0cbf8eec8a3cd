#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "records/Cp932.h"

namespace mirute::test {

// A record file's bytes: the lines in code page 932, each ended by `end`.
inline std::string RecordBytes(std::initializer_list<std::string_view> lines, std::string_view end = "\r\n")
{
    std::string bytes;
    for (std::string_view line : lines) {
        const auto encoded = Utf8ToCp932(line);
        EXPECT_TRUE(encoded) << line;
        bytes += encoded.value_or("");
        bytes += end;
    }
    return bytes;
}

// The local time is Japan's (a zone without summer time) while one lives,
// whatever the machine's zone.
class JapanTime {
public:
    JapanTime()
    {
        if (const char* tz = std::getenv("TZ")) old_ = tz;
        SetZone("JST-9");
    }
    ~JapanTime() { SetZone(old_ ? old_->c_str() : nullptr); }
    JapanTime(const JapanTime&) = delete;
    JapanTime& operator=(const JapanTime&) = delete;

private:
    // Windows' C library reads TZ in the same form; an empty value there
    // takes it out.
    static void SetZone(const char* zone)
    {
#ifdef _WIN32
        _putenv_s("TZ", zone ? zone : "");
        _tzset();
#else
        if (zone) setenv("TZ", zone, 1);
        else unsetenv("TZ");
        tzset();
#endif
    }

    std::optional<std::string> old_;
};

// Sets the file's last write to a local date and time.
inline void SetLocalWriteTime(const std::filesystem::path& path, int year, int month, int day, int hour, int minute)
{
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_isdst = -1;
    const auto moment = std::chrono::system_clock::from_time_t(std::mktime(&local));
    std::filesystem::last_write_time(path, std::chrono::file_clock::from_sys(moment));
}

}  // namespace mirute::test
