/*
 * Runs the menu that hands over to a link-line tool and comes back after it. An event filter
 * catches key presses before the entry does and turns them into a choice; Choose then hides the
 * menu and opens the tool window. The destroyed signal of that window leads to ToolClosed, which
 * shows the menu again. closing_ breaks this cycle when the menu itself closes, so closeEvent sets
 * it before it closes the tool.
 */
#include "ui/tools/link_menu_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "tools/link_cross_tools.h"
#include "tools/tool_number.h"
#include "ui/app_context.h"
#include "ui/tools/tool_windows.h"

namespace epure {
namespace {

constexpr int kVerticalWidth = 744;
constexpr int kHorizontalWidth = 750;
constexpr int kHeight = 50;
constexpr int kBottomStripTop = 530;  // in the main window
constexpr QPoint kLabelAt(16, 13);
// Has to fit the fixed window: 576 + 161 = 737 lies within the narrower width of 744, and 12 + 26
// = 38 within the height of 50.
constexpr QRect kEntry(576, 12, 161, 26);

QFont TextFont() {
  QFont font("MS Sans Serif");
  font.setPixelSize(16);
  return font;
}

QString FromUtf8(std::string_view text) {
  // A string_view need not end in a zero byte, so the length is passed along.
  return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

}  // namespace

LinkMenuWindow::LinkMenuWindow(AppContext& context, bool vertical)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      context_(context),
      vertical_(vertical) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(vertical ? "VERTICALCROSSMENU" : "GORIZONTCROSSMENU");
  setFixedSize(vertical ? kVerticalWidth : kHorizontalWidth, kHeight);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::black);
  palette.setColor(QPalette::WindowText, Qt::white);
  setPalette(palette);
  setAutoFillBackground(true);

  label_ = new QLabel(FromUtf8(vertical ? kVerticalMenuLabel : kHorizontalMenuLabel), this);
  label_->setObjectName("label");
  label_->setFont(TextFont());
  label_->move(kLabelAt);
  label_->adjustSize();

  entry_ = new QLineEdit(this);
  entry_->setObjectName("entry");
  entry_->setGeometry(kEntry);
  entry_->setFont(TextFont());
  entry_->setFrame(false);
  QPalette entryPalette = entry_->palette();
  entryPalette.setColor(QPalette::Base, Qt::black);
  entryPalette.setColor(QPalette::Text, Qt::white);
  entry_->setPalette(entryPalette);
  entry_->setContextMenuPolicy(Qt::NoContextMenu);
  entry_->setAcceptDrops(false);
  entry_->setAttribute(Qt::WA_InputMethodEnabled, false);
  entry_->installEventFilter(this);
  // The menu itself sees keys first, as the entry does.
  installEventFilter(this);
}

void LinkMenuWindow::Start() {
  const QPoint origin = context_.mainWindow ? context_.mainWindow->mapToGlobal(QPoint(0, 0)) : QPoint(0, 0);
  move(origin + QPoint(0, kBottomStripTop));
}

void LinkMenuWindow::FocusEntry() {
  activateWindow();
  entry_->setFocus();
}

bool LinkMenuWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || (watched != entry_ && watched != this))
    return QWidget::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  // Nothing typed stays in the entry.
  entry_->clear();
  if (key->key() == Qt::Key_Escape) {
    // WA_DeleteOnClose defers the deletion to the event loop, so returning through this object
    // afterwards is still valid.
    close();
    return true;
  }
  const QString text = key->text();
  // Keys without text, such as Shift or the arrows, are swallowed without a choice.
  if (text.isEmpty()) return true;
  switch (LinkMenuChoiceFor(text.toUcs4().value(0))) {
    case LinkMenuChoice::kLine:
      Choose(vertical_ ? kVerticalCrossTool : kHorizontalCrossTool);
      break;
    case LinkMenuChoice::kCircle:
      Choose(vertical_ ? kVerticalCrossCircleTool : kHorizontalCrossCircleTool);
      break;
    case LinkMenuChoice::kNone:
      break;
  }
  return true;
}

void LinkMenuWindow::Choose(int tool) {
  entry_->clear();
  hide();
  setWindowFlag(Qt::WindowStaysOnTopHint, false);
  QWidget* window = OpenLinkToolWindow(context_, tool);
  tool_ = window;
  if (window) connect(window, &QObject::destroyed, this, &LinkMenuWindow::ToolClosed);
}

void LinkMenuWindow::ToolClosed() {
  if (closing_) return;
  // The tool has set its menu's number again; the menu comes back on top.
  setWindowFlag(Qt::WindowStaysOnTopHint, true);
  // Changing a window flag hides the window in Qt, so show() has to follow it.
  show();
  FocusEntry();
}

void LinkMenuWindow::closeEvent(QCloseEvent* event) {
  closing_ = true;
  if (tool_) tool_->close();
  // Comes after the tool is closed, so that a number the tool sets on its way out does not remain.
  context_.state.ActiveTool = 0;
  QWidget::closeEvent(event);
}

}  // namespace epure
