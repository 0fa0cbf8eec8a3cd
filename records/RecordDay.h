#pragma once
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace mirute {

// Days are texts "YYYY-MM-DD", so their order is the order of their bytes.

// The day of a lesson, from its record file's name and the local time the
// file was last written: the date of that time, or the day before when the
// sign-in time in the name ("…_-224_2350.REC" signed in at 23:50) is later
// in the day than the last write, as when a lesson ran past midnight.
std::string LessonDay(std::string_view fileName, const std::tm& lastWriteLocal);

// The lesson day of a record file on disk; empty when its time cannot be read.
std::string DayOfRecordFile(const std::filesystem::path& path);

// The local date a file was last written, whatever its name; empty when
// its time cannot be read.
std::string DayWritten(const std::filesystem::path& path);

// The sign-in time HHMM, in minutes of the day, of a name ending in
// "_-ddd_HHMM" and a four-letter extension; nullopt for other names.
std::optional<int> SignInMinute(std::string_view fileName);

// A day "YYYY-MM-DD" as a teacher writes it, "12/10"; any other text as it is.
std::string MonthDay(std::string_view day);

// The day a number of days after (or before, when negative) the given one;
// nullopt for a text that is no day.
std::optional<std::string> DayPlus(std::string_view day, int days);

}  // namespace mirute
