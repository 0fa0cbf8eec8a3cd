#include "tests/soak/RecordOracle.h"

#include <algorithm>

#include "records/Cp932.h"

namespace mirute::soak {

bool RecordOracle::TakeNewLines(const ProgramState& state, int seat, std::vector<std::string>& added, std::string& why)
{
    const SeatState& s = state.Seat(seat);
    SeatLines& t = seats_[static_cast<size_t>(seat)];
    added.clear();
    if (s.QuestionTotal == 0) {
        if (!s.LinesSinceSignIn.empty()) {
            why = "lines counted before the sign-in";
            return false;
        }
        return true;
    }
    if (!t.signedIn) t = SeatLines{.signedIn = true};
    if (s.LinesSinceSignIn.size() < t.taken) {
        why = "lines since the sign-in were forgotten";
        return false;
    }
    for (size_t i = t.taken; i < s.LinesSinceSignIn.size(); ++i) {
        const std::string& line = s.LinesSinceSignIn[i];
        LineForm form;
        if (!ReadLineForm(line, form, why)) {
            why = "seat counts a line it should not write (" + why + "): \"" + line + "\"";
            return false;
        }
        if ((i == 0) != (form.kind == LineKind::Header)) {
            why = "the header is not the first line since the sign-in: \"" + line + "\"";
            return false;
        }
        const auto encoded = Utf8ToCp932(line);
        if (!encoded) {
            why = "a counted line that code page 932 cannot hold";
            return false;
        }
        t.bytes += *encoded + "\r\n";
        t.ends.push_back(t.bytes.size());
        primary_[s.RecordPath].bytes += *encoded + "\r\n";
        added.push_back(line);
    }
    t.taken = s.LinesSinceSignIn.size();
    return true;
}

bool RecordOracle::CheckPrimary(const std::string& path, const std::string& bytes, std::string& why)
{
    Expected& e = primary_[path];
    if (bytes != e.bytes) {
        why = "primary file " + path + " holds " + std::to_string(bytes.size()) + " bytes, its lines make " +
              std::to_string(e.bytes.size());
        const size_t common = static_cast<size_t>(
            std::mismatch(bytes.begin(), bytes.begin() + static_cast<long>(std::min(bytes.size(), e.bytes.size())),
                          e.bytes.begin()).first - bytes.begin());
        why += " (they part at byte " + std::to_string(common) + ")";
        return false;
    }
    if (e.checked > bytes.size()) e.checked = 0;
    if (!CheckRecordBytes(std::string_view(bytes).substr(e.checked), why)) {
        why = "primary file " + path + ": " + why;
        return false;
    }
    e.checked = bytes.size();
    return true;
}

bool RecordOracle::CheckSecond(const SeatState& s, int seat, const std::string* bytes, std::string& why)
{
    if (!bytes) return true;   // its disk was changed: written afresh at the next line
    const SeatLines& t = seats_[static_cast<size_t>(seat)];
    const size_t k = s.SecondLinesWritten;
    if (k == 0 || !t.signedIn) {
        // Not yet started for this sign-in: an earlier sign-in's copy, or empty.
        if (CheckRecordBytes(*bytes, why)) return true;
        why = "second file " + s.SecondRecordPath + ": " + why;
        return false;
    }
    const bool prefix = bytes->size() <= t.bytes.size() && t.bytes.compare(0, bytes->size(), *bytes) == 0;
    const bool wholeLines = bytes->empty() || std::binary_search(t.ends.begin(), t.ends.end(), bytes->size());
    if (!prefix || !wholeLines) {
        why = "second file " + s.SecondRecordPath + " is not the first whole lines of the primary's since the sign-in";
        return false;
    }
    if (!t.secondSwapped && bytes->size() != t.ends[k - 1]) {
        why = "second file " + s.SecondRecordPath + " holds " + std::to_string(bytes->size()) +
              " bytes, the seat counts " + std::to_string(k) + " lines there (" + std::to_string(t.ends[k - 1]) +
              " bytes)";
        return false;
    }
    return true;
}

bool RecordOracle::CheckWrittenFiles(const ProgramState& state, test::MemoryFiles& files, std::string& why)
{
    for (const std::string& path : files.touched) {
        const std::string* bytes = files.Find(path);
        bool owned = false;
        for (int seat = 1; seat <= SeatCount; ++seat) {
            const SeatState& s = state.Seat(seat);
            if (s.RecordPath == path) {
                owned = true;
                if (!CheckPrimary(path, bytes ? *bytes : std::string(), why)) return false;
            } else if (!state.SecondRecordDir.empty() && s.SecondRecordPath == path) {
                owned = true;
                if (!CheckSecond(s, seat, bytes, why)) return false;
            }
        }
        if (!owned) {
            why = "a file no seat writes was written: " + path;
            return false;
        }
    }
    files.touched.clear();
    for (int seat = 1; seat <= SeatCount; ++seat) {
        SeatLines& t = seats_[static_cast<size_t>(seat)];
        if (t.secondSwapped && SecondFileComplete(state, seat, files)) t.secondSwapped = false;
    }
    return true;
}

bool RecordOracle::SecondFileComplete(const ProgramState& state, int seat, const test::MemoryFiles& files) const
{
    const SeatState& s = state.Seat(seat);
    const std::string* bytes = files.Find(s.SecondRecordPath);
    return s.SecondLinesWritten == s.LinesSinceSignIn.size() && bytes != nullptr &&
           *bytes == seats_[static_cast<size_t>(seat)].bytes;
}

void RecordOracle::FreshDisk(const std::string& prefix, bool secondFolder)
{
    for (auto& [path, expected] : primary_)
        if (path.starts_with(prefix)) expected = Expected{};
    if (secondFolder)
        for (SeatLines& t : seats_) t.secondSwapped = true;
}

}  // namespace mirute::soak
