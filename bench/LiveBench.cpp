// いまのようす's reading of a watched folder of 400 copies (ten classes),
// against the reference of reading every file whole at each look, in the
// same run: the cost of a look when nothing changed (once a second, so its
// time over a second is the share of a core while idle), the cost of a look
// after one new line (what a card waits for, on top of the change notice),
// and the memory over a day of lessons.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "records/Cp932.h"
#include "records/RecordLines.h"
#include "records/TextFile.h"
#include "records/live/LiveClass.h"
#include "records/RecordDay.h"

namespace {

using namespace mirute;
namespace fs = std::filesystem;

constexpr int Copies = 400;

std::string Encoded(const std::string& line) { return *Utf8ToCp932(line) + "\r\n"; }

std::string AnswerAt(int i)
{
    return Encoded(AnswerLine("8.6 ÷ 3 = ", i % 3 == 0, "2.8", "0.2", 10 * i, 10));
}

// A folder of copies, each a sign-in, a level start and 40 answers.
class Folder {
public:
    Folder()
    {
        path_ = fs::temp_directory_path() / ("mirute-live-bench-" + std::to_string(::getpid()));
        fs::remove_all(path_);
        fs::create_directories(path_);
        for (int p = 0; p < Copies; ++p) {
            std::string bytes = Encoded(HeaderLine("児童" + std::to_string(p))) +
                                Encoded(StartLine("レベル05,'スタート','", "10:00:00"));
            for (int i = 1; i <= 40; ++i) bytes += AnswerAt(i);
            std::ofstream(File(p), std::ios::binary) << bytes;
        }
        today_ = DayWritten(File(0));
    }
    ~Folder() { fs::remove_all(path_); }
    fs::path File(int p) const { return path_ / ("児童" + std::to_string(p) + ".dat"); }
    const fs::path& Path() const { return path_; }
    const std::string& Today() const { return today_; }
    void Append(int p, int i) { std::ofstream(File(p), std::ios::binary | std::ios::app) << AnswerAt(i); }
    // A line of a lesson: sets of ten answers, each between a start and a menu line.
    void AppendLesson(int p, int i)
    {
        std::string bytes = AnswerAt(i);
        if (i % 10 == 0) bytes += Encoded(MenuLine("10:30:00")) + Encoded(StartLine("レベル05,'スタート','", "10:30:05"));
        std::ofstream(File(p), std::ios::binary | std::ios::app) << bytes;
    }

private:
    fs::path path_;
    std::string today_;
};

Folder& TheFolder()
{
    static Folder folder;
    return folder;
}

// The reference: every file listed and read whole, each into a new pupil.
size_t ReadEverythingWhole(const fs::path& folder)
{
    size_t lines = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        LiveFile file(entry.path());
        file.Update();
        lines += static_cast<size_t>(file.Pupil().Lines());
    }
    return lines;
}

void BM_IdleLook(benchmark::State& state)
{
    Folder& folder = TheFolder();
    LiveClass live({folder.Path()});
    live.Look(folder.Today());
    for (auto _ : state) benchmark::DoNotOptimize(live.Look(folder.Today()));
    state.counters["files"] = static_cast<double>(live.FilesKnown());
}
BENCHMARK(BM_IdleLook)->Unit(benchmark::kMillisecond);

void BM_IdleLookReadingWhole(benchmark::State& state)
{
    Folder& folder = TheFolder();
    for (auto _ : state) benchmark::DoNotOptimize(ReadEverythingWhole(folder.Path()));
}
BENCHMARK(BM_IdleLookReadingWhole)->Unit(benchmark::kMillisecond);

// One new line in one copy, then a look, timed without the writing.
template <class Look>
void LookAfterEachNewLine(benchmark::State& state, Folder& folder, Look look)
{
    int i = 100;
    for (auto _ : state) {
        state.PauseTiming();
        folder.Append(i % Copies, i);
        ++i;
        state.ResumeTiming();
        benchmark::DoNotOptimize(look());
    }
}

void BM_LookAfterOneLine(benchmark::State& state)
{
    Folder& folder = TheFolder();
    LiveClass live({folder.Path()});
    live.Look(folder.Today());
    LookAfterEachNewLine(state, folder, [&] { return live.Look(folder.Today()); });
}
BENCHMARK(BM_LookAfterOneLine)->Unit(benchmark::kMillisecond);

void BM_LookAfterOneLineReadingWhole(benchmark::State& state)
{
    Folder& folder = TheFolder();
    LookAfterEachNewLine(state, folder, [&] { return ReadEverythingWhole(folder.Path()); });
}
BENCHMARK(BM_LookAfterOneLineReadingWhole)->Unit(benchmark::kMillisecond);

long ResidentKiB()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

// A day of lessons in the watched folder: 300 more answers per copy, in
// sets of ten, a look after every 400 lines. Memory is taken after the first hour's worth and
// at the end; a flat day keeps the two the same.
void BM_DayOfLessons(benchmark::State& state)
{
    Folder& folder = TheFolder();
    for (auto _ : state) {
        LiveClass live({folder.Path()});
        live.Look(folder.Today());
        long afterAnHour = 0;
        for (int round = 0; round < 300; ++round) {
            for (int p = 0; p < Copies; ++p) folder.AppendLesson(p, 1000 + round);
            live.Look(folder.Today());
            if (round == 50) afterAnHour = ResidentKiB();
        }
        state.counters["rss_growth_KiB"] = static_cast<double>(ResidentKiB() - afterAnHour);
    }
}
BENCHMARK(BM_DayOfLessons)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
