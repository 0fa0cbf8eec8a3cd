#include "records/FolderCheck.h"

#include <filesystem>
#include <random>
#include <system_error>

#include "records/Utf8Path.h"

namespace mirute {

FolderTry TryWritingUnder(FileSeam& files, const std::string& prefix)
{
    FolderTry found;
    found.noFinalSeparator = !prefix.empty() && prefix.back() != '/' && prefix.back() != '\\';

    // A name of its own on every try: two machines may check one share at once.
    std::random_device random;
    const std::string name = "mirute-self-check-" + std::to_string(random()) + ".tmp";
    const std::string path = prefix + name;
    std::filesystem::path folder = PathFromUtf8(path).parent_path();
    if (folder.empty()) folder = ".";
    found.folder = Utf8FromPath(folder);

    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) return found;

    found.result = FolderWrite::NotWritable;
    const int handle = files.Open(path, FileSeam::Mode::Create);
    if (handle < 0) return found;
    const std::string line = "mirute\r\n";
    const bool written = files.Write(handle, line.data(), line.size()) == static_cast<long long>(line.size()) &&
                         files.Flush(handle);
    const bool closed = files.Close(handle);
    if (written && closed) found.result = FolderWrite::Writable;
    // The program never removes a record file, so a share may allow making
    // files and not removing them: that is a writable folder all the same.
    if (!std::filesystem::remove(PathFromUtf8(path), error)) found.leftBehind = path;
    return found;
}

}  // namespace mirute
