/*
 * Hosts the drawing together with its tool palette, popup menu, title strip and session clock.
 * Palette buttons and menu entries both end in Perform, which opens the matching window and then
 * refreshes the image. Other windows reach this one through the hooks it puts into the shared
 * context: repainting, and starting or stopping the clock. Mouse presses on the drawing either
 * answer a pending pick or, with Ctrl, open the point tool. Construction ends in FormCreate, whose
 * failure flags OpenMainWindow checks before showing anything; closing records the session unless
 * it has already ended or could not begin properly.
 */
#include "ui/main/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <algorithm>
#include <stdexcept>

#include "canvas/paper_export.h"
#include "canvas/qimage_canvas.h"
#include "session/records/archive.h"
#include "session/run/session_clock.h"
#include "session/run/session_drawing.h"
#include "session/run/settings.h"
#include "session/store/store_variant.h"
#include "session/store/task_store.h"
#include "tools/tool_number.h"
#include "ui/app_context.h"
#include "ui/common/about_window.h"
#include "ui/common/error_window.h"
#include "ui/common/line_art_icon.h"
#include "ui/common/look.h"
#include "ui/common/window_drag.h"
#include "ui/main/palette_table.h"
#include "ui/main/readout.h"
#include "ui/space/space_window.h"
#include "ui/tools/tool_windows.h"
#include "ui/windows.h"

namespace epure {
namespace {

constexpr QSize kClientSize{752, 586};
constexpr int kClockPeriodMs = 1000;
constexpr int kNarrowScreenWidth = 800;
constexpr QPoint kNarrowScreenPlace{12, 0};
// The palette table counts columns and rows from 1 and these arrays are indexed with the number
// minus 1. Large buttons may therefore use columns 1 to 3 and rows 1 to 6, small ones columns 1 to
// 4 and rows 1 to 2.
constexpr int kLargeColumns[] = {14, 73, 132};
constexpr int kLargeRows[] = {28, 87, 146, 205, 264, 323};
constexpr QSize kLargeButton{57, 56};
constexpr int kSmallColumns[] = {20, 63, 104, 147};
constexpr int kSmallRows[] = {397, 439};
const QString kTitleText = QStringLiteral("Решение задач по начертательной геометрии   Осталось времени: ");
const QString kNoTimeYet = QStringLiteral("00:00:00");
const QString kMissingAnswers = QStringLiteral(
    "Файл с ответами не существует. Правильная работа программы невозможна. Незамедлительно обратитесь к "
    "преподавателю.");

QString Text(const char* text) { return QString::fromUtf8(text); }

const QString kSavePdfTitle = QStringLiteral("Сохранить эпюр в PDF");
const QString kSavePdfFilter = QStringLiteral("PDF (*.pdf)");
constexpr const char* kSavePdfName = "epure.pdf";

const QString kNoCalculator =
    QStringLiteral("На этом компьютере не найдена программа-калькулятор. Обратитесь к преподавателю.");
constexpr QRect kTitlePlace{37, 5, 449, 16};
constexpr QRect kWorkstationPlace{2, 2, 23, 24};
constexpr int kWorkstationPixelSize = 21;
constexpr int kSmallestWorkstationPixelSize = 9;
constexpr QRect kTimeLeftPlace{493, 5, 50, 16};
constexpr int kStudentCaptionLeft = 552;
constexpr int kStripLabelHeight = 16;
constexpr int kStripMargin = 2;

QLabel* StripLabel(const QString& text, QRect place, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(place);
  label->setFont(PixelFont(13, true, QStringLiteral("Arial")));
  QPalette colours = label->palette();
  colours.setColor(QPalette::WindowText, Qt::white);
  label->setPalette(colours);
  return label;
}

// A plain child widget does not paint its own Window colour unless autoFillBackground is on. The
// palette is copied and changed in one role, so a text colour set earlier is kept.
void Fill(QWidget* widget, const QColor& colour) {
  widget->setAutoFillBackground(true);
  QPalette colours = widget->palette();
  colours.setColor(QPalette::Window, colour);
  widget->setPalette(colours);
}

}  // namespace

// Qt keeps override cursors on a stack, so one restore may uncover another; the loop pops until
// none is left.
void ResetScreenCursor() {
  while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
}

// Only a reference to the canvas record is kept, so the record must outlive the widget.
DrawingImage::DrawingImage(const CanvasRecord& drawing, QWidget* parent)
    : QWidget(parent), drawing_(drawing) {
  setObjectName(QStringLiteral("Image1"));
  // Without tracking, moves would arrive only while a button is held and the coordinate readout
  // would stand still.
  setMouseTracking(true);
  // Qt does not clear the background before painting, so paintEvent has to cover the whole widget
  // itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void DrawingImage::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, PaintDrawingImage(drawing_, devicePixelRatioF()));
}

void DrawingImage::mousePressEvent(QMouseEvent* event) {
  emit pressed(event->position().toPoint(), event->modifiers());
}

void DrawingImage::mouseMoveEvent(QMouseEvent* event) { emit moved(event->position().toPoint()); }

TDRAW_FORM::TDRAW_FORM(AppContext& context, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), context_(context) {
  setObjectName(QStringLiteral("DRAW_FORM"));
  setWindowTitle(QStringLiteral("Решение задач начертательной геометрии"));
  setFixedSize(kClientSize);
  Fill(this, Qt::black);
  setFocusPolicy(Qt::StrongFocus);
  context_.mainWindow = this;
  // The hooks use widgets created further down and must not be called until those exist. They hold
  // this window's pointer, which is why the destructor replaces them.
  context_.repaintDrawing = [this] { RepaintDrawing(); };
  context_.setClockRunning = [this](bool running) {
    if (running)
      clock_.start();
    else
      clock_.stop();
  };

  BuildTitleStrip();
  BuildPalette();

  frame_ = new QWidget(this);
  frame_->setObjectName(QStringLiteral("XPPanel2"));
  frame_->setGeometry(201, 25, 552, 505);
  // The image sits at (3, 2) inside the frame, whose uncovered edge shows the drawing's background
  // colour.
  image_ = new DrawingImage(context_.canvas, frame_);
  image_->setGeometry(3, 2, kImageWidth, kImageHeight);
  connect(image_, &DrawingImage::pressed, this, &TDRAW_FORM::ImagePressed);
  connect(image_, &DrawingImage::moved, this,
          [this](QPoint p) { readout_->setText(CoordinateReadout(p.x(), p.y())); });

  bottom_ = new QLabel(this);
  bottom_->setObjectName(QStringLiteral("memohelp"));
  bottom_->setGeometry(0, 530, 752, 55);
  Fill(bottom_, Qt::black);
  bottom_->setWordWrap(true);
  bottom_->setContentsMargins(12, 4, 12, 4);
  bottom_->setFont(PixelFont(13));
  QPalette white = bottom_->palette();
  white.setColor(QPalette::WindowText, Qt::white);
  bottom_->setPalette(white);

  BuildMenu();

  clock_.setInterval(kClockPeriodMs);
  connect(&clock_, &QTimer::timeout, this, &TDRAW_FORM::TimerTimer);
  // Has to come last: it fills the labels, rewrites the buttons' tooltips, colours the frame and
  // starts the clock, all made above.
  FormCreate();
}

TDRAW_FORM::~TDRAW_FORM() {
  // When another window has registered itself in the meantime, its pointer and hooks are left
  // alone. Otherwise they become empty functions rather than null ones, so a late call does
  // nothing instead of reaching a destroyed window.
  if (context_.mainWindow != this) return;
  context_.mainWindow = nullptr;
  context_.repaintDrawing = [] {};
  context_.setClockRunning = [](bool) {};
}

void TDRAW_FORM::BuildTitleStrip() {
  titleStrip_ = new QWidget(this);
  titleStrip_->setObjectName(QStringLiteral("Panel2"));
  titleStrip_->setGeometry(-1, -1, 754, 27);
  Fill(titleStrip_, kNavyColour);
  // Moves without a pressed button must reach eventFilter, which clears the coordinate readout
  // there.
  titleStrip_->setMouseTracking(true);

  workstation_ = new QLabel(titleStrip_);
  workstation_->setObjectName(QStringLiteral("Label2"));
  workstation_->setGeometry(kWorkstationPlace);
  Fill(workstation_, Qt::white);
  workstation_->setFont(PixelFont(kWorkstationPixelSize, true));
  QPalette navy = workstation_->palette();
  navy.setColor(QPalette::WindowText, kNavyColour);
  workstation_->setPalette(navy);

  title_ = StripLabel(kTitleText, kTitlePlace, titleStrip_);
  timeLeft_ = StripLabel(kNoTimeYet, kTimeLeftPlace, titleStrip_);
  student_ = StripLabel(QString(), {kStudentCaptionLeft, 5, 136, kStripLabelHeight}, titleStrip_);

  // The window can be dragged only while no tool is active. The strip, its heading and the time
  // are the handles; the workstation number and the student's name are not.
  drag_ = new WindowDrag(this, [this] { return context_.state.ActiveTool == 0; });
  for (QWidget* handle : {titleStrip_, static_cast<QWidget*>(title_), static_cast<QWidget*>(timeLeft_)})
    drag_->AddHandle(handle);
  drag_->KeepOnScreen(titleStrip_);
  titleStrip_->installEventFilter(this);
}

void TDRAW_FORM::BuildPalette() {
  palette_ = new QWidget(this);
  palette_->setObjectName(QStringLiteral("Panel1"));
  palette_->setGeometry(0, 24, 201, 505);
  Fill(palette_, kCreamColour);
  palette_->setMouseTracking(true);
  palette_->installEventFilter(this);

  auto* heading = new QLabel(QStringLiteral("Инструменты"), palette_);
  heading->setObjectName(QStringLiteral("Panel3"));
  heading->setGeometry(-2, 0, 205, 25);
  heading->setAlignment(Qt::AlignCenter);
  heading->setFont(PixelFont(16, true));
  Fill(heading, kNavyColour);
  QPalette white = heading->palette();
  white.setColor(QPalette::WindowText, Qt::white);
  heading->setPalette(white);

  readout_ = new QLabel(palette_);
  readout_->setObjectName(QStringLiteral("KorLabel"));
  readout_->move(22, 482);
  readout_->resize(170, 18);
  readout_->setFont(PixelFont(13, true));

  for (const PaletteButton& entry : PaletteButtons()) {
    auto* button = new QToolButton(palette_);
    // SpeedButton finds a button again by this name, so its form must match the one built there.
    button->setObjectName(QStringLiteral("SpeedButton%1").arg(entry.number));
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    // A click on the palette leaves the keyboard focus where it was, so the window goes on
    // receiving Ctrl and Esc in its key handlers.
    button->setFocusPolicy(Qt::NoFocus);
    button->setIcon(LineArtIcon(*entry.picture, ArtPlace::Palette));
    button->setToolTip(Text(entry.hint));
    if (entry.small) {
      // The fourth small column is 4 pixels wider than the others, 36 against 32.
      const QSize size(entry.column == 4 ? 36 : 32, 36);
      button->setGeometry(QRect(QPoint(kSmallColumns[entry.column - 1], kSmallRows[entry.row - 1]), size));
      button->setIconSize({24, 24});
    } else {
      button->setGeometry(
          QRect(QPoint(kLargeColumns[entry.column - 1], kLargeRows[entry.row - 1]), kLargeButton));
      button->setIconSize({40, 40});
    }
    // Kept as a dynamic property under this key, which eventFilter reads when the pointer enters
    // the button.
    button->setProperty("description", Text(entry.description));
    button->installEventFilter(this);
    connect(button, &QToolButton::clicked, this, [this, number = entry.number] { Run(number); });
    buttons_.push_back(button);
  }
}

void TDRAW_FORM::BuildMenu() {
  popup_ = new QMenu(this);
  popup_->setObjectName(QStringLiteral("PopupMenu1"));
  QMenu* tools = popup_->addMenu(QStringLiteral("Инструменты"));
  tools->setObjectName(QStringLiteral("N1"));
  // Entries the teacher may withhold for a test are left out of the menu, shortcut and all.
  const bool spaceOffered = ReadSpaceModelOffered(context_.settings);
  const bool exportAllowed = ReadDrawingExportAllowed(context_.settings);
  for (const MenuEntry& entry : MenuEntries()) {
    if (entry.command == Command::SpaceModel && !spaceOffered) continue;
    if (entry.command == Command::SaveDrawingPdf && !exportAllowed) continue;
    QMenu* menu = entry.inToolsMenu ? tools : popup_;
    // An entry without a caption becomes a separator; it gets a name but neither a shortcut nor a
    // command.
    QAction* action = entry.caption ? menu->addAction(Text(entry.caption)) : menu->addSeparator();
    action->setObjectName(QString::fromLatin1(entry.name));
    if (!entry.caption) continue;
    // The first character is tested, so an entry without a shortcut needs an empty string here,
    // not a null pointer.
    if (*entry.shortcut) {
      action->setShortcut(QKeySequence(QString::fromLatin1(entry.shortcut)));
      action->setShortcutContext(Qt::WindowShortcut);
      // The action is added to the window as well, since its shortcut has to work while the popup
      // menu is closed.
      addAction(action);
    }
    connect(action, &QAction::triggered, this,
            [this, command = entry.command, tool = entry.tool] { Perform(command, tool); });
  }
}

void TDRAW_FORM::SaveDrawingPdf() {
  QString file = QFileDialog::getSaveFileName(
      this, kSavePdfTitle, QString::fromStdString((context_.home.Root() / kSavePdfName).u8string()),
      kSavePdfFilter, nullptr, QFileDialog::DontUseNativeDialog);
  // An empty name means the dialog was cancelled.
  if (file.isEmpty()) return;
  // "plan" becomes "plan.pdf", while "PLAN.PDF" stays as it is because case is ignored.
  if (!file.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) file += QLatin1String(".pdf");
  try {
    // The export starts from the session drawing read anew, not from the pixels on screen. A
    // failure is shown in a box and the window stays usable.
    ExportDrawing(context_.model.ReadSessionDrawing(), std::filesystem::u8path(file.toStdString()), {});
  } catch (const std::exception& failure) {
    ShowFailureBox(QString::fromUtf8(failure.what()));
  }
  ResetScreenCursor();
}

QToolButton* TDRAW_FORM::SpeedButton(int number) const {
  const QString name = QStringLiteral("SpeedButton%1").arg(number);
  const auto it = std::find_if(buttons_.begin(), buttons_.end(),
                               [&name](const QToolButton* button) { return button->objectName() == name; });
  // A number without a button gives null, so callers have to check.
  return it != buttons_.end() ? *it : nullptr;
}

TSPACE_FORM* TDRAW_FORM::SpaceWindow() const { return space_; }

// findChild searches the submenu too. Entries left out by BuildMenu give null.
QAction* TDRAW_FORM::MenuAction(const QString& name) const { return popup_->findChild<QAction*>(name); }

void TDRAW_FORM::FormCreate() {
  SharedState& state = context_.state;
  // A failure here only sets a flag. The rest of the setup still runs, and OpenMainWindow closes
  // the window afterwards.
  try {
    ChooseStoreVariant(state, context_.settings);
  } catch (const std::runtime_error& failure) {
    ShowFailureBox(QString::fromUtf8(failure.what()));
    taskStoreUnusable_ = true;
  }
  // The reset stands first in the condition so that it runs even with an unusable store; in that
  // case only the warning about the answers is dropped, as a failure has already been reported.
  if (ResetSessionFiles(context_.Services(), TaskStoreFolder(state)) && !taskStoreUnusable_) {
    QMessageBox warning(QMessageBox::Warning, windowTitle(), kMissingAnswers, QMessageBox::Yes);
    warning.button(QMessageBox::Yes)->setText(QStringLiteral("Да"));
    warning.setWindowFlag(Qt::WindowStaysOnTopHint);
    warning.exec();
    answerFileMissing_ = true;
  }

  const QScreen* screen = QGuiApplication::primaryScreen();
  // On a screen exactly 800 wide the 752-pixel window goes to x = 12 and ends at 764; otherwise it
  // is centred.
  if (screen && screen->geometry().width() == kNarrowScreenWidth)
    move(kNarrowScreenPlace);
  else
    CentreOnScreen(*this);

  // The colours must be loaded before the canvas is cleared, as the fill takes the background
  // colour from the state.
  LoadDrawingColours(context_.settings, state);
  state.PickPending = false;
  state.ActiveTool = 0;
  Canvas& canvas = context_.canvas;
  // Pen and brush share the background colour, so the rectangle leaves no visible border. The axes
  // are drawn afterwards, or the fill would cover them.
  canvas.SetPen(state.BackgroundColour, 1, PenStyle::Solid);
  canvas.SetBrush(state.BackgroundColour);
  canvas.FillRect(0, 0, kImageWidth, kImageHeight);
  context_.model.DrawAxes();
  Fill(frame_, ToQColor(state.BackgroundColour));

  // The index is built only when neither check above has failed; an error here marks the store
  // unusable just as the first one does.
  if (!answerFileMissing_ && !taskStoreUnusable_) {
    try {
      BuildTaskIndex(context_.home, state);
    } catch (const std::runtime_error& failure) {
      ShowFailureBox(QString::fromUtf8(failure.what()));
      taskStoreUnusable_ = true;
    }
  }
  PlaceWorkstationNumber(WorkstationLabel(QString::fromStdString(ReadWorkstationNumber(context_.settings))));
  state.ExtensionAvailable = true;
  // In the hints '@' marks a line break, which becomes a real one here.
  for (QToolButton* button : buttons_) button->setToolTip(button->toolTip().replace('@', '\n'));
  PlaceStudentCaption(StudentCaption(QString::fromStdString(state.StudentSurname),
                                     QString::fromStdString(state.StudentGroup)));
  // With no stored end time the state gets the word for "none" instead of an empty string.
  state.SessionEnd = ReadClockEnd(context_.settings).value_or("Нет");
  clock_.start();
}

// Up to two digits fit the label's own place. A longer number widens it up
// to the heading, whose place is kept, and takes a smaller type when it
// would still not fit: every digit stays readable.
void TDRAW_FORM::PlaceWorkstationNumber(const QString& number) {
  // The room is 37 - 2 - 2 = 33 pixels, against the label's own width of 23.
  const int room = kTitlePlace.left() - kStripMargin - kWorkstationPlace.left();
  QFont font = workstation_->font();
  font.setPixelSize(kWorkstationPixelSize);
  // The type shrinks a pixel at a time from 21 and stops at 9 at the latest, so the loop ends for
  // a number of any length.
  while (QFontMetrics(font).horizontalAdvance(number) > room &&
         font.pixelSize() > kSmallestWorkstationPixelSize)
    font.setPixelSize(font.pixelSize() - 1);
  workstation_->setFont(font);
  // std::clamp requires a lower bound no greater than the upper one. Here 23 <= 33 holds, and it
  // goes on holding while the heading starts at 27 or further right.
  const int width = std::clamp(QFontMetrics(font).horizontalAdvance(number), kWorkstationPlace.width(), room);
  workstation_->setGeometry(QRect(kWorkstationPlace.topLeft(), QSize(width, kWorkstationPlace.height())));
  workstation_->setText(number);
}

// The heading and the time keep their places; the caption takes the rest of
// the strip and is cut short with an ellipsis only when it does not fit there,
// its whole text then shown as its tooltip.
void TDRAW_FORM::PlaceStudentCaption(const QString& caption) {
  // This gives 752 - 2 - 552 = 198 pixels and replaces the provisional width of 136 from
  // BuildTitleStrip.
  const int room = width() - kStripMargin - kStudentCaptionLeft;
  student_->setGeometry(kStudentCaptionLeft, kTitlePlace.y(), room, kStripLabelHeight);
  student_->setText(student_->fontMetrics().elidedText(caption, Qt::ElideRight, room));
  student_->setToolTip(caption);
}

void TDRAW_FORM::StartCalculator() {
  if (context_.startCalculator()) return;
  QMessageBox box(QMessageBox::Information, QStringLiteral("Калькулятор"), kNoCalculator, QMessageBox::Ok,
                  this);
  box.setWindowFlag(Qt::WindowStaysOnTopHint);
  box.exec();
}

// Nothing is drawn on the canvas here: the image is only scheduled to show what the canvas already
// holds. The frame is refilled because the background colour may have changed, and the space
// window follows when there is one.
void TDRAW_FORM::RepaintDrawing() {
  Fill(frame_, ToQColor(context_.state.BackgroundColour));
  image_->update();
  if (space_) space_->Follow();
}

// Looks the button number up in the palette table; an unknown number does nothing.
void TDRAW_FORM::Run(int number) {
  for (const PaletteButton& entry : PaletteButtons())
    if (entry.number == number) return Perform(entry.command, entry.tool);
}

// Cases that end in break go on to the image update at the bottom, while those that return skip
// it. A new command that can change the drawing should therefore use break. The cursor is reset
// after many of the windows so that a cross set by the Ctrl key does not stay behind.
void TDRAW_FORM::Perform(Command command, int tool) {
  switch (command) {
    case Command::Tool:
      OpenTool(tool);
      break;
    case Command::EraseAll:
      CloseToolWindows(context_);
      ShowEraseAll(context_);
      break;
    case Command::SolutionTest:
      CloseToolWindows(context_);
      ShowSolutionTest(context_);
      ResetScreenCursor();
      break;
    case Command::Condition:
      // Set before the window opens, so that the value in force is the one for this command.
      context_.state.ConditionFromViewer = false;
      ShowTaskCondition(context_);
      ResetScreenCursor();
      break;
    case Command::Time:
      ShowTimeWindow(context_);
      ResetScreenCursor();
      break;
    case Command::Results:
      // Marks results asked for by the student; TimerTimer sets the same flag to true when the
      // clock ends the session.
      context_.state.TimeOver = false;
      ShowResults(context_);
      ResetScreenCursor();
      break;
    case Command::Undo:
      UndoClick();
      break;
    case Command::Help:
      context_.help.ShowHelpTopic("Index");
      break;
    case Command::Hints:
      ShowHints(context_);
      break;
    case Command::Information:
      ShowInformation(context_);
      ResetScreenCursor();
      break;
    case Command::Corrections:
      ShowCorrections(context_);
      ResetScreenCursor();
      break;
    case Command::ColourSettings:
      ShowColourSettings(context_);
      ResetScreenCursor();
      break;
    case Command::Exit:
      AskExit(context_);
      break;
    case Command::Calculator:
      StartCalculator();
      return;
    case Command::About:
      ShowAbout();
      return;
    case Command::SaveDrawingPdf:
      SaveDrawingPdf();
      return;
    case Command::SpaceModel:
      OpenSpaceWindow(context_, space_);
      return;
  }
  image_->update();
}

void TDRAW_FORM::OpenTool(int tool) {
  // The previous tool's windows are closed before the next tool opens.
  CloseToolWindows(context_);
  OpenToolWindow(context_, tool);
  ResetScreenCursor();
}

void TDRAW_FORM::UndoClick() {
  const UndoIndex index = context_.model.ReadUndoIndex();
  // With no snapshots, or with the position already at 0, there is nothing to go back to and the
  // drawing is left untouched.
  if (index.count == 0 || index.current == 0) return;
  UndoLastChange(context_.Services());
  RepaintDrawing();
}

void TDRAW_FORM::ImagePressed(QPoint position, Qt::KeyboardModifiers modifiers) {
  SharedState& state = context_.state;
  // A pending pick takes the press first, whatever keys are held, and opens nothing. Clearing the
  // flag limits it to one press; the next is handled as an ordinary one.
  if (state.PickPending) {
    state.PickX = position.x();
    state.PickY = position.y();
    state.PickPending = false;
    return;
  }
  // Without a pending pick a plain press is ignored; only Ctrl opens the point tool.
  if (!(modifiers & Qt::ControlModifier)) return;
  CloseToolWindows(context_);
  // The position travels through the shared state, so it has to be stored before the tool window
  // opens.
  state.PickX = position.x();
  state.PickY = position.y();
  OpenToolWindow(context_, kPointTool, /*ctrlClick=*/true);
  ResetScreenCursor();
}

// Runs once a second: shows the remaining time, then deals with an error, the warning and the end
// of the session, in that order.
void TDRAW_FORM::TimerTimer() {
  SharedState& state = context_.state;
  const ClockTick tick = SessionClockTick(state, context_.settings, *context_.time);
  timeLeft_->setText(tick.timeLeft);
  if (!tick.error.isEmpty() && !clockErrorShown_) {
    // Set before the box opens, so a tick that arrives meanwhile does not open a second one. A
    // lasting error is thus reported once per window.
    clockErrorShown_ = true;
    ShowFailureBox(tick.error);
  }
  if (tick.warnNow) {
    QPalette red = timeLeft_->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    timeLeft_->setPalette(red);
    // Shown from the event loop, not from this tick: while the window is open
    // the clock goes on ticking and ends the session on time.
    QTimer::singleShot(0, this, [this] {
      ShowTimeWindow(context_);
      ResetScreenCursor();
    });
  }
  if (tick.sessionOver) {
    // The clock stops before the results open, so no later tick can open them again. TimeOver is
    // set first as well, since closeEvent reads it to avoid recording the session a second time.
    clock_.stop();
    state.TimeOver = true;
    ShowResults(context_);
  }
}

void TDRAW_FORM::keyPressEvent(QKeyEvent* event) {
  // Pushed only when no override cursor is active; otherwise the repeated key events of a held key
  // would pile up one cursor after another.
  if (event->modifiers() & Qt::ControlModifier && !QGuiApplication::overrideCursor())
    QGuiApplication::setOverrideCursor(Qt::CrossCursor);
  if (event->key() == Qt::Key_Escape) CloseToolWindows(context_);
  QWidget::keyPressEvent(event);
}

void TDRAW_FORM::keyReleaseEvent(QKeyEvent* event) {
  // Releasing another key while Ctrl is still down keeps the cross.
  if (!(event->modifiers() & Qt::ControlModifier)) ResetScreenCursor();
  QWidget::keyReleaseEvent(event);
}

void TDRAW_FORM::closeEvent(QCloseEvent* event) {
  // Stopped first, so that no tick can end the session while it is being closed.
  clock_.stop();
  CloseToolWindows(context_);
  // The results window has recorded a session that ended by time or by tasks.
  if (!answerFileMissing_ && !context_.state.TimeOver && !context_.state.SessionFinished)
    RecordEndOfSession(context_);
  event->accept();
  // A task store that cannot be used sends the teacher back to registration, with the background kept.
  if (context_.backgroundWindow && !taskStoreUnusable_) context_.backgroundWindow->close();
}

// popup() returns at once, so the menu has to outlive this call; it does, as a child of the
// window.
void TDRAW_FORM::contextMenuEvent(QContextMenuEvent* event) { popup_->popup(event->globalPos()); }

bool TDRAW_FORM::eventFilter(QObject* watched, QEvent* event) {
  // Over the palette or the title strip the pointer is off the drawing, so the last coordinates
  // are removed.
  if (event->type() == QEvent::MouseMove && (watched == palette_ || watched == titleStrip_))
    readout_->clear();
  if (auto* button = qobject_cast<QToolButton*>(watched)) {
    if (event->type() == QEvent::Enter) {
      bottom_->setText(button->property("description").toString());
    } else if (event->type() == QEvent::Leave) {
      bottom_->clear();
    }
  }
  // Events are only observed here and passed on to the base class, so the buttons still react as
  // usual.
  return QWidget::eventFilter(watched, event);
}

// Creates the main window and shows it, or gives null when its setup failed. The window deletes
// itself on closing, so the caller must not delete it or rely on the pointer after that.
TDRAW_FORM* OpenMainWindow(AppContext& context, bool* taskStoreUnusable) {
  auto* window = new TDRAW_FORM(context, context.backgroundWindow);
  window->setAttribute(Qt::WA_DeleteOnClose);
  // Copied out before close(), after which the window is due for deletion.
  if (taskStoreUnusable) *taskStoreUnusable = window->TaskStoreUnusable();
  if (window->AnswerFileMissing() || window->TaskStoreUnusable()) {
    // closeEvent runs for the hidden window too. With the answer file missing it also closes the
    // background window; with an unusable store it leaves that window open.
    window->close();
    return nullptr;
  }
  window->show();
  window->activateWindow();
  window->setFocus();
  return window;
}

}  // namespace epure
