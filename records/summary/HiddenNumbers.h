#pragma once
#include <map>
#include <string>
#include <string_view>

#include "records/PupilNumbers.h"
#include "records/summary/ClassSummary.h"
#include "records/summary/SummariseFolders.h"

namespace mirute {

// Each pupil of the summary with its first sign-in on the lesson day
// `today` ("YYYY-MM-DD"): the earliest sign-in time in the names of its
// record files of that day (see RecordDay.h); none for a pupil without one.
FirstSignIns FirstSignInsOn(const ClassSummary& summary, const PupilFiles& files, std::string_view today);

// The numbers the summary shows its pupils by while names are hidden, the
// same as いまのようす gives them today over the same folders: today's
// pupils in the order of their first sign-in, then the others in an order
// drawn from the day (HiddenNumbers).
std::map<std::string, int> SummaryHiddenNumbers(const ClassSummary& summary, const PupilFiles& files,
                                                std::string_view today);

}  // namespace mirute
