// The system's files and clock on Windows: the real FileSeam (FileSeam.h),
// files opened to read (TextFile.h) and the local time (LocalTime.h). Names
// go to the system as wide characters, so Japanese names need not fit the
// system's code page. Other systems have theirs in SystemPosix.cpp.
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include "records/FileSeam.h"
#include "records/LocalTime.h"
#include "records/TextFile.h"
#include "records/Utf8Path.h"

namespace mirute {
namespace {

// The appends' lock (FileSeam.h). The C runtime appends by moving to the
// end and then writing; the lock held across both keeps another machine
// appending to the same file (a shared second folder) from coming between.
// It sits far past any record's end, so it never stops a reader. Where the
// file system takes no locks the append goes on without.
class AppendLock {
public:
    explicit AppendLock(int handle) : file_(reinterpret_cast<HANDLE>(::_get_osfhandle(handle)))
    {
        at_.Offset = 0xFFFFFFFE;
        at_.OffsetHigh = 0x7FFFFFFF;
        locked_ = file_ != INVALID_HANDLE_VALUE && ::LockFileEx(file_, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &at_);
    }
    ~AppendLock()
    {
        if (locked_) ::UnlockFileEx(file_, 0, 1, 0, &at_);
    }
    AppendLock(const AppendLock&) = delete;
    AppendLock& operator=(const AppendLock&) = delete;

private:
    HANDLE file_;
    OVERLAPPED at_{};
    bool locked_ = false;
};

class SystemFiles : public FileSeam {
public:
    int Open(const std::string& path, Mode mode) override
    {
        const int flags = O_WRONLY | O_CREAT | O_BINARY | (mode == Mode::Create ? O_TRUNC : O_APPEND);
        return ::_wopen(PathFromUtf8(path).c_str(), flags, _S_IREAD | _S_IWRITE);
    }

    long long Size(int handle) override
    {
        struct _stati64 st {};
        if (::_fstati64(handle, &st) != 0) return -1;
        return static_cast<long long>(st.st_size);
    }

    long long Write(int handle, const char* bytes, size_t count) override
    {
        const AppendLock lock(handle);
        return ::_write(handle, bytes, static_cast<unsigned>(count));
    }

    // An append moves the handle's place to the file's end and then past
    // what it wrote.
    long long Position(int handle) override { return ::_telli64(handle); }

    // FlushFileBuffers on the handle under the descriptor.
    bool Flush(int handle) override { return ::_commit(handle) == 0; }

    bool CutBack(int handle, long long length) override { return ::_chsize_s(handle, length) == 0; }

    Cut CutBackIfEndsAt(int handle, long long end, long long length) override
    {
        const AppendLock lock(handle);
        const long long size = Size(handle);
        if (size < 0) return Cut::Failed;
        if (size != end) return Cut::Moved;
        return CutBack(handle, length) ? Cut::Done : Cut::Failed;
    }

    bool Close(int handle) override { return ::_close(handle) == 0; }
};

}  // namespace

FileSeam& RealFiles()
{
    static SystemFiles files;
    return files;
}

void QuietDriveErrors()
{
    // Added to the mode the process was started with, which it keeps.
    ::SetErrorMode(::GetErrorMode() | SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
}

ReadingFile OpenForReading(const std::filesystem::path& path)
{
    return ReadingFile(::_wfopen(path.c_str(), L"rb"), &std::fclose);
}

std::optional<std::tm> LocalTime(std::time_t moment)
{
    std::tm local{};
    if (::localtime_s(&local, &moment) != 0) return std::nullopt;
    return local;
}

}  // namespace mirute
