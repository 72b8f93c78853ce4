// The demo tasks whose answer is a length, an angle or both points of a crossing are solved through the tool
// windows as a student solves them, and the solution test window, given the value the measuring tool shows
// or both points ticked, records a right answer.
#include <QListWidget>

#include "demo_store_fixture.h"
#include "keyboard_support.h"
#include "session/records/archive.h"
#include "session/records/results.h"
#include "session/run/settings.h"
#include "ui/assessment/number_field.h"
#include "ui/assessment/test_window.h"
#include "ui/assessment/verdict_window.h"
#include "ui/modal_driver.h"

namespace epure::testing {
namespace {

class DemoKindTasks : public DemoStoreWindowTest {
 protected:
  // The task on the screen as the task selection starts it: its section and task in Today.
  void Start(int section, int task) {
    context.state.DataPath = DemoVariant(DemoStore()).u8string();
    context.state.StudentSurname = "Сидоров";
    ASSERT_FALSE(ResetSessionFiles(context.Services(), context.state.DataPath));
    ClearArchive(context.home);
    WriteCurrentTask(context.settings, section, task, 0);
    Load(section, task);
  }

  // The "Примерно укажите место новой точки" click, once the tool has armed it.
  void PlaceAt(int x, int y, const std::string& created) {
    ClickDrawing(x, y);
    ASSERT_TRUE(WaitFor([&] {
      return !PointNameFree(context.model.ReadSessionDrawing(), ElementName::FromText(created));
    })) << created
        << " was not placed";
  }

  // What a measuring tool shows after " = " in its prompt, as the student reads it.
  QString Measured() {
    const QString prompt = PromptText();
    EXPECT_TRUE(prompt.contains(" = ")) << prompt.toStdString();
    return prompt.section(" = ", 1).section(". ", 0, 0);
  }

  // The solution test window: `answer` does what the student does in it, then "Готово"; the verdict and
  // the result record must say right.
  void ExpectJudgedRight(const std::function<void(TTEST_FORM&)>& answer) {
    CloseToolWindows(context);
    TTEST_FORM test(context, &mainWindow);
    ShowActive(test);
    answer(test);
    ASSERT_TRUE(test.DoneButton()->isEnabled());
    QString verdictText;
    WhenModal<TVERDICT_FORM>([&verdictText](TVERDICT_FORM* verdict) {
      verdictText = verdict->Message()->text();
      verdict->done(0);
    });
    QTest::mouseClick(test.DoneButton(), Qt::LeftButton);
    EXPECT_EQ(verdictText, "Задача решена правильно!");
    const auto results = ReadResults(context.home.Results());
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].right);
  }

  void TypeValue(TTEST_FORM& test, const QString& value) {
    ASSERT_NE(test.Number(), nullptr) << "the window asks for no number";
    EXPECT_EQ(QApplication::focusWidget(), test.Number());
    QTest::keyClicks(test.Number(), value);
    EXPECT_EQ(test.Number()->text(), value);
  }

  void Tick(TTEST_FORM& test, const QString& base) {
    const auto found = test.Candidates()->findItems(base, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << base.toStdString();
    test.Candidates()->setCurrentItem(found[0]);
    QTest::keyClick(test.Candidates(), Qt::Key_Space);
    EXPECT_EQ(found[0]->checkState(), Qt::Checked) << base.toStdString();
  }
};

// A8: the right triangle on A"B" with the difference of depths (40) as the other leg; its hypotenuse A"2"
// is the true length.
TEST_F(DemoKindTasks, A8TrueLengthByTheRightTriangle) {
  Start(1, 8);
  OpenToolWindow(context, kPerpendicularTool);
  Point("B\"");
  Line("A\"", "B\"");
  Name("1", "1\"");
  PlaceAt(360, 128, "1\"");
  OpenToolWindow(context, kSegmentTool);
  Point("B\"");
  Point("1\"");
  Number("40");
  Name("2", "2\"");
  OpenToolWindow(context, kDistanceTool);
  Point("A\"");
  Point("2\"");
  const QString length = Measured();
  EXPECT_EQ(length, "123,00");  // √(100² + 40² + 60²) = 123,29, shown to three digits
  ExpectJudgedRight([&](TTEST_FORM& test) {
    EXPECT_EQ(test.Unit()->text(), "мм");
    TypeValue(test, length);
  });
}

// A9: the right triangle on A'B' with the difference of heights (50) as the other leg; the angle at A' is
// the line's angle with H.
TEST_F(DemoKindTasks, A9AngleWithTheHorizontalPlane) {
  Start(1, 9);
  OpenToolWindow(context, kPerpendicularTool);
  Point("B'");
  Line("A'", "B'");
  Name("1", "1'");
  PlaceAt(370, 350, "1'");
  OpenToolWindow(context, kSegmentTool);
  Point("B'");
  Point("1'");
  Number("50");
  Name("2", "2'");
  OpenToolWindow(context, kLineTool);
  Point("A'");
  Point("2'");
  OpenToolWindow(context, kAngleTool);
  Line("A'", "B'");
  Line("A'", "2'");
  const QString angle = Measured();
  EXPECT_EQ(angle, "21,00");  // atan(50 / 130) = 21,04°
  ExpectJudgedRight([&](TTEST_FORM& test) {
    EXPECT_EQ(test.Unit()->text(), "°");
    TypeValue(test, angle);
  });
}

// D6: the frontal plane of AB cuts the sphere in a circle whose radius is half the chord 1'2' of the plan
// outline; A"B" meets that circle at the frontal projections, the link lines carry them down onto A'B'.
TEST_F(DemoKindTasks, D6BothPointsWhereALevelLineMeetsASphere) {
  Start(4, 6);
  Menu(kHorizontalMenu, "2");
  Point("A'");
  Circle("R2'");
  Name("1", "1'");
  Name("2", "2'");
  OpenToolWindow(context, kDistanceTool);
  Point("1'");
  Point("2'");
  EXPECT_EQ(Measured(), "56,00");
  OpenToolWindow(context, kCircleTool);
  Point("O\"");
  Number("28");
  Name("R3", "R3\"");
  OpenToolWindow(context, kLineCircleTool);
  Line("A\"", "B\"");
  Circle("R3\"");
  Name("C", "C\"");
  Name("D", "D\"");
  for (const char* base : {"C", "D"}) {
    Menu(kVerticalMenu, "1");
    Point(std::string(base) + "\"");
    Line("A'", "B'");
    Name(base, std::string(base) + "'");
  }
  ExpectJudgedRight([&](TTEST_FORM& test) {
    ASSERT_EQ(test.Number(), nullptr);
    EXPECT_FALSE(test.DoneButton()->isEnabled());
    Tick(test, "D");
    EXPECT_FALSE(test.DoneButton()->isEnabled());
    Tick(test, "C");
  });
}

// E5: the plane of ABC is perpendicular to V, so the perpendicular from D" to A"C" shows the distance in
// true size.
TEST_F(DemoKindTasks, E5DistanceFromAPointToAProjectingPlane) {
  Start(5, 5);
  OpenToolWindow(context, kPerpendicularTool);
  Point("D\"");
  Line("A\"", "C\"");
  Name("1", "1\"");
  PlaceAt(215, 180, "1\"");
  OpenToolWindow(context, kCrossLinesTool);
  Line("D\"", "1\"");
  Line("A\"", "C\"");
  Name("E", "E\"");
  OpenToolWindow(context, kDistanceTool);
  Point("D\"");
  Point("E\"");
  const QString distance = Measured();
  EXPECT_EQ(distance, "36,10");  // from D"(145, 20) to its foot (165, 50) on A"C": √(20² + 30²) = 36,06
  ExpectJudgedRight([&](TTEST_FORM& test) { TypeValue(test, distance); });
}

}  // namespace
}  // namespace epure::testing
