#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "records/live/LiveFile.h"

namespace mirute {

// One pupil's card: the freshest file of that name.
struct LiveCard {
    std::string Name;
    const LivePupil* Pupil = nullptr;
    std::filesystem::path File;
};

// The record folders a teacher watches during the lesson: every copy
// ("<name>.dat") and record file ("….REC") directly in them that was
// written today, each read as it grows. Nothing is ever written to the
// folders and no file is held open between two looks.
class LiveClass {
public:
    explicit LiveClass(std::vector<std::filesystem::path> folders) : folders_(std::move(folders)) {}

    // One look: the folders listed, each file's size compared with the last
    // one seen, and only the files that changed read, from where the last
    // read ended. `today` is "YYYY-MM-DD"; files last written on another
    // day have no card. True when a card may have changed.
    bool Look(const std::string& today);

    // One card per pupil name, by name; a name with files in both folders
    // (the copy and the record file of one machine, or copies of two
    // machines) shows the one written last.
    std::vector<LiveCard> Cards() const;

    const std::vector<std::filesystem::path>& Folders() const { return folders_; }
    size_t FilesKnown() const { return files_.size(); }

private:
    struct Watched {
        std::unique_ptr<LiveFile> File;
        long long Size = -1;
        std::filesystem::file_time_type Written{};
        bool Today = false;
        bool Seen = false;   // still listed at the latest look
    };

    std::vector<std::filesystem::path> folders_;
    std::map<std::filesystem::path, Watched> files_;
    std::string today_;
};

// True for the names the watch reads: ".dat" and ".rec", in any letter case.
bool IsLiveFileName(const std::filesystem::path& name);

}  // namespace mirute
