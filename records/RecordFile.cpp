#include "records/RecordFile.h"

#include "records/Cp932.h"

namespace mirute {

RecordFile::~RecordFile()
{
    Close();
}

bool RecordFile::Open(const std::string& path, Mode mode)
{
    Close();
    // Binary, so the CR LF written is exactly what lands on disk. Neither
    // mode creates a missing folder.
    file_ = std::fopen(path.c_str(), mode == Mode::Create ? "wb" : "ab");
    return file_ != nullptr;
}

bool RecordFile::WriteLine(std::string_view utf8Line)
{
    if (file_ == nullptr) return false;
    auto bytes = Utf8ToCp932(utf8Line);
    if (!bytes) return false;
    bytes->append("\r\n");
    if (std::fwrite(bytes->data(), 1, bytes->size(), file_) != bytes->size()) return false;
    // Flushing each line makes a full disk show here, not later.
    return std::fflush(file_) == 0;
}

bool RecordFile::Close()
{
    if (file_ == nullptr) return true;
    const bool ok = std::fclose(file_) == 0;
    file_ = nullptr;
    return ok;
}

bool WriteLineToFile(const std::string& path, RecordFile::Mode mode, std::string_view utf8Line)
{
    RecordFile file;
    if (!file.Open(path, mode)) return false;
    const bool written = file.WriteLine(utf8Line);
    const bool closed = file.Close();
    return written && closed;
}

bool AppendLineToFile(const std::string& path, std::string_view utf8Line)
{
    return WriteLineToFile(path, RecordFile::Mode::Append, utf8Line);
}

}  // namespace mirute
