/*
 * Watches record folders from one look to the next. Look clears the day's state when the day
 * changes, lets LookAtFolder list each folder and read only files whose size changed and that were
 * written today, then drops files no longer listed. files_ keeps, by path, each file's LiveFile
 * reader, folder, size and write time, and NoteSignIn keeps the earliest sign-in minute per name
 * in firstSignIn_. Cards picks per name the file written last, and Numbers passes those names with
 * their sign-ins to HiddenNumbers. Cards and Numbers stay empty until a Look has found a file
 * written today.
 */
#include "records/live/LiveClass.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <system_error>

#include "records/LocalTime.h"
#include "records/PupilNumbers.h"
#include "records/RecordDay.h"
#include "records/Utf8Path.h"

namespace mirute {
namespace {

// ASCII letters only; other bytes pass through unchanged, which is enough for comparing
// extensions.
std::string Lower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// A file without a header line yet is known by its name: "<name>.dat", or
// "<name>_-<y><yy>_<hhmm>.REC".
std::string NameOfFile(const std::filesystem::path& path)
{
    std::string stem = Utf8FromPath(path.stem());
    if (Lower(path.extension().string()) == ".rec") {
        // rfind cuts at the last "_-": stem "Aki_-123_0915" gives "Aki".
        if (const size_t mark = stem.rfind("_-"); mark != std::string::npos) stem.erase(mark);
    }
    return stem;
}

std::string NameOf(const std::filesystem::path& path, const LivePupil& pupil)
{
    return pupil.Name().empty() ? NameOfFile(path) : pupil.Name();
}

// The local time of day a file was last written, in seconds since midnight.
std::optional<long> TimeOfDayWritten(std::filesystem::file_time_type written)
{
    const auto system = std::chrono::file_clock::to_sys(written);
    const std::time_t moment =
        std::chrono::system_clock::to_time_t(std::chrono::time_point_cast<std::chrono::system_clock::duration>(system));
    const std::optional<std::tm> local = LocalTime(moment);
    if (!local) return std::nullopt;
    // For a write at 14:05:30 local time this gives 50730.
    return local->tm_hour * 3600L + local->tm_min * 60L + local->tm_sec;
}

}  // namespace

bool IsLiveFileName(const std::filesystem::path& name)
{
    const std::string ext = Lower(name.extension().string());
    return ext == ".dat" || ext == ".rec";
}

LiveClass::LiveClass(std::vector<std::filesystem::path> folders)
    : folders_(std::move(folders)), folderStates_(folders_.size())
{
}

bool LiveClass::Look(const std::string& today, long now)
{
    now_ = now;
    bool changed = today != today_;
    if (changed) {
        today_ = today;
        firstSignIn_.clear();
        // Size -1 never equals a listed size, so on a new day every file is read again and its day
        // tested afresh.
        for (auto& [path, watched] : files_) watched.Today = false, watched.Size = -1;
    }
    // LookAtFolder sets Seen again for each file still listed, and for every file of a folder it
    // cannot list, so the sweep below removes only files that are really gone.
    for (auto& [path, watched] : files_) watched.Seen = false;
    for (size_t folder = 0; folder < folders_.size(); ++folder) LookAtFolder(folder, changed);

    // A file gone from its folder takes its card with it.
    for (auto it = files_.begin(); it != files_.end();) {
        if (it->second.Seen) {
            ++it;
            continue;
        }
        // Dropping a file of today changes the cards; dropping an older one does not.
        changed = changed || it->second.Today;
        it = files_.erase(it);
    }
    return changed;
}

void LiveClass::LookAtFolder(size_t index, bool& changed)
{
    // Listed whole before anything is read: a listing that fails halfway
    // (a share gone) is no listing.
    std::vector<std::filesystem::directory_entry> entries;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folders_[index], ec), end; !ec && it != end; it.increment(ec))
        entries.push_back(*it);
    FolderState& state = folderStates_[index];
    // A folder turning readable or unreadable flips the Stale mark on its cards.
    if (state.Readable != !ec) changed = true;
    state.Readable = !ec;
    if (ec) {
        for (auto& [path, watched] : files_)
            if (watched.Folder == index) watched.Seen = true;
        return;
    }
    // Set only after a full listing, so stale cards keep the time of the last good look.
    state.ReadAt = now_;

    for (const auto& entry : entries) {
        const std::filesystem::path& path = entry.path();
        if (!IsLiveFileName(path.filename())) continue;
        std::error_code statError;
        if (!entry.is_regular_file(statError)) continue;
        const auto size = static_cast<long long>(entry.file_size(statError));
        if (statError) continue;
        // A path seen for the first time gets Size -1, so it is always read below.
        Watched& watched = files_[path];
        watched.Folder = index;
        watched.Seen = true;
        // Only a change of size leads to a read; otherwise the write time and the day are not
        // checked again.
        if (size == watched.Size) continue;
        watched.Size = size;
        watched.Written = std::filesystem::last_write_time(path, statError);
        const bool wasToday = watched.Today;
        watched.Today = DayWritten(path) == today_;
        if (!watched.Today) {
            // An older file costs a size check per look and nothing more.
            watched.File.reset();
            changed = changed || wasToday;
            continue;
        }
        // The reader is kept across looks so Update resumes at its offset; passing the listed size
        // spares it a second size lookup.
        if (!watched.File) watched.File = std::make_unique<LiveFile>(path);
        // Update comes first so the || never skips it; a file that has just become today's counts
        // as a change even when nothing new was read.
        changed = watched.File->Update(size) || changed || !wasToday;
        NoteSignIn(path, watched);
    }
}

void LiveClass::NoteSignIn(const std::filesystem::path& path, Watched& watched)
{
    const LivePupil& pupil = watched.File->Pupil();
    const std::optional<long> written = TimeOfDayWritten(watched.Written);
    // A file of a header alone was last written at its sign-in.
    if (written && pupil.FirstTimeOfDay() < 0) watched.File->SignedInAt(*written);

    std::optional<int> minute;
    if (Lower(path.extension().string()) == ".rec") {
        minute = SignInMinute(Utf8FromPath(path.filename()));
    } else if (pupil.FirstTimeOfDay() >= 0) {
        // A first line at 9:15:40 (33340 seconds) gives minute 555.
        minute = static_cast<int>(pupil.FirstTimeOfDay() / 60);
    } else if (written) {
        minute = static_cast<int>(*written / 60);
    }
    if (!minute) return;
    const std::string name = NameOf(path, pupil);
    const auto [it, added] = firstSignIn_.emplace(name, *minute);
    // The minimum keeps the earliest minute even when a later sign-in starts the copy afresh.
    if (!added) it->second = std::min(it->second, *minute);
}

std::vector<LiveCard> LiveClass::Cards() const
{
    std::map<std::string, std::pair<LiveCard, std::filesystem::file_time_type>> byName;
    for (const auto& [path, watched] : files_) {
        if (!watched.Today || !watched.File) continue;
        const LivePupil& pupil = watched.File->Pupil();
        const std::string name = NameOf(path, pupil);
        auto found = byName.find(name);
        // With equal write times the path earlier in files_ stays, since >= skips the later one.
        if (found != byName.end() && found->second.second >= watched.Written) continue;
        const FolderState& folder = folderStates_[watched.Folder];
        // The card points at the pupil inside the LiveFile; the pointer lasts until a later Look
        // drops the file or its reader.
        byName[name] = {LiveCard{name, &pupil, path, !folder.Readable, folder.ReadAt}, watched.Written};
    }
    std::vector<LiveCard> cards;
    cards.reserve(byName.size());
    for (auto& [name, card] : byName) cards.push_back(card.first);
    return cards;
}

}  // namespace mirute

namespace mirute {

std::map<std::string, int> LiveClass::Numbers() const
{
    FirstSignIns pupils;
    for (const LiveCard& card : Cards()) {
        const auto first = firstSignIn_.find(card.Name);
        // A name with no noted sign-in still goes in, as nullopt, so each card's name is passed
        // on.
        pupils[card.Name] = first != firstSignIn_.end() ? std::optional<int>(first->second) : std::nullopt;
    }
    return HiddenNumbers(pupils, today_);
}

std::vector<std::filesystem::path> LiveClass::UnreadableFolders() const
{
    std::vector<std::filesystem::path> unreadable;
    for (size_t i = 0; i < folders_.size(); ++i)
        if (!folderStates_[i].Readable) unreadable.push_back(folders_[i]);
    return unreadable;
}

}  // namespace mirute
