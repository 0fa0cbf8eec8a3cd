#pragma once
#include <functional>
#include <map>
#include <set>
#include <string>

#include "records/FileSeam.h"

namespace mirute::test {

// The real file system (or another seam) with a fault put in at will: for
// paths that contain `pathPart`, the chosen call fails, `strikes` times (or
// until cleared when negative). Counts the handles left open.
class FaultyFiles : public FileSeam {
public:
    explicit FaultyFiles(FileSeam& real = RealFiles()) : real_(real) {}
    // One over another (pass it as a FileSeam&) puts in two faults at once.
    FaultyFiles(const FaultyFiles&) = delete;
    FaultyFiles& operator=(const FaultyFiles&) = delete;

    // CutFails: the cut that depends on the file's end (CutBackIfEndsAt).
    enum class Fault { None, OpenFails, ShortWrite, WriteError, FlushError, CloseError, CutFails };

    Fault fault = Fault::None;
    std::string pathPart;
    int strikes = -1;
    int passFirst = 0;   // matching calls that still go through first
    int struck = 0;
    // What a write cut short still writes: this many bytes, or half of what
    // it was asked when negative.
    long long shortKeeps = -1;
    // Runs right after each call that failed (a write cut short included):
    // another machine appending in the moment before the writer looks at
    // the file again.
    std::function<void()> afterStrike;

    void Inject(Fault f, const std::string& part, int times = -1, int pass = 0)
    {
        fault = f, pathPart = part, strikes = times, passFirst = pass;
    }
    void Clear() { fault = Fault::None; }
    size_t OpenHandles() const { return open_.size(); }

    int Open(const std::string& path, Mode mode) override
    {
        if (Strikes(Fault::OpenFails, path)) return -1;
        const int handle = real_.Open(path, mode);
        if (handle >= 0) open_[handle] = path;
        return handle;
    }
    long long Size(int handle) override { return real_.Size(handle); }
    long long Write(int handle, const char* bytes, size_t count) override
    {
        if (full_.count(handle)) return -1;   // a disk that filled up stays full
        if (Strikes(Fault::WriteError, open_[handle])) return -1;
        const bool cuttable = shortKeeps >= 0 ? static_cast<size_t>(shortKeeps) < count : count > 1;
        if (cuttable && Strikes(Fault::ShortWrite, open_[handle])) {
            full_.insert(handle);
            const long long n = real_.Write(handle, bytes, shortKeeps >= 0 ? static_cast<size_t>(shortKeeps) : count / 2);
            if (afterStrike) afterStrike();
            return n;
        }
        return real_.Write(handle, bytes, count);
    }
    long long Position(int handle) override { return real_.Position(handle); }
    bool Flush(int handle) override
    {
        if (Strikes(Fault::FlushError, open_[handle])) return Struck(false);
        return real_.Flush(handle);
    }
    bool CutBack(int handle, long long length) override { return real_.CutBack(handle, length); }
    Cut CutBackIfEndsAt(int handle, long long end, long long length) override
    {
        if (Strikes(Fault::CutFails, open_[handle])) return Cut::Failed;
        return real_.CutBackIfEndsAt(handle, end, length);
    }
    bool Close(int handle) override
    {
        const std::string path = open_[handle];
        open_.erase(handle);
        full_.erase(handle);
        const bool closed = real_.Close(handle);
        if (Strikes(Fault::CloseError, path)) return Struck(false);
        return closed;
    }

private:
    template <typename T> T Struck(T result)
    {
        if (afterStrike) afterStrike();
        return result;
    }
    bool Strikes(Fault f, const std::string& path)
    {
        if (fault != f || strikes == 0 || path.find(pathPart) == std::string::npos) return false;
        if (passFirst > 0) {
            --passFirst;
            return false;
        }
        if (strikes > 0) --strikes;
        ++struck;
        return true;
    }

    FileSeam& real_;
    std::map<int, std::string> open_;
    std::set<int> full_;
};

}  // namespace mirute::test
