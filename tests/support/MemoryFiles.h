#pragma once
#include <map>
#include <set>
#include <string>

#include "records/FileSeam.h"

namespace mirute::test {

// Record folders kept in memory: quick enough for very long runs. A file
// can be opened only in a folder that is present; folders are named by
// their prefix up to and including the last '/'. Remembers which files
// were written since the last look.
class MemoryFiles : public FileSeam {
public:
    std::map<std::string, std::string> files;   // path -> bytes
    std::set<std::string> touched;

    void AddFolder(const std::string& prefix) { folders_.insert(prefix); }
    // A disk taken out: its files stay but cannot be reached.
    void RemoveFolder(const std::string& prefix) { folders_.erase(prefix); }
    bool HasFolder(const std::string& prefix) const { return folders_.count(prefix) != 0; }
    // A fresh disk in the folder's place: every file under it is gone.
    void EmptyFolder(const std::string& prefix)
    {
        for (auto it = files.begin(); it != files.end();) {
            if (it->first.starts_with(prefix)) it = files.erase(it);
            else ++it;
        }
    }
    const std::string* Find(const std::string& path) const
    {
        const auto it = files.find(path);
        return it == files.end() ? nullptr : &it->second;
    }

    int Open(const std::string& path, Mode mode) override
    {
        const size_t slash = path.rfind('/');
        if (slash == std::string::npos || !HasFolder(path.substr(0, slash + 1))) return -1;
        std::string& bytes = files[path];
        if (mode == Mode::Create) bytes.clear();
        touched.insert(path);
        const int handle = next_++;
        handles_[handle] = path;
        return handle;
    }
    long long Size(int handle) override
    {
        const std::string* bytes = At(handle);
        return bytes ? static_cast<long long>(bytes->size()) : -1;
    }
    long long Write(int handle, const char* bytes, size_t count) override
    {
        std::string* file = At(handle);
        if (!file) return -1;
        file->append(bytes, count);   // every write goes to the end, as when appending
        positions_[handle] = static_cast<long long>(file->size());
        return static_cast<long long>(count);
    }
    long long Position(int handle) override
    {
        const auto it = positions_.find(handle);
        return At(handle) && it != positions_.end() ? it->second : -1;
    }
    bool Flush(int handle) override { return At(handle) != nullptr; }
    bool CutBack(int handle, long long length) override
    {
        std::string* file = At(handle);
        if (!file || length < 0) return false;
        if (static_cast<size_t>(length) < file->size()) file->resize(static_cast<size_t>(length));
        return true;
    }
    Cut CutBackIfEndsAt(int handle, long long end, long long length) override
    {
        const long long size = Size(handle);
        if (size < 0) return Cut::Failed;
        if (size != end) return Cut::Moved;
        return CutBack(handle, length) ? Cut::Done : Cut::Failed;
    }
    bool Close(int handle) override
    {
        positions_.erase(handle);
        return handles_.erase(handle) == 1;
    }

private:
    std::string* At(int handle)
    {
        const auto it = handles_.find(handle);
        if (it == handles_.end()) return nullptr;
        return &files[it->second];
    }

    std::set<std::string> folders_;
    std::map<int, std::string> handles_;
    std::map<int, long long> positions_;
    int next_ = 3;
};

}  // namespace mirute::test
