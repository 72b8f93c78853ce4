// The report reads the class's hand-ins exactly as its home folders, never a hand-in half written, shows a
// damaged one as such, and a watch follows thirty workstations handing in at once.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTime>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/class_report_fixture.h"
#include "model/home.h"
#include "session/records/hand_in.h"
#include "session/records/results.h"

namespace epure {
namespace {

namespace fs = std::filesystem;
using testing::ClassReportTest;
using testing::CliRun;
using testing::Occurrences;
using testing::ReadBytes;
using testing::RunTasksTool;
using testing::Station;
using testing::WriteBytes;

// The tests give HandIn::Run times that begin with this date and then look for the hand-ins in the
// folder it names, so the two must change together.
constexpr const char* kDay = "2026-12-15";

// Gives each test a share where hand-ins arrive and, beside it, the homes they come from. A test
// fills homes through Station, copies them to the share with HandIn, then runs the report tool
// over the day's folder, the homes or both, and compares what comes out.
class HandInReportTest : public ClassReportTest {
 protected:
  fs::path Share() const { return dir.path() / "share"; }
  fs::path Day() const { return Share() / kDay; }
  fs::path Homes() const { return dir.path() / "homes"; }
  // The report of `folders` into its own folder: its CSV.
  std::string CsvOf(const std::vector<std::string>& folders, const std::string& name) {
    // Each call writes to a folder and an error file named after `name`, so two reports in one
    // test need different names. The status is checked with EXPECT because ASSERT can't be used in
    // a function that returns a value.
    const CliRun run = RunTasksTool(
        [&] {
          std::vector<std::string> args = {"report", "--out", (dir.path() / name).u8string()};
          args.insert(args.end(), folders.begin(), folders.end());
          return args;
        }(),
        (dir.path() / (name + ".err")).string());
    EXPECT_EQ(run.status, 0) << run.err;
    return ReadBytes(dir.path() / name / "report.csv");
  }
  // Only the share itself is made here. The day's folder is left to the first hand-in, which lets
  // the watch test start while it is still missing.
  void SetUp() override { fs::create_directories(Share()); }
};

// Three sessions of a class: wrong answers with their archive, a task given up, a correction, one ended.
std::vector<Station> ThreeSessions(const fs::path& homes) {
  // Station i of the result keeps its home in a, b or c, and the tests rely on that order. The
  // third name holds a slash, which can't be part of a single file name.
  std::vector<Station> stations;
  stations.emplace_back(homes / "a", "1", "ИС-21", "Иванов");
  stations.emplace_back(homes / "b", "2", "ИС-21", "Ван дер Вальс");
  stations.emplace_back(homes / "c", "3", "ИС-22", "Петрова/Сидорова");
  // The same task is tried twice, wrong at 10:05 and right at 10:09, so this station's results
  // hold more than one attempt.
  stations[0].WrongAttempt(1, 2, "10_05_00", DrawingRecord{});
  stations[0].Correct(1, 2, true, "10_09_00");
  stations[1].GiveUp(2, 7, "10_06_00");
  // These arguments make up the picture's file name, 3_1_10_12_00.jpg, which the damage test
  // deletes by that name.
  stations[1].Attempt(3, 1, true, "10_12_00");
  stations[2].Attempt(4, 4, true, "10_07_30");
  stations[2].End(1, QTime(10, 40));
  return stations;
}

TEST_F(HandInReportTest, ADayOfHandInsGivesTheReportOfTheHomeFolders) {
  const std::vector<Station> stations = ThreeSessions(Homes());
  std::vector<std::string> homes;
  for (const Station& station : stations) {
    // The homes aren't touched after this, so both reports below describe the same moment.
    HandIn(station.Home()).Run(Share(), "2026-12-15 10:13:00");
    homes.push_back(station.Path());
  }
  const std::string fromHomes = CsvOf(homes, "homes");
  // The whole files are compared, so any difference in a row, its order or its fields fails the
  // test. The line count below, a heading and three stations, rules out two equally empty reports.
  EXPECT_EQ(CsvOf({Day().u8string()}, "day"), fromHomes);
  EXPECT_EQ(testing::CsvLines(fromHomes).size(), 4u);

  const std::string index = ReadBytes(dir.path() / "day" / "index.html");
  // The lesson's progress and the hand-in time belong to a report made from a day's folder. The
  // page made from homes must lack that section, and neither run is a watch, so there is no reload
  // tag.
  EXPECT_NE(index.find("Ход занятия"), std::string::npos);
  EXPECT_NE(index.find("10:13:00"), std::string::npos);
  EXPECT_EQ(index.find("http-equiv=\"refresh\""), std::string::npos);
  EXPECT_EQ(ReadBytes(dir.path() / "homes" / "index.html").find("Ход занятия"), std::string::npos);
}

TEST_F(HandInReportTest, ADamagedHandInIsShownAsSuchAndTheOthersStillReported) {
  std::vector<Station> stations = ThreeSessions(Homes());
  std::vector<fs::path> folders;
  for (const Station& station : stations)
    folders.push_back(*HandIn(station.Home()).Run(Share(), "2026-12-15 10:13:00"));
  // Cutting 30 bytes off the end leaves the start of the file as it was. The file has to be longer
  // than that: with fewer bytes the unsigned subtraction would wrap and substr would keep
  // everything, so nothing would be damaged.
  const std::string results = ReadBytes(folders[0] / "USER_RESULT/result.dat");
  WriteBytes(folders[0] / "USER_RESULT/result.dat", results.substr(0, results.size() - 30));
  fs::remove(folders[1] / "USER_RESULT/IMAGES/3_1_10_12_00.jpg");

  // The cut results file keeps its whole records: that workstation is reported too, with the damage named.
  const CliRun run = Report({Day().u8string()});
  // Damage is told on the page and doesn't fail the run, and all three stations keep their rows
  // beside the heading.
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(testing::CsvLines(Csv()).size(), 4u);
  const std::string index = Index();
  EXPECT_NE(index.find("файл результатов повреждён"), std::string::npos);
  EXPECT_NE(index.find("сдача не завершена: нет файла USER_RESULT/IMAGES/3_1_10_12_00.jpg"),
            std::string::npos);
  EXPECT_NE(index.find("нет рисунка попытки 2"), std::string::npos);
}

TEST_F(HandInReportTest, AWatchEndsAfterItsRoundsWithAPageThatReloadsItself) {
  const std::vector<Station> stations = ThreeSessions(Homes());
  HandIn(stations[0].Home()).Run(Share(), "2026-12-15 10:13:00");
  // The interval is written with a decimal comma. Three rounds let the command end by itself, and
  // although a round waits only 0.01 s, the page is expected to ask for a reload after 1 second.
  const CliRun run = Report({Day().u8string()}, {"--watch", "0,01", "--watch-rounds", "3"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(Index().find("<meta http-equiv=\"refresh\" content=\"1\">"), std::string::npos);
  EXPECT_NE(Index().find("Ход занятия"), std::string::npos);
  // A number of rounds without a watch is refused with status 2.
  EXPECT_EQ(Report({Day().u8string()}, {"--watch-rounds", "3"}).status, 2);
}

// A workstation of the class: a session of kAttempts attempts, each handed in at once, then its end.
constexpr int kWriters = 30;
// The last test looks for this number as a field of each row, so it is also the expected count of
// attempts in the CSV.
constexpr int kAttempts = 20;

// Runs in a forked child and must never return, or the child would carry on with the parent's loop
// and the remaining tests. An exception becomes status 3, which the parent sees as a failed
// writer.
[[noreturn]] void WriteSession(const fs::path& home, const fs::path& share, int number) {
  int status = 0;
  try {
    Station station(home, std::to_string(number), number % 2 ? "ИС-21" : "ИС-22",
                    "Студент " + std::to_string(number));
    HandIn handIn(station.Home());
    for (int a = 0; a < kAttempts; ++a) {
      // The minute is the attempt and the second is the workstation: attempt 5 of workstation 12
      // gives 10_05_12. Both stay below 60, so the times are valid and no two attempts share one.
      const std::string time = "10_" + std::string(a < 10 ? "0" : "") + std::to_string(a) + "_" +
                               std::string(number < 10 ? "0" : "") + std::to_string(number);
      // Spreads the attempts over tasks and outcomes. For a = 5 and number = 12 this is Attempt(1,
      // 4, true, "10_05_12"), since 17 % 7 is 3 and 17 % 3 is 2.
      station.Attempt(1 + a % 5, 1 + (a + number) % 7, (a + number) % 3 != 0, time);
      handIn.Run(share, "2026-12-15 10:00:00");
    }
    station.End(kAttempts / 2, QTime(10, 30));
    // One more hand-in after the end of the session, without which the share would lag behind the
    // home and the final comparison would fail.
    handIn.Run(share, "2026-12-15 10:30:00");
  } catch (...) {
    status = 3;
  }
  // _exit skips the exit handlers and stdio buffers copied from the test process, which would
  // otherwise run or be flushed a second time.
  _exit(status);
}

// Starts the tool without waiting for it, and the caller must stop and reap it. A failed fork
// comes back as -1.
pid_t StartWatch(const std::vector<std::string>& args, const fs::path& out, const fs::path& err) {
  const pid_t child = fork();
  if (child == 0) {
    std::vector<char*> argv;
    // The pointers lead into `args`, which outlives the call to execv; execv wants a null pointer
    // at the end of the list.
    argv.push_back(const_cast<char*>(EPURE_CLI));
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    // The streams are redirected before execv because the new program inherits them. Statuses 4
    // and 5 tell a failed redirection from a failed start.
    if (!freopen(out.c_str(), "w", stdout) || !freopen(err.c_str(), "w", stderr)) _exit(4);
    execv(EPURE_CLI, argv.data());
    _exit(5);
  }
  return child;
}

TEST_F(HandInReportTest, ThirtyWorkstationsHandingInAtOnceWhileAWatchReadsLoseNothing) {
  // The watch starts before any writer and has no limit of rounds, so it reads throughout the
  // hand-ins and runs until the signal below.
  const pid_t watch = StartWatch({"report", "--out", out().u8string(), "--watch", "0,05", Day().u8string()},
                                 dir.path() / "watch.out", dir.path() / "watch.err");
  ASSERT_GT(watch, 0);
  std::vector<pid_t> writers;
  std::vector<std::string> homes;
  for (int number = 1; number <= kWriters; ++number) {
    const fs::path home = Homes() / std::to_string(number);
    homes.push_back(home.u8string());
    const pid_t writer = fork();
    if (writer == 0) WriteSession(home, Share(), number);
    ASSERT_GT(writer, 0);
    writers.push_back(writer);
  }
  // Every writer is waited for before the watch is stopped, so all hand-ins are on the share by
  // then.
  for (const pid_t writer : writers) {
    int status = -1;
    waitpid(writer, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  // The watch has to catch the signal and exit with 0; being killed by it would make WIFEXITED
  // false. Waiting for its end also means its files are final when they are read below.
  kill(watch, SIGTERM);
  int status = -1;
  waitpid(watch, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

  // Every page the watch wrote was read from whole hand-ins: no results file cut or from another moment
  // than its settings, no picture missing, no hand-in half written. (Before the first hand-in the day's
  // folder is missing, and said so.)
  const std::string told = ReadBytes(dir.path() / "watch.err");
  for (const char* torn :
       {"повреждён", "не от сеанса", "нет рисунка", "не завершена", "нет файла результатов"})
    EXPECT_EQ(told.find(torn), std::string::npos) << torn << " in\n" << told;
  EXPECT_GE(Occurrences(ReadBytes(dir.path() / "watch.out"), "Отчёт обновлён"), 1u);
  // The last report of the watch must equal one made afresh from the homes, so it has to include
  // hand-ins that arrived just before the signal.
  const std::string watched = ReadBytes(out() / "report.csv");
  EXPECT_EQ(watched, CsvOf(homes, "homes"));
  EXPECT_EQ(testing::CsvLines(watched).size(), 1u + kWriters);
  EXPECT_EQ(Occurrences(watched, "," + std::to_string(kAttempts) + ","), static_cast<std::size_t>(kWriters));
}

}  // namespace
}  // namespace epure
