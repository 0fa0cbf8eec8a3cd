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
    // The file's folder could not be read at the latest look: the card
    // shows the pupil as last read, at ReadAt (seconds since midnight, the
    // time of the last look that read the folder; -1 when not known).
    bool Stale = false;
    long ReadAt = -1;
};

// The record folders a teacher watches during the lesson: every copy
// ("<name>.dat") and record file ("….REC") directly in them that was
// written today, each read as it grows. Nothing is ever written to the
// folders and no file is held open between two looks.
class LiveClass {
public:
    explicit LiveClass(std::vector<std::filesystem::path> folders);

    // One look: the folders listed, each file's size compared with the last
    // one seen, and only the files that changed read, from where the last
    // read ended. `today` is "YYYY-MM-DD"; files last written on another
    // day have no card. `now` is the time of the look in seconds since
    // midnight (-1 when not known). A folder that cannot be listed keeps
    // its files as they were, their cards marked stale, until it can be
    // listed again. True when a card may have changed.
    bool Look(const std::string& today, long now = -1);

    // One card per pupil name, by name; a name with files in both folders
    // (the copy and the record file of one machine, or copies of two
    // machines) shows the one written last.
    std::vector<LiveCard> Cards() const;

    // The number each pupil of Cards() is shown by while names are hidden
    // (HiddenNumbers), from the pupil's first sign-in today in any file of
    // the folders: a record file's name gives its sign-in's minute, a copy
    // the time of its first line with a time, or, while it holds only its
    // header, the time it was written. The earliest seen today is kept, so
    // a sign-in again later (which starts the copy afresh) moves nobody.
    std::map<std::string, int> Numbers() const;

    // The folders that could not be listed at the latest look.
    std::vector<std::filesystem::path> UnreadableFolders() const;

    const std::vector<std::filesystem::path>& Folders() const { return folders_; }
    size_t FilesKnown() const { return files_.size(); }

private:
    struct Watched {
        std::unique_ptr<LiveFile> File;
        size_t Folder = 0;
        long long Size = -1;
        std::filesystem::file_time_type Written{};
        bool Today = false;
        bool Seen = false;   // still listed at the latest look
    };
    struct FolderState {
        bool Readable = true;
        long ReadAt = -1;
    };

    void LookAtFolder(size_t index, bool& changed);
    void NoteSignIn(const std::filesystem::path& path, Watched& watched);

    std::vector<std::filesystem::path> folders_;
    std::vector<FolderState> folderStates_;
    std::map<std::filesystem::path, Watched> files_;
    std::map<std::string, int> firstSignIn_;   // today's, in minutes since midnight
    std::string today_;
    long now_ = -1;
};

// True for the names the watch reads: ".dat" and ".rec", in any letter case.
bool IsLiveFileName(const std::filesystem::path& name);

}  // namespace mirute
