// One classroom machine in a test of a shared second folder: signs nobody
// in (the test has started the copy), then appends `count` lines tagged
// `tag` for a pupil named `name`, with faults put into the copy's writes at
// random.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "seats/SeatRecords.h"
#include "tests/support/FakeClock.h"
#include "tests/support/FaultyFiles.h"

int main(int argc, char** argv)
{
    if (argc != 7) {
        std::fprintf(stderr, "usage: copy_writer recdir copydir name tag count seed\n");
        return 2;
    }
    using namespace mirute;
    ProgramState state{3};
    state.RecordDrive = argv[1];
    state.SecondRecordDir = argv[2];
    const std::string tag = argv[4];
    const int count = std::atoi(argv[5]);
    std::mt19937 random(static_cast<unsigned>(std::atoi(argv[6])));

    test::FakeClock clock;
    BuildRecordPaths(state, 1, argv[3], clock);
    state.Seat(1).RecordPath += "." + tag;   // each machine its own primary
    test::FaultyFiles files;
    using Fault = test::FaultyFiles::Fault;
    // A write cut short is left out: the other machine's line could come
    // in the moment between the cut and the look at the copy's end, and be
    // joined to the broken piece.
    const Fault faults[] = {Fault::OpenFails, Fault::WriteError, Fault::FlushError, Fault::CloseError};
    int behind = 0;
    for (int i = 1; i <= count; ++i) {
        // One fault at a time, a few lines apart, on the copy only; the last
        // line goes through, so the copy has caught up at the end.
        files.Clear();
        if (i % 4 == 0 && i < count) files.Inject(faults[random() % 4], ".dat", 1);
        char line[32];
        std::snprintf(line, sizeof line, "%s %04d", tag.c_str(), i);
        const RecordWrite written = AppendRecordLine(state, 1, files, line);
        if (written == RecordWrite::Failed) return 3;
        if (written == RecordWrite::CopyBehind) ++behind;
    }
    std::fprintf(stderr, "%d lines caught up later\n", behind);
    return files.OpenHandles() == 0 ? 0 : 4;
}
