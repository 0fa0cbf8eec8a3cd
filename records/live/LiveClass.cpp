#include "records/live/LiveClass.h"

#include <algorithm>
#include <system_error>

#include "records/RecordDay.h"
#include "records/Utf8Path.h"

namespace mirute {
namespace {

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
        if (const size_t mark = stem.rfind("_-"); mark != std::string::npos) stem.erase(mark);
    }
    return stem;
}

}  // namespace

bool IsLiveFileName(const std::filesystem::path& name)
{
    const std::string ext = Lower(name.extension().string());
    return ext == ".dat" || ext == ".rec";
}

bool LiveClass::Look(const std::string& today)
{
    bool changed = today != today_;
    if (changed) {
        today_ = today;
        for (auto& [path, watched] : files_) watched.Today = false, watched.Size = -1;
    }
    for (auto& [path, watched] : files_) watched.Seen = false;

    for (const auto& folder : folders_) {
        std::error_code ec;
        for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            const std::filesystem::path& path = it->path();
            if (!IsLiveFileName(path.filename())) continue;
            std::error_code statError;
            if (!it->is_regular_file(statError)) continue;
            const auto size = static_cast<long long>(it->file_size(statError));
            if (statError) continue;
            Watched& watched = files_[path];
            watched.Seen = true;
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
            if (!watched.File) watched.File = std::make_unique<LiveFile>(path);
            changed = watched.File->Update(size) || changed || !wasToday;
        }
    }
    // A file gone from its folder takes its card with it.
    for (auto it = files_.begin(); it != files_.end();) {
        if (it->second.Seen) {
            ++it;
            continue;
        }
        changed = changed || it->second.Today;
        it = files_.erase(it);
    }
    return changed;
}

std::vector<LiveCard> LiveClass::Cards() const
{
    std::map<std::string, std::pair<LiveCard, std::filesystem::file_time_type>> byName;
    for (const auto& [path, watched] : files_) {
        if (!watched.Today || !watched.File) continue;
        const LivePupil& pupil = watched.File->Pupil();
        const std::string name = pupil.Name().empty() ? NameOfFile(path) : pupil.Name();
        auto found = byName.find(name);
        if (found != byName.end() && found->second.second >= watched.Written) continue;
        byName[name] = {LiveCard{name, &pupil, path}, watched.Written};
    }
    std::vector<LiveCard> cards;
    cards.reserve(byName.size());
    for (auto& [name, card] : byName) cards.push_back(card.first);
    return cards;
}

}  // namespace mirute
