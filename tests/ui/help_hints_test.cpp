// The hints window steps round its pages both ways and stores the start-up choice only when it was changed,
// only on close.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "model/settings_store.h"
#include "support/test_home.h"
#include "ui/common/panels.h"
#include "ui/help/help_view.h"
#include "ui/help/hints_window.h"
#include "support/case_names.h"

namespace epure {
namespace {

// Checks the hints window: paging, the counter, the start-up check box and the layout. The fixture
// writes three hint pages into a temporary folder and hands the window in-memory settings that
// count writes, so a test can tell an unchanged value from one stored again. The choice cases then
// run one procedure over a table of stored value, clicks and way of leaving. The last test leaves
// the window out and checks the numbering of the bundled hint files.
EPURE_PRINT_CASES_BY_NAME();

// Settings in memory that count their writes.
class CountingSettings : public testing::MemorySettings {
 public:
  int writes = 0;
  // The value is passed on after counting, so a later Read sees it. Tests that put entries
  // straight into `values` bypass the counter, which keeps their preparation out of the expected
  // number of writes.
  void Write(const std::string& section, const std::string& key, const std::string& value) override {
    ++writes;
    MemorySettings::Write(section, key, value);
  }
};

class HintsFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int page = 1; page <= 3; ++page) {
      QFile out(QDir(dir_.path()).filePath(QStringLiteral("hint%1.html").arg(page)));
      ASSERT_TRUE(out.open(QIODevice::WriteOnly));
      out.write(QStringLiteral("<html><body>Совет номер %1</body></html>").arg(page).toUtf8());
    }
    // The count has to agree with the three files written above, as the window takes the number of
    // pages from this key and not from the folder.
    settings_.values["Hint/Kol"] = "3";
    settings_.writes = 0;
  }
  // Page number, counter and page text agree.
  static void ExpectPage(const TSOVIET_FORM& window, int page, int count) {
    EXPECT_EQ(window.Page(), page);
    EXPECT_EQ(window.Counter()->text(), QStringLiteral("%1 из %2").arg(page).arg(count));
    // Only pages 1 to 3 have a file, so for another number just the page and the counter are
    // compared.
    if (page >= 1 && page <= 3) {
      EXPECT_TRUE(window.Browser()->toPlainText().contains(QStringLiteral("Совет номер %1").arg(page)));
    }
  }

  QTemporaryDir dir_;
  CountingSettings settings_;
  testing::RecordingHelpSink help_;
};

TEST_F(HintsFixture, StepsRoundThePagesBothWays) {
  TSOVIET_FORM window(settings_, help_, dir_.path());
  ExpectPage(window, 1, 3);
  // Back from page 1 wraps to 3 and forward from 3 wraps to 1; the two forwards and the back after
  // that go 2, 3, 2.
  QTest::mouseClick(window.BackButton(), Qt::LeftButton);
  ExpectPage(window, 3, 3);
  QTest::mouseClick(window.ForwardButton(), Qt::LeftButton);
  ExpectPage(window, 1, 3);
  QTest::mouseClick(window.ForwardButton(), Qt::LeftButton);
  QTest::mouseClick(window.ForwardButton(), Qt::LeftButton);
  ExpectPage(window, 3, 3);
  QTest::mouseClick(window.BackButton(), Qt::LeftButton);
  ExpectPage(window, 2, 3);
  EXPECT_EQ(settings_.writes, 0);
}

TEST_F(HintsFixture, WithoutAPageCountForwardStaysAndBackReachesPageZero) {
  // With the key gone the count reads as 0: forward stays on page 1, while back goes down to 0,
  // for which no file was written, so the not-found text appears.
  settings_.values.erase("Hint/Kol");
  TSOVIET_FORM window(settings_, help_, dir_.path());
  ExpectPage(window, 1, 0);
  QTest::mouseClick(window.ForwardButton(), Qt::LeftButton);
  ExpectPage(window, 1, 0);
  QTest::mouseClick(window.BackButton(), Qt::LeftButton);
  ExpectPage(window, 0, 0);
  EXPECT_TRUE(window.Browser()->toPlainText().contains(kPageNotFoundText));
}

// The first two ways store a changed choice, while Esc drops it.
enum class Leave { CloseButton, StripClose, EscOnButton };

struct ChoiceCase {
  const char* name;
  const char* stored;  // nullptr: no ShowHint key
  // An even number of clicks brings the box back to its first state and must count as unchanged.
  int toggles;         // clicks on the check box
  Leave leave;
  const char* expected;  // nullptr: still no key
  // Counted separately from the value, since writing the same value again would leave `expected`
  // satisfied.
  int writes;
};

const ChoiceCase kChoiceCases[] = {
    {"UntouchedWritesNothing", nullptr, 0, Leave::CloseButton, nullptr, 0},
    {"UntickedIsStoredAsZero", nullptr, 1, Leave::CloseButton, "0", 1},
    {"TickedAgainIsStoredAsOne", "0", 1, Leave::StripClose, "1", 1},
    {"ToggledBackWritesNothing", "1", 2, Leave::CloseButton, "1", 0},
    {"EscKeepsTheOldSetting", nullptr, 1, Leave::EscOnButton, nullptr, 0},
    {"EscKeepsAStoredZero", "0", 1, Leave::EscOnButton, "0", 0},
};

class HintsChoice : public HintsFixture, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(HintsChoice, IsStoredOnlyWhenChangedAndOnlyByTheCloseButtons) {
  const ChoiceCase& c = GetParam();
  if (c.stored) settings_.values["Hint/ShowHint"] = c.stored;
  TSOVIET_FORM window(settings_, help_, dir_.path());
  window.open();
  // An absent key means the box starts ticked, just as "1" does; "0" starts it unticked.
  EXPECT_EQ(window.ShowAtStart()->isChecked(), !c.stored || std::string(c.stored) == "1");
  // QTest clicks the centre of a widget by default, which can fall beside the label of a wide
  // check box. The point (6, 6) stays by the tick square at the left.
  for (int i = 0; i < c.toggles; ++i)
    QTest::mouseClick(window.ShowAtStart(), Qt::LeftButton, {}, QPoint(6, 6));
  switch (c.leave) {
    case Leave::CloseButton:
      QTest::mouseClick(window.CloseButton(), Qt::LeftButton);
      break;
    case Leave::StripClose:
      QTest::mouseClick(window.Strip()->CloseButton(), Qt::LeftButton);
      break;
    case Leave::EscOnButton:
      // Esc is sent to a button inside the window, so the test also shows that a focused child
      // doesn't swallow the key.
      window.ForwardButton()->setFocus();
      QTest::keyClick(window.ForwardButton(), Qt::Key_Escape);
      break;
  }
  EXPECT_FALSE(window.isVisible());
  const auto stored = settings_.Read("Hint", "ShowHint");
  if (c.expected)
    EXPECT_EQ(stored.value_or("absent"), c.expected);
  else
    EXPECT_FALSE(stored.has_value());
  EXPECT_EQ(settings_.writes, c.writes);
}

INSTANTIATE_TEST_SUITE_P(Cases, HintsChoice, ::testing::ValuesIn(kChoiceCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HintsFixture, TheHelpButtonOpensTheMenuTopic) {
  TSOVIET_FORM window(settings_, help_, dir_.path());
  QTest::mouseClick(window.Strip()->HelpButton(), Qt::LeftButton);
  // The help sink only records the topic, so no help window opens and the whole list can be
  // compared.
  EXPECT_EQ(help_.topics, std::vector<std::string>{"Menu"});
  EXPECT_EQ(settings_.writes, 0);
}

TEST_F(HintsFixture, LayoutFollowsTheDesign) {
  TSOVIET_FORM window(settings_, help_, dir_.path());
  EXPECT_EQ(window.size(), QSize(452, 360));
  EXPECT_EQ(window.Browser()->geometry(), QRect(8, 51, 436, 222));
  EXPECT_EQ(window.BackButton()->geometry().topLeft(), QPoint(84, 280));
  EXPECT_EQ(window.ForwardButton()->geometry().topLeft(), QPoint(236, 280));
  EXPECT_EQ(window.CloseButton()->geometry().topLeft(), QPoint(300, 320));
  // With a shared width of 137, back ends at 221 and forward starts at 236, and close ends at 437
  // within the 452 wide window.
  for (QPushButton* b : {window.BackButton(), window.ForwardButton(), window.CloseButton()}) {
    EXPECT_EQ(b->width(), 137);
    EXPECT_EQ(b->cursor().shape(), Qt::PointingHandCursor);
  }
  EXPECT_EQ(window.BackButton()->text(), QStringLiteral("<Назад"));
  EXPECT_EQ(window.ForwardButton()->text(), QStringLiteral("Вперёд>"));
  EXPECT_EQ(window.CloseButton()->text(), QStringLiteral("Закрыть"));
  EXPECT_EQ(window.ShowAtStart()->text(), QStringLiteral("Показывать при запуске программы"));
  EXPECT_EQ(window.ShowAtStart()->pos(), QPoint(25, 311));
  EXPECT_EQ(window.Counter()->pos(), QPoint(25, 328));
  EXPECT_TRUE(window.Counter()->font().bold());
  EXPECT_EQ(window.Counter()->font().pixelSize(), 16);
  EXPECT_EQ(window.Strip()->Caption()->text(), QStringLiteral(" Совет"));
}

TEST(HintPages, TheBundledPagesAreNumberedWithoutGapsAndThereAreAtLeastEight) {
  const QDir hints(QStringLiteral(EPURE_SOURCE_DIR "/data/home/HELP/HINT"));
  // The files are counted and then opened as 1 to that count, which exposes gaps. Nine files
  // numbered 1 to 10 without 4 give a count of 9, and opening page 4 fails.
  const int count = static_cast<int>(hints.entryList({QStringLiteral("hint*.html")}, QDir::Files).size());
  EXPECT_GE(count, 8);
  for (int page = 1; page <= count; ++page) {
    QFile file(TSOVIET_FORM::HintPage(hints.path(), page));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << page;
    EXPECT_GT(QString::fromUtf8(file.readAll()).size(), 100) << page;
  }
}

}  // namespace
}  // namespace epure
