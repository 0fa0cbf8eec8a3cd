#pragma once
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "records/RecDrv.h"

namespace mirute {

// Where the program looks for its files, as the running program has them.
struct ProgramPlaces {
    std::string programFolder;
    std::string defaultRecordFolder;
    ConfigFolders config;
};

// mirute --self-check: what an administrator runs after deploying. Prints
// in plain Japanese, a line each, which RECDRV.DAT and settings files are
// read, whether each record folder takes a file (a test file made there
// and removed), the fonts, the sound (its file, and whether `soundPlayer`,
// the system's way to play it, is there) and the version. A line that
// begins with "×" is a problem; 0 when there is none, else 1. Needs the
// toolkit's application for the fonts.
int RunSelfCheck(const ProgramPlaces& places, bool soundPlayer, std::ostream& out);

// Asks for a line without showing it; nullopt at the end of the input.
using AskHidden = std::function<std::optional<std::string>(const std::string& prompt)>;

// mirute --set-passcode --system: asks for the teacher's passcode twice and
// writes only its hash, locked, into the machine-wide settings file. 0 when
// it was written; 1, with the reason on `out`, when the two differ, are
// empty, or the file cannot be written (no administrator's right).
int SetSchoolPasscode(const ConfigFolders& config, const AskHidden& ask, std::ostream& out);

}  // namespace mirute
