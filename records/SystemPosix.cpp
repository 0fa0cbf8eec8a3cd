// The system's files and clock on Linux and other POSIX systems: the real
// FileSeam (FileSeam.h), files opened to read (TextFile.h) and the local
// time (LocalTime.h). Windows has its own in SystemWindows.cpp.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "records/FileSeam.h"
#include "records/LocalTime.h"
#include "records/TextFile.h"
#include "records/Utf8Path.h"

namespace mirute {
namespace {

// The appends' lock (FileSeam.h): a POSIX record lock on the same byte the
// Windows build locks, so a share's locks (NFS, SMB) keep machines of both
// apart. Where the file system takes no locks the append goes on without.
class AppendLock {
public:
    explicit AppendLock(int handle) : handle_(handle) { locked_ = Set(F_WRLCK, F_SETLKW); }
    ~AppendLock()
    {
        if (locked_) Set(F_UNLCK, F_SETLK);
    }
    AppendLock(const AppendLock&) = delete;
    AppendLock& operator=(const AppendLock&) = delete;

private:
    bool Set(short type, int command)
    {
        struct flock at {};
        at.l_type = type;
        at.l_whence = SEEK_SET;
        at.l_start = static_cast<off_t>(0x7FFFFFFFFFFFFFFELL);
        at.l_len = 1;
        int r;
        do r = ::fcntl(handle_, command, &at);
        while (r < 0 && errno == EINTR);
        return r == 0;
    }

    int handle_;
    bool locked_ = false;
};

class SystemFiles : public FileSeam {
public:
    int Open(const std::string& path, Mode mode) override
    {
        const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (mode == Mode::Create ? O_TRUNC : O_APPEND);
        const std::filesystem::path p = PathFromUtf8(path);
        int fd;
        do fd = ::open(p.c_str(), flags, 0644);
        while (fd < 0 && errno == EINTR);
        return fd;
    }

    long long Size(int handle) override
    {
        struct stat st {};
        if (::fstat(handle, &st) != 0) return -1;
        return static_cast<long long>(st.st_size);
    }

    long long Write(int handle, const char* bytes, size_t count) override
    {
        const AppendLock lock(handle);
        ssize_t n;
        do n = ::write(handle, bytes, count);
        while (n < 0 && errno == EINTR);
        return n;
    }

    // An append moves the handle's offset to the file's end and then past
    // what it wrote.
    long long Position(int handle) override { return static_cast<long long>(::lseek(handle, 0, SEEK_CUR)); }

    bool Flush(int handle) override { return ::fsync(handle) == 0; }

    bool CutBack(int handle, long long length) override
    {
        return ::ftruncate(handle, static_cast<off_t>(length)) == 0;
    }

    Cut CutBackIfEndsAt(int handle, long long end, long long length) override
    {
        const AppendLock lock(handle);
        const long long size = Size(handle);
        if (size < 0) return Cut::Failed;
        if (size != end) return Cut::Moved;
        return CutBack(handle, length) ? Cut::Done : Cut::Failed;
    }

    // After close fails on Linux the handle is gone all the same.
    bool Close(int handle) override { return ::close(handle) == 0; }
};

}  // namespace

FileSeam& RealFiles()
{
    static SystemFiles files;
    return files;
}

// A missing disk is an error like any other here.
void QuietDriveErrors() {}

ReadingFile OpenForReading(const std::filesystem::path& path)
{
    return ReadingFile(std::fopen(path.c_str(), "rb"), &std::fclose);
}

std::optional<std::tm> LocalTime(std::time_t moment)
{
    std::tm local{};
    if (::localtime_r(&moment, &local) == nullptr) return std::nullopt;
    return local;
}

}  // namespace mirute
