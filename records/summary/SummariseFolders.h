#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "records/summary/SummaryReader.h"

namespace mirute {

// The files whose names end in ".rec" in any letter case, in the folders
// and their subfolders, in no set order; a file reached through two folders
// comes once.
void ForEachRecordFile(const std::vector<std::filesystem::path>& folders,
                       const std::function<void(const std::filesystem::path&)>& f);
std::vector<std::filesystem::path> FindRecordFiles(const std::vector<std::filesystem::path>& folders);

// The files in reading order: by the pupil of their first header line, then
// by lesson day (see RecordDay.h), then by the sign-in time in the file's
// name ("_-202_1046" signed in at 10:46), then by file name. Files without a
// day or a sign-in time come after those with one; files without any header
// line come last. Lines within a file keep their order, so a pupil's wrong
// answers come out in the order they were answered.
std::vector<std::filesystem::path> InReadingOrder(std::vector<std::filesystem::path> files);

// The folders that cannot be read: not existing folders, or folders whose
// list of files cannot be read.
std::vector<std::filesystem::path> UnreadableFolders(const std::vector<std::filesystem::path>& folders);

// The files that hold each pupil's lines, each list in reading order.
using PupilFiles = std::map<std::string, std::vector<std::filesystem::path>, std::less<>>;

// Reads every record file of the folders into the reader, each with its
// lesson day (see RecordDay.h), in reading order
// when asked (the order wrong answers are passed on in). When pupilFiles is
// given it receives the files of each pupil.
void SummariseFolders(const std::vector<std::filesystem::path>& folders, SummaryReader& reader, bool inReadingOrder,
                      PupilFiles* pupilFiles = nullptr);

// Reads the given files, in the given order, each with its lesson day.
void ReadRecordFiles(const std::vector<std::filesystem::path>& files, SummaryReader& reader);

}  // namespace mirute
