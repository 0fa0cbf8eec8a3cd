#include "records/FileSeam.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace mirute {
namespace {

class PosixFiles : public FileSeam {
public:
    int Open(const std::string& path, Mode mode) override
    {
        const std::filesystem::path p(std::u8string(path.begin(), path.end()));
        int flags = O_WRONLY | O_CREAT | (mode == Mode::Create ? O_TRUNC : O_APPEND);
#ifdef _WIN32
        flags |= O_BINARY;
        return ::_wopen(p.c_str(), flags, _S_IREAD | _S_IWRITE);
#else
        flags |= O_CLOEXEC;
        int fd;
        do fd = ::open(p.c_str(), flags, 0644);
        while (fd < 0 && errno == EINTR);
        return fd;
#endif
    }

    long long Size(int handle) override
    {
#ifdef _WIN32
        struct _stati64 st {};
        if (::_fstati64(handle, &st) != 0) return -1;
        return static_cast<long long>(st.st_size);
#else
        struct stat st {};
        if (::fstat(handle, &st) != 0) return -1;
        return static_cast<long long>(st.st_size);
#endif
    }

    long long Write(int handle, const char* bytes, size_t count) override
    {
#ifdef _WIN32
        // The C runtime appends by moving to the end and then writing; a
        // lock held across both keeps another machine appending to the same
        // file (a shared second folder) from coming between. It sits far
        // past any record's end, so it never stops a reader.
        const HANDLE file = reinterpret_cast<HANDLE>(::_get_osfhandle(handle));
        OVERLAPPED at{};
        at.Offset = 0xFFFFFFFE;
        at.OffsetHigh = 0x7FFFFFFF;
        const bool locked = file != INVALID_HANDLE_VALUE && ::LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &at);
        const long long n = ::_write(handle, bytes, static_cast<unsigned>(count));
        if (locked) ::UnlockFileEx(file, 0, 1, 0, &at);
        return n;
#else
        ssize_t n;
        do n = ::write(handle, bytes, count);
        while (n < 0 && errno == EINTR);
        return n;
#endif
    }

    bool Flush(int handle) override
    {
#ifdef _WIN32
        // FlushFileBuffers on the handle under the descriptor.
        return ::_commit(handle) == 0;
#else
        return ::fsync(handle) == 0;
#endif
    }

    bool CutBack(int handle, long long length) override
    {
#ifdef _WIN32
        return ::_chsize_s(handle, length) == 0;
#else
        return ::ftruncate(handle, static_cast<off_t>(length)) == 0;
#endif
    }

    bool Close(int handle) override
    {
#ifdef _WIN32
        return ::_close(handle) == 0;
#else
        // After close fails on Linux the handle is gone all the same.
        return ::close(handle) == 0;
#endif
    }
};

}  // namespace

FileSeam& RealFiles()
{
    static PosixFiles files;
    return files;
}

}  // namespace mirute
