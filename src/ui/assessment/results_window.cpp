/*
 * Lists the attempts read from the results file with their totals and grade, and guards the way
 * out once the session has ended. Construction does the work: it lays out the controls, shows the
 * end-of-time window if time is over, then reads the file and fills the grid. If the session has
 * ended and the file is undamaged, the same figures are also stored for the class report. Closing
 * runs through reject, which consults TimeOver and SessionFinished in the shared state.
 */
#include "ui/assessment/results_window.h"

#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>

#include "model/file_error.h"
#include "session/records/results.h"
#include "session/records/session_report.h"
#include "ui/app_context.h"
#include "ui/assessment/show_picture.h"
#include "ui/common/error_window.h"
#include "ui/common/look.h"
#include "ui/common/panels.h"
#include "ui/session/end_time_window.h"
#include "ui/session/time_window.h"
#include "ui/windows.h"

namespace epure {
namespace {

constexpr QSize kWindowSize{305, 395};
constexpr QRect kGridPlace{10, 88, 285, 252};
constexpr int kFigureFont = 14;
const QString kCaption = QStringLiteral(" Результаты решения задач");
const QString kRightMark = QStringLiteral("        +");
const QString kWrongMark = QStringLiteral("        -");
const QString kNumberPad = QStringLiteral("   ");
const QString kUnknownFigure = QStringLiteral("—");
const std::string kHelpTopic = "Menu";

// A caption and, after it, the label that shows its figure.
QLabel* Figure(const QString& caption, QPoint place, QWidget* parent) {
  auto* label = new QLabel(caption, parent);
  label->setFont(PixelFont(kFigureFont));
  label->move(place);
  // The figure is placed 6 pixels after the caption's right edge, so the caption must have its
  // final width before that is computed.
  label->adjustSize();
  auto* figure = new QLabel(QStringLiteral("0"), parent);
  figure->setFont(PixelFont(kFigureFont, true));
  figure->setGeometry(place.x() + label->width() + 6, place.y(), 40, label->height());
  return figure;
}

QTableWidgetItem* Cell(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  // Replacing the default flags leaves out editing, checking and dragging for the cell.
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  return item;
}

}  // namespace

TMENU_FORM::TMENU_FORM(AppContext& context, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), context_(context) {
  setObjectName(QStringLiteral("TMENU_FORM"));
  setWindowTitle(QStringLiteral("TMENU_FORM"));
  setFixedSize(kWindowSize);

  const WindowFrame frame = FrameWindow(*this, kCaption);
  auto* panel = frame.panel;
  auto* strip = frame.strip;
  // The long caption must leave room for the strip's buttons.
  strip->Caption()->setFont(PixelFont(14, true));
  strip->Caption()->adjustSize();
  connect(strip, &TitleStrip::helpClicked, this, [this] { context_.help.ShowHelpTopic(kHelpTopic); });
  // The strip and the Close button both lead to reject, so neither can bypass the exit question.
  connect(strip, &TitleStrip::closeClicked, this, &TMENU_FORM::reject);

  total_ = Figure(QStringLiteral("Всего решено:"), {12, 36}, panel);
  required_ = Figure(QStringLiteral("Задание:"), {170, 36}, panel);
  right_ = Figure(QStringLiteral("Правильно:"), {12, 60}, panel);
  grade_ = Figure(QStringLiteral("Оценка:"), {170, 60}, panel);

  grid_ = new QTableWidget(0, 3, panel);
  grid_->setGeometry(kGridPlace);
  grid_->setHorizontalHeaderLabels(
      {QStringLiteral("Раздел"), QStringLiteral("Задача"), QStringLiteral("Результат")});
  grid_->verticalHeader()->hide();
  grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  // Tab then moves on to the buttons instead of walking through the cells.
  grid_->setTabKeyNavigation(false);

  view_ = new QPushButton(QStringLiteral("Смотреть решения"), panel);
  view_->setGeometry(10, 352, 160, 30);
  close_ = new QPushButton(QStringLiteral("Закрыть"), panel);
  close_->setGeometry(205, 352, 90, 30);
  for (QPushButton* button : {view_, close_}) {
    button->setFont(PixelFont(kFigureFont));
    button->setAutoDefault(false);
  }
  connect(view_, &QPushButton::clicked, this, &TMENU_FORM::ViewClick);
  connect(close_, &QPushButton::clicked, this, &TMENU_FORM::reject);
  setTabOrder(grid_, view_);
  setTabOrder(view_, close_);

  PlaceBelowMainWindowTop(*this, context.mainWindow);
  required_->setText(QString::number(context.state.RequiredTaskCount));
  // This runs modally inside the constructor, so the results are read only after the end-of-time
  // window has closed, and this window appears after that.
  if (context.state.TimeOver) {
    TENDTIME_FORM endOfTime(context, this);
    endOfTime.exec();
  }
  FillFromResults();
  grid_->setFocus();
}

// Three outcomes are handled: a whole file fills everything, a damaged one shows a warning and
// then the records that could be read, and an unreadable one shows the error, an empty grid and
// dashes for the counts.
void TMENU_FORM::FillFromResults() {
  ReadableResults readable;
  QString problem;
  bool unreadable = false;
  try {
    readable = ReadWholeResults(context_.home.Results());
    if (readable.damaged)
      problem =
          QString::fromStdString(DamagedResultsMessage(context_.home.Results(), readable.records.size()));
  } catch (const FileError& error) {
    // The window is also the screen that ends a session: it must open even
    // when the file cannot be read.
    problem = QString::fromUtf8(error.what());
    unreadable = true;
  }
  if (!problem.isEmpty()) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Ошибка"), problem, QMessageBox::Ok, this);
    // The parent window stays on top of others, so a box without the same flag could open behind
    // it.
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.exec();
  }
  const std::vector<ResultRecord>& records = readable.records;
  // The rows must exist first: setItem has no effect for a row beyond the row count.
  grid_->setRowCount(static_cast<int>(records.size()));
  for (int row = 0; row < grid_->rowCount(); ++row) {
    const ResultRecord& record = records[row];
    grid_->setItem(row, 0, Cell(kNumberPad + QString::number(record.section)));
    grid_->setItem(row, 1, Cell(kNumberPad + QString::number(record.task)));
    grid_->setItem(row, 2, Cell(record.right ? kRightMark : kWrongMark));
  }
  // The required count keeps its value, since it comes from the shared state and not from the
  // file.
  if (unreadable) {
    // Nothing was read: no figure may pretend to be a count.
    for (QLabel* figure : {total_, right_, grade_}) figure->setText(kUnknownFigure);
    return;
  }
  const int total = static_cast<int>(records.size());
  const int right = CountRight(records);
  total_->setText(QString::number(total));
  right_->setText(QString::number(right));
  // With no attempts the grade is shown as 0 and ComputeGrade is not called; it is therefore
  // reached only with a total of at least 1.
  grade_->setText(
      QString::number(total > 0 ? ComputeGrade(total, right, context_.state.RequiredTaskCount) : 0));
  // Figures from a damaged file are shown, not kept for the class report.
  if (!readable.damaged && (context_.state.TimeOver || context_.state.SessionFinished))
    RecordShownFigures(records);
}

// Stores figures made from the very records on screen, so the report and the window agree even if
// the file changes in between. It is called from within the constructor, so a failure is reported
// in a box and not thrown, which would stop the window from opening.
void TMENU_FORM::RecordShownFigures(const std::vector<ResultRecord>& records) {
  const int required = context_.state.RequiredTaskCount;
  try {
    RecordSessionEnd(context_.settings, FiguresOf(records, required), required, context_.time->Now());
  } catch (const std::exception& error) {
    ShowFailureBox(QStringLiteral("Итоги сеанса не записаны для отчёта преподавателя: %1")
                       .arg(QString::fromUtf8(error.what())));
  }
}

// The viewer reads the results file anew; it does not use the records shown in this grid.
void TMENU_FORM::ViewClick() {
  TSHOWPICTURE_FORM viewer(context_, this);
  viewer.exec();
}

// QDialog sends Escape and close requests here too, so overriding this one method covers them
// along with the buttons. During a session it closes at once; afterwards it closes only if AskExit
// returns true.
void TMENU_FORM::reject() {
  const bool sessionEnded = context_.state.TimeOver || context_.state.SessionFinished;
  if (sessionEnded && !askingExit_) {
    // A close request while the question is open comes from the program ending.
    askingExit_ = true;
    const bool ending = AskExit(context_);
    askingExit_ = false;
    // A refusal leaves the window open with the flag cleared, so the next attempt to close asks
    // again.
    if (!ending) return;
  }
  QDialog::reject();
}

// Does the same recording without a results window: RecordSessionEnd is given the home folder in
// place of counted figures. Failures end in a message box, so standard exceptions do not reach the
// caller.
void RecordEndOfSession(AppContext& context) {
  try {
    RecordSessionEnd(context.settings, context.home, context.state.RequiredTaskCount, context.time->Now());
  } catch (const std::exception& error) {
    ShowFailureBox(QStringLiteral("Итоги сеанса не записаны для отчёта преподавателя: %1")
                       .arg(QString::fromUtf8(error.what())));
  }
}

void ShowResults(AppContext& context) {
  TMENU_FORM window(context, context.mainWindow);
  window.exec();
}

}  // namespace epure
