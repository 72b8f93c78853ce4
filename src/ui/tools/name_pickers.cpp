/*
 * Builds the modal pickers and turns one cell of a grid into the name returned. A picker's
 * constructor makes the grid and fills it; Run then places the dialog, blocks in exec() and copies
 * the result out before the dialog is destroyed. Mouse and keyboard both end in
 * PickerDialog::Choose, which asks the virtual NameOfCell for the full name, stores it in chosen_
 * and accepts the dialog. The first choice wins, and chosen_ stays without a value if the dialog
 * is closed before one is made.
 */
#include "ui/tools/name_pickers.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <QTableWidget>
#include <algorithm>

#include "model/projection.h"

namespace epure {
namespace {

// The cells must fit the grid rectangles given below, as the scroll bars are switched off: nine
// columns take 450 of 482 pixels, and three rows take 102 of 118.
constexpr int kColumnWidth = 50;
constexpr int kRowHeight = 34;
constexpr int kNameRows = 3;
constexpr int kPointNameColumns = 9;
constexpr int kCircleNameColumns = 3;
constexpr int kCircleGridWidth = 168;
constexpr int kCandidateColumns = 3;
constexpr int kCandidateRows = 5;
constexpr int kMaxPickedName = 5;

const QColor kCream(0xFF, 0xFB, 0xF0);
const QColor kNavy(0x00, 0x00, 0x80);

// Read down the columns: A, B, C, D, ... as the grid shows them.
const char* const kPointNames[] = {"A",  "B",  "C",  "D",  "E",  "F",  "A1", "B1", "C1",
                                   "D1", "E1", "F1", "A2", "B2", "C2", "D2", "E2", "F2",
                                   "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9"};
const char* const kCircleNames[] = {"R1", "R2", "R3", "R4", "R5", "R6", "R7", "R8", "R9"};

QFont Font(int pixels, bool bold) {
  QFont font("MS Sans Serif");
  // A size in pixels keeps the text in proportion to the fixed pixel geometry, whatever the
  // screen's DPI.
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

QLabel* BoldLabel(QWidget* parent, const QString& text, QPoint at) {
  auto* label = new QLabel(text, parent);
  label->setFont(Font(16, true));
  label->move(at);
  label->adjustSize();
  return label;
}

QRadioButton* IndexRadio(QWidget* parent, const QString& caption, QPoint at, const char* name) {
  auto* radio = new QRadioButton(caption, parent);
  radio->setObjectName(name);
  radio->setFont(Font(32, true));
  radio->setGeometry(QRect(at, QSize(41, 33)));
  radio->setCursor(Qt::PointingHandCursor);
  return radio;
}

std::string CutName(const std::string& name) {
  // Names hold Latin letters, digits and marks only, so bytes are characters.
  return name.substr(0, kMaxPickedName);
}

// Keeps a picker whole on the screen that holds its intended place.
QPoint OnScreen(QPoint topLeft, QSize size) {
  QScreen* screen = QGuiApplication::screenAt(topLeft);
  // screenAt() gives null when the point lies on no screen, for instance beyond the desktop's
  // edge.
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return topLeft;
  const QRect area = screen->availableGeometry();
  // QRect::right() is left + width - 1, hence the + 1: on an area 1920 wide starting at 0, a 570
  // pixel picker may start at 1919 - 570 + 1 = 1350 at most. The inner max keeps the upper bound
  // from falling below the lower one, which std::clamp requires, so a picker larger than the
  // screen lines up with its left or top edge.
  return {std::clamp(topLeft.x(), area.left(), std::max(area.left(), area.right() - size.width() + 1)),
          std::clamp(topLeft.y(), area.top(), std::max(area.top(), area.bottom() - size.height() + 1))};
}

std::optional<std::string> Run(PickerDialog& dialog, QPoint topLeft) {
  dialog.move(OnScreen(topLeft, dialog.size()));
  dialog.exec();
  return dialog.PickedName();
}

}  // namespace

PickerDialog::PickerDialog(QSize size, bool draggable)
    : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), draggable_(draggable) {
  setModal(true);
  setFixedSize(size);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, kCream);
  palette.setColor(QPalette::WindowText, Qt::black);
  setPalette(palette);
  setAutoFillBackground(true);
}

QTableWidget* PickerDialog::MakeGrid(int columns, int rows, QRect geometry) {
  auto* grid = new QTableWidget(rows, columns, this);
  grid->setObjectName("grid");
  grid->setGeometry(geometry);
  grid->horizontalHeader()->hide();
  grid->verticalHeader()->hide();
  // Section sizes are held to the header's minimum, which depends on the style; lowering it lets
  // the exact cell sizes below take effect.
  grid->horizontalHeader()->setMinimumSectionSize(1);
  grid->verticalHeader()->setMinimumSectionSize(1);
  for (int c = 0; c < columns; ++c) grid->setColumnWidth(c, kColumnWidth);
  for (int r = 0; r < rows; ++r) grid->setRowHeight(r, kRowHeight);
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setFrameShape(QFrame::NoFrame);
  grid->setFont(Font(16, false));
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  // Tab leaves the grid instead of moving to the next cell, which would choose that cell at once.
  grid->setTabKeyNavigation(false);
  grid->viewport()->setCursor(Qt::PointingHandCursor);
  // Set before the signals are connected; otherwise making cell (0, 0) current would already
  // choose it and close the picker.
  grid->setCurrentCell(0, 0);
  // A move of the selection chooses, and so does a click on the current cell.
  connect(grid, &QTableWidget::currentCellChanged, this,
          [this, grid](int row, int column) { Choose(grid, row, column); });
  connect(grid, &QTableWidget::cellClicked, this,
          [this, grid](int row, int column) { Choose(grid, row, column); });
  connect(grid, &QTableWidget::cellActivated, this,
          [this, grid](int row, int column) { Choose(grid, row, column); });
  // The filter goes on the grid itself because that is where key presses arrive while it has
  // focus.
  grid->installEventFilter(this);
  grid->setFocus();
  return grid;
}

void PickerDialog::FillNameGrid(QTableWidget* grid, bool PickPointNames) {
  const bool points = PickPointNames;
  const int columns = points ? kPointNameColumns : kCircleNameColumns;
  const auto* names = points ? kPointNames : kCircleNames;
  for (int i = 0; i < columns * kNameRows; ++i) {
    auto* item = new QTableWidgetItem(QString::fromLatin1(names[i]));
    item->setTextAlignment(Qt::AlignCenter);
    // Fills column by column, so the order of the name tables matters: i = 4 goes to row 4 % 3 =
    // 1, column 4 / 3 = 1, and shows "E" under "D".
    grid->setItem(i % kNameRows, i / kNameRows, item);
  }
}

std::string PickerDialog::NameOfCell(const QString& cellText) const { return cellText.toStdString(); }

void PickerDialog::Choose(QTableWidget* grid, int row, int column) {
  // One click can raise both currentCellChanged and cellClicked, so later calls are ignored once a
  // name is stored. A negative index means that there is no current cell.
  if (chosen_ || row < 0 || column < 0) return;
  const QTableWidgetItem* item = grid->item(row, column);
  // A cell without an item counts as empty text. With the base NameOfCell, choosing it still
  // accepts the dialog and yields an empty string, which differs from the missing value of a
  // cancelled picker; callers have to tell the two apart.
  const std::string name = CutName(NameOfCell(item ? item->text() : QString()));
  chosen_ = name;
  accept();
}

bool PickerDialog::eventFilter(QObject* watched, QEvent* event) {
  auto* grid = qobject_cast<QTableWidget*>(watched);
  if (grid && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Enter on the numeric keypad carries KeypadModifier, so that flag is tolerated; with Shift,
    // Ctrl or Alt the key goes on to the normal handling.
    const bool plain = !(key->modifiers() & ~Qt::KeypadModifier);
    // Space and Enter take the current cell, as a click on it does.
    if (plain &&
        (key->key() == Qt::Key_Space || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
      Choose(grid, grid->currentRow(), grid->currentColumn());
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void PickerDialog::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  QPainter painter(this);
  painter.setPen(QPen(kNavy, 2));
  // The two pixel pen is centred on the outline, so the rectangle is inset by one pixel to keep
  // the whole stroke inside the window.
  painter.drawRect(rect().adjusted(1, 1, -1, -1));
}

void PickerDialog::mousePressEvent(QMouseEvent* event) {
  if (draggable_ && event->button() == Qt::LeftButton) {
    dragging_ = true;
    // Keeps the cursor's offset from the window corner. With the window at (100, 100) and a press
    // at (120, 110) the offset is (20, 10), so moving the cursor to (150, 140) puts the window at
    // (130, 130).
    dragStart_ = event->globalPosition().toPoint() - frameGeometry().topLeft();
  }
  QDialog::mousePressEvent(event);
}

void PickerDialog::mouseMoveEvent(QMouseEvent* event) {
  if (dragging_) move(event->globalPosition().toPoint() - dragStart_);
  QDialog::mouseMoveEvent(event);
}

void PickerDialog::mouseReleaseEvent(QMouseEvent* event) {
  dragging_ = false;
  QDialog::mouseReleaseEvent(event);
}

TCHOISENAME_FORM::TCHOISENAME_FORM(bool frontal, bool PickPointNames) : PickerDialog(QSize(570, 169), true) {
  setWindowTitle("CHOISENAME_FORM");
  const bool points = PickPointNames;
  BoldLabel(this, points ? "Выберите имя точки:" : "Имя окружности:", QPoint(9, 10));
  BoldLabel(this, "Индекс:", QPoint(385, 10));
  QTableWidget* grid = MakeGrid(points ? kPointNameColumns : kCircleNameColumns, kNameRows,
                                QRect(10, 35, points ? 482 : kCircleGridWidth, 118));
  FillNameGrid(grid, points);
  // The caption doubles as data: NameOfCell appends the text of the checked button to the name.
  indexButton_ = IndexRadio(this, QString(QChar(frontal ? kFrontalMark : kHorizontalMark)), QPoint(515, 48),
                            "indexButton");
  axisButton_ = IndexRadio(this, QString(QChar(kAxisMark)), QPoint(515, 96), "axisButton");
  // Radio buttons with one parent exclude each other, so from here on one of the two stays checked
  // and a name gets exactly one mark.
  indexButton_->setChecked(true);
  grid->setFocus();
}

std::string TCHOISENAME_FORM::NameOfCell(const QString& cellText) const {
  // The mark is read at the moment a cell is taken, and taking a cell closes the picker, so the
  // index has to be set first. Cell "A1" with the axis button checked gives "A1" followed by that
  // button's mark.
  const QString mark = axisButton_->isChecked() ? axisButton_->text() : indexButton_->text();
  return (cellText + mark).toStdString();
}

TCHOISENAME2_FORM::TCHOISENAME2_FORM(bool PickPointNames) : PickerDialog(QSize(507, 169), true) {
  setWindowTitle("CHOISENAME2_FORM");
  const bool points = PickPointNames;
  BoldLabel(this, points ? "Выберите имя точки:" : "Имя окружности:", QPoint(9, 10));
  FillNameGrid(MakeGrid(points ? kPointNameColumns : kCircleNameColumns, kNameRows,
                        QRect(9, 35, points ? 482 : kCircleGridWidth, 118)),
               points);
}

TVISUALPIXEL_FORM::TVISUALPIXEL_FORM(const PointHitList& hits) : PickerDialog(QSize(188, 220), false) {
  setWindowTitle("VISUALPIXEL_FORM");
  QTableWidget* grid = MakeGrid(kCandidateColumns, kCandidateRows, QRect(12, 11, 165, 190));
  // Keeps the loop within the names array even if the count is negative or above its capacity.
  const int count = std::clamp(hits.count, 0, PointHitList::kCapacity);
  for (int i = 0; i < count; ++i) {
    auto* item = new QTableWidgetItem(QString::fromStdString(hits.names[i]));
    item->setTextAlignment(Qt::AlignCenter);
    // Runs row by row, unlike FillNameGrid: i = 4 goes to row 4 / 3 = 1, column 4 % 3 = 1.
    grid->setItem(i / kCandidateColumns, i % kCandidateColumns, item);
  }
}

std::optional<std::string> ChooseIndexedName(QPoint topLeft, bool frontal, bool PickPointNames) {
  TCHOISENAME_FORM dialog(frontal, PickPointNames);
  return Run(dialog, topLeft);
}

std::optional<std::string> ChoosePlainName(QPoint topLeft, bool PickPointNames) {
  TCHOISENAME2_FORM dialog(PickPointNames);
  return Run(dialog, topLeft);
}

std::optional<std::string> ChooseCandidate(const PointHitList& hits, QPoint topLeft) {
  TVISUALPIXEL_FORM dialog(hits);
  return Run(dialog, topLeft);
}

}  // namespace epure
