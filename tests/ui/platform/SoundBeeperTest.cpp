/*
 * Checks SoundBeeper, ChooseSoundPlayer and PlayerProcessPort using fakes and a throwaway shell
 * script. BeeperUnderTest gives SoundBeeper a port factory and a system-beep callback that both
 * count their calls, so each test can see when the port is looked for, what it was asked to play
 * and when the fallback sounded. ChooseSoundPlayer is driven by a temporary runtime folder holding
 * empty files named like the service sockets, plus a lookup that finds only the listed programs.
 * The last test runs a real drill check with the beeper and records what the board showed at the
 * moment the pause ran.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "tests/support/DrillFixture.h"
#include "ui/platform/SoundBeeper.h"
#include "ui/platform/SoundPlayer.h"

namespace mirute::test {
namespace {

// A sound port that notes what it was asked to play, and can refuse.
class FakeSoundPort : public SoundPort {
public:
    // Keeps a reference to the owner's list. In BeeperUnderTest that list is declared before
    // beeper, so it outlives the port that beeper holds.
    FakeSoundPort(std::vector<std::string>& played, bool works) : played_(played), works_(works) {}
    bool Play(const std::string& soundFile) override
    {
        // The file is recorded before answering, so a refusing port still counts as a try: two
        // beeps give two tries in the Refuses case.
        played_.push_back(soundFile);
        return works_;
    }

private:
    std::vector<std::string>& played_;
    bool works_;
};

// Works gives a port whose Play returns true, Refuses gives one whose Play returns false, and None
// makes the factory return null.
enum class PortKind { Works, Refuses, None };

// A SoundBeeper over a fake port, counting how often the port was looked
// for and how often the system beep sounded.
struct BeeperUnderTest {
    std::vector<std::string> played;
    int portsOpened = 0;
    int systemBeeps = 0;
    // Declared after the counters because its lambdas capture this and update them. Members are
    // built in declaration order.
    SoundBeeper beeper;

    BeeperUnderTest(const std::string& soundFile, PortKind kind)
        : beeper(
              soundFile,
              [this, kind]() -> std::unique_ptr<SoundPort> {
                  // Counted before the None check, so a lookup that finds nothing still counts;
                  // the None case expects one lookup across two beeps.
                  ++portsOpened;
                  if (kind == PortKind::None) return nullptr;
                  return std::make_unique<FakeSoundPort>(played, kind == PortKind::Works);
              },
              [this] { ++systemBeeps; })
    {
    }
};

class SoundBeeperTest : public ::testing::Test {
protected:
    TempDir dir;
    // Built from dir, which must be declared above it for the path to exist when this initialiser
    // runs.
    std::string sound = TempDir::Utf8(dir.path() / "beep.wav");
    // Gives the sound file content so it exists; the missing-file case points at a sibling name
    // instead.
    void SetUp() override { WriteBytes(dir.path() / "beep.wav", "RIFF"); }
};

TEST_F(SoundBeeperTest, PlaysTheSoundAndLooksForThePortOnlyAtTheFirstBeep)
{
    BeeperUnderTest b(sound, PortKind::Works);
    EXPECT_EQ(b.portsOpened, 0);   // nothing is loaded at start-up

    for (int i = 0; i < 3; ++i) b.beeper.Beep();
    // Three beeps but one lookup: the port found at the first beep is kept and reused.
    EXPECT_EQ(b.portsOpened, 1);
    EXPECT_EQ(b.played, std::vector<std::string>(3, sound));
    EXPECT_EQ(b.systemBeeps, 0);
}

TEST_F(SoundBeeperTest, FallsBackToTheSystemBeepWhereTheSoundCannotBePlayed)
{
    struct Case {
        const char* what;
        PortKind kind;
        bool soundExists;
        int portsOpened;
        size_t playTries;
    };
    // None: the first beep looks, gets null and does not look again. Refuses: one lookup, Play
    // tried on both beeps, and each false answer sounds the system beep. Missing file: no lookup
    // and nothing played. In every case there are two system beeps.
    const Case cases[] = {
        {"no sound service or player", PortKind::None, true, 1, 0},
        {"the player cannot be started", PortKind::Refuses, true, 1, 2},
        {"the sound file is missing", PortKind::Works, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Appending ".gone" names a file that was never written.
        BeeperUnderTest b(c.soundExists ? sound : sound + ".gone", c.kind);
        b.beeper.Beep();
        b.beeper.Beep();
        EXPECT_EQ(b.systemBeeps, 2);
        EXPECT_EQ(b.portsOpened, c.portsOpened);
        EXPECT_EQ(b.played.size(), c.playTries);
    }
}

TEST(ChooseSoundPlayer, PicksThePlayerOfTheRunningSoundService)
{
    struct Case {
        const char* what;
        bool pipewireSocket, pulseSocket;
        const char* pulseServer;
        std::vector<std::string> installed;
        const char* program;   // nullptr: none
    };
    // The first three cases differ only in sockets or programs. PipeWire with pw-play wins; with
    // pw-play absent, paplay is used. A server named in the environment suffices without sockets.
    // Installed programs alone give nothing.
    const Case cases[] = {
        {"PipeWire", true, true, "", {"pw-play", "paplay"}, "/usr/bin/pw-play"},
        {"PipeWire without pw-play, through its PulseAudio socket", true, true, "", {"paplay"}, "/usr/bin/paplay"},
        {"PulseAudio", false, true, "", {"pw-play", "paplay"}, "/usr/bin/paplay"},
        {"a PulseAudio server named in the environment", false, false, "tcp:host", {"paplay"}, "/usr/bin/paplay"},
        {"no sound service", false, false, "", {"pw-play", "paplay"}, nullptr},
        {"no player installed", true, true, "", {}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir runtime;
        // pipewire-0 sits at the top of the runtime folder, and the PulseAudio socket sits at
        // pulse/native.
        if (c.pipewireSocket) WriteBytes(runtime.path() / "pipewire-0", "");
        if (c.pulseSocket) {
            std::filesystem::create_directories(runtime.path() / "pulse");
            WriteBytes(runtime.path() / "pulse" / "native", "");
        }
        const auto player = ChooseSoundPlayer(TempDir::Utf8(runtime.path()), c.pulseServer,
                                              [&](const std::string& name) -> std::string {
                                                  for (const auto& p : c.installed)
                                                      if (p == name) return "/usr/bin/" + name;
                                                  return "";
                                              });
        if (c.program == nullptr) {
            EXPECT_FALSE(player.has_value());
        } else {
            ASSERT_TRUE(player.has_value());
            EXPECT_EQ(player->Program, c.program);
        }
    }
    // Even when every program is found, an empty runtime folder plus an empty server name give no
    // player.
    EXPECT_FALSE(ChooseSoundPlayer("", "", [](const std::string& name) { return "/usr/bin/" + name; }))
        << "no runtime folder and no server: no service to play through";
}

// The player runs on its own: Play returns while it is still playing.
TEST(PlayerProcessPort, StartsThePlayerWithTheSoundAndDoesNotWaitForIt)
{
    TempDir dir;
    const auto args = dir.path() / "args";
    const auto release = dir.path() / "release";
    const auto done = dir.path() / "done";
    const auto player = dir.path() / "player";
    // Notes its arguments, then plays until released (at most ten seconds).
    WriteBytes(player, "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + args.string() + ".part' && mv '" + args.string() +
                           ".part' '" + args.string() + "'\n" + "for i in $(seq 100); do [ -e '" +
                           release.string() + "' ] && break; sleep 0.1; done\ntouch '" + done.string() + "'\n");
    // Sets owner read, write and execute, so the script can be run directly.
    std::filesystem::permissions(player, std::filesystem::perms::owner_all);

    // The fixed argument comes before the sound file, as the expected "--role=x\n/snd/beep.wav\n"
    // shows.
    PlayerProcessPort port(SoundPlayer{player.string(), {"--role=x"}});
    ASSERT_TRUE(port.Play("/snd/beep.wav"));
    // The script only touches done after release exists, so done being absent here shows Play
    // returned early.
    EXPECT_FALSE(std::filesystem::exists(done)) << "Play waited for the sound to end";

    // Waits up to 500 × 10 ms = 5 s. The script writes to .part and then renames it, so args never
    // appears half-written.
    for (int i = 0; i < 500 && !std::filesystem::exists(args); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(ReadBytes(args), "--role=x\n/snd/beep.wav\n");
    // Releases the script's loop, which would otherwise run 100 × 0.1 s = 10 s.
    WriteBytes(release, "");
    for (int i = 0; i < 500 && !std::filesystem::exists(done); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(std::filesystem::exists(done));

    // A program path that does not exist makes Play return false.
    EXPECT_FALSE(PlayerProcessPort(SoundPlayer{TempDir::Utf8(dir.path() / "no player"), {}}).Play("/snd/beep.wav"));
}

// A right answer through the check: the mark is shown, the beep starts,
// the pause runs once while the mark is shown, and the mark is erased;
// the same whether the sound plays or the system beep stands in for it.
class MarkTimingTest : public DrillTest, public ::testing::WithParamInterface<PortKind> {};

TEST_P(MarkTimingTest, TheBeepNeitherMovesTheMarkNorThePause)
{
    TempDir soundDir;
    WriteBytes(soundDir.path() / "beep.wav", "RIFF");
    BeeperUnderTest b(TempDir::Utf8(soundDir.path() / "beep.wav"), GetParam());
    // The drill gets this beeper through Services, so the check's beep reaches the counters.
    Drill soundDrill{state, screen, board, Services{clock, random, messages, b.beeper, pause}};

    SignIn(1, "あいう");
    StartLevel(1, 0);
    Type(1, RightQuotient(1));
    // Cleared so that only the check's own board calls are compared.
    board.calls.clear();
    std::vector<std::string> seenAtPause;
    size_t soundsAtPause = 0;
    pause.during = [&] {
        seenAtPause = board.calls;
        // Sound plays and system beeps are summed, so one expectation covers both parameters.
        soundsAtPause = b.played.size() + static_cast<size_t>(b.systemBeeps);
    };
    CheckAnswer(soundDrill, 1);

    EXPECT_EQ(pause.pauses, 1);
    // A check first takes away a right answer still shown, then marks.
    EXPECT_EQ(seenAtPause, (std::vector<std::string>{"1 clear answer", "1 mark ○"}));
    EXPECT_EQ(soundsAtPause, 1u) << "the beep starts before the pause, while the mark is shown";
    ASSERT_GE(board.calls.size(), 3u);
    // Index 2 is the first call after the two seen at the pause, so the erase comes after it.
    EXPECT_EQ(board.calls[2], "1 erase");
    if (GetParam() == PortKind::Works) {
        EXPECT_EQ(b.played.size(), 1u);
        EXPECT_EQ(b.systemBeeps, 0);
    } else {
        EXPECT_EQ(b.systemBeeps, 1);
    }
}

// Only Works and None are run; the test names come out as Sound and SystemBeep.
INSTANTIATE_TEST_SUITE_P(Beeps, MarkTimingTest, ::testing::Values(PortKind::Works, PortKind::None),
                         [](const auto& info) { return info.param == PortKind::Works ? "Sound" : "SystemBeep"; });

}  // namespace
}  // namespace mirute::test
