/*
 * Asks the user which named element to correct and, for renaming, what its new name will be. The
 * mode picks one of three layouts: a plain grid where one click answers, a pair of switchable
 * rename panels for points, or a single rename panel for circles. All of them end by filling
 * choice_ and accepting, or by rejecting. OpenRepairChooser reads the session drawing, runs the
 * dialog and returns the choice; it does not change the drawing, which is left to its caller.
 */
#include "ui/correction/repair_chooser.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QToolButton>
#include <algorithm>

#include "model/projection.h"
#include "ui/app_context.h"
#include "ui/common/look.h"
#include "ui/common/panels.h"
#include "ui/tools/name_pickers.h"

namespace epure {
namespace {

constexpr int kColumns = 3;
constexpr int kRowHeight = 24;
constexpr int kSelectionColumnWidth = 50;
constexpr int kSelectionRows = 9;
constexpr int kRenameColumnWidth = 45;
constexpr int kRenameRows = 10;
constexpr int kScrollBarWidth = 17;
constexpr int kMargin = 10;
constexpr int kNewNameLength = 2;
// The plain picker opens beside the "..." button: below it for points.
constexpr QPoint kPointPickerOffset{5, 60};
const QString kChooseName = QStringLiteral("Выберите имя:");
const QString kChooseOldName = QStringLiteral("Выберите старое имя:");
const QString kChooseNewName = QStringLiteral("Выберите новое имя:");
const QString kClose = QStringLiteral("Закрыть");
const QString kExecute = QStringLiteral("Выполнить");
const QString kFrontalCaption = QStringLiteral("   Фронтальная");
const QString kHorizontalCaption = QStringLiteral(" Горизонтальная");

QLabel* BoldLabel(const QString& text, QPoint at, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setFont(PixelFont(14, true));
  label->move(at);
  label->adjustSize();
  return label;
}

QPushButton* Button(const QString& text, QRect place, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setFont(PixelFont(13));
  button->setGeometry(place);
  // Push buttons in a dialog are auto-default otherwise, and Enter could then press one of them
  // while the user is working in a grid.
  button->setAutoDefault(false);
  return button;
}

// A grid of three columns that shows `visibleRows` rows and grows to hold
// every name, filled row by row; it scrolls when the names need more rows.
QTableWidget* NameGrid(const std::vector<std::string>& names, int columnWidth, int visibleRows, QPoint at,
                       QWidget* parent) {
  // Rounds the row count up: 30 names need 10 rows, so a grid showing 9 scrolls, while 20 names
  // need 7 and the grid still gets 9. Cells past the last name have no item.
  const int rows = std::max(visibleRows, static_cast<int>((names.size() + kColumns - 1) / kColumns));
  auto* grid = new QTableWidget(rows, kColumns, parent);
  grid->horizontalHeader()->hide();
  grid->verticalHeader()->hide();
  // Lowers the headers' limits so that a style's larger minimum does not apply to the narrow
  // columns and low rows set below.
  grid->horizontalHeader()->setMinimumSectionSize(1);
  grid->verticalHeader()->setMinimumSectionSize(1);
  for (int c = 0; c < kColumns; ++c) grid->setColumnWidth(c, columnWidth);
  for (int r = 0; r < rows; ++r) grid->setRowHeight(r, kRowHeight);
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Room for the scroll bar is part of the width. Nine rows with 50-pixel columns give 169 by 218
  // pixels, and ten rows with 45-pixel columns give 154 by 242.
  grid->setGeometry(at.x(), at.y(), kColumns * columnWidth + kScrollBarWidth + 2,
                    visibleRows * kRowHeight + 2);
  grid->setFont(PixelFont(15));
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  // Tab then leaves the grid for the next control instead of walking from cell to cell.
  grid->setTabKeyNavigation(false);
  grid->viewport()->setCursor(Qt::PointingHandCursor);
  for (std::size_t i = 0; i < names.size(); ++i) {
    auto* item = new QTableWidgetItem(QString::fromStdString(names[i]));
    item->setTextAlignment(Qt::AlignCenter);
    // Index 7, for example, lands in row 2, column 1.
    grid->setItem(static_cast<int>(i) / kColumns, static_cast<int>(i) % kColumns, item);
  }
  return grid;
}

// A cell that was never given an item reads as empty text, which ChooseCell and GridNames both
// rely on.
QString CellText(const QTableWidget* grid, int row, int column) {
  const QTableWidgetItem* item = grid->item(row, column);
  return item ? item->text() : QString();
}

void SetTextColour(QWidget* widget, const QColor& colour) {
  QPalette colours = widget->palette();
  colours.setColor(QPalette::ButtonText, colour);
  widget->setPalette(colours);
}

}  // namespace

// The record is needed only while the panels are built, since the grids hold their own copies of
// the names.
TCHOISENAMEREPAIR_FORM::TCHOISENAMEREPAIR_FORM(RepairMode mode, const DrawingRecord& record, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), mode_(mode) {
  setObjectName(QStringLiteral("CHOISENAMEREPAIR_FORM"));
  setWindowTitle(QStringLiteral("CHOISENAMEREPAIR_FORM"));
  switch (mode) {
    case RepairMode::PixelRename:
      BuildPointRenamePanel(PointRenameNames(record));
      break;
    case RepairMode::CircleRename:
      BuildCirclePanel(ChooserNames(record, mode));
      break;
    // Every mode other than the two renames only needs an existing name, so they share the plain
    // grid.
    default:
      BuildSelectionPanel(ChooserNames(record, mode));
      break;
  }
}

void TCHOISENAMEREPAIR_FORM::BuildSelectionPanel(const std::vector<std::string>& names) {
  auto* panel = new FramedPanel(this);
  BoldLabel(kChooseName, {kMargin, 8}, panel);
  selectionGrid_ = NameGrid(names, kSelectionColumnWidth, kSelectionRows, {kMargin, 32}, panel);
  selectionGrid_->setObjectName(QStringLiteral("grid"));
  // The bar shows only when the rows overflow, yet the grid keeps the width reserved for it.
  selectionGrid_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  const QRect gridPlace = selectionGrid_->geometry();
  closeButton_ = Button(kClose, {gridPlace.left(), gridPlace.bottom() + 10, gridPlace.width(), 28}, panel);
  connect(closeButton_, &QPushButton::clicked, this, &QDialog::reject);
  // A single click is enough to choose; cellActivated adds whatever the platform treats as
  // activating a cell.
  connect(selectionGrid_, &QTableWidget::cellClicked, this, &TCHOISENAMEREPAIR_FORM::ChooseCell);
  connect(selectionGrid_, &QTableWidget::cellActivated, this, &TCHOISENAMEREPAIR_FORM::ChooseCell);
  selectionGrid_->installEventFilter(this);
  // QRect's right and bottom are the last pixels inside, hence the extra 1. The grid ends at 178
  // and the button at 286, which makes the window 189 by 297.
  setFixedSize(gridPlace.right() + kMargin + 1, closeButton_->geometry().bottom() + kMargin + 1);
  panel->setGeometry(rect());
  selectionGrid_->setFocus();
}

// Negative indexes mean that the grid has no current cell and are ignored. An empty cell counts as
// cancelling, so an accepted choice here has a name in it.
void TCHOISENAMEREPAIR_FORM::ChooseCell(int row, int column) {
  if (row < 0 || column < 0) return;
  choice_.oldName = CellText(selectionGrid_, row, column).toStdString();
  if (choice_.oldName.empty())
    reject();
  else
    accept();
}

bool TCHOISENAMEREPAIR_FORM::eventFilter(QObject* watched, QEvent* event) {
  if (watched == selectionGrid_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // The keypad flag is masked out so that the keypad's Enter counts as plain. Combinations with
    // Shift, Ctrl or Alt go on to the grid.
    const bool plain = !(key->modifiers() & ~Qt::KeypadModifier);
    if (plain &&
        (key->key() == Qt::Key_Space || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
      ChooseCell(selectionGrid_->currentRow(), selectionGrid_->currentColumn());
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// Lays out one rename panel from top to bottom, with y as the running position. A mark of 0 leaves
// out the index group and its radio buttons, so code that uses those buttons must test the mark
// first, as Execute does. The result is a set of pointers to widgets owned by their Qt parents, so
// it can be copied freely.
RenamePanel TCHOISENAMEREPAIR_FORM::BuildRenamePanel(QWidget* parent, const std::vector<std::string>& names,
                                                     char mark) {
  RenamePanel p;
  p.panel = new QWidget(parent);
  p.mark = mark;
  BoldLabel(kChooseOldName, {0, 0}, p.panel);
  p.grid = NameGrid(names, kRenameColumnWidth, kRenameRows, {0, 22}, p.panel);
  p.grid->setObjectName(QStringLiteral("grid"));
  // The 45-pixel grid is 154 wide, so the 250 minimum decides; it leaves room for two buttons of
  // 121 with 8 between them.
  const int width = std::max(p.grid->width(), 250);
  int y = p.grid->geometry().bottom() + 8;
  BoldLabel(kChooseNewName, {0, y}, p.panel);
  y += 22;
  p.newName = new QLineEdit(p.panel);
  p.newName->setObjectName(QStringLiteral("newName"));
  // The field cannot be typed into, so its text comes only from PickNewName.
  p.newName->setReadOnly(true);
  p.newName->setMaxLength(kNewNameLength);
  p.newName->setFont(PixelFont(15, true));
  p.newName->setGeometry(0, y, 60, 26);
  p.pickButton = new QToolButton(p.panel);
  p.pickButton->setObjectName(QStringLiteral("pickButton"));
  p.pickButton->setText(QStringLiteral("..."));
  p.pickButton->setGeometry(64, y, 32, 26);
  p.pickButton->setCursor(Qt::PointingHandCursor);
  y += 34;
  if (mark) {
    auto* index = new QGroupBox(QStringLiteral("Индекс"), p.panel);
    index->setFont(PixelFont(13, true));
    index->setGeometry(0, y, width, 48);
    p.markButton = new QRadioButton(QString(QChar(mark)), index);
    p.markButton->setObjectName(QStringLiteral("markButton"));
    p.axisButton = new QRadioButton(QString(QChar(kAxisMark)), index);
    p.axisButton->setObjectName(QStringLiteral("axisButton"));
    for (QRadioButton* radio : {p.markButton, p.axisButton}) {
      radio->setFont(PixelFont(20, true));
      radio->setCursor(Qt::PointingHandCursor);
    }
    p.markButton->setGeometry(16, 18, 60, 26);
    p.axisButton->setGeometry(96, 18, 60, 26);
    p.markButton->setChecked(true);
    y += 56;
  }
  const int buttonWidth = (width - 8) / 2;
  p.execute = Button(kExecute, {0, y, buttonWidth, 28}, p.panel);
  p.execute->setObjectName(QStringLiteral("execute"));
  p.close = Button(kClose, {width - buttonWidth, y, buttonWidth, 28}, p.panel);
  p.close->setObjectName(QStringLiteral("close"));
  // The height depends on the index group: 411 pixels with it and 355 without.
  p.panel->setFixedSize(width, y + 28);
  // Only the close button is connected here. The other handlers work on the stored panel, so the
  // callers connect them once the result sits in its member; a pointer to the local p would
  // dangle.
  connect(p.close, &QPushButton::clicked, this, &QDialog::reject);
  return p;
}

void TCHOISENAMEREPAIR_FORM::BuildPointRenamePanel(const PointRenameLists& lists) {
  auto* panel = new FramedPanel(this);
  // Created in reading order, which the Tab key follows.
  frontalToggle_ = Button(kFrontalCaption, {}, panel);
  horizontalToggle_ = Button(kHorizontalCaption, {}, panel);
  frontal_ = BuildRenamePanel(panel, lists.frontal, kFrontalMark);
  horizontal_ = BuildRenamePanel(panel, lists.horizontal, kHorizontalMark);
  const int width = frontal_.panel->width();
  // Each toggle takes half the width less 2 pixels: for 250 they are 123 wide at 10 and 137, which
  // leaves a gap of 4.
  frontalToggle_->setGeometry(kMargin, 8, width / 2 - 2, 28);
  horizontalToggle_->setGeometry(kMargin + width - width / 2 + 2, 8, width / 2 - 2, 28);
  // The group is exclusive by default, so checking one toggle releases the other.
  auto* toggles = new QButtonGroup(this);
  for (QPushButton* toggle : {frontalToggle_, horizontalToggle_}) {
    toggle->setCheckable(true);
    toggle->setFont(PixelFont(13, true));
    toggles->addButton(toggle);
  }
  frontalToggle_->setObjectName(QStringLiteral("frontalToggle"));
  horizontalToggle_->setObjectName(QStringLiteral("horizontalToggle"));
  connect(frontalToggle_, &QPushButton::clicked, this, [this] { ShowSubPanel(true); });
  connect(horizontalToggle_, &QPushButton::clicked, this, [this] { ShowSubPanel(false); });
  // Both panels get the same place and ShowSubPanel shows one at a time. The handlers keep
  // pointers to the members, which live as long as the dialog.
  for (RenamePanel* sub : {&frontal_, &horizontal_}) {
    sub->panel->move(kMargin, 46);
    // Keeps oldName in step with the grid. Selecting a cell without an item yields an empty list,
    // which clears the name and so blocks Execute.
    connect(sub->grid, &QTableWidget::itemSelectionChanged, this, [sub] {
      const QList<QTableWidgetItem*> selected = sub->grid->selectedItems();
      sub->oldName = selected.isEmpty() ? std::string() : selected.front()->text().toStdString();
    });
    connect(sub->pickButton, &QToolButton::clicked, this, [this, sub] { PickNewName(*sub); });
    connect(sub->execute, &QPushButton::clicked, this, [this, sub] { Execute(*sub); });
  }
  // Sized from the frontal panel alone, which serves for both because their layout does not depend
  // on the names: 270 by 467 pixels.
  setFixedSize(width + 2 * kMargin, 46 + frontal_.panel->height() + kMargin);
  panel->setGeometry(rect());
  ShowSubPanel(true);
}

// Switches the visible panel, its toggle and the focus together. Names already picked in the
// hidden panel are kept. The setChecked calls do not emit clicked, so they cannot call back into
// this method.
void TCHOISENAMEREPAIR_FORM::ShowSubPanel(bool frontal) {
  frontalToggle_->setChecked(frontal);
  horizontalToggle_->setChecked(!frontal);
  frontal_.panel->setVisible(frontal);
  horizontal_.panel->setVisible(!frontal);
  SetTextColour(frontalToggle_, frontal ? Qt::red : Qt::black);
  SetTextColour(horizontalToggle_, frontal ? Qt::black : Qt::red);
  (frontal ? frontal_ : horizontal_).grid->setFocus();
}

void TCHOISENAMEREPAIR_FORM::BuildCirclePanel(const std::vector<std::string>& names) {
  auto* panel = new FramedPanel(this);
  // Circles carry no projection mark, so 0 drops the index group and makes Execute build the name
  // through CircleRenameTarget.
  circle_ = BuildRenamePanel(panel, names, 0);
  circle_.panel->move(kMargin, 8);
  RenamePanel* sub = &circle_;
  connect(sub->grid, &QTableWidget::itemSelectionChanged, this, [sub] {
    const QList<QTableWidgetItem*> selected = sub->grid->selectedItems();
    sub->oldName = selected.isEmpty() ? std::string() : selected.front()->text().toStdString();
  });
  connect(sub->pickButton, &QToolButton::clicked, this, [this] { PickNewName(circle_); });
  connect(sub->execute, &QPushButton::clicked, this, [this] { Execute(circle_); });
  setFixedSize(circle_.panel->width() + 2 * kMargin, 8 + circle_.panel->height() + kMargin);
  panel->setGeometry(rect());
  circle_.grid->setFocus();
}

// Lets the user pick the new base name beside the "..." button. The mark doubles as the sign of a
// point panel. Cancelling the picker leaves the earlier name in place.
void TCHOISENAMEREPAIR_FORM::PickNewName(RenamePanel& panel) {
  const bool points = panel.mark != 0;
  const QPoint button = panel.pickButton->mapTo(this, QPoint(0, 0));
  // The dialog is a top-level window, so pos() is in screen coordinates. In a point panel the
  // button is at (74, 339) in the dialog, which puts the picker at (79, 399) from its corner.
  const QPoint at = pos() + button + (points ? kPointPickerOffset : QPoint());
  if (const std::optional<std::string> name = ChoosePlainName(at, points))
    panel.newName->setText(QString::fromStdString(*name).left(kNewNameLength));
  panel.pickButton->setFocus();
}

// Does nothing until both an old and a new name are there, so the dialog stays open. A point's new
// name is the picked base followed by one mark: the axis mark if its button is checked, otherwise
// the panel's own. A circle's is worked out from the old name as well.
void TCHOISENAMEREPAIR_FORM::Execute(RenamePanel& panel) {
  const std::string base = panel.newName->text().toStdString();
  if (base.empty() || panel.oldName.empty()) return;
  choice_.oldName = panel.oldName;
  if (panel.mark)
    choice_.newName = base + (panel.axisButton->isChecked() ? kAxisMark : panel.mark);
  else
    choice_.newName = CircleRenameTarget(panel.oldName, base);
  accept();
}

// Returns the names row by row, which is the order NameGrid was given them in, and skips the
// unused cells.
QStringList TCHOISENAMEREPAIR_FORM::GridNames(const QTableWidget* grid) {
  QStringList names;
  for (int r = 0; r < grid->rowCount(); ++r)
    for (int c = 0; c < grid->columnCount(); ++c)
      if (const QString text = CellText(grid, r, c); !text.isEmpty()) names << text;
  return names;
}

RepairChoice OpenRepairChooser(AppContext& context, QPoint topLeft, RepairMode mode) {
  const DrawingRecord record = context.model.ReadSessionDrawing();
  TCHOISENAMEREPAIR_FORM chooser(mode, record);
  chooser.move(topLeft);
  // Any way out other than accepting gives a default-constructed choice, so callers must allow for
  // one without names.
  if (chooser.exec() != QDialog::Accepted) return {};
  return chooser.Choice();
}

}  // namespace epure
