#pragma once
#include <string>

namespace mirute {

struct RecordFolders {
    std::string RecordDrive;
    std::string SecondRecordDir;
};

// Reads the first two lines of <programFolder>/RECDRV.DAT over the given
// defaults. A file that cannot be opened keeps both defaults; a missing
// line keeps its default, an empty first line gives an empty folder.
// The bytes are UTF-8 when valid (a leading byte-order mark is dropped),
// otherwise code page 932; a line ends at CR LF, LF or a lone CR. Where the
// path separator is "/", a "\" in a value is read as "/".
RecordFolders ReadRecDrv(const std::string& programFolder, const RecordFolders& defaults);

}  // namespace mirute
