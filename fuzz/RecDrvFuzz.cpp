// RECDRV.DAT holds whatever a teacher or an editor put there. Whatever its
// bytes, reading it must not crash, and each folder it gives is a default
// or one whole line: valid UTF-8, no line end, no backslash. For a file of
// plain ASCII an independent splitter says exactly which lines those are.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "FuzzCheck.h"
#include "records/Cp932.h"
#include "records/RecDrv.h"

namespace {

const mirute::RecordFolders Defaults{"DEFAULT-1", "DEFAULT-2"};

const std::filesystem::path& Folder()
{
    static const std::filesystem::path folder = [] {
        // A memory file system where there is one: the file is written anew for every input.
        std::error_code error;
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm", error) ? "/dev/shm" : std::filesystem::temp_directory_path();
        std::string name = (base / "mirute-recdrv-fuzz-XXXXXX").string();
        FUZZ_CHECK(::mkdtemp(name.data()) != nullptr);
        std::atexit([] { std::filesystem::remove_all(Folder()); });
        return std::filesystem::path(name);
    }();
    return folder;
}

// Lines ended by CR LF, LF or a lone CR; a last line without its end counts.
std::vector<std::string> AsciiLines(std::string_view text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            break;
        }
        lines.emplace_back(text.substr(start, end - start));
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    for (std::string& line : lines) {
        for (char& c : line) {
            if (c == '\\') c = '/';
        }
    }
    return lines;
}

void CheckFolder(const std::string& value, const std::string& fallback)
{
    if (value == fallback) return;
    FUZZ_CHECK(mirute::IsValidUtf8(value));
    FUZZ_CHECK(value.find_first_of("\r\n\\") == std::string::npos);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    {
        std::ofstream out(Folder() / "RECDRV.DAT", std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        FUZZ_CHECK(out.good());
    }
    const mirute::RecordFolders read = mirute::ReadRecDrv({(Folder() / "RECDRV.DAT").string()}, Defaults);
    CheckFolder(read.RecordDrive, Defaults.RecordDrive);
    CheckFolder(read.SecondRecordDir, Defaults.SecondRecordDir);

    bool ascii = true;
    for (unsigned char c : bytes) ascii = ascii && c < 0x80;
    if (ascii) {
        const std::vector<std::string> lines = AsciiLines(bytes);
        FUZZ_CHECK(read.RecordDrive == (lines.size() >= 1 ? lines[0] : Defaults.RecordDrive));
        FUZZ_CHECK(read.SecondRecordDir == (lines.size() >= 2 ? lines[1] : Defaults.SecondRecordDir));
    }
    return 0;
}
