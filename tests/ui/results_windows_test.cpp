// The results window counts and grades the attempts and cannot be left once the session has ended; the viewer
// lists every attempt and survives a missing picture.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <functional>

#include "session/records/jpeg.h"
#include "session/records/results.h"
#include "session/run/session_clock.h"
#include "support/case_names.h"
#include "support/fake_time.h"
#include "support/test_home.h"
#include "ui/app_context.h"
#include "ui/assessment/results_window.h"
#include "ui/assessment/show_picture.h"

namespace epure {
namespace {

EPURE_PRINT_CASES_BY_NAME();

using testing::FakeTime;

// Answers the next modal window once the event loop turns: records its
// object name, then lets `answer` close it (Esc when none is given).
class ModalAnswer {
 public:
  // Must be created before the step that opens the window, since that step blocks until the window
  // closes. The timer fires once: if no modal window is up at that moment, nothing is recorded and
  // a later window goes unanswered.
  explicit ModalAnswer(std::function<void(QWidget*)> answer = {}) {
    QTimer::singleShot(0, &guard_, [this, answer] {
      QWidget* modal = QApplication::activeModalWidget();
      if (!modal) return;
      seen.push_back(modal->objectName());
      if (answer) {
        // The given function has to close the window, or the step that opened it never returns.
        answer(modal);
      } else {
        QTest::keyClick(modal, Qt::Key_Escape);
      }
    });
  }
  // Holds at most one name, as each object answers once. It stays empty when no window came, which
  // is how the tests show that no question was asked.
  QStringList seen;

 private:
  QObject guard_;  // drops the answer when it outlives its test
};

// Compares the complete label. When no button carries it nothing is clicked, and a modal window
// would then stay open.
void ClickButton(QWidget* window, const QString& text) {
  for (QPushButton* button : window->findChildren<QPushButton*>()) {
    if (button->text() == text) button->click();
  }
}

class ResultsTest : public ::testing::Test {
 protected:
  // Every test starts with an images folder and a results file that can be read but holds no
  // attempts. Tests of damage then spoil or remove that file themselves.
  ResultsTest() {
    std::filesystem::create_directories(context.home.ImagesDir());
    context.time = clock;
    CreateEmptyResults(context.home.Results());
  }

  // Returns the full path, which is what the record stores. All pictures have the same colour, so
  // the size is what tells one from another in the viewer tests.
  std::string Picture(const std::string& name, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    const std::filesystem::path file = context.home.ImagesDir() / name;
    EncodeJpeg(image, file);
    return file.string();
  }

  // Appends to the file, so the order of the calls is the order of the rows. Section and task are
  // narrowed to one byte and must lie within 0 to 255.
  void Add(int section, int task, bool right, const std::string& image) {
    AppendResult(context.home.Results(),
                 {static_cast<std::uint8_t>(section), static_cast<std::uint8_t>(task), right, image});
  }

  // Section 1 task 2 right, section 1 task 3 wrong, section 2 task 1 right.
  void AddThreeAttempts() {
    // The middle picture is 40 by 30 and its neighbours are 545 by 500, so a viewer showing the
    // wrong line is noticed.
    Add(1, 2, true, Picture("1_2.jpg", {545, 500}));
    Add(1, 3, false, Picture("1_3.jpg", {40, 30}));
    Add(2, 1, true, Picture("2_1.jpg", {545, 500}));
  }

  static QStringList Lines(const QListWidget* list) {
    QStringList lines;
    for (int row = 0; row < list->count(); ++row) lines << list->item(row)->text();
    return lines;
  }

  static void SelectLine(QListWidget* list, int row) {
    // An item's rectangle is given in the coordinates of the viewport, so the click has to go
    // there and not to the list itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
  }

  testing::TempDir dir;
  testing::RecordingErrorSink errors;
  testing::RecordingHelpSink help;
  // Built from the folder's path and the two sinks, so those must be declared above it. In the
  // same way the clock comes before the reference to it.
  AppContext context{dir.path(), errors, help};
  std::shared_ptr<FakeTime> clock = std::make_shared<FakeTime>();
  FakeTime& time = *clock;
};

TEST_F(ResultsTest, FiguresGradeAndGridOfThreeAttempts) {
  AddThreeAttempts();
  context.state.RequiredTaskCount = 6;
  TMENU_FORM window(context);
  EXPECT_EQ(window.size(), QSize(305, 395));
  EXPECT_EQ(window.TotalFigure()->text(), "3");
  EXPECT_EQ(window.RightFigure()->text(), "2");
  EXPECT_EQ(window.RequiredFigure()->text(), "6");
  // 20 / 6.5 is about 3.08, which shows as 3. The wrong attempt counts in the total of three but
  // not among the two right ones.
  EXPECT_EQ(window.GradeFigure()->text(), "3");  // 20 / 6.5

  const QTableWidget* grid = window.Grid();
  ASSERT_EQ(grid->rowCount(), 3);
  ASSERT_EQ(grid->columnCount(), 3);
  EXPECT_EQ(grid->horizontalHeaderItem(0)->text(), "Раздел");
  EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), "Задача");
  EXPECT_EQ(grid->horizontalHeaderItem(2)->text(), "Результат");
  // The rows follow the order in the file, and the blanks are part of the text: numbers are padded
  // to four characters and the mark to nine.
  const char* expected[3][3] = {
      {"   1", "   2", "        +"}, {"   1", "   3", "        -"}, {"   2", "   1", "        +"}};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      EXPECT_EQ(grid->item(row, column)->text(), expected[row][column]) << row << "," << column;
    }
  }
}

TEST_F(ResultsTest, NoAttemptsGradeZero) {
  context.state.RequiredTaskCount = 6;
  TMENU_FORM window(context);
  EXPECT_EQ(window.TotalFigure()->text(), "0");
  EXPECT_EQ(window.RightFigure()->text(), "0");
  // An empty but readable file gives real zeros; the dash is kept for a file that cannot be read.
  EXPECT_EQ(window.GradeFigure()->text(), "0");
  EXPECT_EQ(window.Grid()->rowCount(), 0);
}

TEST_F(ResultsTest, DuringTheSessionItClosesWithoutAQuestion) {
  TMENU_FORM window(context);
  window.show();
  ModalAnswer answer;
  QTest::mouseClick(window.CloseButton(), Qt::LeftButton);
  // Without a modal loop the queued answer would not have run yet, and its empty list would prove
  // nothing. This turn of the event loop gives it the chance to find a window.
  QApplication::processEvents();
  EXPECT_FALSE(window.isVisible());
  EXPECT_TRUE(answer.seen.isEmpty());
}

TEST_F(ResultsTest, AtTheEndOfTimeTheEndOfTimeWindowComesFirstAndClosingAsks) {
  AddThreeAttempts();
  context.state.TimeOver = true;
  context.state.ExtensionAvailable = true;
  // Prepared before the results window because its constructor opens the end-of-time window and
  // waits there for the answer.
  ModalAnswer endOfTime([](QWidget* modal) { ClickButton(modal, "OK"); });
  TMENU_FORM window(context);
  EXPECT_EQ(endOfTime.seen, QStringList{"TENDTIME_FORM"});
  EXPECT_EQ(window.Grid()->rowCount(), 3);
  window.show();

  // Three ways out have to meet the same question: the button, Esc pressed in the grid, and a
  // close of the window itself.
  for (const std::function<void()>& close : std::vector<std::function<void()>>{
           [&] { QTest::mouseClick(window.CloseButton(), Qt::LeftButton); },
           [&] { QTest::keyClick(window.Grid(), Qt::Key_Escape); }, [&] { window.close(); }}) {
    // A new one for each pass, as an answer is good for one window only. Esc declines, so the
    // window must still be visible for the next way out.
    ModalAnswer exitQuestion;  // Esc: "no"
    close();
    EXPECT_EQ(exitQuestion.seen, QStringList{"EXIT_FORM"});
    EXPECT_TRUE(window.isVisible());
  }
}

TEST_F(ResultsTest, FinishedTasksMakeItUnclosableToo) {
  // Only this flag is set, not TimeOver, so no answer is prepared for the constructor; the
  // question comes first when the window is closed.
  context.state.SessionFinished = true;
  TMENU_FORM window(context);
  window.show();
  ModalAnswer exitQuestion;
  QTest::mouseClick(window.CloseButton(), Qt::LeftButton);
  EXPECT_EQ(exitQuestion.seen, QStringList{"EXIT_FORM"});
  EXPECT_TRUE(window.isVisible());
}

TEST_F(ResultsTest, TheExtensionLetsTheWindowCloseNormally) {
  // The session runs on the fixture's fake time and settings, so there is a started clock for the
  // extra minute to be added to.
  StartSessionClock(context.settings, time, "45", "Г", "Ф");
  context.state.TimeOver = true;
  context.state.ExtensionAvailable = true;
  ModalAnswer endOfTime([](QWidget* modal) { ClickButton(modal, "Добавить 1 минуту"); });
  TMENU_FORM window(context);
  EXPECT_EQ(endOfTime.seen, QStringList{"TENDTIME_FORM"});
  // Taking the extension clears the flag while the window is being built. That is why the close
  // below goes through without the question.
  EXPECT_FALSE(context.state.TimeOver);
  window.show();
  ModalAnswer none;
  QTest::mouseClick(window.CloseButton(), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_FALSE(window.isVisible());
  EXPECT_TRUE(none.seen.isEmpty());
}

TEST_F(ResultsTest, ViewerListsAttemptsAndShowsTheirPictures) {
  AddThreeAttempts();
  TSHOWPICTURE_FORM viewer(context);
  EXPECT_EQ(viewer.size(), QSize(667, 506));
  EXPECT_EQ(Lines(viewer.AttemptList()), QStringList({"1  2 +", "1  3 -", "2  1 +"}));
  EXPECT_FALSE(viewer.ConditionButton()->isEnabled());
  viewer.show();
  // Asks for the window's own focus child, which is set even while the window is not active;
  // hasFocus would need an active window.
  EXPECT_EQ(viewer.focusWidget(), viewer.AttemptList());

  SelectLine(viewer.AttemptList(), 1);
  EXPECT_TRUE(viewer.ConditionButton()->isEnabled());
  EXPECT_EQ(viewer.Picture().size(), QSize(40, 30));
  EXPECT_TRUE(viewer.PictureMessage().isEmpty());

  // Closes a modal window, should the button open one. The test itself checks only what the button
  // leaves in the state.
  ModalAnswer condition;
  QTest::mouseClick(viewer.ConditionButton(), Qt::LeftButton);
  EXPECT_TRUE(context.state.ConditionFromViewer);
  EXPECT_EQ(context.state.ViewerSection, 1);
  EXPECT_EQ(context.state.ViewerTask, 3);
}

TEST_F(ResultsTest, ViewerKeyboardStartsAtTheFirstLine) {
  AddThreeAttempts();
  TSHOWPICTURE_FORM viewer(context);
  viewer.show();
  QApplication::setActiveWindow(&viewer);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&viewer));
  ASSERT_TRUE(viewer.AttemptList()->hasFocus());
  EXPECT_FALSE(viewer.ConditionButton()->isEnabled());
  // No line is current at first, so Down goes to row 0 and not past it to row 1; the size of the
  // picture confirms the first attempt.
  QTest::keyClick(viewer.AttemptList(), Qt::Key_Down);
  EXPECT_EQ(viewer.AttemptList()->currentRow(), 0);
  EXPECT_EQ(viewer.Picture().size(), QSize(545, 500));
  QTest::keyClick(viewer.AttemptList(), Qt::Key_Escape);
  EXPECT_FALSE(viewer.isVisible());
}

TEST_F(ResultsTest, ViewerWithoutAttempts) {
  TSHOWPICTURE_FORM viewer(context);
  EXPECT_EQ(viewer.AttemptList()->count(), 0);
  EXPECT_EQ(viewer.PictureMessage(), "Нет задач для отображения");
  EXPECT_FALSE(viewer.ConditionButton()->isEnabled());
}

TEST_F(ResultsTest, ViewerShowsEveryAttemptBeyondFifty) {
  const std::string image = Picture("a.jpg", {10, 10});
  // Gives sections 1 to 5 and tasks 1 to 12 without repeating a pair. Attempt 59 has section 59 %
  // 5 + 1 = 5, task 59 / 5 + 1 = 12 and an odd number, so its line is "5  12 -".
  for (int attempt = 0; attempt < 60; ++attempt)
    Add(attempt % 5 + 1, attempt / 5 + 1, attempt % 2 == 0, image);
  TSHOWPICTURE_FORM viewer(context);
  ASSERT_EQ(viewer.AttemptList()->count(), 60);
  EXPECT_EQ(viewer.AttemptList()->item(59)->text(), "5  12 -");
  viewer.show();
  SelectLine(viewer.AttemptList(), 59);
  ModalAnswer condition;
  QTest::mouseClick(viewer.ConditionButton(), Qt::LeftButton);
  EXPECT_EQ(context.state.ViewerSection, 5);
  EXPECT_EQ(context.state.ViewerTask, 12);
}

TEST_F(ResultsTest, ViewerSaysSoWhenAPictureIsMissingOrBroken) {
  const std::filesystem::path broken = context.home.ImagesDir() / "broken.jpg";
  std::ofstream(broken) << "not a picture";
  // Two kinds of failure: this path has no file behind it, while the next one names a file that
  // exists but is not an image.
  Add(1, 1, true, (context.home.ImagesDir() / "gone.jpg").string());
  Add(1, 2, false, broken.string());
  Add(1, 3, true, Picture("fine.jpg", {20, 20}));
  TSHOWPICTURE_FORM viewer(context);
  viewer.show();

  for (int row : {0, 1}) {
    SCOPED_TRACE(row);
    SelectLine(viewer.AttemptList(), row);
    EXPECT_TRUE(viewer.Picture().isNull());
    EXPECT_TRUE(viewer.PictureMessage().startsWith("Рисунок решения не удалось показать."));
    EXPECT_TRUE(viewer.PictureMessage().contains(row == 0 ? "gone.jpg" : "broken.jpg"));
    EXPECT_TRUE(viewer.isVisible());
    // The section and task are known without the picture, so the condition can still be opened.
    EXPECT_TRUE(viewer.ConditionButton()->isEnabled());
  }
  // A good picture after two failures must also clear the message they left.
  SelectLine(viewer.AttemptList(), 2);
  EXPECT_EQ(viewer.Picture().size(), QSize(20, 20));
  EXPECT_TRUE(viewer.PictureMessage().isEmpty());
}

TEST_F(ResultsTest, BrokenResultsFileStillOpensBothWindows) {
  // Opened without append, so the five bytes replace the whole file and not even one complete
  // record is left.
  std::ofstream(context.home.Results(), std::ios::binary) << "short";
  context.state.TimeOver = false;
  context.state.SessionFinished = true;
  ModalAnswer failure;
  TMENU_FORM window(context);
  ASSERT_EQ(failure.seen.size(), 1);
  EXPECT_EQ(window.TotalFigure()->text(), "0");
  EXPECT_EQ(window.Grid()->rowCount(), 0);

  TSHOWPICTURE_FORM viewer(context);
  EXPECT_EQ(viewer.AttemptList()->count(), 0);
  // The viewer reports the failure in its own message, naming the file, where the results window
  // opened a modal one.
  EXPECT_TRUE(viewer.PictureMessage().contains("result.dat"));
}

struct ResultsDamage {
  const char* name;
  std::string tail;  // what follows the three attempts in the file
};

std::string GarbageResultRecord() {
  // Made by the real encoder, so the length is that of a proper record and only the values are out
  // of place. The first two bytes are the section and the task.
  const ResultBytes bytes = EncodeResult({165, 77, false, "C:\\x.jpg"});
  return std::string(bytes.begin(), bytes.end());
}

class DamagedResults : public ResultsTest, public ::testing::WithParamInterface<ResultsDamage> {};

// A results file with a cut last record, or with a whole record that no writer produces, still shows every
// record before it and its grade, and says that the file is damaged; nothing after it is counted.
TEST_P(DamagedResults, ShowOnlyTheRecordsBeforeTheDamage) {
  AddThreeAttempts();
  std::ofstream(context.home.Results(), std::ios::binary | std::ios::app) << GetParam().tail;
  context.state.RequiredTaskCount = 6;
  QString message;
  ModalAnswer failure([&](QWidget* box) {
    // "qt_msgbox_label" is the object name Qt gives to the text label of a QMessageBox. The text
    // is copied before the box closes, for comparison with the viewer's message.
    message = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text();
    static_cast<QDialog*>(box)->done(0);
  });
  TMENU_FORM window(context);
  EXPECT_TRUE(message.contains("повреждён")) << message.toStdString();
  EXPECT_EQ(window.Grid()->rowCount(), 3);
  // The wanted figures are those of the undamaged file: three attempts, two right, grade 3.
  // Anything read from the tail would raise the total.
  EXPECT_EQ(window.TotalFigure()->text(), "3");
  EXPECT_EQ(window.RightFigure()->text(), "2");
  EXPECT_EQ(window.GradeFigure()->text(), "3");

  TSHOWPICTURE_FORM viewer(context);
  EXPECT_EQ(Lines(viewer.AttemptList()), (QStringList{"1  2 +", "1  3 -", "2  1 +"}));
  EXPECT_EQ(viewer.PictureMessage(), message);
  SelectLine(viewer.AttemptList(), 0);
  EXPECT_EQ(viewer.Picture().size(), QSize(545, 500));
}

// The third case puts section 1, task 1 into the first two bytes of a second record. A reader that
// skipped the bad record and went on would count four attempts instead of three. The case names
// become test names, so they hold only letters.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedResults,
    ::testing::Values(ResultsDamage{"CutRecord", "partial"},
                      ResultsDamage{"RecordNoWriterMakes", GarbageResultRecord()},
                      ResultsDamage{"RecordNoWriterMakesThenARightOne",
                                    GarbageResultRecord() + GarbageResultRecord().replace(0, 2, "\1\1")}),
    [](const ::testing::TestParamInfo<ResultsDamage>& info) { return std::string(info.param.name); });

TEST_F(ResultsTest, UnreadableResultsFileShowsNoFigures) {
  std::filesystem::remove(context.home.Results());
  context.state.RequiredTaskCount = 6;
  ModalAnswer failure;
  TMENU_FORM window(context);
  ASSERT_EQ(failure.seen.size(), 1);
  // With no file the counts are unknown, so a dash appears and not a zero. The required number
  // comes from the state and is still shown.
  EXPECT_EQ(window.TotalFigure()->text(), "—");
  EXPECT_EQ(window.RightFigure()->text(), "—");
  EXPECT_EQ(window.GradeFigure()->text(), "—");
  EXPECT_EQ(window.RequiredFigure()->text(), "6");
}

TEST_F(ResultsTest, HelpTopics) {
  TMENU_FORM window(context);
  TSHOWPICTURE_FORM viewer(context);
  // The help buttons are found by their tool tips, of which there are two wordings. One topic per
  // window is expected, in the order of this list.
  for (QWidget* owner : std::initializer_list<QWidget*>{&window, &viewer}) {
    for (QAbstractButton* button : owner->findChildren<QAbstractButton*>()) {
      if (button->toolTip() == "Справка" || button->toolTip() == "Помощь по данной процедуре")
        button->click();
    }
  }
  EXPECT_EQ(help.topics, (std::vector<std::string>{"Menu", "Prosmotr"}));
}

}  // namespace
}  // namespace epure
