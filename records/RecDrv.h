#pragma once
#include <string>
#include <vector>

namespace mirute {

struct RecordFolders {
    std::string RecordDrive;
    std::string SecondRecordDir;
};

// Where the configuration folders are, as the environment says. An empty
// value is one that is not set.
struct ConfigFolders {
    std::string XdgConfigHome;   // $XDG_CONFIG_HOME
    std::string Home;            // $HOME
    std::string System;          // the system's, "/etc/xdg" where there is one
};

// The RECDRV.DAT files to look for, first to last: beside the program, in
// the user's configuration folder ($XDG_CONFIG_HOME/mirute, which must be
// absolute, else ~/.config/mirute), in the system's (<System>/mirute).
// A folder whose value is not set is left out.
std::vector<std::string> RecDrvSearchOrder(const std::string& programFolder, const ConfigFolders& config);

// The first of these files that exists; empty when none does.
std::string FindRecDrv(const std::vector<std::string>& files);

// Reads the first two lines of the first of these files that exists over
// the given defaults; later files are not looked at, even when that one
// cannot be read. A file that cannot be opened keeps both defaults; a
// missing line keeps its default, an empty first line gives an empty folder.
// The bytes are UTF-8 when valid (a leading byte-order mark is dropped),
// otherwise code page 932; a line ends at CR LF, LF or a lone CR. Where the
// path separator is "/", a "\" in a value is read as "/".
RecordFolders ReadRecDrv(const std::vector<std::string>& files, const RecordFolders& defaults);

}  // namespace mirute
