// A session driven through the windows with a hand-in folder set hands in, off the window's thread, what
// gives the report of its home folder.
#include <QCoreApplication>
#include <QDate>
#include <QListWidget>

#include "demo_store_fixture.h"
#include "session/records/archive.h"
#include "session/records/hand_in.h"
#include "session/records/session_report.h"
#include "session/run/settings.h"
#include "session/store/store_variant.h"
#include "session/store/task_store.h"
#include "support/fake_time.h"
#include "support/file_bytes.h"
#include "support/run_cli.h"
#include "tools/tool_number.h"
#include "ui/assessment/test_window.h"
#include "ui/assessment/verdict_window.h"

namespace epure::testing {
namespace {

// Drives a whole solved task through the real windows and compares two reports made from it. The
// constructor fills the settings, state and index of a ready session, with the hand-in folder set
// to a temporary one. The test starts a task, draws its construction and answers through the test
// window. It then waits for the hand-in to finish and runs the report tool on both the handed-in
// day folder and the home folder. Equal CSV bytes show that nothing the report needs was lost on
// the way.
class HandInThroughWindows : public DemoStoreWindowTest {
 protected:
  HandInThroughWindows() {
    context.time = clock;
    SaveWorkSettings(context.settings, 1, 45);
    WriteStudent(context.settings, {"Ван дер Вальс", "ИС-21"});
    context.settings.Write("Clock", "Begin", "10:00:00");
    context.settings.Write("Clock", "End", "10:45:00");
    RecordSessionStart(context.settings, QDate(2026, 12, 15), false, {});
    context.settings.Write("Work", "HandIn", share.path().u8string());
    context.state.StudentSurname = "Ван дер Вальс";
    context.state.DataPath = DemoStore().u8string();
    ChooseStoreVariant(context.state, context.settings);
    ResetSessionFiles(context.Services(), context.state.DataPath);
    ClearArchive(context.home);
    BuildTaskIndex(context.home, context.state);
  }

  // The solution test on the candidate `base` through its window, the verdict closed as soon as it shows.
  void Answer(const std::string& base) {
    TTEST_FORM test(context);
    QListWidget* list = test.Candidates();
    ASSERT_NE(list, nullptr);
    const auto found = list->findItems(QString::fromStdString(base), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    list->setCurrentItem(found.front());
    found.front()->setSelected(true);
    // Set up before the click, because the verdict opens modally inside it and the click returns
    // only once that window is closed.
    WhenModal<TVERDICT_FORM>([](TVERDICT_FORM* verdict) { verdict->done(0); });
    QTest::mouseClick(test.DoneButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
  }

  std::string ReportCsv(const std::filesystem::path& folder, const std::string& name) {
    // The output is a sibling of the share, so a share "/tmp/x" with "-day" gives "/tmp/x-day" and
    // the report never lands among the handed-in files.
    const std::filesystem::path out =
        share.path().parent_path() / (share.path().filename().u8string() + name);
    const CliRun run =
        RunTasksTool({"report", "--out", out.u8string(), folder.u8string()}, (out.u8string() + ".err"));
    EXPECT_EQ(run.status, 0) << run.err;
    return ReadBytes(out / "report.csv");
  }

  std::shared_ptr<FakeTime> clock = std::make_shared<FakeTime>();
  TempDir share;
};

TEST_F(HandInThroughWindows, TheHandInGivesTheReportOfTheHomeFolder) {
  StartTask(context.Services(), FindTaskIndex(context.home, 2, 6));
  Menu(kVerticalMenu, "2");
  Point("E\"");
  Circle("R1'");
  Name("E", "E'");
  Name("1", "1'");
  CloseToolWindows(context);
  // The answer falls at 10:09:30, inside the 10:00 to 10:45 session written by the constructor.
  clock->now = QTime(10, 9, 30);
  Answer("E");
  // The hand-in works on another thread, so the folder checks below would race with it without
  // this wait.
  context.handIn.WaitIdle();
  ASSERT_FALSE(context.handIn.Failing());

  const auto results = ReadResults(context.home.Results());
  ASSERT_EQ(results.size(), 1u);
  EXPECT_TRUE(results[0].right);
  const std::filesystem::path day = share.path() / "2026-12-15";
  ASSERT_TRUE(std::filesystem::exists(day / "1-Ван_дер_Вальс-10-00-00" / kHandInManifest));
  EXPECT_EQ(ReportCsv(day, "-day"), ReportCsv(context.home.Root(), "-home"));
}

}  // namespace
}  // namespace epure::testing
