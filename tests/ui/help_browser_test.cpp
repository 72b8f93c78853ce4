// The help browser shows every topic page the program asks for, follows links with back and forward, and
// closes on Esc.
#include "ui/help/help_browser.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "model/errors.h"
#include "support/case_names.h"
#include "support/test_home.h"
#include "tools/tool_table.h"
#include "ui/app_context.h"
#include "ui/help/help_view.h"
#include "ui/windows.h"

namespace epure {
namespace {

// Exercises the help browser window and the bundled help pages it shows. The page tests read the
// HTML files in the source tree directly and check that links, pictures, error texts and tool
// headings agree with the program's own tables. The window tests write a small set of pages into a
// temporary folder, press the browser's buttons or keys and compare the shown source file with the
// expected one. The last test goes through the program's own entry point, which opens the window
// modally, so its checks run from a timer queued beforehand.
EPURE_PRINT_CASES_BY_NAME();

const QString kBundledHelp = QStringLiteral(EPURE_SOURCE_DIR "/data/home/HELP");

// Every topic word a window of the program passes to the help browser.
const char* const kTopics[] = {"Index",  "Begin", "Nachalo", "Menu", "Messages", "Prosmotr",
                               "Errors", "C3",    "C4",      "C6",   "Option"};

// A file that can't be opened gives an empty string, so a search for expected text in it then
// fails as an ordinary expectation.
QString ReadText(const QString& file) {
  QFile in(file);
  if (!in.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(in.readAll());
}

// Tags are cut out with nothing put in their place and runs of white space become one space, so "a
// <b>b</b>" followed by a line break and "c" reads "a b c". A message wrapped or partly emphasised
// in the page can still be found as plain text.
QString Simplified(QString html) {
  html.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
  return html.simplified();
}

QString ShownFile(const THELPBROWSER_FORM& window) { return window.Browser()->source().toLocalFile(); }

class TopicPage : public ::testing::TestWithParam<const char*> {};

TEST_P(TopicPage, ExistsAndIsShownByTheBrowser) {
  const QString topic = QString::fromLatin1(GetParam());
  // Topics are asked for in any case: "Index" is the page index.html.
  QString file;
  // The folder is listed instead of building the name, so `file` carries the spelling found on
  // disk, and the exact comparison with the shown path below also checks that the browser resolved
  // the case.
  for (const QString& page : QDir(kBundledHelp).entryList({QStringLiteral("*.html")}, QDir::Files))
    if (page.compare(topic + QStringLiteral(".html"), Qt::CaseInsensitive) == 0)
      file = QDir(kBundledHelp).filePath(page);
  ASSERT_FALSE(file.isEmpty()) << topic.toStdString();
  THELPBROWSER_FORM window(kBundledHelp, topic);
  EXPECT_EQ(ShownFile(window), file);
  // The source path alone doesn't prove that a page was loaded, since the browser keeps the asked
  // path for an absent page too. The text has to be looked at as well.
  const QString shown = window.Browser()->toPlainText();
  EXPECT_FALSE(shown.contains(kPageNotFoundText));
  EXPECT_GT(shown.size(), 200) << "page " << file.toStdString() << " says too little";
}

// The topic word becomes part of the test name, so a new topic must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Topics, TopicPage, ::testing::ValuesIn(kTopics),
                         [](const auto& info) { return std::string(info.param); });

TEST(HelpPages, ContentsLinkEveryPageAndEveryLinkAndPictureExists) {
  const QDir help(kBundledHelp);
  const QString contents = ReadText(help.filePath(QStringLiteral("index.html")));
  for (const QString& page : help.entryList({QStringLiteral("*.html")}, QDir::Files)) {
    // The contents page needn't link to itself, but its own links and pictures are still checked
    // below.
    if (page.compare(QStringLiteral("index.html"), Qt::CaseInsensitive) != 0) {
      EXPECT_TRUE(contents.contains(QStringLiteral("href=\"%1\"").arg(page))) << page.toStdString();
    }
    // The capture stops at a quote or a "#", so "C4.html#top" is checked as the file C4.html. A
    // link such as "#top" within the same page has nothing before the "#" and is skipped.
    static const QRegularExpression reference(QStringLiteral("(?:href|src)=\"([^\"#]+)[\"#]"));
    for (const auto& match : reference.globalMatch(ReadText(help.filePath(page))))
      EXPECT_TRUE(QFile::exists(help.filePath(match.captured(1))))
          << page.toStdString() << " refers to a missing " << match.captured(1).toStdString();
  }
}

TEST(HelpPages, TheErrorsPageQuotesEveryNumberedMessage) {
  // Message texts are compared unchanged with the simplified page, so a message with a double
  // space or a line break in it would not be found.
  const QString errors = Simplified(ReadText(QDir(kBundledHelp).filePath(QStringLiteral("Errors.html"))));
  // The bound is inclusive and one past `kLastErrorCode`, so the text ErrorMessage returns for
  // that extra code has to be on the page too.
  for (int code = 1; code <= kLastErrorCode + 1; ++code)
    EXPECT_TRUE(errors.contains(QString::fromStdString(ErrorMessage(code)))) << "error " << code;
}

TEST(HelpPages, TheToolsPageDescribesEveryConstructionTool) {
  const QString tools = Simplified(ReadText(QDir(kBundledHelp).filePath(QStringLiteral("tools.html"))));
  for (const char* prompt :
       {"Введите координату Х:", "Укажите первую точку прямой:", "Введите радиус окружности:",
        "Укажите прямую:", "Укажите первую прямую:", "Укажите окружность:", "Укажите первую окружность:",
        "Введите длину отрезка:", "Введите угол:"})
    EXPECT_TRUE(tools.contains(QString::fromUtf8(prompt))) << prompt;
  // Each row of the tool table has its section, headed by its number and its shortcut.
  const QString page = ReadText(QDir(kBundledHelp).filePath(QStringLiteral("tools.html")));
  for (const ToolEntry& row : ToolTable()) {
    // The length is passed along with the pointer, so the conversion doesn't rely on a terminating
    // zero.
    const QString shortcut = QString::fromUtf8(row.menu.shortcut.data(), int(row.menu.shortcut.size()));
    // For a row numbered 3 with shortcut F the pattern wants an anchor, then "3. ", a title and
    // "(F)" right before the closing tag. The parentheses and shortcut are escaped, as characters
    // such as "+" would otherwise act as pattern syntax. With no shortcut, the title alone may
    // fill the heading.
    const QString heading =
        QStringLiteral("<h2><a name=\"[^\"]+\"></a>%1\\. [^<]*%2</h2>")
            .arg(row.number)
            .arg(shortcut.isEmpty() ? QString() : QRegularExpression::escape("(" + shortcut + ")"));
    EXPECT_TRUE(page.contains(QRegularExpression(heading))) << row.title << " " << heading.toStdString();
  }
  // This compares totals only: a tool with two pictures can make up for one with none.
  EXPECT_GE(page.count(QStringLiteral("<img ")), static_cast<int>(ToolTable().size()))
      << "a picture for every tool";
  // Only images whose `src` directly follows "<img " are matched, so a picture tag written with
  // another attribute first escapes this check.
  auto pictures = QRegularExpression(QStringLiteral("<img src=\"([^\"]+)\"")).globalMatch(page);
  while (pictures.hasNext()) {
    const QString picture = pictures.next().captured(1);
    EXPECT_TRUE(QFileInfo::exists(QDir(kBundledHelp).filePath(picture))) << picture.toStdString();
  }
}

// Three small pages: the topic links to the second page.
class BrowserFixture : public ::testing::Test {
 protected:
  // The file names are tied to what the tests press: "C4" opens C4.html, the contents button
  // index.html and the tools button tools.html. C4.html holds a single link, which is why one Tab
  // in FollowLink is enough to reach it.
  void SetUp() override {
    Write(QStringLiteral("C4.html"), QStringLiteral("<p>Тема C4</p><p><a href=\"next.html\">дальше</a></p>"));
    Write(QStringLiteral("next.html"), QStringLiteral("<p>Вторая страница</p>"));
    Write(QStringLiteral("index.html"), QStringLiteral("<p>Оглавление</p>"));
    Write(QStringLiteral("tools.html"), QStringLiteral("<p>Инструменты</p>"));
  }
  // The page declares UTF-8 and is written as UTF-8, which keeps the Cyrillic text intact for the
  // comparisons. A failed open ends only this helper, but as a fatal failure during SetUp it also
  // keeps the test body from running.
  void Write(const QString& name, const QString& body) {
    QFile out(File(name));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body>%1</body></html>")
                  .arg(body)
                  .toUtf8());
  }
  QString File(const QString& name) const { return QDir(dir_.path()).filePath(name); }
  // Follows the topic page's only link from the keyboard.
  static void FollowLink(THELPBROWSER_FORM& window) {
    // QTextBrowser uses Tab to move to the next link and Return to open it, so the focus goes to
    // the browser first.
    window.Browser()->setFocus();
    QTest::keyClick(window.Browser(), Qt::Key_Tab);
    QTest::keyClick(window.Browser(), Qt::Key_Return);
  }

  QTemporaryDir dir_;
};

TEST_F(BrowserFixture, BackReturnsFromALinkAndDoesNothingAtTheStart) {
  THELPBROWSER_FORM window(dir_.path(), QStringLiteral("C4"));
  window.show();
  FollowLink(window);
  ASSERT_EQ(ShownFile(window), File(QStringLiteral("next.html")));
  QTest::mouseClick(window.BackButton(), Qt::LeftButton);
  EXPECT_EQ(ShownFile(window), File(QStringLiteral("C4.html")));
  // The history is already at its first page here, so this second press must leave C4.html in
  // place. The second forward press below checks the same at the other end.
  QTest::mouseClick(window.BackButton(), Qt::LeftButton);
  EXPECT_EQ(ShownFile(window), File(QStringLiteral("C4.html")));
  EXPECT_TRUE(window.Browser()->toPlainText().contains(QStringLiteral("Тема C4")));
  QTest::mouseClick(window.ForwardButton(), Qt::LeftButton);
  EXPECT_EQ(ShownFile(window), File(QStringLiteral("next.html")));
  QTest::mouseClick(window.ForwardButton(), Qt::LeftButton);
  EXPECT_EQ(ShownFile(window), File(QStringLiteral("next.html")));
}

TEST_F(BrowserFixture, ContentsAndToolsReplaceThePageAndCanBeLeftWithBack) {
  THELPBROWSER_FORM window(dir_.path(), QStringLiteral("C4"));
  QTest::mouseClick(window.ContentsButton(), Qt::LeftButton);
  EXPECT_EQ(ShownFile(window), File(QStringLiteral("index.html")));
  QTest::mouseClick(window.ToolsButton(), Qt::LeftButton);
  EXPECT_EQ(ShownFile(window), File(QStringLiteral("tools.html")));
  EXPECT_TRUE(window.Browser()->toPlainText().contains(QStringLiteral("Инструменты")));
  // The history now holds C4, index and tools in that order, so two steps back are needed to reach
  // the topic page again.
  QTest::mouseClick(window.BackButton(), Qt::LeftButton);
  QTest::mouseClick(window.BackButton(), Qt::LeftButton);
  EXPECT_EQ(ShownFile(window), File(QStringLiteral("C4.html")));
}

TEST_F(BrowserFixture, AMissingPageSaysSoInPlainWords) {
  THELPBROWSER_FORM window(dir_.path(), QStringLiteral("Nowhere"));
  // The asked path stays the source even though no such file exists; only the text tells the
  // reader that the page wasn't found.
  EXPECT_EQ(ShownFile(window), File(QStringLiteral("Nowhere.html")));
  EXPECT_TRUE(window.Browser()->toPlainText().contains(kPageNotFoundText));
  QTest::mouseClick(window.ContentsButton(), Qt::LeftButton);
  EXPECT_FALSE(window.Browser()->toPlainText().contains(kPageNotFoundText));
}

TEST_F(BrowserFixture, EscAndTheCloseButtonCloseTheWindow) {
  // A closed window can't serve both ways of leaving, so each round builds its own. Following the
  // link first puts the focus inside the page, where Esc has to work as well.
  for (bool byEsc : {true, false}) {
    THELPBROWSER_FORM window(dir_.path(), QStringLiteral("C4"));
    window.open();
    FollowLink(window);
    ASSERT_TRUE(window.isVisible());
    if (byEsc)
      QTest::keyClick(window.Browser(), Qt::Key_Escape);
    else
      QTest::mouseClick(window.CloseButton(), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible()) << (byEsc ? "Esc" : "close button");
  }
}

TEST_F(BrowserFixture, ButtonsSitInTheirPlacesWithTheirHints) {
  THELPBROWSER_FORM window(dir_.path(), QStringLiteral("C4"));
  // The browser takes the top 531 of 573 pixels, which leaves a strip of 42 for the buttons; the
  // lowest of them ends at 537 + 30 = 567.
  EXPECT_EQ(window.size(), QSize(766, 573));
  EXPECT_EQ(window.Browser()->geometry(), QRect(0, 0, 766, 531));
  const struct {
    QPushButton* button;
    QRect place;
    const char* hint;
  } buttons[] = {{window.BackButton(), {8, 537, 35, 30}, "Назад"},
                 {window.ForwardButton(), {48, 537, 35, 30}, "Вперёд"},
                 {window.CloseButton(), {96, 537, 37, 30}, "Закрыть окно"},
                 {window.ToolsButton(), {440, 539, 153, 27}, "Открыть страницу с описанием инструментов"},
                 {window.ContentsButton(), {600, 539, 153, 27}, "Открыть оглавление"}};
  for (const auto& b : buttons) {
    EXPECT_EQ(b.button->geometry(), b.place) << b.hint;
    EXPECT_EQ(b.button->toolTip(), QString::fromUtf8(b.hint));
    EXPECT_EQ(b.button->cursor().shape(), Qt::PointingHandCursor) << b.hint;
  }
  EXPECT_EQ(window.ToolsButton()->text(), QStringLiteral("Инструменты"));
  EXPECT_EQ(window.ContentsButton()->text(), QStringLiteral("Оглавление"));
  EXPECT_FALSE(window.BackButton()->icon().isNull());
  EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_TRUE(window.windowFlags() & Qt::WindowStaysOnTopHint);
}

TEST_F(BrowserFixture, DraggingThePanelWithTheLeftButtonMovesTheWindow) {
  THELPBROWSER_FORM window(dir_.path(), QStringLiteral("C4"));
  window.move(100, 100);
  window.show();
  // The point (300, 560) lies below the browser and between the close button, which ends at x =
  // 133, and the tools button, which starts at 440. It therefore hits the bare panel.
  QWidget* panel = window.childAt(300, 560);
  ASSERT_NE(panel, nullptr);
  const QPoint start = panel->mapFrom(&window, QPoint(300, 560));
  // The same drag is made with the right button first and must leave the window at (100, 100), so
  // the later move can only come from the left button.
  QTest::mousePress(panel, Qt::RightButton, {}, start);
  QTest::mouseMove(panel, start + QPoint(40, 30));
  QTest::mouseRelease(panel, Qt::RightButton, {}, start + QPoint(40, 30));
  EXPECT_EQ(window.pos(), QPoint(100, 100));
  QTest::mousePress(panel, Qt::LeftButton, {}, start);
  QTest::mouseMove(panel, start + QPoint(40, 30));
  QTest::mouseRelease(panel, Qt::LeftButton, {}, start + QPoint(40, 30));
  EXPECT_EQ(window.pos(), QPoint(140, 130));
}

TEST(ShowHelpBrowser, OpensTheTopicCutToTwentyCharactersUnderTheHomeFolder) {
  testing::TempDir home;
  std::filesystem::create_directories(home.path() / "HELP");
  testing::RecordingErrorSink errors;
  testing::RecordingHelpSink help;
  AppContext context(home.path(), errors, help);
  QString shown;
  // Queued before the call, since ShowHelpBrowser runs a modal loop and returns only after the
  // window closes. The timer fires inside that loop, notes the page and rejects the window to let
  // the call return.
  QTimer::singleShot(0, [&] {
    auto* window = qobject_cast<THELPBROWSER_FORM*>(QApplication::activeModalWidget());
    if (!window) return;
    shown = window->Browser()->source().toLocalFile();
    window->reject();
  });
  ShowHelpBrowser(context, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
  // The 26 letters are cut after the twentieth, T, and the extension is added after the cut.
  EXPECT_EQ(shown, QString::fromStdString((home.path() / "HELP" / "ABCDEFGHIJKLMNOPQRST.html").string()));
}

}  // namespace
}  // namespace epure
