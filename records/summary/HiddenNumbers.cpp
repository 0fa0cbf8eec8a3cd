/*
 * Finds each summarised pupil's earliest sign-in on one day from the names of their record files,
 * then passes these to HiddenNumbers to number the pupils.
 */
#include "records/summary/HiddenNumbers.h"

#include <algorithm>

#include "records/RecordDay.h"
#include "records/Utf8Path.h"

namespace mirute {

FirstSignIns FirstSignInsOn(const ClassSummary& summary, const PupilFiles& files, std::string_view today)
{
    FirstSignIns first;
    for (const auto& [name, pupil] : summary) {
        // The entry is created before the lookup, so every pupil of the summary is in the result,
        // with no minute when they have no files or none from that day.
        std::optional<int>& minute = first[name];
        const auto found = files.find(name);
        if (found == files.end()) continue;
        for (const std::filesystem::path& path : found->second) {
            const std::optional<int> signIn = SignInMinute(Utf8FromPath(path.filename()));
            if (!signIn || (minute && *minute <= *signIn)) continue;
            if (DayOfRecordFile(path) == today) minute = signIn;
        }
    }
    return first;
}

std::map<std::string, int> SummaryHiddenNumbers(const ClassSummary& summary, const PupilFiles& files,
                                                std::string_view today)
{
    return HiddenNumbers(FirstSignInsOn(summary, files, today), today);
}

}  // namespace mirute
