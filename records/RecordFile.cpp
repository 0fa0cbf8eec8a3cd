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
// the file is opened once more to cut it back. The cut is made only while
// nothing follows this write's own bytes: in a folder that machines share,
// lines another one appended meanwhile are never cut.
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
    if (again >= 0 && length >= 0 && files.Size(again) == length + static_cast<long long>(done)) {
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

bool CatchUpRecordLines(FileSeam& files, const std::string& path, const std::vector<std::string>& utf8Lines,
                        size_t linesThere)
{
    const auto all = Encoded(utf8Lines, 0, utf8Lines.size());
    const auto rest = Encoded(utf8Lines, std::min(linesThere, utf8Lines.size()), utf8Lines.size());
    if (!all || !rest) return false;
    const int handle = files.Open(path, FileSeam::Mode::Append);
    if (handle < 0) return false;
    // Only ever appended to: lines of another machine writing the same name
    // into a shared folder stay. An empty file (its folder came back empty)
    // gets every line again from the first.
    const long long length = files.Size(handle);
    return Commit(files, handle, path, length == 0 ? *all : *rest, length);
}

}  // namespace mirute
