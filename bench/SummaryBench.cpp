// The class summary over a school year of records: 10,000 record files of
// 30 pupils (about 20 MB), generated once into a temporary folder. Each run
// also times `iconv -f CP932 -t UTF-8` over the same files, so the figure
// that counts is the ratio, not the seconds. The in-process run also counts
// the peak of the memory the summary allocates, over the whole year and over
// its first tenth: it grows with the pupils' lesson days (one set of totals
// each, as the days table needs), never with the questions.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <atomic>
#include <filesystem>
#include <new>
#include <random>
#include <string>
#include <vector>

#include "records/Cp932.h"
#include "records/Utf8Path.h"
#include "records/summary/SummariseFolders.h"
#include "records/summary/SummaryTables.h"

extern char** environ;

// Every allocation of this program goes through these, so the peak of the
// bytes in use can be read around one summary.
namespace {
std::atomic<long> liveBytes{0};
std::atomic<long> peakBytes{0};
}  // namespace

void* operator new(size_t size)
{
    void* p = std::malloc(size == 0 ? 1 : size);
    if (p == nullptr) throw std::bad_alloc();
    const long live = liveBytes += static_cast<long>(malloc_usable_size(p));
    long peak = peakBytes.load();
    while (live > peak && !peakBytes.compare_exchange_weak(peak, live)) {
    }
    return p;
}

// GCC takes the free below for a mismatch; it is the other half of the new above.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept
{
    if (p == nullptr) return;
    liveBytes -= static_cast<long>(malloc_usable_size(p));
    std::free(p);
}

void operator delete(void* p, size_t) noexcept
{
    operator delete(p);
}

namespace {

using namespace mirute;
namespace fs = std::filesystem;

constexpr int Pupils = 30;
constexpr int YearFiles = 10000;
constexpr size_t FileBytes = 2000;

const char* const Names[Pupils] = {"あおい", "いつき", "うた", "えま", "おと", "かい", "きよ", "くるみ", "けい", "こう",
                                   "さき", "しん", "すず", "せな", "そら", "たく", "ちか", "つむぎ", "てる", "とわ",
                                   "なな", "にこ", "ぬい", "ねね", "のあ", "はる", "ひな", "ふみ", "へい", "ほの"};

struct Problem {
    std::string text;   // "D ÷ b = "
    std::string quotient;
    std::string remainder;
};

std::string Scaled(long value, int places)
{
    std::string digits = std::to_string(value);
    if (places == 0) return digits;
    while (static_cast<int>(digits.size()) <= places) digits.insert(digits.begin(), '0');
    digits.insert(digits.end() - places, '.');
    while (digits.back() == '0') digits.pop_back();
    if (digits.back() == '.') digits.pop_back();
    return digits;
}

// A problem of the level, built backwards from its answer like the drill's.
Problem MakeProblem(int level, std::mt19937& rng)
{
    auto u = [&rng](int n) { return static_cast<long>(rng() % static_cast<unsigned>(n)); };
    const int places = level == 6 ? 2 : (level >= 9 ? 0 : 1);
    while (true) {
        long a, b, r = 0;
        switch (level) {
        case 1: a = 11 + u(8), b = 2 + u(8); break;
        case 2: a = 111 + u(889), b = 2 + u(8); break;
        case 3: a = 1 + u(9), b = 2 + u(7); break;
        case 4: a = 11 + u(88), b = 12 + u(28); break;
        case 5: a = 11 + u(88), b = 2 + u(40), r = 1 + u(b - 1); break;
        case 6: a = 111 + u(888), b = 2 + u(97); break;
        case 8: a = 111 + u(988), b = 2 + u(97), r = u(9) < 5 ? u(b) : 0; break;
        case 9: a = 11 + u(88), b = 2 + u(7), r = u(9) < 5 ? u(b) : 0; break;
        default: a = 11 + u(88), b = 12 + u(87), r = u(9) < 5 ? u(b) : 0; break;
        }
        const long t = a * b + r;
        if (t > 2999 || (level == 6 && t % 100 != 0)) continue;
        const std::string dividend = level == 6 ? std::to_string(t / 100) : Scaled(t, places);
        return {dividend + " ÷ " + std::to_string(b) + " = ", Scaled(a, places), Scaled(r, places)};
    }
}

// A wrong quotient of one of the usual shapes.
std::string WrongQuotient(const Problem& p, std::mt19937& rng)
{
    std::string digits = p.quotient;
    switch (rng() % 5) {
    case 0: return p.quotient + "3";                                     // divided on too far
    case 1: return std::erase(digits, '.') ? digits : digits + "0";     // point lost
    case 2: return p.quotient.find('.') != std::string::npos ? p.quotient + "0" : p.quotient + ".0";   // form
    case 3: return p.quotient.substr(0, p.quotient.size() - 1) + "7";   // calculation
    default: return p.quotient;                                          // remainder wrong
    }
}

std::string AnswerLine(const Problem& p, const std::string& typed, bool right, int levelSeconds, int seconds)
{
    std::string quotient = typed;
    if (right && p.remainder != "0") quotient += "･･･" + p.remainder;
    return "'" + p.text + "','" + quotient + (right ? "',○," : "',×,") + std::to_string(levelSeconds) + "," +
           std::to_string(seconds) + "'\r\n";
}

// One record file of about FileBytes: sets of random levels, most answers
// right at once, some after misses, some three times wrong, a few sets left.
std::string RecordFile(const std::string& name, std::mt19937& rng)
{
    static const int Levels[] = {1, 2, 3, 4, 5, 6, 8, 9, 10};
    static const char* StartNumbers[] = {"01", "02", "03", "04", "05", "06", "08", "09", "07"};
    std::string text = "ミルテ '" + name + "'\r\n";
    while (text.size() < FileBytes - 100) {   // a set is about 600 bytes
        const int which = static_cast<int>(rng() % 9);
        text += std::string("レベル") + StartNumbers[which] + ",'スタート','10:46:21'\r\n";
        const int questions = 5 + static_cast<int>(rng() % 6);
        int elapsed = 0;
        for (int q = 0; q < questions; ++q) {
            const Problem p = MakeProblem(Levels[which], rng);
            const int misses = static_cast<int>(rng() % 10) < 7 ? 0 : 1 + static_cast<int>(rng() % 3);
            int seconds = 0;
            for (int m = 0; m < misses; ++m) {
                seconds += 3 + static_cast<int>(rng() % 20);
                text += AnswerLine(p, WrongQuotient(p, rng), false, elapsed + seconds, seconds);
            }
            if (misses < 3) {
                seconds += 3 + static_cast<int>(rng() % 20);
                text += AnswerLine(p, p.quotient, true, elapsed + seconds, seconds);
            }
            elapsed += seconds;
            if (rng() % 40 == 0) break;   // left early
        }
        text += "レベル01,'メニューへもどる','10:49:02'\r\n";
    }
    return text;
}

// A local date and time as a file time; mktime carries days and minutes
// past the end of their month or hour over.
fs::file_time_type LocalTime(int year, int month, int day, int hour, int minute)
{
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_isdst = -1;
    return std::chrono::file_clock::from_sys(std::chrono::system_clock::from_time_t(std::mktime(&local)));
}

// The files go to a fresh temporary folder, or to $MIRUTE_SUMMARY_BENCH_DIR
// (kept afterwards, for profiling the program on the same files).
struct YearOfRecords {
    fs::path folder;
    std::vector<std::string> files;   // of the whole year
    fs::path tenth;                   // the first 1,000 files, for the memory figure
    size_t bytes = 0;
    bool keep = false;

    YearOfRecords()
    {
        const char* given = std::getenv("MIRUTE_SUMMARY_BENCH_DIR");
        keep = given != nullptr && *given != '\0';
        folder = keep ? fs::path(given) : fs::temp_directory_path() / ("mirute-summary-bench-" + std::to_string(::getpid()));
        tenth = folder.string() + "-tenth";
        fs::remove_all(folder);
        fs::remove_all(tenth);
        fs::create_directories(folder);
        fs::create_directories(tenth);
        std::mt19937 rng(20240613u);
        for (int i = 0; i < YearFiles; ++i) {
            const int pupil = i % Pupils, k = i / Pupils;
            char stamp[32];
            std::snprintf(stamp, sizeof stamp, "_-2%02d_%02d%02d.REC", 20 + k / 600, 8 + (k / 60) % 10, k % 60);
            const std::string name = std::string(Names[pupil]) + stamp;
            const std::string bytes = Utf8ToCp932(RecordFile(Names[pupil], rng)).value();
            for (const fs::path& where : {folder, tenth}) {
                if (where == tenth && i >= YearFiles / 10) continue;
                std::FILE* f = std::fopen((where / PathFromUtf8(name)).c_str(), "wb");
                std::fwrite(bytes.data(), 1, bytes.size(), f);
                std::fclose(f);
            }
            files.push_back((folder / PathFromUtf8(name)).string());
            // Two lessons a pupil on each school day from April on, written
            // a few minutes after their sign-in, so --days has a year of days.
            const auto written = LocalTime(2020, 4, 6 + k / 2, 8 + (k / 60) % 10, k % 60 + 5);
            for (const fs::path& where : {folder, tenth}) {
                if (where == tenth && i >= YearFiles / 10) continue;
                fs::last_write_time(where / PathFromUtf8(name), written);
            }
            this->bytes += bytes.size();
        }
    }
    ~YearOfRecords()
    {
        if (keep) return;
        std::error_code ignored;
        fs::remove_all(folder, ignored);
        fs::remove_all(tenth, ignored);
    }
};

const YearOfRecords& Year()
{
    static const YearOfRecords year;
    return year;
}

// Runs a program with its output to /dev/null; its wall time.
double RunProgram(const std::vector<std::string>& args)
{
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) std::abort();
    int status = 0;
    waitpid(pid, &status, 0);
    const auto end = std::chrono::steady_clock::now();
    posix_spawn_file_actions_destroy(&actions);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) std::abort();
    return std::chrono::duration<double>(end - start).count();
}

double IconvSeconds(const YearOfRecords& year)
{
    std::vector<std::string> args = {"iconv", "-f", "CP932", "-t", "UTF-8"};
    args.insert(args.end(), year.files.begin(), year.files.end());
    return RunProgram(args);
}

// Sums over the iterations, reported as means.
struct Figures {
    double summary = 0, iconv = 0, ratio = 0;

    void Add(benchmark::State& state, double summarySeconds, double iconvSeconds)
    {
        state.SetIterationTime(summarySeconds);
        summary += summarySeconds;
        iconv += iconvSeconds;
        ratio += summarySeconds / iconvSeconds;
    }
    void Report(benchmark::State& state) const
    {
        using benchmark::Counter;
        state.counters["summary_s"] = Counter(summary, Counter::kAvgIterations);
        state.counters["iconv_s"] = Counter(iconv, Counter::kAvgIterations);
        state.counters["ratio"] = Counter(ratio, Counter::kAvgIterations);
    }
};

// The pupils table of a folder, read and written inside this process; the
// bytes allocated at the peak, beyond those in use before.
long SummaryPeakBytes(const fs::path& folder)
{
    const long before = liveBytes.load();
    peakBytes = before;
    SummaryReader reader;
    SummariseFolders({folder}, reader, false);
    std::string csv = PupilsCsv(reader.Summary());
    benchmark::DoNotOptimize(csv);
    return peakBytes.load() - before;
}

void BM_ClassSummaryInProcess(benchmark::State& state)
{
    const YearOfRecords& year = Year();
    Figures figures;
    long peakYear = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        peakYear = SummaryPeakBytes(year.folder);
        const double summary = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        figures.Add(state, summary, IconvSeconds(year));
    }
    figures.Report(state);
    state.counters["MB"] = year.bytes / 1e6;
    state.counters["heap_kB_year"] = peakYear / 1024.0;
    state.counters["heap_kB_tenth"] = SummaryPeakBytes(year.tenth) / 1024.0;
}
BENCHMARK(BM_ClassSummaryInProcess)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The program itself as a teacher runs it: 0 the pupils table, 1 --levels,
// 2 --mistakes (which reads the files in the pupils' order), 3 --days.
void BM_SummaryProgram(benchmark::State& state)
{
    const YearOfRecords& year = Year();
    std::vector<std::string> args = {MIRUTE_SUMMARY_PROGRAM};
    if (state.range(0) == 1) args.push_back("--levels");
    if (state.range(0) == 2) args.push_back("--mistakes");
    if (state.range(0) == 3) args.push_back("--days");
    args.push_back(year.folder.string());
    Figures figures;
    for (auto _ : state) figures.Add(state, RunProgram(args), IconvSeconds(year));
    figures.Report(state);
}
BENCHMARK(BM_SummaryProgram)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
