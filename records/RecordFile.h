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

// Appends to a copy that other machines may append to as well (a shared
// second folder) the lines after the first `linesThere`, or all of them
// when the file is empty or missing. The copy is never cut or written
// anew, so it only grows and lines others appended stay. A write cut short
// leaves its whole lines; the line it broke is closed with a line end (at
// once, or before the next lines when that fails too: `tornEnd` keeps
// that), so it stands alone, and is written whole the next time. Returns
// how many of the lines are now in the copy.
size_t AppendCopyLines(FileSeam& files, const std::string& path, const std::vector<std::string>& utf8Lines,
                       size_t linesThere, bool& tornEnd);

}  // namespace mirute
