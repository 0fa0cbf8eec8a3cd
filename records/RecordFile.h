#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "records/FileSeam.h"

namespace mirute {

// Writes record lines in code page 932, each with CR LF, to a file opened
// in the given mode, flushes them to the disk and closes the file. All of
// the lines are written or none: a write cut short, a failed flush or a
// failed close cuts the file back to the length it had when opened, and a
// line that cannot be converted writes nothing. False when nothing was
// written.
bool WriteRecordLines(FileSeam& files, const std::string& path, FileSeam::Mode mode,
                      const std::vector<std::string>& utf8Lines);

bool WriteRecordLine(FileSeam& files, const std::string& path, FileSeam::Mode mode, std::string_view utf8Line);

// Brings a copy up to date that was given the first `linesThere` lines:
// appends the others, or all of them when the file is empty or missing. The
// file is never cut or rewritten, so lines that others appended to it stay.
// All or nothing, as above.
bool CatchUpRecordLines(FileSeam& files, const std::string& path, const std::vector<std::string>& utf8Lines,
                        size_t linesThere);

}  // namespace mirute
