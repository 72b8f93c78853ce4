// What the hand-in costs: the student's wait from "Готово" to the verdict with and without a hand-in folder
// (the session's work before the verdict window, then the hand-in asked for), and the teacher's report
// over thirty workstations of twenty attempts each, from their hand-ins and from their home folders.
#include <benchmark/benchmark.h>

#include <QDate>
#include <QTime>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "model/canvas_record.h"
#include "model/drawing_frame.h"
#include "model/drawing_model.h"
#include "model/drawing_record.h"
#include "session/records/archive.h"
#include "session/records/hand_in.h"
#include "session/records/hand_in_worker.h"
#include "session/records/results.h"
#include "session/records/session_report.h"
#include "session/records/solution_test_record.h"
#include "session/run/settings.h"
#include "session/session_services.h"

namespace epure {
namespace {

namespace fs = std::filesystem;

class SilentErrors : public ErrorSink {
 public:
  void ShowError(int) override {}
};

fs::path BenchFolder(const std::string& name) {
  const fs::path folder =
      fs::temp_directory_path() / ("epure-bench-" + name + "-" + std::to_string(std::random_device{}()));
  fs::create_directories(folder);
  return folder;
}

// A registered session of workstation `number` in `root`.
HomeFolder RegisteredHome(const fs::path& root, int number) {
  HomeFolder home(root);
  home.CreateFolders();
  EmptyDrawingFile(home.SessionDrawing());
  CreateEmptyResults(home.Results());
  ClearArchive(home);
  IniSettings settings(home.Settings());
  SaveWorkSettings(settings, number, 45);
  WriteStudent(settings, {"Студент " + std::to_string(number), "ИС-21"});
  settings.Write("Clock", "Begin", "10:00:00");
  settings.Write("Clock", "End", "10:45:00");
  RecordSessionStart(settings, QDate(2026, 12, 15), false, {});
  WriteCurrentTask(settings, 1, 1, 0);
  return home;
}

// "Готово" to the verdict: the attempt recorded (picture, archive, results, notes), then, with a hand-in
// folder, the hand-in asked for. handIn:1 paces the attempts as a student does (the last hand-in is
// done before the next "Готово"); handIn:2 presses "Готово" again at once, so that each attempt is
// recorded while the worker still copies the one before it.
void BM_GotovoToVerdict(benchmark::State& state) {
  const bool handIn = state.range(0) != 0;
  const bool paced = state.range(0) == 1;
  const fs::path root = BenchFolder("verdict");
  const HomeFolder home = RegisteredHome(root / "home", 1);
  IniSettings settings(home.Settings());
  if (handIn) {
    fs::create_directories(root / "share");
    settings.Write("Work", "HandIn", (root / "share").u8string());
  }
  SharedState shared;
  shared.StudentSurname = "Студент 1";
  CanvasRecord canvas;
  SilentErrors errors;
  DrawingModel model(shared, home, canvas, errors);
  const SessionServices services{shared, home, settings, errors, canvas, model};
  HandInWorker worker(home);
  int attempt = 0;
  for (auto _ : state) {
    if (paced) {
      state.PauseTiming();
      worker.WaitIdle();
      state.ResumeTiming();
    }
    ++attempt;
    RecordSolutionTest(services, canvas, QTime(10, 0).addSecs(attempt),
                       [&](int, int) { return attempt % 2 == 0; });
    if (handIn) worker.Request();
  }
  worker.WaitIdle();
  state.counters["attempts"] = attempt;
  std::error_code error;
  fs::remove_all(root, error);
}
BENCHMARK(BM_GotovoToVerdict)
    ->ArgName("handIn")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Iterations(60)
    ->Unit(benchmark::kMillisecond);

constexpr int kWorkstations = 30;
constexpr int kAttempts = 20;

// Thirty sessions of twenty attempts with a picture each, every attempt handed in.
fs::path ThirtyHandedInSessions(const fs::path& root) {
  fs::create_directories(root / "share");
  for (int number = 1; number <= kWorkstations; ++number) {
    const HomeFolder home = RegisteredHome(root / "homes" / std::to_string(number), number);
    HandIn handIn(home);
    for (int a = 0; a < kAttempts; ++a) {
      const std::string name = std::to_string(1 + a % 5) + "_" + std::to_string(1 + a % 7) + "_10_" +
                               std::to_string(10 + a) + "_00.jpg";
      std::ofstream(home.ImagesDir() / name, std::ios::binary) << std::string(40000, 'j');
      AppendResult(home.Results(),
                   {static_cast<std::uint8_t>(1 + a % 5), static_cast<std::uint8_t>(1 + a % 7), a % 3 != 0,
                    "C:\\EPURE\\USER_RESULT\\IMAGES\\" + name});
      handIn.Run(root / "share", "2026-12-15 10:30:00");
    }
  }
  return root / "share" / "2026-12-15";
}

void RunReport(benchmark::State& state, const std::string& folders, const fs::path& out) {
  const std::string command =
      std::string(EPURE_CLI) + " report --out '" + out.string() + "' " + folders + " >/dev/null";
  for (auto _ : state)
    if (std::system(command.c_str()) != 0) state.SkipWithError("the report failed");
}

void BM_ReportOfThirtyHandIns(benchmark::State& state) {
  const fs::path root = BenchFolder("report");
  const fs::path day = ThirtyHandedInSessions(root);
  RunReport(state, "'" + day.string() + "'", root / "out");
  std::error_code error;
  fs::remove_all(root, error);
}
BENCHMARK(BM_ReportOfThirtyHandIns)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReportOfThirtyHomes(benchmark::State& state) {
  const fs::path root = BenchFolder("report-homes");
  ThirtyHandedInSessions(root);
  std::string homes;
  for (int number = 1; number <= kWorkstations; ++number)
    homes += " '" + (root / "homes" / std::to_string(number)).string() + "'";
  RunReport(state, homes, root / "out");
  std::error_code error;
  fs::remove_all(root, error);
}
BENCHMARK(BM_ReportOfThirtyHomes)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace epure
