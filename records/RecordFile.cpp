#include "records/RecordFile.h"

#include <algorithm>
#include <optional>

#include "records/Cp932.h"

namespace mirute {
namespace {

// The lines as they go into the file.
std::optional<std::string> Encoded(const std::vector<std::string>& utf8Lines, size_t from, size_t to)
{
    std::string bytes;
    for (size_t i = from; i < to; ++i) {
        auto converted = Utf8ToCp932(utf8Lines[i]);
        if (!converted) return std::nullopt;
        bytes += *converted;
        bytes += "\r\n";
    }
    return bytes;
}

// Writes the bytes at the end of an open file, flushes and closes it. On any
// failure whatever reached the file is taken out again, so no torn line
// stays for the next line to join; a close that failed leaves no handle, so
// the file is opened once more to cut it back.
bool Commit(FileSeam& files, int handle, const std::string& path, const std::string& bytes, long long length)
{
    bool ok = length >= 0;
    size_t done = 0;
    while (ok && done < bytes.size()) {
        const long long n = files.Write(handle, bytes.data() + done, bytes.size() - done);
        if (n <= 0) ok = false;
        else done += static_cast<size_t>(n);
    }
    ok = ok && files.Flush(handle);
    if (ok && files.Close(handle)) return true;

    const int again = ok ? files.Open(path, FileSeam::Mode::Append) : handle;
    if (again >= 0 && length >= 0) {
        files.CutBack(again, length);
        files.Flush(again);
    }
    if (again >= 0) files.Close(again);
    return false;
}

}  // namespace

bool WriteRecordLines(FileSeam& files, const std::string& path, FileSeam::Mode mode,
                      const std::vector<std::string>& utf8Lines)
{
    const auto bytes = Encoded(utf8Lines, 0, utf8Lines.size());
    if (!bytes) return false;
    const int handle = files.Open(path, mode);
    if (handle < 0) return false;
    return Commit(files, handle, path, *bytes, files.Size(handle));
}

bool WriteRecordLine(FileSeam& files, const std::string& path, FileSeam::Mode mode, std::string_view utf8Line)
{
    return WriteRecordLines(files, path, mode, {std::string(utf8Line)});
}

namespace {

// Where one attempt's bytes went in a copy: from `begin` up to `end`, in
// one piece unless another machine's bytes came between two of its writes
// or the system could not say where they went.
struct Placed {
    long long begin = -1, end = -1;
    bool onePiece = true;

    void Wrote(long long n, long long at)
    {
        if (at < 0 || (begin >= 0 && at - n != end)) onePiece = false;
        if (begin < 0) begin = at - n;
        end = at;
    }
    bool Known() const { return onePiece && begin >= 0 && end >= begin; }
};

// Takes an attempt's bytes out of the copy when it still ends with them.
FileSeam::Cut TakeOut(FileSeam& files, int handle, const Placed& placed)
{
    if (!placed.Known()) return FileSeam::Cut::Moved;
    if (handle < 0) return FileSeam::Cut::Failed;
    const FileSeam::Cut cut = files.CutBackIfEndsAt(handle, placed.end, placed.begin);
    if (cut == FileSeam::Cut::Done) files.Flush(handle);
    return cut;
}

void KeepPiece(CopyEnd& end, const Placed& placed, bool torn)
{
    end.pieceBegin = placed.begin;
    end.pieceEnd = placed.end;
    end.pieceTorn = torn;
}

}  // namespace

size_t AppendCopyLines(FileSeam& files, const std::string& path, const std::vector<std::string>& utf8Lines,
                       size_t linesThere, CopyEnd& end)
{
    using Cut = FileSeam::Cut;
    linesThere = std::min(linesThere, utf8Lines.size());
    std::vector<std::string> encoded;
    for (const std::string& line : utf8Lines) {
        auto converted = Utf8ToCp932(line);
        if (!converted) return linesThere;
        encoded.push_back(std::move(*converted));
    }
    const int handle = files.Open(path, FileSeam::Mode::Append);
    if (handle < 0) return linesThere;
    // An empty file (its folder came back empty) gets every line again.
    size_t from = linesThere;
    if (files.Size(handle) == 0) from = 0, end = CopyEnd{};
    if (end.pieceBegin >= 0) {
        // Bytes an earlier write could not take out go first; while they
        // cannot, nothing is put after them.
        const Cut cut = files.CutBackIfEndsAt(handle, end.pieceEnd, end.pieceBegin);
        if (cut == Cut::Failed) {
            files.Close(handle);
            return linesThere;
        }
        if (cut == Cut::Done) files.Flush(handle);
        else end.torn = end.pieceTorn;   // they stay, after another machine's lines
        end.pieceBegin = end.pieceEnd = -1;
    }
    const std::string prefix = end.torn ? "\r\n" : "";
    std::string bytes = prefix;
    for (size_t i = from; i < encoded.size(); ++i) bytes += encoded[i] + "\r\n";

    Placed placed;
    size_t done = 0;
    while (done < bytes.size()) {
        const long long n = files.Write(handle, bytes.data() + done, bytes.size() - done);
        if (n <= 0) break;
        done += static_cast<size_t>(n);
        placed.Wrote(n, files.Position(handle));
    }
    if (done == bytes.size()) {
        const bool flushed = files.Flush(handle);
        if (flushed && files.Close(handle)) {
            end.torn = false;
            return encoded.size();
        }
        // A flush or close that failed: the lines may not be on the disk, so
        // they count as not written and are taken out again. A close that
        // failed leaves no handle, so the file is opened once more.
        const int again = flushed ? files.Open(path, FileSeam::Mode::Append) : handle;
        const Cut cut = TakeOut(files, again, placed);
        if (again >= 0) files.Close(again);
        if (cut == Cut::Moved) end.torn = false;   // they stay, whole, after another machine's lines
        if (cut == Cut::Failed) KeepPiece(end, placed, false);
        return from;
    }
    if (done == 0) {
        files.Close(handle);
        return from;
    }

    // Cut short: out again, unless another machine has appended since.
    const Cut cut = TakeOut(files, handle, placed);
    files.Close(handle);
    if (cut == Cut::Done) return from;
    if (cut == Cut::Failed) {
        KeepPiece(end, placed, bytes[done - 1] != '\n');
        return from;
    }
    if (done < prefix.size()) return from;

    // Another machine has appended after the piece: the whole lines stay
    // written; a line whose text is all there only lacks its end; a line
    // cut inside its text is closed with a line end, so that it stands
    // alone and the next line, of this machine or another, is not joined
    // to it.
    size_t at = prefix.size(), whole = from;
    while (whole < encoded.size() && done >= at + encoded[whole].size() + 2) at += encoded[whole++].size() + 2;
    if (done == at) {
        end.torn = false;
        return whole;
    }
    const bool textComplete = done >= at + encoded[whole].size();
    const std::string closing = std::string("\r\n").substr(textComplete ? done - at - encoded[whole].size() : 0);
    end.torn = true;
    const int again = files.Open(path, FileSeam::Mode::Append);
    if (again < 0) return whole;
    if (files.Write(again, closing.data(), closing.size()) == static_cast<long long>(closing.size())) {
        end.torn = false;
        if (textComplete) ++whole;
    }
    files.Flush(again);
    files.Close(again);
    return whole;
}

}  // namespace mirute
