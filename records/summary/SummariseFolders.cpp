#include "records/summary/SummariseFolders.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <system_error>
#include <tuple>

#include "records/Cp932.h"
#include "records/TextFile.h"
#include "records/Utf8Path.h"
#include "records/RecordDay.h"
#include "records/RecordLineReader.h"

namespace mirute {
namespace {

bool HasRecExtension(const std::filesystem::path& path)
{
    const std::string name = Utf8FromPath(path.filename());
    if (name.size() < 4) return false;
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    return name[name.size() - 4] == '.' && lower(name[name.size() - 3]) == 'r' && lower(name[name.size() - 2]) == 'e' &&
           lower(name[name.size() - 1]) == 'c';
}

// The pupil of the file's first header line. The first line is nearly
// always the header, so a short read usually settles it.
std::optional<std::string> FirstPupil(const std::filesystem::path& path)
{
    const ReadingFile file = OpenForReading(path);
    if (!file) return std::nullopt;
    char start[512];
    const size_t got = std::fread(start, 1, sizeof start, file.get());
    const std::string_view head(start, got);
    if (const size_t end = head.find_first_of("\r\n"); end != std::string_view::npos) {
        if (const auto line = Cp932ToUtf8(head.substr(0, end))) {
            const ReadLine read = ReadRecordLine(*line);
            if (read.Kind == LineKind::Header) return std::string(read.PupilName);
        }
    }

    const std::optional<std::string> bytes = ReadFileBytes(Utf8FromPath(path));
    if (!bytes) return std::nullopt;
    std::optional<std::string> pupil;
    ForEachLine(*bytes, [&](std::string_view raw) {
        if (pupil) return;
        if (const auto line = Cp932ToUtf8(raw)) {
            const ReadLine read = ReadRecordLine(*line);
            if (read.Kind == LineKind::Header) pupil = std::string(read.PupilName);
        }
    });
    return pupil;
}

// The order of one pupil's files: by lesson day, then by the sign-in time
// in the name (the name's date part holds only the year, so it orders
// nothing within a year), then by name and path. Files without a day or a
// sign-in time come after those with one.
using FileOrder = std::tuple<bool, std::string, bool, int, std::string, std::filesystem::path>;

FileOrder FileOrderKey(std::filesystem::path path)
{
    std::string name = Utf8FromPath(path.filename());
    std::string day = DayOfRecordFile(path);
    const std::optional<int> signIn = SignInMinute(name);
    const bool noDay = day.empty();
    return {noDay, std::move(day), !signIn, signIn.value_or(0), std::move(name), std::move(path)};
}

}  // namespace

void ForEachRecordFile(const std::vector<std::filesystem::path>& folders,
                       const std::function<void(const std::filesystem::path&)>& f)
{
    // A folder given twice, or inside another given folder, is walked once
    // as part of the outer one; folder links inside are not followed, so no
    // file is reached twice.
    std::vector<std::filesystem::path> canonical;
    for (const auto& folder : folders) {
        std::error_code ec;
        auto path = std::filesystem::weakly_canonical(folder, ec);
        canonical.push_back(ec ? folder : path);
    }
    auto inside = [](const std::filesystem::path& inner, const std::filesystem::path& outer) {
        auto [outerEnd, innerAt] = std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end());
        return outerEnd == outer.end();
    };

    for (size_t i = 0; i < folders.size(); ++i) {
        bool walkedElsewhere = false;
        for (size_t j = 0; j < folders.size() && !walkedElsewhere; ++j) {
            if (j == i) continue;
            const bool same = canonical[i] == canonical[j];
            walkedElsewhere = same ? j < i : inside(canonical[i], canonical[j]);
        }
        if (walkedElsewhere) continue;

        std::error_code ec;
        std::filesystem::recursive_directory_iterator it(
            folders[i], std::filesystem::directory_options::skip_permission_denied, ec);
        for (; !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            std::error_code typeError;
            if (it->is_regular_file(typeError) && HasRecExtension(it->path())) f(it->path());
        }
    }
}

std::vector<std::filesystem::path> FindRecordFiles(const std::vector<std::filesystem::path>& folders)
{
    std::vector<std::filesystem::path> files;
    ForEachRecordFile(folders, [&files](const std::filesystem::path& path) { files.push_back(path); });
    return files;
}

std::vector<std::filesystem::path> InReadingOrder(std::vector<std::filesystem::path> files)
{
    using Key = std::tuple<bool, std::string, FileOrder>;
    std::vector<Key> keyed;
    keyed.reserve(files.size());
    for (auto& path : files) {
        const std::optional<std::string> pupil = FirstPupil(path);
        keyed.emplace_back(!pupil, pupil.value_or(""), FileOrderKey(std::move(path)));
    }
    std::sort(keyed.begin(), keyed.end());
    files.clear();
    for (auto& key : keyed) files.push_back(std::move(std::get<5>(std::get<2>(key))));
    return files;
}

std::vector<std::filesystem::path> UnreadableFolders(const std::vector<std::filesystem::path>& folders)
{
    std::vector<std::filesystem::path> unreadable;
    for (const auto& folder : folders) {
        std::error_code ec;
        // A folder that is there but whose list of files cannot be read (no
        // permission, a share gone away) is as good as missing.
        if (!std::filesystem::is_directory(folder, ec) || (std::filesystem::directory_iterator(folder, ec), ec))
            unreadable.push_back(folder);
    }
    return unreadable;
}

void SummariseFolders(const std::vector<std::filesystem::path>& folders, SummaryReader& reader, bool inReadingOrder,
                      PupilFiles* pupilFiles)
{
    auto read = [&](const std::filesystem::path& path) {
        const std::optional<std::string> bytes = ReadFileBytes(Utf8FromPath(path));
        if (!bytes) {
            reader.CountUnreadableFile();
            return;
        }
        const auto pupils = reader.ReadRecordBytes(*bytes, Utf8FromPath(path.filename()), DayOfRecordFile(path));
        if (pupilFiles == nullptr) return;
        for (std::string_view pupil : pupils) {
            auto found = pupilFiles->find(pupil);
            if (found == pupilFiles->end()) found = pupilFiles->emplace(std::string(pupil), std::vector<std::filesystem::path>{}).first;
            found->second.push_back(path);
        }
    };
    if (inReadingOrder) {
        for (const auto& path : InReadingOrder(FindRecordFiles(folders))) read(path);
    } else {
        // The totals do not depend on the order, so no list is kept.
        ForEachRecordFile(folders, read);
    }
    if (pupilFiles == nullptr || inReadingOrder) return;
    for (auto& [pupil, files] : *pupilFiles) {
        std::vector<FileOrder> keyed;
        for (auto& path : files) keyed.push_back(FileOrderKey(std::move(path)));
        std::sort(keyed.begin(), keyed.end());
        files.clear();
        for (auto& key : keyed) files.push_back(std::move(std::get<5>(key)));
    }
}

void ReadRecordFiles(const std::vector<std::filesystem::path>& files, SummaryReader& reader)
{
    for (const auto& path : files) {
        if (const auto bytes = ReadFileBytes(Utf8FromPath(path))) {
            reader.ReadRecordBytes(*bytes, Utf8FromPath(path.filename()), DayOfRecordFile(path));
        } else {
            reader.CountUnreadableFile();
        }
    }
}

}  // namespace mirute
