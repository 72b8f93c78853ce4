/*
 * Shows the session drawing's points, lines and circles in three sorted lists. The constructor
 * only builds the empty widgets. Each time the window is shown, Fill reads the drawing afresh,
 * turns it into text entries and replaces the contents of the lists. ShowInformation runs the
 * window modally, and Esc or the strip's close button ends it through reject.
 */
#include "ui/correction/info_window.h"

#include <QCollator>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <algorithm>

#include "model/drawing_info.h"
#include "ui/app_context.h"
#include "ui/common/look.h"
#include "ui/common/panels.h"
#include "ui/session/time_window.h"
#include "ui/windows.h"

namespace epure {
namespace {

constexpr QSize kWindowSize{297, 393};
const QString kCaption = QStringLiteral("Информация о чертеже");
const std::string kHelpTopic = "C3";
const QColor kSilver(0xC0, 0xC0, 0xC0);

QLabel* Heading(const QString& text, QPoint at, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setFont(PixelFont(16, true));
  QPalette navy = label->palette();
  navy.setColor(QPalette::WindowText, kNavyColour);
  label->setPalette(navy);
  label->move(at);
  label->adjustSize();
  return label;
}

QListWidget* List(QRect place, QWidget* parent, const char* name) {
  auto* list = new QListWidget(parent);
  list->setObjectName(QString::fromLatin1(name));
  list->setGeometry(place);
  list->setFont(PixelFont(13));
  list->setFrameShape(QFrame::NoFrame);
  list->setUniformItemSizes(true);
  QPalette silver = list->palette();
  silver.setColor(QPalette::Base, kSilver);
  list->setPalette(silver);
  return list;
}

// The lists keep their entries in the user's alphabetical order, without regard to case.
void FillSorted(QListWidget* list, const std::vector<std::string>& entries) {
  QStringList texts;
  for (const std::string& entry : entries) texts << QString::fromStdString(entry);
  QCollator collator;
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  // The order is stable, so entries the collator finds equal, such as those differing only in
  // case, stay in the order they came in.
  std::stable_sort(texts.begin(), texts.end(),
                   [&](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
  list->clear();
  for (const QString& text : texts) {
    // Passing the list to the constructor appends the item and gives the list ownership, so
    // clear() deletes it at the next fill.
    auto* item = new QListWidgetItem(text, list);
    // Fixes the row height at 16 pixels whatever the font would ask for.
    item->setSizeHint(QSize(0, 16));
  }
}

}  // namespace

TINFO_FORM::TINFO_FORM(AppContext& context, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), context_(context) {
  setObjectName(QStringLiteral("INFO_FORM"));
  setWindowTitle(QStringLiteral("INFO_FORM"));
  setFixedSize(kWindowSize);
  // The size has to be fixed before this, because the frame takes its geometry from the window's
  // current rectangle.
  const WindowFrame frame = FrameWindow(*this, kCaption);
  auto* panel = frame.panel;
  strip_ = frame.strip;
  connect(strip_, &TitleStrip::helpClicked, this, [this] { context_.help.ShowHelpTopic(kHelpTopic); });
  connect(strip_, &TitleStrip::closeClicked, this, &QDialog::reject);

  Heading(QStringLiteral("Точки"), {9, 25}, panel);
  points_ = List({8, 47, 281, 99}, panel, "points");
  Heading(QStringLiteral("Прямые"), {9, 145}, panel);
  lines_ = List({8, 167, 281, 97}, panel, "lines");
  Heading(QStringLiteral("Окружности"), {9, 265}, panel);
  circles_ = List({8, 287, 281, 97}, panel, "circles");
  // The lists hold the keyboard focus, so key presses reach them first, and the filter catches Esc
  // there.
  for (QListWidget* list : {points_, lines_, circles_}) list->installEventFilter(this);
  points_->setFocus();
}

void TINFO_FORM::Fill() {
  // Placed again at each showing, so the window follows a main window that has moved; without a
  // main window it keeps its own position.
  if (context_.mainWindow) move(context_.mainWindow->pos() + QPoint(0, 27));
  const DrawingRecord record = context_.model.ReadSessionDrawing();
  const DrawingEntries entries = DrawingInformation(record);
  FillSorted(points_, entries.points);
  FillSorted(lines_, entries.lines);
  FillSorted(circles_, entries.circles);
  // Replaces the form name set in the constructor. The caption painted on the strip is separate
  // and does not change.
  setWindowTitle(QString::fromStdString(InformationTitle(record)));
}

void TINFO_FORM::showEvent(QShowEvent* event) {
  // Filling comes first, so the window appears with its lists and title already up to date.
  Fill();
  QDialog::showEvent(event);
}

bool TINFO_FORM::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    reject();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void ShowInformation(AppContext& context) {
  TINFO_FORM window(context, context.mainWindow);
  window.exec();
}

}  // namespace epure
