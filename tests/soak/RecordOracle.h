#pragma once
#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/SeatState.h"
#include "tests/soak/LineForms.h"
#include "tests/support/MemoryFiles.h"

namespace mirute::soak {

// What every record file must hold, built from the lines each seat counts
// as written since its sign-in, and the check of the files an event wrote.
class RecordOracle {
public:
    // A new run of the program: the seats start afresh, the files stay.
    void NewRun() { seats_ = {}; }

    // The lines seat s wrote during the last event, each of a form the drill
    // writes; added to what its primary file must hold.
    bool TakeNewLines(const ProgramState& state, int seat, std::vector<std::string>& added, std::string& why);

    // Every file written during the event holds what it must: a primary
    // file exactly its lines, whole and well-formed; a second file the
    // first lines of its seat since the sign-in.
    bool CheckWrittenFiles(const ProgramState& state, test::MemoryFiles& files, std::string& why);

    // Whether the seat's second file holds every line since its sign-in.
    bool SecondFileComplete(const ProgramState& state, int seat, const test::MemoryFiles& files) const;

    // A fresh disk in a folder: its files start empty.
    void FreshDisk(const std::string& prefix, bool secondFolder);

private:
    bool CheckPrimary(const std::string& path, const std::string& bytes, std::string& why);
    bool CheckSecond(const SeatState& s, int seat, const std::string* bytes, std::string& why);

    struct Expected {
        std::string bytes;
        size_t checked = 0;   // bytes already read as lines
    };
    struct SeatLines {
        bool signedIn = false;
        size_t taken = 0;
        std::string bytes;          // the lines since the sign-in, encoded, CR LF each
        std::vector<size_t> ends;   // where each line ends in `bytes`
        bool secondSwapped = false; // its second folder got a fresh disk since it was last whole
    };
    std::map<std::string, Expected> primary_;
    std::array<SeatLines, SeatCount + 1> seats_{};
};

}  // namespace mirute::soak
