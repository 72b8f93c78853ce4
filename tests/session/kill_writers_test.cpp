// A writer killed at any moment leaves every file with its old or its new whole content (the hand-in on the
// share too), and the next start finds nothing to stumble on.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDate>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>

#include "model/drawing_model.h"
#include "model/drawing_record.h"
#include "model/file_error.h"
#include "model/temporary_files.h"
#include "session/records/archive.h"
#include "session/records/hand_in.h"
#include "session/records/results.h"
#include "session/records/session_report.h"
#include "session/run/settings.h"
#include "support/file_bytes.h"
#include "support/test_home.h"

namespace epure {
namespace {

using testing::ReadBytes;
using testing::TempDir;
using testing::TestHome;

constexpr Fixed4 kMarkBase = ToFixed(100);

// Generation g of the session drawing: 1 + g % 39 points, each carrying g in
// its column, so that any mixture of two generations is seen.
DrawingRecord MarkedDrawing(long g) {
  DrawingRecord drawing;
  drawing.pointCount = static_cast<std::uint8_t>(1 + g % 39);
  for (int i = 0; i < drawing.pointCount; ++i) {
    PointRec& p = drawing.points[static_cast<std::size_t>(i)];
    p.x = kMarkBase + g;
    p.y = ToFixed(100 + i);
    p.name = ElementName::FromText("P" + std::to_string(i));
    p.labelX = p.x;
    p.labelY = p.y;
  }
  return drawing;
}

// The generation a drawing file holds; fails the test for anything that is
// not one whole generation.
long GenerationOf(const std::filesystem::path& file) {
  std::error_code error;
  EXPECT_EQ(std::filesystem::file_size(file, error), layout::kDrawingRecordSize) << file;
  const DrawingRecord drawing = ReadDrawingFile(file);
  const long g = static_cast<long>(drawing.points[0].x - kMarkBase);
  EXPECT_EQ(drawing.pointCount, 1 + g % 39) << file;
  for (int i = 0; i < drawing.pointCount; ++i)
    EXPECT_EQ(drawing.points[static_cast<std::size_t>(i)].x, kMarkBase + g) << file << " point " << i;
  return g;
}

ResultRecord MarkedResult(long g) {
  return {static_cast<std::uint8_t>(1 + g % 5), static_cast<std::uint8_t>(1 + g % 255), g % 2 == 0,
          "/home/student/USER_RESULT/IMAGES/" + std::to_string(g) + ".jpg"};
}

struct Seen {
  long drawing = 0;
  std::size_t results = 0;
  long settings = 0;
  std::size_t handedResults = 0;
};

// The class's shared folder and the hand-ins of the writer's session.
struct KillShare {
  explicit KillShare(const HomeFolder& home) : handIn(home) {}
  TempDir share;
  HandIn handIn;
  std::filesystem::path folder;
};

// The writers of one generation, in the order a session runs them.
void WriteGeneration(TestHome& t, IniSettings& settings, KillShare& share, long g) {
  WriteDrawingFile(t.home.SessionDrawing(), MarkedDrawing(g));
  if (g % 25 == 0) t.model.ResetUndoStore();
  if (g % 40 == 0) ClearArchive(t.home);
  t.model.TakeUndoSnapshot();
  AppendResult(t.home.Results(), MarkedResult(g));
  settings.Write("Kill", "Generation", std::to_string(g));
  ArchiveSolution(t.home, static_cast<int>(1 + g % 5), static_cast<int>(1 + g % 3), 0);
  share.folder = share.handIn.Run(share.share.path(), std::to_string(g)).value();
}

// The last hand-in whole: its manifest, every file it lists, each file whole.
std::size_t CheckHandIn(const KillShare& share, std::size_t homeResults, std::size_t before) {
  const HandInManifest manifest = ParseManifest(ReadBytes(share.folder / kHandInManifest), "HANDIN.txt");
  for (const HandInFile& file : manifest.files)
    EXPECT_TRUE(std::filesystem::is_regular_file(share.folder / file.path)) << file.path;
  const std::filesystem::path userResult = share.folder / "USER_RESULT";
  const std::vector<ResultRecord> results = ReadResults(userResult / "result.dat");
  EXPECT_GE(results.size(), before);
  EXPECT_LE(results.size(), homeResults);
  EXPECT_EQ(IniSettings(userResult / "velkar.ini").ReadString("User", "Name", ""), "Петров");
  for (const ArchiveRecord& record : ReadArchiveIndex(HomeFolder(share.folder)))
    GenerationOf(ArchivedDrawing(HomeFolder(share.folder), record));
  return results.size();
}

// What the program finds when it starts after the kill.
Seen CheckAfterKill(TestHome& t, IniSettings& settings, const KillShare& share, const Seen& before,
                    int round) {
  SCOPED_TRACE("round " + std::to_string(round));
  RemoveStaleTemporaries(t.home);
  for (const auto& folder : {t.home.UserResult(), t.home.UndoDir(), t.home.ArchiveDir()})
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      EXPECT_FALSE(IsWriterTemporary(entry.path())) << entry.path();
  Seen now;
  now.drawing = GenerationOf(t.home.SessionDrawing());
  EXPECT_GE(now.drawing, before.drawing);

  const std::vector<ResultRecord> results = ReadResults(t.home.Results());
  now.results = results.size();
  EXPECT_GE(now.results, before.results);
  for (std::size_t i = 0; i < results.size(); ++i) {
    const long g = std::stol(std::filesystem::path(results[i].imagePath).stem().string());
    const ResultRecord expected = MarkedResult(g);
    EXPECT_EQ(results[i].section, expected.section) << "record " << i;
    EXPECT_EQ(results[i].task, expected.task) << "record " << i;
  }

  EXPECT_EQ(settings.ReadString("User", "Name", ""), "Петров");
  now.settings = settings.ReadInteger("Kill", "Generation", 0);
  EXPECT_GE(now.settings, before.settings);

  for (const ArchiveRecord& record : ReadArchiveIndex(t.home)) GenerationOf(ArchivedDrawing(t.home, record));

  const UndoIndex undo = t.model.ReadUndoIndex();
  for (int n = 1; n <= undo.current; ++n) GenerationOf(t.home.UndoDir() / (std::to_string(n) + ".vlk"));
  now.handedResults = CheckHandIn(share, now.results, before.handedResults);
  return now;
}

int KillRounds() {
  const char* text = std::getenv("EPURE_KILL_ROUNDS");
  return text ? std::max(1, std::atoi(text)) : 150;
}

TEST(KillWriters, EveryFileIsOldOrNewAfterAKillAtARandomMoment) {
  TestHome t;
  IniSettings settings(t.home.Settings());
  settings.Write("User", "Name", "Петров");
  settings.Write("Clock", "Begin", "10:00:00");
  RecordSessionStart(settings, QDate(2026, 12, 15), false, {});
  KillShare share(t.home);
  WriteDrawingFile(t.home.SessionDrawing(), MarkedDrawing(0));
  CreateEmptyResults(t.home.Results());
  ClearArchive(t.home);
  t.model.ResetUndoStore();

  // One generation written here gives its length on this machine; the kills
  // then fall anywhere within about two generations of the writer's start.
  // On a loaded machine the writer may start late: while fewer than half the
  // kills so far found a whole generation, each kill that finds none
  // lengthens the pauses that follow, up to half a second.
  const auto started = std::chrono::steady_clock::now();
  WriteGeneration(t, settings, share, 1);
  const auto generation =
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
  constexpr long kLongestPause = 500000;
  long longest = std::min(2 * static_cast<long>(generation.count()) + 1000, 50000L);
  std::mt19937 random(20261215);
  Seen seen = CheckAfterKill(t, settings, share, Seen{}, -1);
  int killedWhileWriting = 0;
  const int rounds = KillRounds();
  for (int round = 0; round < rounds && !HasFailure(); ++round) {
    const long start = seen.drawing + 1;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      try {
        for (long g = start;; ++g) WriteGeneration(t, settings, share, g);
      } catch (...) {
        _exit(3);
      }
    }
    std::this_thread::sleep_for(
        std::chrono::microseconds(std::uniform_int_distribution<long>(0, longest)(random)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself in round " << round;
    const Seen now = CheckAfterKill(t, settings, share, seen, round);
    if (now.drawing >= start)
      ++killedWhileWriting;
    else if (2 * killedWhileWriting < round + 1)
      longest = std::min(longest * 3 / 2, kLongestPause);
    seen = now;
  }
  // The kills must land among the writes, not all before the first one.
  EXPECT_GT(killedWhileWriting, rounds / 4);
  std::printf("[ kill test ] %d kills, %d after at least one whole generation, last generation %ld\n", rounds,
              killedWhileWriting, seen.drawing);
}

}  // namespace
}  // namespace epure
