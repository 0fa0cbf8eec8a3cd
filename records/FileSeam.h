#pragma once
#include <cstddef>
#include <string>

namespace mirute {

// The one way record files are reached: open, write, flush to disk, cut
// back and close. The program uses the real file system; tests put in a
// version that fails at any call.
//
// Appends and the cut that depends on the file's end take one lock, on a
// byte far past any record's end, so two machines writing one copy in a
// shared folder never come between a move to the end and its write, nor
// between a look at the end and a cut there.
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
    // Where the last write through the handle ended (an append writes at
    // the file's end, wherever that was), or -1.
    virtual long long Position(int handle) = 0;
    // Everything written so far is on the disk when this returns true.
    virtual bool Flush(int handle) = 0;
    // The file cut back to the given length.
    virtual bool CutBack(int handle, long long length) = 0;
    enum class Cut { Done, Moved, Failed };
    // The file cut back to `length` only when it still ends at `end`, the
    // look and the cut under the appends' lock: Moved when it ends
    // elsewhere (another machine has appended since), Failed when it could
    // not be looked at or cut.
    virtual Cut CutBackIfEndsAt(int handle, long long end, long long length) = 0;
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
