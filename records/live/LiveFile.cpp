#include "records/live/LiveFile.h"

#include <fstream>
#include <system_error>

#include "records/Cp932.h"

namespace mirute {
namespace {

// Enough of the bytes before the offset to tell a file that was started
// afresh: its record lines carry times, so they differ from the old ones.
constexpr long long TailBytes = 64;

}  // namespace

void LiveFile::StartAfresh()
{
    pupil_.Reset();
    offset_ = 0;
    tail_.clear();
    pending_.clear();
}

bool LiveFile::Update(long long knownSize)
{
    long long size = knownSize;
    if (size < 0) {
        std::error_code ec;
        const auto s = std::filesystem::file_size(path_, ec);
        if (ec) return false;
        size = static_cast<long long>(s);
    }
    if (size == offset_) return false;
    bool changed = false;
    if (size < offset_) {
        StartAfresh();
        changed = true;
    }

    std::ifstream in(path_, std::ios::binary);
    if (!in) return changed;
    // The kept tail is read again with the new bytes and must be unchanged.
    const long long from = offset_ - static_cast<long long>(tail_.size());
    in.seekg(from);
    std::string bytes(static_cast<size_t>(size - from), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<size_t>(in.gcount()));
    in.close();
    if (bytes.compare(0, tail_.size(), tail_) != 0) {
        StartAfresh();
        Update(knownSize);
        return true;
    }
    if (bytes.size() <= tail_.size()) return changed;

    pending_.append(bytes, tail_.size());
    offset_ = from + static_cast<long long>(bytes.size());
    // The bytes read begin with the old tail, so their end is the new one.
    tail_ = bytes.substr(bytes.size() - std::min<size_t>(bytes.size(), TailBytes));
    FeedLines();
    return true;
}

void LiveFile::FeedLines()
{
    size_t start = 0;
    for (size_t end; (end = pending_.find('\n', start)) != std::string::npos; start = end + 1) {
        size_t stop = end;
        if (stop > start && pending_[stop - 1] == '\r') --stop;
        const auto line = Cp932ToUtf8(std::string_view(pending_).substr(start, stop - start));
        if (line) pupil_.Feed(*line);
        else ++badLines_;
    }
    pending_.erase(0, start);
}

}  // namespace mirute
