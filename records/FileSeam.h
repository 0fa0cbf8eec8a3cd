#pragma once
#include <cstddef>
#include <string>

namespace mirute {

// The one way record files are reached: open, write, flush to disk, cut
// back and close. The program uses the real file system; tests put in a
// version that fails at any call.
class FileSeam {
public:
    enum class Mode { Create, Append };

    virtual ~FileSeam() = default;
    // A handle, or -1 when the file cannot be opened. Neither mode makes a
    // missing folder; Create empties an existing file.
    virtual int Open(const std::string& path, Mode mode) = 0;
    // The file's length, or -1.
    virtual long long Size(int handle) = 0;
    // Bytes written (possibly fewer than asked), or -1 on an error.
    virtual long long Write(int handle, const char* bytes, size_t count) = 0;
    // Everything written so far is on the disk when this returns true.
    virtual bool Flush(int handle) = 0;
    // The file cut back to the given length.
    virtual bool CutBack(int handle, long long length) = 0;
    virtual bool Close(int handle) = 0;
};

// The real file system.
FileSeam& RealFiles();

// Called first thing by each program: a drive with no disk in it (the
// floppy drive A: of the old classroom machines) then fails to open like
// any missing folder, and the program's own message follows, with no box
// of the system's own asking for a disk first. Only Windows has such boxes.
void QuietDriveErrors();

}  // namespace mirute
