// The error window shows the catalogue's text, closes with Esc or OK, offers help and drags only with the
// left button; the exit question never ends the program on Esc or "Нет".
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "model/errors.h"
#include "ui/common/about_window.h"
#include "ui/common/error_window.h"
#include "ui/common/exit_window.h"
#include "ui/common/panels.h"
#include "ui/shell_support.h"
#include "ui/windows.h"

namespace epure {
namespace {

using testing::ModalDriver;
using testing::RecordingHelpSink;
using testing::ShellHome;

const QString kUnknown = QStringLiteral("Неизвестная ошибка! Сообщите срочно сисамиду!");

// Leaves the button down, so a drag can follow; the test releases it itself.
void Press(QWidget* target, Qt::MouseButton button, QPoint at) {
  QTest::mousePress(target, button, Qt::NoModifier, at);
}

// Moves the mouse with `button` held, as a drag does.
void DragTo(QWidget* target, Qt::MouseButton button, QPoint at) {
  // A move is caused by no button, so the held one goes into the set of pressed buttons instead.
  // The global position is worked out from where the window stands before this move.
  QMouseEvent move(QEvent::MouseMove, at, target->mapToGlobal(at), Qt::NoButton, button, Qt::NoModifier);
  // sendEvent delivers at once and does not take ownership, so the event may live on the stack and
  // the window has already moved on return.
  QApplication::sendEvent(target, &move);
}

TEST(ErrorWindow, UnknownCodesShowTheLastMessage) {
  RecordingHelpSink help;
  // Codes on both sides of the catalogue: 0 and -1 lie below it, and 14 is one past 13, which
  // still has a text of its own.
  for (int code : {0, 14, -1}) {
    TERROR_FORM window(QString::fromStdString(ErrorMessage(code)), help);
    EXPECT_EQ(window.Message(), kUnknown) << code;
  }
  TERROR_FORM known(QString::fromStdString(ErrorMessage(13)), help);
  EXPECT_TRUE(known.Message().startsWith(QStringLiteral("Для построения отрезка")));
}

TEST(ErrorWindow, LayoutAndCaption) {
  RecordingHelpSink help;
  TERROR_FORM window(QStringLiteral("x"), help);
  EXPECT_EQ(window.size(), QSize(481, 213));
  EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_TRUE(window.windowFlags() & Qt::WindowStaysOnTopHint);
  // The strip reaches one pixel past the window on the left, top and right: it starts at -1 and is
  // 481 + 2 = 483 wide.
  EXPECT_EQ(window.Strip()->geometry(), QRect(-1, -1, 483, 25));
  EXPECT_EQ(window.Strip()->Caption()->text(), QStringLiteral(" Ошибка!"));
  EXPECT_EQ(window.Strip()->HelpButton()->toolTip(), QStringLiteral("Справка"));
  EXPECT_EQ(window.Strip()->CloseButton()->toolTip(), QStringLiteral("Закрыть"));
  EXPECT_EQ(window.OkButton()->text(), QStringLiteral("OK"));
}

TEST(ErrorWindow, HelpButtonOpensTheErrorsTopicAndTheWindowStays) {
  RecordingHelpSink help;
  TERROR_FORM window(QStringLiteral("x"), help);
  window.show();
  QTest::mouseClick(window.Strip()->HelpButton(), Qt::LeftButton);
  EXPECT_EQ(help.topics, std::vector<std::string>{"Errors"});
  EXPECT_TRUE(window.isVisible());
}

TEST(ErrorWindow, SinkWaitsUntilTheStudentClosesIt) {
  RecordingHelpSink help;
  // ShowError must not return while the window is open. Each case closes it in another way, and a
  // sink that returned early would leave the driver with nothing seen.
  ProgramErrorSink sink(help);
  struct Case {
    const char* how;
    std::function<void(QWidget*)> close;
  };
  const Case cases[] = {
      {"Esc", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); }},
      {"OK", [](QWidget* w) { static_cast<TERROR_FORM*>(w)->OkButton()->click(); }},
      {"close button", [](QWidget* w) { static_cast<TERROR_FORM*>(w)->Strip()->CloseButton()->click(); }},
  };
  for (const Case& c : cases) {
    // A new driver for each case starts with an empty list, so exactly one window is expected
    // every time.
    ModalDriver driver;
    QString shown;
    driver.actions["ERROR_FORM"] = [&](QWidget* w) {
      shown = static_cast<TERROR_FORM*>(w)->Message();
      c.close(w);
    };
    sink.ShowError(3);
    EXPECT_EQ(driver.seen, std::vector<QString>{"ERROR_FORM"}) << c.how;
    EXPECT_EQ(shown.toStdString(), ErrorMessage(3)) << c.how;
  }
}

TEST(ErrorWindow, OnlyTheLeftButtonDragsTheStrip) {
  RecordingHelpSink help;
  TERROR_FORM window(QStringLiteral("x"), help);
  window.move(100, 100);
  window.show();
  QWidget* strip = window.Strip();

  Press(strip, Qt::RightButton, {50, 10});
  DragTo(strip, Qt::RightButton, {90, 40});
  QTest::mouseRelease(strip, Qt::RightButton, Qt::NoModifier, {90, 40});
  // With the left button this drag would have moved the window by 40 and 30; with the right one it
  // stays.
  EXPECT_EQ(window.pos(), QPoint(100, 100));

  // The caption label covers part of the strip, so a drag that begins on it has to work too. From
  // (10, 5) to (40, 25) is 30 right and 20 down, which takes the window from (100, 100) to (130,
  // 120).
  Press(strip->findChild<QLabel*>(), Qt::LeftButton, {10, 5});
  DragTo(strip->findChild<QLabel*>(), Qt::LeftButton, {40, 25});
  EXPECT_EQ(window.pos(), QPoint(130, 120));
  QTest::mouseRelease(strip->findChild<QLabel*>(), Qt::LeftButton, Qt::NoModifier, {40, 25});
  // After the release a plain move must not drag any further, which shows that the strip has let
  // go.
  DragTo(strip, Qt::NoButton, {200, 200});
  EXPECT_EQ(window.pos(), QPoint(130, 120));
}

// Esc is tried with either button as the target, since a key sent to the yes button must still
// mean no. The returned answer and the main window have to agree in every case.
TEST(ExitQuestion, OnlyYesEndsTheProgram) {
  struct Case {
    const char* how;
    std::function<void(TEXIT_FORM*)> answer;
    bool ends;
  };
  const Case cases[] = {
      {"Esc on Нет", [](TEXIT_FORM* q) { QTest::keyClick(q->NoButton(), Qt::Key_Escape); }, false},
      {"Esc on Да", [](TEXIT_FORM* q) { QTest::keyClick(q->YesButton(), Qt::Key_Escape); }, false},
      {"Нет", [](TEXIT_FORM* q) { q->NoButton()->click(); }, false},
      {"Да", [](TEXIT_FORM* q) { q->YesButton()->click(); }, true},
  };
  for (const Case& c : cases) {
    // Made anew for each case, because a yes closes the main window and would spoil the cases
    // after it.
    ShellHome home;
    QWidget mainWindow;
    mainWindow.show();
    home.context.mainWindow = &mainWindow;
    ModalDriver driver;
    driver.actions["EXIT_FORM"] = [&](QWidget* w) { c.answer(static_cast<TEXIT_FORM*>(w)); };
    EXPECT_EQ(AskExit(home.context), c.ends) << c.how;
    EXPECT_EQ(driver.seen, std::vector<QString>{"EXIT_FORM"}) << c.how;
    EXPECT_EQ(mainWindow.isVisible(), !c.ends) << c.how;
  }
}

// Covers an exit asked while the context has no main window: the background is then the window
// that has to close.
TEST(ExitQuestion, WithoutMainWindowYesClosesTheBackground) {
  ShellHome home;
  QWidget background;
  background.show();
  home.context.backgroundWindow = &background;
  ModalDriver driver;
  driver.actions["EXIT_FORM"] = [](QWidget* w) { static_cast<TEXIT_FORM*>(w)->YesButton()->click(); };
  EXPECT_TRUE(AskExit(home.context));
  EXPECT_FALSE(background.isVisible());
}

TEST(ExitQuestion, PanelDragsTheWindow) {
  TEXIT_FORM question;
  question.move(200, 200);
  question.show();
  QWidget* panel = question.findChild<FramedPanel*>();
  Press(panel, Qt::LeftButton, {20, 100});
  // The pointer goes 10 left and 30 down, so the window moves from (200, 200) to (190, 230).
  DragTo(panel, Qt::LeftButton, {10, 130});
  QTest::mouseRelease(panel, Qt::LeftButton, Qt::NoModifier, {10, 130});
  EXPECT_EQ(question.pos(), QPoint(190, 230));
}

TEST(AboutWindow, LayoutHoldsVersionAndLanguage) {
  TABOUT_FORM about;
  EXPECT_EQ(about.size(), QSize(382, 286));
  EXPECT_EQ(about.windowTitle(), QStringLiteral("О программе"));
  EXPECT_EQ(about.OkButton()->text(), QStringLiteral("ОК"));
  // The button ends at 375 by 278, which leaves 7 pixels to the right edge and 8 to the bottom
  // one.
  EXPECT_EQ(about.OkButton()->geometry(), QRect(334, 253, 41, 25));
  QStringList texts;
  // Gathers the labels at any depth, so the check does not depend on their order or on the panel
  // that holds them.
  for (QLabel* label : about.findChildren<QLabel*>()) texts << label->text();
  for (const char* text :
       {"Версия:", "2.0", "Язык:", "Русский", "Разработка:", "Программист:", "Руководитель:"})
    EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << text;
}

}  // namespace
}  // namespace epure
