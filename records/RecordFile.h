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

// What the last write to a copy left at the copy's end for the next write
// to settle.
struct CopyEnd {
    // The copy ends in a broken line still to be closed with a line end.
    bool torn = false;
    // Bytes this machine put at the copy's end and does not count as
    // written, which could not be taken out at once: from `pieceBegin` up
    // to `pieceEnd` (-1 when there are none). `pieceTorn`: they end inside
    // a line.
    long long pieceBegin = -1, pieceEnd = -1;
    bool pieceTorn = false;
};

// Appends to a copy that other machines may append to as well (a shared
// second folder) the lines after the first `linesThere`, or all of them
// when the file is empty or missing. The copy is never written anew, so
// lines others appended stay, and it holds only whole lines of this
// machine: a write cut short, or one whose flush or close failed, is taken
// out again when nothing has come after it (the file's end is looked at
// and cut under the appends' lock), and its lines count as not written, to
// be written whole the next time. Only when another machine has appended
// since is the broken line left, closed with a line end (at once, or
// before the next lines when that fails too) so that it stands alone; its
// whole lines then count as written. Bytes that could not be taken out at
// once are taken out before the next lines, if the copy still ends with
// them. Returns how many of the lines are now in the copy.
size_t AppendCopyLines(FileSeam& files, const std::string& path, const std::vector<std::string>& utf8Lines,
                       size_t linesThere, CopyEnd& end);

}  // namespace mirute
