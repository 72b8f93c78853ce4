/*
 * Two modal dialogs that edit the settings and the shared state in AppContext. In the folder
 * chooser the drive box, the folder tree and the path label are three views of one current folder;
 * whichever changes, SetCurrentDirectory brings the others into line, and the folder is stored
 * only on apply. The programme dialog keeps its values as text in editable boxes, totals them as
 * they change, and checks all of them on apply before it writes the first one.
 */
#include "ui/app/setup_windows.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>

#include "session/path_check.h"
#include "session/run/settings.h"
#include "ui/app_context.h"
#include "ui/common/error_window.h"
#include "ui/common/look.h"
#include "ui/common/panels.h"

namespace epure {
namespace {

constexpr QSize kChooserSize{279, 395};
constexpr QSize kProgrammeSize{321, 395};
// Only the drop-down list ends at 20; a larger count can be typed, up to kMaxCount.
constexpr int kMaxCountItem = 20;
constexpr int kMaxCount = 255;  // a count is kept in one byte
const QStringList kProgrammeTimes = {"1",  "5",  "10", "15", "20",  "25",  "30", "45",
                                     "60", "75", "80", "90", "120", "150", "240"};
const QString kDefaultProgrammeTime = QStringLiteral("80");

QLabel* Caption(const QString& text, const QFont& font, QRect place, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setFont(font);
  label->setGeometry(place);
  return label;
}

QPushButton* Button(const QString& text, QRect place, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setFont(PixelFont(14));
  button->setGeometry(place);
  button->setAutoDefault(false);
  button->setCursor(Qt::PointingHandCursor);
  return button;
}

// Spaces around the number are allowed: " 12 " gives 12, while an empty text or "12a" gives
// nullopt. The caller decides how to report it.
std::optional<int> Integer(const QString& text) {
  bool ok = false;
  const int value = text.trimmed().toInt(&ok);
  if (!ok) return std::nullopt;
  return value;
}

}  // namespace

TBASEPATH_FORM::TBASEPATH_FORM(AppContext& context, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), context_(context) {
  setObjectName(QStringLiteral("BASEPATH_FORM"));
  setWindowTitle(QStringLiteral("Путь к базе данных"));
  setFixedSize(kChooserSize);
  auto* panel = new FramedPanel(this);
  panel->setGeometry(rect());

  QLabel* heading =
      Caption(QStringLiteral("Путь к базе данных:"), PixelFont(16, true), {12, 8, 230, 24}, panel);
  QPalette navy = heading->palette();
  navy.setColor(QPalette::WindowText, kNavyColour);
  heading->setPalette(navy);
  auto* help = new StripButton(StripButton::Sign::Help, panel, kNavyColour);
  help->setGeometry(width() - 28, 8, 20, 20);

  drives_ = new QComboBox(panel);
  drives_->setGeometry(12, 36, 255, 26);
  for (const QFileInfo& drive : QDir::drives()) drives_->addItem(drive.absolutePath());

  path_ = new QLabel(panel);
  path_->setGeometry(12, 66, 255, 20);
  path_->setFont(PixelFont(12));

  folders_ = new QFileSystemModel(this);
  folders_->setFilter(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Drives);
  folders_->setRootPath(QString());
  list_ = new QTreeView(panel);
  list_->setModel(folders_);
  for (int column = 1; column < folders_->columnCount(); ++column) list_->hideColumn(column);
  list_->header()->hide();
  list_->setGeometry(12, 90, 255, 248);

  apply_ = Button(QStringLiteral("Применить"), {12, 350, 122, 32}, panel);
  apply_->setToolTip(QStringLiteral("Сохранить сделанные изменения"));
  close_ = Button(QStringLiteral("Закрыть"), {145, 350, 122, 32}, panel);
  connect(apply_, &QPushButton::clicked, this, &TBASEPATH_FORM::ApplyClick);
  connect(close_, &QPushButton::clicked, this, &QDialog::reject);

  // Comes before the connections below, so this first setting runs neither DriveChanged nor
  // DirectoryChanged. SetCurrentDirectory also enables the apply button, hence the line after it:
  // there is nothing to store until another folder is chosen.
  SetCurrentDirectory(QDir::currentPath());
  apply_->setEnabled(false);
  // The folders arrive and are sorted in the background, after the list has
  // been laid out: each time, the current one is brought back in sight.
  const auto follow = [this] { QTimer::singleShot(0, this, &TBASEPATH_FORM::KeepCurrentInSight); };
  connect(folders_, &QFileSystemModel::directoryLoaded, this, follow);
  connect(folders_, &QAbstractItemModel::layoutChanged, this, follow);
  connect(folders_, &QAbstractItemModel::rowsInserted, this, follow);
  // Both are watched because mouse and wheel events arrive at the viewport, while key presses go
  // to the tree, which has the focus.
  list_->viewport()->installEventFilter(this);
  list_->installEventFilter(this);
  connect(drives_, &QComboBox::currentIndexChanged, this, &TBASEPATH_FORM::DriveChanged);
  connect(list_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          &TBASEPATH_FORM::DirectoryChanged);
  list_->setFocus();
  CentreOnScreen(*this);
}

// The tool tip is where the current folder is kept in full: the label's own text may be shortened
// with an ellipsis and cannot be used as a path.
QString TBASEPATH_FORM::CurrentDirectory() const { return path_->toolTip(); }

void TBASEPATH_FORM::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Queued, so that the list has its final layout before it is scrolled; calls made before the
  // window is visible return at once.
  QTimer::singleShot(0, this, &TBASEPATH_FORM::KeepCurrentInSight);
}

bool TBASEPATH_FORM::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if ((watched == list_ || watched == list_->viewport()) &&
      (type == QEvent::MouseButtonPress || type == QEvent::Wheel || type == QEvent::KeyPress))
    followCurrent_ = false;
  // The event is only observed: the base class lets it go on to the list, which still scrolls or
  // selects as usual.
  return QDialog::eventFilter(watched, event);
}

// Selecting the current folder again fires DirectoryChanged, which finds the path unchanged and
// stops, so rows that arrive late never enable the apply button.
void TBASEPATH_FORM::KeepCurrentInSight() {
  if (!followCurrent_ || !isVisible()) return;
  const QModelIndex index = folders_->index(CurrentDirectory());
  if (!index.isValid()) return;
  if (list_->currentIndex() != index) list_->setCurrentIndex(index);
  list_->scrollTo(index, QAbstractItemView::PositionAtCenter);
}

void TBASEPATH_FORM::SetCurrentDirectory(const QString& path) {
  const QString folder = QDir(path).absolutePath();
  // The first drive whose path begins the folder's path wins, in any letter case: "d:/Tasks"
  // selects "D:/", and the tree then shows that drive alone. A folder under none of the drives
  // leaves the box and the tree's root as they were.
  for (int i = 0; i < drives_->count(); ++i) {
    if (folder.startsWith(drives_->itemText(i), Qt::CaseInsensitive)) {
      // Without the blocker DriveChanged would run in the middle of this call: it would move the
      // window to the drive's root first and turn followCurrent_ back on even after the teacher
      // had scrolled.
      const QSignalBlocker quiet(drives_);
      drives_->setCurrentIndex(i);
      list_->setRootIndex(folders_->index(drives_->itemText(i)));
      break;
    }
  }
  const QModelIndex index = folders_->index(folder);
  // Must be set before setCurrentIndex: that call fires DirectoryChanged, which compares the new
  // row with CurrentDirectory(). With the tool tip already updated the two agree and the calls do
  // not nest.
  path_->setToolTip(folder);
  list_->setCurrentIndex(index);
  list_->scrollTo(index);
  path_->setText(path_->fontMetrics().elidedText(folder, Qt::ElideMiddle, path_->width()));
  apply_->setEnabled(true);
}

void TBASEPATH_FORM::DriveChanged() {
  // The rows of another drive have yet to arrive, so following starts again even if the teacher
  // had scrolled the previous list.
  followCurrent_ = true;
  SetCurrentDirectory(drives_->currentText());
}

void TBASEPATH_FORM::DirectoryChanged() {
  const QModelIndex index = list_->currentIndex();
  // An invalid index (nothing selected) keeps the last folder. The comparison ends the circle
  // between this handler and SetCurrentDirectory.
  if (index.isValid() && folders_->filePath(index) != CurrentDirectory())
    SetCurrentDirectory(folders_->filePath(index));
}

void TBASEPATH_FORM::ApplyClick() {
  const std::string folder = CurrentDirectory().toStdString();
  // The task index stores the path in code page 1251: say so now rather
  // than leave every task "not found" later.
  if (const std::string problem = DataPathProblem(folder); !problem.empty()) {
    // Neither the state nor the settings have been touched yet, and the button stays enabled, so
    // another folder can be chosen and applied.
    ShowFailureBox(QString::fromStdString(problem));
    return;
  }
  // Set in both places: the state serves the running program, the settings the next start. The
  // button then stays disabled until SetCurrentDirectory runs again.
  context_.state.DataPath = folder;
  WriteBasePath(context_.settings, folder);
  apply_->setEnabled(false);
}

TSEANSPROGRAM_FORM::TSEANSPROGRAM_FORM(AppContext& context, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), context_(context) {
  setObjectName(QStringLiteral("SEANSPROGRAM_FORM"));
  setWindowTitle(QStringLiteral("Программа сеанса"));
  setFixedSize(kProgrammeSize);
  const WindowFrame frame = FrameWindow(*this, QStringLiteral("Программа сеанса"));
  auto* panel = frame.panel;
  strip_ = frame.strip;
  connect(strip_, &TitleStrip::closeClicked, this, &QDialog::reject);

  const QFont font = PixelFont(14);
  const QFont bold = PixelFont(14, true);
  Caption(QStringLiteral("Номер раздела:"), bold, {16, 36, 140, 22}, panel);
  Caption(QStringLiteral("Количество задач:"), bold, {164, 36, 150, 22}, panel);
  QStringList items;
  for (int n = 0; n <= kMaxCountItem; ++n) items << QString::number(n);
  for (int section = 1; section <= kSections; ++section) {
    // Sections count from 1, counts_ from 0. Rows are 34 pixels apart: section 1 lies at 64 and
    // section 5 at 200, just above the total at 238.
    const int y = 64 + 34 * (section - 1);
    Caption(QString::number(section), font, {66, y + 2, 30, 22}, panel);
    QComboBox* count = new QComboBox(panel);
    count->setEditable(true);
    count->setInsertPolicy(QComboBox::NoInsert);
    count->setCompleter(nullptr);  // stored as typed, never completed from the items
    count->addItems(items);
    count->setFont(font);
    count->setGeometry(190, y, 70, 26);
    count->setEditText(QString::fromStdString(ReadProgrammeCount(context_.settings, section)));
    // Connected only after the stored text is in. Setting that text would otherwise call
    // CountChanged while this element of counts_ is still null and total_ has not been created.
    connect(count, &QComboBox::editTextChanged, this, [this, section] { CountChanged(section); });
    counts_[section - 1] = count;
  }
  Caption(QStringLiteral("Всего"), bold, {66, 238, 80, 22}, panel);
  total_ = Caption(QString(), bold, {196, 238, 80, 22}, panel);
  total_->setObjectName(QStringLiteral("total"));

  Caption(QStringLiteral("Время сеанса"), font, {16, 290, 110, 22}, panel);
  time_ = new QComboBox(panel);
  time_->setEditable(true);
  time_->setInsertPolicy(QComboBox::NoInsert);
  time_->setCompleter(nullptr);  // "6" stays "6", not "60"
  time_->addItems(kProgrammeTimes);
  time_->setEditText(kDefaultProgrammeTime);
  time_->setFont(font);
  time_->setGeometry(130, 288, 70, 26);
  Caption(QStringLiteral("мин."), font, {208, 290, 50, 22}, panel);

  apply_ = Button(QStringLiteral("Применить"), {100, 340, 121, 32}, panel);
  connect(apply_, &QPushButton::clicked, this, &TSEANSPROGRAM_FORM::ApplyClick);

  ShowTotal();
  counts_[0]->setFocus();
  CentreOnScreen(*this);
}

void TSEANSPROGRAM_FORM::CountChanged(int section) {
  QComboBox* count = counts_[section - 1];
  // Setting "0" changes the text and so enters this handler once more; the text is no longer empty
  // then, so the nesting ends there.
  if (count->currentText().isEmpty()) count->setEditText(QStringLiteral("0"));
  ShowTotal();
}

// Counts of 3, 2, 0, 1 and 4 show 10; a single field that is not a whole number turns the total
// into "?". The range is not looked at here, only in ApplyClick.
void TSEANSPROGRAM_FORM::ShowTotal() {
  int sum = 0;
  for (QComboBox* count : counts_) {
    const std::optional<int> value = Integer(count->currentText());
    if (!value) {
      total_->setText(QStringLiteral("?"));
      return;
    }
    sum += *value;
  }
  total_->setText(QString::number(sum));
}

void TSEANSPROGRAM_FORM::ApplyClick() {
  const QString time = time_->currentText();
  if (time.isEmpty()) return;
  // The checked numbers are gathered here first. A wrong field, say "300" in section 4, returns
  // with its message before anything is stored, so settings and state are never left half changed.
  std::array<std::uint8_t, kSections> values{};
  for (int i = 0; i < kSections; ++i) {
    const QString text = counts_[i]->currentText();
    const std::optional<int> value = Integer(text);
    if (!value || *value < 0 || *value > kMaxCount) {
      ShowFailureBox(QStringLiteral("«%1» не является количеством задач: нужно целое число от 0 до %2.")
                         .arg(text)
                         .arg(kMaxCount));
      return;
    }
    values[i] = static_cast<std::uint8_t>(*value);
  }
  const std::optional<int> minutes = Integer(time);
  if (!minutes || *minutes < 0) {
    ShowFailureBox(QStringLiteral("«%1» не является временем сеанса: нужно целое число минут.").arg(time));
    return;
  }

  // The settings receive the texts as typed, the state the parsed numbers. accept() comes last, so
  // the window stays open after a refusal.
  for (int i = 0; i < kSections; ++i)
    WriteProgrammeCount(context_.settings, i + 1, counts_[i]->currentText().toStdString());
  WriteSessionMinutesText(context_.settings, time.toStdString());
  context_.state.ProgrammeCounts = values;
  accept();
}

// Returns once the window is closed. The result of exec() is not needed: what was applied is
// already in the context, and closing without applying leaves the data path as it was.
void ShowDataPathChooser(AppContext& context) {
  TBASEPATH_FORM chooser(context);
  chooser.exec();
}

void ShowSessionProgramme(AppContext& context) {
  TSEANSPROGRAM_FORM programme(context);
  programme.exec();
}

}  // namespace epure
