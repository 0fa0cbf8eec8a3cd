#pragma once
#include <filesystem>
#include <string>

#include "records/live/LivePupil.h"

namespace mirute {

// A record file (or its copy) that grows during the lesson, read a piece
// at a time: only the bytes added since the last read, from a kept offset.
// The file is opened for each read and closed again at once, never locked
// and never written. A file that shrank, or whose bytes before the kept
// offset are no longer those read (started afresh and grown again), is
// read from its start. A last line without its line end waits for it.
class LiveFile {
public:
    explicit LiveFile(std::filesystem::path path) : path_(std::move(path)) {}

    // Reads what was added when the size differs from the one last seen;
    // true when the pupil may have changed. `knownSize` is the size just
    // seen by the caller, or -1 to look it up here.
    bool Update(long long knownSize = -1);

    const std::filesystem::path& Path() const { return path_; }
    const LivePupil& Pupil() const { return pupil_; }
    // The time of day of the sign-in, for a file that holds only its header
    // (see LivePupil::SignedInAt).
    void SignedInAt(long timeOfDay) { pupil_.SignedInAt(timeOfDay); }
    long long Offset() const { return offset_; }
    // Lines that could not be decoded.
    long BadLines() const { return badLines_; }

private:
    void StartAfresh();
    void FeedLines();

    std::filesystem::path path_;
    LivePupil pupil_;
    long long offset_ = 0;
    std::string tail_;      // the last bytes before offset_, to tell a file started afresh
    std::string pending_;   // a line still without its end
    long badLines_ = 0;
};

}  // namespace mirute
