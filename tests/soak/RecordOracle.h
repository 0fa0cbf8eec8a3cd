#pragma once
#include <map>
#include <string>
#include <vector>

#include "core/SeatState.h"
#include "tests/support/MemoryFiles.h"

namespace mirute::soak {

// What the record files must hold, learnt from the files themselves: a
// primary file only grows, by whole lines of the forms the drill writes and
// only through the seat that acted; a second file is the lines written
// since the latest sign-in with its name, by every seat of that name, or
// the first of them while its folder cannot be written, read whole as code
// page 932 (a write cut short or not put on the disk is taken out again).
class RecordOracle {
public:
    // Checks every file the last event wrote. `seat` acted (0: none) and
    // signed in when `signedIn`; `added` gets the lines it appended to its
    // primary file.
    bool CheckEvent(const ProgramState& state, int seat, bool signedIn, test::MemoryFiles& files,
                    std::vector<std::string>& added, std::string& why);

    // Whether the seat's second file holds every line since the sign-in.
    bool SecondFileComplete(const ProgramState& state, int seat, const test::MemoryFiles& files) const;

    // A fresh disk in a folder: its files start empty.
    void FreshDisk(const std::string& prefix);

private:
    bool CheckPrimary(const std::string& path, const std::string& bytes, bool acting, std::string& tail,
                      std::string& why);
    bool CheckSecond(const std::string& path, const std::string* bytes, const CopyEnd* end, std::string& why);

    // The lines since the latest sign-in with a second file's name.
    struct Stream {
        std::string bytes;           // encoded, CR LF each
        std::vector<size_t> ends;    // where each line ends
        bool earlierCopy = true;     // the file may still hold an earlier sign-in's copy
    };
    std::map<std::string, std::string> primary_;   // path -> its bytes after the last event
    std::map<std::string, Stream> streams_;        // second path -> its lines
};

}  // namespace mirute::soak
