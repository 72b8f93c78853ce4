/*
 * Hosts one construction tool in a frameless strip and carries events to it and its requests back
 * to the widgets. Keys for the edit field pass through eventFilter and FilterKey first, which
 * decide whether the tool, the field or nobody gets them. Enter, the name button and the pick
 * timer call the tool and then have the main window repaint the drawing. The tool is closed once,
 * by closeEvent or else by the destructor.
 */
#include "ui/tools/control_line_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/app_context.h"
#include "ui/common/line_art_icon.h"
#include "ui/tools/name_pickers.h"

namespace epure {
namespace {

constexpr int kWidth = 744;
constexpr int kHeight = 50;
constexpr int kBottomStripTop = 530;  // in the main window
constexpr QPoint kIconAt(8, 8);
constexpr QPoint kPromptAt(56, 13);
constexpr int kEditTop = 12;
constexpr QSize kEditSize(377, 26);
constexpr int kEditGap = 5;  // between the prompt's end and the field
constexpr QRect kNameButton(688, 12, 41, 27);
constexpr int kPickPeriodMs = 300;
// The indexed picker opens up and left of the "..." button.
constexpr QPoint kPickerFromButtonEnd(-460, -147);

QFont TextFont(int pixels, bool bold = false) {
  QFont font("MS Sans Serif");
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

// Shift is left out on purpose of the test: shifted characters are ordinary typing and must reach
// the tool.
bool IsEditingModifier(Qt::KeyboardModifiers modifiers) {
  return modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

}  // namespace

ControlLineWindow::ControlLineWindow(AppContext& context, const ToolEntry& entry)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), context_(context) {
  Q_ASSERT(entry.make);
  // The window deletes itself after closing, so it has to be created with new, and pointers to it
  // must not be used afterwards.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QString::fromUtf8(entry.title.data(), static_cast<int>(entry.title.size())));
  setFixedSize(kWidth, kHeight);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::black);
  palette.setColor(QPalette::WindowText, Qt::white);
  setPalette(palette);
  setAutoFillBackground(true);

  icon_ = new QLabel(this);
  icon_->setObjectName("icon");
  icon_->setGeometry(QRect(kIconAt, QSize(entry.iconSize, entry.iconSize)));
  icon_->setPixmap(LineArtPixmap(PicturesOf(entry).controlLine, ArtPlace::ControlLine,
                                 QSize(entry.iconSize, entry.iconSize), icon_->devicePixelRatioF()));

  prompt_ = new QLabel("Управляющая строка", this);
  prompt_->setObjectName("prompt");
  prompt_->setFont(TextFont(16));
  prompt_->move(kPromptAt);
  prompt_->adjustSize();

  edit_ = new QLineEdit(this);
  edit_->setObjectName("edit");
  edit_->setGeometry(QRect(QPoint(entry.editLeft, kEditTop), kEditSize));
  edit_->setFont(TextFont(16));
  edit_->setFrame(false);
  QPalette editPalette = edit_->palette();
  editPalette.setColor(QPalette::Base, Qt::black);
  editPalette.setColor(QPalette::Text, Qt::white);
  edit_->setPalette(editPalette);
  // Text reaches the field only through the tool's key filter: no paste,
  // no drop, no input method, no undo of the field's own.
  edit_->setContextMenuPolicy(Qt::NoContextMenu);
  edit_->setAcceptDrops(false);
  edit_->setAttribute(Qt::WA_InputMethodEnabled, false);
  // The filter sees the field's events before the field does; without it keys would be typed in
  // without asking the tool.
  edit_->installEventFilter(this);

  nameButton_ = new QPushButton("...", this);
  nameButton_->setObjectName("nameButton");
  nameButton_->setGeometry(kNameButton);
  nameButton_->setFont(TextFont(19, true));
  nameButton_->setCursor(Qt::PointingHandCursor);
  nameButton_->hide();
  connect(nameButton_, &QPushButton::clicked, this, [this] {
    tool_->NameButton();
    DrawingMayHaveChanged();
  });

  timer_.setInterval(kPickPeriodMs);
  connect(&timer_, &QTimer::timeout, this, [this] {
    tool_->TimerTick();
    DrawingMayHaveChanged();
  });

  // Made last, because the tool receives this window as its view and name pickers, and their
  // methods use the widgets and the timer set up above.
  tool_ = entry.make(ToolServices{context.model, context.state, context.errors, *this, *this});
}

ControlLineWindow::~ControlLineWindow() {
  // Covers destruction without a close event. The tool still exists here, as members are destroyed
  // after this body.
  if (!closed_) tool_->Close();
}

void ControlLineWindow::Start(bool ctrlClick) {
  move(MainWindowOrigin() + QPoint(0, kBottomStripTop));
  tool_->Start(ctrlClick);
}

QPoint ControlLineWindow::MainWindowOrigin() const {
  // Without a main window, positions count from the screen's origin.
  return context_.mainWindow ? context_.mainWindow->mapToGlobal(QPoint(0, 0)) : QPoint(0, 0);
}

void ControlLineWindow::SetPrompt(const std::string& prompt) {
  prompt_->setText(QString::fromStdString(prompt));
  prompt_->adjustSize();
  LayOut();
}

void ControlLineWindow::LayOut() {
  // The field begins where the prompt ends and takes the rest of the row. A prompt 200 pixels wide
  // gives left = 56 + 200 + 5 = 261 and a width of 483; one too long for the row gives width 0.
  const int left = prompt_->x() + prompt_->width() + kEditGap;
  edit_->setGeometry(left, kEditTop, std::max(0, kWidth - left), kEditSize.height());
  // The field runs to the window's right edge, beneath the button, so the button must stay on top
  // to be seen and clicked.
  nameButton_->raise();
}

void ControlLineWindow::SetText(const std::string& text) { edit_->setText(QString::fromStdString(text)); }

std::string ControlLineWindow::Text() const { return edit_->text().toStdString(); }

int ControlLineWindow::Caret() const {
  // cursorPosition() counts UTF-16 units, while this returns whole code points: a character stored
  // as a surrogate pair before the caret counts once.
  return static_cast<int>(edit_->text().left(edit_->cursorPosition()).toUcs4().size());
}

void ControlLineWindow::SetGrey(bool grey) {
  QPalette palette = edit_->palette();
  palette.setColor(QPalette::Text, grey ? Qt::gray : Qt::white);
  edit_->setPalette(palette);
}

void ControlLineWindow::SetReadOnly(bool readOnly) { edit_->setReadOnly(readOnly); }

void ControlLineWindow::ShowEdit(bool visible) { edit_->setVisible(visible); }

void ControlLineWindow::ShowNameButton(bool visible) { nameButton_->setVisible(visible); }

void ControlLineWindow::ArmPicking(bool armed) {
  if (armed) {
    // Arming again while armed restarts the 300 ms wait.
    timer_.start();
  } else {
    timer_.stop();
  }
}

void ControlLineWindow::FocusEdit() {
  activateWindow();
  edit_->setFocus();
}

std::optional<std::string> ControlLineWindow::ChooseNewName(bool frontal, bool PickPointNames) {
  // The button's right end is at 688 + 41 = 729, so the picker opens at x = 269 and y = 12 - 147 =
  // -135 relative to this window, above the strip.
  const QPoint buttonEnd = mapToGlobal(QPoint(kNameButton.x() + kNameButton.width(), kNameButton.y()));
  return ChooseIndexedName(buttonEnd + kPickerFromButtonEnd, frontal, PickPointNames);
}

std::optional<std::string> ControlLineWindow::ChooseCandidate(const PointHitList& hits) {
  // The qualifier is needed to reach the free function, as the plain name would find this method.
  // PickX and PickY count from the main window's origin.
  return epure::ChooseCandidate(hits,
                                MainWindowOrigin() + QPoint(context_.state.PickX, context_.state.PickY));
}

bool ControlLineWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched != edit_) return QWidget::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::KeyPress:
      return FilterKey(static_cast<QKeyEvent*>(event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
      // The middle button would paste the selection.
      return static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton;
    default:
      return QWidget::eventFilter(watched, event);
  }
}

// Returning true swallows the key, false lets the field handle it.
bool ControlLineWindow::FilterKey(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Escape:
      close();
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      tool_->Enter();
      DrawingMayHaveChanged();
      return true;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
      // Ctrl+Backspace could erase a whole word, so erasing with such modifiers is swallowed, as
      // is any erasing the tool forbids.
      if (IsEditingModifier(event->modifiers()) || !tool_->EraseAllowed()) return true;
      // With the selection dropped, the field erases one character at the caret and not a marked
      // range.
      edit_->deselect();
      return false;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return false;
    default:
      break;
  }
  const QString text = event->text();
  if (text.isEmpty() || IsEditingModifier(event->modifiers())) return true;
  // The tool gets the first code point typed and answers with the text to insert, which need not
  // be the same character; no answer inserts nothing. Dropping the selection first keeps insert()
  // from replacing it.
  if (const auto insert = tool_->Typed(text.toUcs4().value(0))) {
    edit_->deselect();
    edit_->insert(QString::fromStdString(*insert));
  }
  return true;
}

void ControlLineWindow::keyPressEvent(QKeyEvent* event) {
  // Esc also has to close the window when the focus is not in the field and FilterKey does not see
  // the key.
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void ControlLineWindow::closeEvent(QCloseEvent* event) {
  // Stopped first, so no tick reaches a tool that has been closed.
  timer_.stop();
  if (!closed_) {
    // Set before the call, so a second close event or the destructor does not close the tool
    // again.
    closed_ = true;
    tool_->Close();
  }
  QWidget::closeEvent(event);
}

// Repaints without checking for a change, so callers may use it after any call to the tool.
void ControlLineWindow::DrawingMayHaveChanged() { context_.repaintDrawing(); }

}  // namespace epure
