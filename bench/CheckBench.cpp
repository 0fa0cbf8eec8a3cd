// The check, on the real main window (offscreen): the time from the click
// on the check button to the next problem drawn, without the pause; and the
// processor time the real pause after a mark uses.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWindow>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <random>
#include <string>

#include "answering/AnswerEntry.h"
#include "ui/drill/DrillWindow.h"
#include "app/Startup.h"
#include "tests/support/FakeClock.h"
#include "tests/support/FakeRandom.h"
#include "tests/support/FakeServices.h"
#include "ui/platform/SystemServices.h"
#include "records/RecordFile.h"
#include "records/RecordLines.h"

namespace {

using namespace mirute;

class NoPause : public Pause {
public:
    void AfterMark() override {}
};

std::string WholeText(float value)
{
    return std::to_string(static_cast<long>(value));
}

// Seat 1 at level 9 (whole numbers), ten questions a set; each iteration
// answers right and so draws the next problem. The typing before the click
// and the restart of a finished set are not timed.
void BM_CheckToNextProblem(benchmark::State& bench)
{
    test::FakeClock clock;
    test::FakeRandom random{20260613u};
    test::FakeMessageBoxes messages;
    test::FakeBeeper beeper;
    NoPause pause;
    Services services{clock, random, messages, beeper, pause};
    ProgramState state(WindowSeatCount);
    const auto folder = std::filesystem::temp_directory_path() /
                        ("mirute-check-bench-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder);
    {
        DrillWindow form(state, services);
        RunStartup(form, services, folder.string(), (folder / "records").string() + "/");
        form.show();
        while (!form.windowHandle()->isExposed()) QCoreApplication::processEvents();
        SeatRow& row = form.Row(1);
        row.nameBox->setText("bench");
        row.tenQuestions->setChecked(true);
        row.startButton->click();
        row.levelButtons[7]->click();
        const SeatState& seat = state.Seat(1);
        if (seat.QuestionNumber() != 1) bench.SkipWithError("the level did not start");

        for (auto _ : bench) {
            bench.PauseTiming();
            const int q = seat.QuestionNumber();
            if (q >= seat.QuestionTotal) {
                row.levelButtons[7]->click();
                QCoreApplication::processEvents();
            }
            const int next = seat.QuestionNumber();
            Drill& drill = form.DrillContext();
            TypeIntoBox(drill, 1, AnswerBoxId::Quotient, WholeText(seat.Record(next).RightQuotient));
            const float remainder = seat.Record(next).RightRemainder;
            TypeIntoBox(drill, 1, AnswerBoxId::Remainder, remainder == 0.0f ? "" : WholeText(remainder));
            bench.ResumeTiming();

            row.checkButton->click();
            QCoreApplication::processEvents();   // the drawn problem reaches the window
            if (seat.QuestionNumber() != next + 1) bench.SkipWithError("the answer was not judged right");
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_CheckToNextProblem)->Unit(benchmark::kMicrosecond);

// Each pause lasts one to two seconds of wall time; the processor time it
// uses is the figure of interest.
void BM_ClockPauseProcessorTime(benchmark::State& bench)
{
    SystemClock clock;
    ClockPause pause(clock);
    double cpuSeconds = 0, wallSeconds = 0;
    for (auto _ : bench) {
        const std::clock_t cpuStart = std::clock();
        const auto wallStart = std::chrono::steady_clock::now();
        pause.AfterMark();
        cpuSeconds += static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    }
    bench.counters["cpu_ms"] = benchmark::Counter(cpuSeconds * 1000, benchmark::Counter::kAvgIterations);
    bench.counters["wall_ms"] = benchmark::Counter(wallSeconds * 1000, benchmark::Counter::kAvgIterations);
    bench.counters["cpu_share_%"] = wallSeconds > 0 ? 100 * cpuSeconds / wallSeconds : 0;
}
BENCHMARK(BM_ClockPauseProcessorTime)->Iterations(3)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

// The cost of putting each record line on the disk before the check goes
// on: one answer line appended with the flush (arg 1) and, as the reference
// in the same run, without it (arg 0).
class NoFlush : public FileSeam {
public:
    int Open(const std::string& path, Mode mode) override { return real.Open(path, mode); }
    long long Size(int handle) override { return real.Size(handle); }
    long long Write(int handle, const char* bytes, size_t count) override { return real.Write(handle, bytes, count); }
    long long Position(int handle) override { return real.Position(handle); }
    bool Flush(int) override { return true; }
    bool CutBack(int handle, long long length) override { return real.CutBack(handle, length); }
    Cut CutBackIfEndsAt(int handle, long long end, long long length) override
    {
        return real.CutBackIfEndsAt(handle, end, length);
    }
    bool Close(int handle) override { return real.Close(handle); }
    FileSeam& real = RealFiles();
};

void BM_RecordLine(benchmark::State& bench)
{
    NoFlush noFlush;
    FileSeam& files = bench.range(0) ? RealFiles() : noFlush;
    const auto folder = std::filesystem::temp_directory_path() /
                        ("mirute-line-bench-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "bench.REC").string();
    const std::string line = AnswerLine("298.7 ÷ 14 = ", true, "21.3", "0.5", 123, 45);
    for (auto _ : bench) {
        if (!WriteRecordLine(files, path, FileSeam::Mode::Append, line)) bench.SkipWithError("write failed");
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_RecordLine)->ArgName("flushed")->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
