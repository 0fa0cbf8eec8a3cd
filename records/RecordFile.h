#pragma once
#include <cstdio>
#include <string>
#include <string_view>

namespace mirute {

// One record file, open for a single step. Lines are written in code page
// 932 with CR LF; a line that cannot be converted is not written and the
// write fails. Closing happens on destruction at the latest.
class RecordFile {
public:
    enum class Mode { Create, Append };

    RecordFile() = default;
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    bool Open(const std::string& path, Mode mode);
    bool WriteLine(std::string_view utf8Line);
    bool Close();   // false when flushing failed
    bool IsOpen() const { return file_ != nullptr; }

private:
    std::FILE* file_ = nullptr;
};

// Writes one line to a file opened in the given mode and closed again.
bool WriteLineToFile(const std::string& path, RecordFile::Mode mode, std::string_view utf8Line);

// Appends one line to a file (opened for appending and closed again).
bool AppendLineToFile(const std::string& path, std::string_view utf8Line);

}  // namespace mirute
