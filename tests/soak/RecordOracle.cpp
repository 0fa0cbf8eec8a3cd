/*
 * Checks, after each event, the record files that the in-memory file system marks as touched.
 * CheckEvent takes the touched primary files first through CheckPrimary, which keeps each path's
 * last accepted bytes in primary_ and requires the new bytes to extend them by whole record lines.
 * The acting seat's growth is split into UTF-8 lines for the caller and appended, still encoded,
 * to the Stream kept for that seat's second file. Each other touched path must then be some seat's
 * second file, and CheckSecond compares it with that Stream. A sign-in restarts the Stream, and
 * FreshDisk drops the remembered primary bytes under a folder.
 */
#include "tests/soak/RecordOracle.h"

#include <algorithm>

#include "records/Cp932.h"
#include "tests/soak/LineForms.h"

namespace mirute::soak {

bool RecordOracle::CheckPrimary(const std::string& path, const std::string& bytes, bool acting, std::string& tail,
                                std::string& why)
{
    // operator[] makes an empty entry for a path not seen before, so a new primary file must
    // itself consist of whole lines.
    std::string& before = primary_[path];
    if (!bytes.starts_with(before)) {
        // The length of the shared leading bytes goes into the message. For example, with "ABCD"
        // before and "ABX" now, the search covers 3 bytes, stops at index 2, and common is 2.
        const size_t common = static_cast<size_t>(
            std::mismatch(bytes.begin(), bytes.begin() + static_cast<long>(std::min(bytes.size(), before.size())),
                          before.begin()).first - bytes.begin());
        why = "primary file " + path + " lost or changed what it held (" + std::to_string(before.size()) +
              " bytes before, " + std::to_string(bytes.size()) + " now, the same up to byte " +
              std::to_string(common) + ")";
        return false;
    }
    // An unchanged file gives an empty tail, which CheckRecordBytes passes.
    tail = bytes.substr(before.size());
    if (!CheckRecordBytes(tail, why)) {
        why = "primary file " + path + ": " + why;
        return false;
    }
    // Growth is allowed only in the file of the seat that acted, so a line in any other seat's
    // primary file fails.
    if (!tail.empty() && !acting) {
        why = "primary file " + path + " got a line from a seat that did not act";
        return false;
    }
    // The baseline moves only after every check passes.
    before = bytes;
    return true;
}

bool RecordOracle::CheckSecond(const std::string& path, const std::string* file, const CopyEnd* end,
                               std::string& why)
{
    if (!file) return true;   // its disk was changed: written afresh at the next line
    // A failed write the drill could not take out yet (the cut failed as
    // well) is the copy's end, exactly, until the next write takes it out.
    std::string kept = *file;
    // A pieceBegin of 0 or more marks a piece the drill left behind. The file must end exactly at
    // pieceEnd, and the piece is cut off before reading. For example, pieceBegin 40, pieceEnd 52
    // and a 52-byte file leave 40 bytes in kept.
    if (end && end->pieceBegin >= 0) {
        if (static_cast<long long>(file->size()) != end->pieceEnd || end->pieceBegin > end->pieceEnd) {
            why = "second file " + path + " (" + std::to_string(file->size()) +
                  " bytes) does not end with the piece the drill left in it";
            return false;
        }
        kept.resize(static_cast<size_t>(end->pieceBegin));
    }
    // Read whole: a copy never keeps a piece of a line this machine wrote.
    if (!Cp932ToUtf8(kept)) {
        why = "second file " + path + " does not read as code page 932";
        return false;
    }
    const std::string* bytes = &kept;
    const auto it = streams_.find(path);
    Stream* s = it == streams_.end() ? nullptr : &it->second;
    // The copy passes when it is a leading part of the stream that ends at a recorded line end.
    // For example, with ends {20, 45}, a matching 20-byte file passes and a 30-byte one does not.
    const bool prefix = s && bytes->size() <= s->bytes.size() && s->bytes.compare(0, bytes->size(), *bytes) == 0;
    const bool wholeLines = s && (bytes->empty() || std::binary_search(s->ends.begin(), s->ends.end(), bytes->size()));
    if (prefix && wholeLines) {
        // Once the file holds a line of the current stream, it can no longer be an earlier copy,
        // so later mismatches fail.
        if (!bytes->empty()) s->earlierCopy = false;
        return true;
    }
    // With no stream yet, or only an earlier copy possible, just the line forms are checked.
    if (!s || s->earlierCopy) {
        // Not yet started for this sign-in: an earlier sign-in's copy.
        if (CheckRecordBytes(*bytes, why)) return true;
        why = "second file " + path + ": " + why;
        return false;
    }
    why = "second file " + path + " (" + std::to_string(bytes->size()) + " bytes) is not the first lines of the " +
          std::to_string(s->ends.size()) + " (" + std::to_string(s->bytes.size()) +
          " bytes) written since the latest sign-in with its name";
    return false;
}

bool RecordOracle::CheckEvent(const ProgramState& state, int seat, bool signedIn, test::MemoryFiles& files,
                              std::vector<std::string>& added, std::string& why)
{
    added.clear();
    const std::string* actingPrimary = seat ? &state.Seat(seat).RecordPath : nullptr;
    std::string tail;
    auto isPrimary = [&](const std::string& path) {
        for (int s = 1; s <= state.SeatCount(); ++s)
            if (state.Seat(s).RecordPath == path) return true;
        return false;
    };
    auto isSecond = [&](const std::string& path) {
        for (int s = 1; s <= state.SeatCount(); ++s)
            if (!state.SecondRecordDir.empty() && state.Seat(s).SecondRecordPath == path) return true;
        return false;
    };

    // Primary files first: what the seat added goes into its second file's lines.
    for (const std::string& path : files.touched) {
        if (!isPrimary(path)) continue;
        const std::string* bytes = files.Find(path);
        const bool acting = actingPrimary && *actingPrimary == path;
        std::string grown;
        // A missing file is checked as empty, so one that had held bytes fails the prefix check.
        if (!CheckPrimary(path, bytes ? *bytes : std::string(), acting, grown, why)) return false;
        // Only the acting seat's growth is kept; CheckPrimary has already failed growth anywhere
        // else.
        if (acting) tail = grown;
    }
    if (!tail.empty()) {
        const std::string text = Cp932ToUtf8(tail).value_or("");
        // The tail passed CheckRecordBytes, so it ends in CR LF and each find lands on a line end.
        // For example, "A\r\nBC\r\n" gives "A" and "BC".
        for (size_t at = 0; at < text.size();) {
            const size_t end = text.find("\r\n", at);
            added.push_back(text.substr(at, end - at));
            at = end + 2;
        }
    }
    const SeatState* s = seat ? &state.Seat(seat) : nullptr;
    // The stream grows only while a second folder is set and the seat is signed in.
    if (s && !state.SecondRecordDir.empty() && s->QuestionTotal != 0) {
        Stream& stream = streams_[s->SecondRecordPath];
        // The stream is reset before the sign-in's own lines are appended, so its header becomes
        // the first line.
        if (signedIn) stream = Stream{};
        for (size_t at = 0; at < tail.size();) {
            const size_t end = tail.find("\r\n", at) + 2;
            stream.bytes += tail.substr(at, end - at);
            // ends holds running offsets: lines of 20 and 25 bytes give {20, 45}.
            stream.ends.push_back(stream.bytes.size());
            at = end;
        }
    }

    // Second files are checked after the stream has taken this event's lines.
    for (const std::string& path : files.touched) {
        if (isPrimary(path)) continue;
        if (!isSecond(path)) {
            why = "a file no seat writes was written: " + path;
            return false;
        }
        const auto copy = state.SecondCopies.find(path);
        if (!CheckSecond(path, files.Find(path), copy == state.SecondCopies.end() ? nullptr : &copy->second.End, why))
            return false;
    }
    // The touched list is emptied so that the next event sees only its own writes.
    files.touched.clear();
    return true;
}

bool RecordOracle::SecondFileComplete(const ProgramState& state, int seat, const test::MemoryFiles& files) const
{
    const std::string& path = state.Seat(seat).SecondRecordPath;
    const std::string* bytes = files.Find(path);
    const auto it = streams_.find(path);
    // The file must equal the stream exactly; a missing file or an unknown path gives false.
    return bytes && it != streams_.end() && *bytes == it->second.bytes;
}

void RecordOracle::FreshDisk(const std::string& prefix)
{
    // Only primary baselines are emptied, so the refilled files are checked from zero. The
    // second-file streams stay as they are.
    for (auto& [path, bytes] : primary_)
        if (path.starts_with(prefix)) bytes.clear();
}

}  // namespace mirute::soak
