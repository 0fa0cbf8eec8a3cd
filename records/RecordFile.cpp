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

size_t AppendCopyLines(FileSeam& files, const std::string& path, const std::vector<std::string>& utf8Lines,
                       size_t linesThere, bool& tornEnd)
{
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
    if (files.Size(handle) == 0) from = 0, tornEnd = false;
    const std::string prefix = tornEnd ? "\r\n" : "";
    std::string bytes = prefix;
    for (size_t i = from; i < encoded.size(); ++i) bytes += encoded[i] + "\r\n";

    size_t done = 0;
    while (done < bytes.size()) {
        const long long n = files.Write(handle, bytes.data() + done, bytes.size() - done);
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    if (done == bytes.size()) {
        // The bytes are in the file; a flush or close that fails after them
        // is not a reason to write them twice.
        files.Flush(handle);
        files.Close(handle);
        tornEnd = false;
        return encoded.size();
    }
    files.Close(handle);
    if (done < prefix.size()) return from;

    // Cut short: the whole lines stay written; a line whose text is all
    // there only lacks its end; a line cut inside its text is closed with
    // a line end, so that it stands alone and the next line, of this
    // machine or another, is not joined to it.
    size_t at = prefix.size(), whole = from;
    while (whole < encoded.size() && done >= at + encoded[whole].size() + 2) at += encoded[whole++].size() + 2;
    if (done == at) {
        tornEnd = false;
        return whole;
    }
    const bool textComplete = done >= at + encoded[whole].size();
    const std::string closing = std::string("\r\n").substr(textComplete ? done - at - encoded[whole].size() : 0);
    tornEnd = true;
    const int again = files.Open(path, FileSeam::Mode::Append);
    if (again < 0) return whole;
    if (files.Write(again, closing.data(), closing.size()) == static_cast<long long>(closing.size())) {
        tornEnd = false;
        if (textComplete) ++whole;
    }
    files.Flush(again);
    files.Close(again);
    return whole;
}

}  // namespace mirute
