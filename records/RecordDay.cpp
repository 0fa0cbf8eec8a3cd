/*
 * Turns file write times and record file names into day texts "YYYY-MM-DD" and reads such texts
 * back. The lesson day is the local date of a file's last write, set back one day by LessonDay
 * when the sign-in minute taken from the name is later in the day than that write. ReadDay parses
 * the text form and DayText prints it; MonthDay and DayPlus use both.
 */
#include "records/RecordDay.h"

#include <chrono>
#include <cstdio>

#include "records/LocalTime.h"
#include "records/Utf8Path.h"

namespace mirute {
namespace {

std::string DayText(const std::chrono::year_month_day& date)
{
    char text[16];
    // Each field is zero-padded, so year 2024, month 1, day 5 prints as "2024-01-05".
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

std::optional<std::chrono::year_month_day> ReadDay(std::string_view day)
{
    // Only the exact shape passes. Hyphens sit at 4 and 7, and `part` moves to month and then day
    // as the loop steps over each one.
    if (day.size() != 10 || day[4] != '-' || day[7] != '-') return std::nullopt;
    int parts[3] = {0, 0, 0};
    int part = 0;
    for (size_t i = 0; i < day.size(); ++i) {
        if (i == 4 || i == 7) {
            ++part;
            continue;
        }
        if (day[i] < '0' || day[i] > '9') return std::nullopt;
        parts[part] = parts[part] * 10 + (day[i] - '0');
    }
    const std::chrono::year_month_day date{std::chrono::year(parts[0]), std::chrono::month(parts[1]),
                                           std::chrono::day(parts[2])};
    // ok() rejects dates that do not exist, so "2023-02-30" or month "13" gives nullopt.
    if (!date.ok()) return std::nullopt;
    return date;
}

std::chrono::year_month_day DateOf(const std::tm& local)
{
    // std::tm counts years from 1900 and months from 0, so tm_year 124 with tm_mon 11 is December
    // 2024.
    return {std::chrono::year(local.tm_year + 1900), std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)),
            std::chrono::day(static_cast<unsigned>(local.tm_mday))};
}

}  // namespace

std::optional<int> SignInMinute(std::string_view name)
{
    static constexpr std::string_view Shape = "_-ddd_dddd";
    // The ten-character shape and a four-character extension make fourteen bytes at least. For
    // "名_-224_2350.REC" the tail is "_-224_2350".
    if (name.size() < Shape.size() + 4) return std::nullopt;
    const std::string_view tail = name.substr(name.size() - 4 - Shape.size(), Shape.size());
    for (size_t i = 0; i < Shape.size(); ++i) {
        const bool digit = tail[i] >= '0' && tail[i] <= '9';
        if (Shape[i] == 'd' ? !digit : tail[i] != Shape[i]) return std::nullopt;
    }
    // Tail positions 6 to 9 hold HHMM, so "2350" gives 23*60+50 = 1430.
    const int hour = (tail[6] - '0') * 10 + (tail[7] - '0');
    const int minute = (tail[8] - '0') * 10 + (tail[9] - '0');
    if (hour > 23 || minute > 59) return std::nullopt;
    return hour * 60 + minute;
}


std::string LessonDay(std::string_view fileName, const std::tm& lastWriteLocal)
{
    const std::chrono::year_month_day written = DateOf(lastWriteLocal);
    const std::optional<int> signIn = SignInMinute(fileName);
    // Sign-in 1430 with a last write at 00:20 (20 minutes) gives the day before. A sign-in at or
    // before the write keeps the write's date.
    if (signIn && *signIn > lastWriteLocal.tm_hour * 60 + lastWriteLocal.tm_min) {
        // Going through sys_days lets the day before 2024-03-01 become 2024-02-29.
        return DayText(std::chrono::year_month_day{std::chrono::sys_days(written) - std::chrono::days(1)});
    }
    return DayText(written);
}

namespace {

// The local time a file was last written.
std::optional<std::tm> LocalWriteTime(const std::filesystem::path& path)
{
    std::error_code ec;
    const auto written = std::filesystem::last_write_time(path, ec);
    if (ec) return std::nullopt;
    const auto system = std::chrono::file_clock::to_sys(written);
    const std::time_t moment =
        std::chrono::system_clock::to_time_t(std::chrono::time_point_cast<std::chrono::system_clock::duration>(system));
    return LocalTime(moment);
}

}  // namespace

std::string DayOfRecordFile(const std::filesystem::path& path)
{
    const auto local = LocalWriteTime(path);
    if (!local) return {};
    return LessonDay(Utf8FromPath(path.filename()), *local);
}

std::string DayWritten(const std::filesystem::path& path)
{
    const auto local = LocalWriteTime(path);
    // An empty name never matches the sign-in shape, so this is the write's own date.
    return local ? LessonDay({}, *local) : std::string();
}

std::string MonthDay(std::string_view day)
{
    const auto date = ReadDay(day);
    if (!date) return std::string(day);
    // No padding: "2024-01-05" gives "1/5".
    return std::to_string(static_cast<unsigned>(date->month())) + "/" + std::to_string(static_cast<unsigned>(date->day()));
}

std::optional<std::string> DayPlus(std::string_view day, int days)
{
    const auto date = ReadDay(day);
    if (!date) return std::nullopt;
    // "2024-12-31" plus 1 gives "2025-01-01".
    return DayText(std::chrono::year_month_day{std::chrono::sys_days(*date) + std::chrono::days(days)});
}

}  // namespace mirute
