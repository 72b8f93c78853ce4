// The name pickers give the chosen cell with its index, the current cell included, and nothing at all when
// closed without a choice.
#include <QLabel>
#include <QRadioButton>

#include "tools_fixture.h"
#include "ui/tools/name_pickers.h"

namespace epure::testing {
namespace {

// Checks what the modal name pickers return and how they look. Each picker call blocks until its
// window closes, so the action that plays the user is handed to WhenModal first and runs from a
// timer inside that call. Indexed does both steps for the indexed picker; the tests of the other
// pickers arm the action themselves. Grid cells are numbered down the columns in the name pickers,
// but along the rows in the candidate list.
class PickerTest : public ::testing::Test {
 protected:
  bool pickPointNames = true;  // what the tool asks for: point names, else circle names
  // Gives the chosen name, or nothing if the picker closes without a choice. An action that leaves
  // the picker open does not hang the test: WhenModal closes it after two seconds, and the result
  // is then empty.
  std::optional<std::string> Indexed(bool frontal, std::function<void(QWidget*)> action) {
    WhenModal(std::move(action));
    return ChooseIndexedName(QPoint(40, 30), frontal, pickPointNames);
  }
};

TEST_F(PickerTest, IndexedPickerAddsTheIndexOrTheAxisMark) {
  EXPECT_EQ(Indexed(true,
                    [](QWidget* picker) {
                      EXPECT_EQ(picker->windowTitle(), "CHOISENAME_FORM");
                      EXPECT_EQ(picker->size(), QSize(570, 169));
                      EXPECT_EQ(picker->pos(), QPoint(40, 30));
                      auto* grid = picker->findChild<QTableWidget*>("grid");
                      EXPECT_EQ(grid->columnCount(), 9);
                      EXPECT_EQ(grid->rowCount(), 3);
                      EXPECT_EQ(grid->columnWidth(3), 50);
                      EXPECT_EQ(grid->rowHeight(2), 34);
                      // The cells show bare names; the index mark is added only to the returned
                      // one.
                      EXPECT_EQ(grid->item(2, 3)->text(), "F1");
                      EXPECT_EQ(grid->item(0, 8)->text(), "7");
                      EXPECT_TRUE(picker->findChild<QRadioButton*>("indexButton")->isChecked());
                      // Row 1 of column 4 is number 4 * 3 + 1 = 13 counted from 0, which is B2;
                      // the frontal choice adds the mark ".
                      ClickCell(picker, 1, 4);
                    }),
            "B2\"");

  EXPECT_EQ(Indexed(false,
                    [](QWidget* picker) {
                      auto* axis = picker->findChild<QRadioButton*>("axisButton");
                      EXPECT_EQ(axis->text(), "*");
                      // The axis mark takes the place of the index, so the result is A1* and not
                      // A1'*.
                      QTest::mouseClick(axis, Qt::LeftButton);
                      ClickCell(picker, 0, 2);
                    }),
            "A1*");
}

TEST_F(PickerTest, CurrentCellRightAfterOpeningCounts) {
  // The first cell is already current when the picker opens, so clicking it changes no selection;
  // a picker that listened only for changes would miss this choice.
  EXPECT_EQ(Indexed(false, [](QWidget* picker) { ClickCell(picker, 0, 0); }), "A'");
  EXPECT_EQ(Indexed(false, [](QWidget* picker) { QTest::keyClick(picker->focusWidget(), Qt::Key_Return); }),
            "A'");
  // Moving the selection with the keyboard chooses too.
  EXPECT_EQ(Indexed(true, [](QWidget* picker) { QTest::keyClick(picker->focusWidget(), Qt::Key_Down); }),
            "B\"");
}

TEST_F(PickerTest, CircleNamesInThreeColumns) {
  // Has to be set before Indexed reads it. The fixture is built anew for each test, so the other
  // tests keep point names.
  pickPointNames = false;
  EXPECT_EQ(Indexed(false,
                    [](QWidget* picker) {
                      auto* grid = picker->findChild<QTableWidget*>("grid");
                      EXPECT_EQ(grid->columnCount(), 3);
                      EXPECT_EQ(grid->width(), 168);
                      bool label = false;
                      // The label is looked for by its text among all labels of the picker.
                      for (auto* l : picker->findChildren<QLabel*>()) label |= l->text() == "Имя окружности:";
                      EXPECT_TRUE(label);
                      // Row 1 of column 1 is number 3 + 1 = 4 counted from 0, the fifth circle
                      // name.
                      ClickCell(picker, 1, 1);
                    }),
            "R5'");
}

TEST_F(PickerTest, ClosedWithoutChoiceGivesNothing) {
  EXPECT_EQ(Indexed(true, [](QWidget* picker) { QTest::keyClick(picker, Qt::Key_Escape); }), std::nullopt);
  EXPECT_EQ(Indexed(true, [](QWidget* picker) { picker->close(); }), std::nullopt);
  WhenModal([](QWidget* picker) { QTest::keyClick(picker, Qt::Key_Escape); });
  EXPECT_EQ(ChoosePlainName(QPoint(10, 10), true), std::nullopt);
}

TEST_F(PickerTest, PlainPickerHasNoIndex) {
  WhenModal([](QWidget* picker) {
    EXPECT_EQ(picker->windowTitle(), "CHOISENAME2_FORM");
    EXPECT_EQ(picker->size(), QSize(507, 169));
    // A search without an object name matches any radio button, so null proves that there is no
    // index choice at all.
    EXPECT_EQ(picker->findChild<QRadioButton*>(), nullptr);
    ClickCell(picker, 2, 6);
  });
  EXPECT_EQ(ChoosePlainName(QPoint(10, 10), true), "3");
}

TEST_F(PickerTest, CandidatesThreeToARowAndAnEmptyCellGivesAnEmptyName) {
  PointHitList hits;
  // The count is set along with the names, as the list carries its length separately.
  hits.count = 4;
  hits.names = {"A\"", "B\"", "C\"", "D\""};
  WhenModal([](QWidget* picker) {
    EXPECT_EQ(picker->size(), QSize(188, 220));
    EXPECT_EQ(picker->pos(), QPoint(60, 70));
    auto* grid = picker->findChild<QTableWidget*>("grid");
    // With three names to a row, the fourth one starts the second row.
    EXPECT_EQ(grid->item(1, 0)->text(), "D\"");
    ClickCell(picker, 1, 0);
  });
  EXPECT_EQ(ChooseCandidate(hits, QPoint(60, 70)), "D\"");
  // Cell (4, 2) lies far beyond the four names. Choosing it still counts as a choice and gives an
  // empty name.
  WhenModal([](QWidget* picker) { ClickCell(picker, 4, 2); });
  EXPECT_EQ(ChooseCandidate(hits, QPoint(60, 70)), "");
}

TEST_F(PickerTest, DraggingMovesTheIndexedPicker) {
  EXPECT_EQ(Indexed(true,
                    [](QWidget* picker) {
                      const QPoint start = picker->pos();
                      QTest::mousePress(picker, Qt::LeftButton, {}, QPoint(300, 5));
                      // Built by hand so that the move carries the left button as held down; its
                      // global position is worked out before the picker moves.
                      QMouseEvent move(QEvent::MouseMove, QPointF(330, 25),
                                       picker->mapToGlobal(QPointF(330, 25)), Qt::NoButton, Qt::LeftButton,
                                       Qt::NoModifier);
                      QApplication::sendEvent(picker, &move);
                      QTest::mouseRelease(picker, Qt::LeftButton, {}, QPoint(330, 25));
                      // The picker follows the pointer: from (300, 5) to (330, 25) is a shift of
                      // (30, 20). It stays open after the drag, so a cell can still be chosen.
                      EXPECT_EQ(picker->pos(), start + QPoint(30, 20));
                      ClickCell(picker, 0, 0);
                    }),
            "A\"");
}

}  // namespace
}  // namespace epure::testing
