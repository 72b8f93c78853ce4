/*
 * Lays out the program's credits window by hand, with fixed coordinates and no Qt layouts. The
 * constructor paints the icon in code, stacks the title lines beside it, and then turns a small
 * table of rows into pairs of caption and value labels. The window has no system frame, so the
 * panel that fills it doubles as the handle for dragging.
 */
#include "ui/common/about_window.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "ui/common/look.h"
#include "ui/common/panels.h"
#include "ui/common/window_drag.h"

namespace epure {
namespace {

constexpr QSize kAboutWindowSize{382, 286};
constexpr int kCaptionLeft = 8;
constexpr int kValueLeft = 128;

// Changes only the text colour, in a copy of the label's own palette. The parent owns the label,
// while placing and sizing it is left to the caller.
QLabel* Text(const QString& text, QWidget* parent, const QFont& font, const QColor& colour) {
  auto* label = new QLabel(text, parent);
  label->setFont(font);
  QPalette colours = label->palette();
  colours.setColor(QPalette::WindowText, colour);
  label->setPalette(colours);
  return label;
}

// The program's picture: the two projections of a point on either side of the axis.
QPixmap EpureIcon() {
  // The axis runs at y 16 and the two projections sit at (20, 7) and (20, 25), each 9 pixels from
  // it and joined by the dashed line. Moving one of the points means moving the ends of the lines
  // that meet it.
  QPixmap icon(32, 32);
  icon.fill(kCreamColour);
  QPainter painter(&icon);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(kNavyColour, 2));
  painter.drawRect(1, 1, 30, 30);
  painter.setPen(QPen(Qt::red, 1));
  painter.drawLine(3, 16, 29, 16);
  painter.setPen(QPen(kNavyColour, 1, Qt::DashLine));
  painter.drawLine(20, 7, 20, 25);
  painter.setPen(QPen(Qt::black, 1.5));
  painter.drawLine(6, 24, 20, 7);
  painter.setBrush(kNavyColour);
  painter.drawEllipse(QPointF(20, 7), 2, 2);
  painter.drawEllipse(QPointF(20, 25), 2, 2);
  return icon;
}

}  // namespace

TABOUT_FORM::TABOUT_FORM(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("ABOUT_FORM"));
  setWindowTitle(QStringLiteral("О программе"));
  setFixedSize(kAboutWindowSize);

  auto* panel = new FramedPanel(this);
  panel->setGeometry(rect());
  auto* drag = new WindowDrag(this);
  // Without a system title bar the window could not be moved by its caption, so the panel takes
  // over that part.
  drag->AddHandle(panel);

  auto* icon = new QLabel(panel);
  icon->setPixmap(EpureIcon());
  icon->setGeometry(16, 25, 32, 32);

  const QFont titleFont = PixelFont(19, true);
  const QStringList title = {QStringLiteral("Эпюр"), QStringLiteral("Решение задач"),
                             QStringLiteral("по начертательной геометрии")};
  for (int i = 0; i < title.size(); ++i) {
    QLabel* line = Text(title[i], panel, titleFont, kNavyColour);
    // The lines fall at y 12, 36 and 60. Their x of 56 clears the icon, which ends at 48.
    line->move(56, 12 + 24 * i);
    // No layout manages these labels, so each has to be sized to its text explicitly.
    line->adjustSize();
  }

  const QFont captionFont = PixelFont(13, true);
  const QFont valueFont = PixelFont(13);
  // wrap is the fixed box for a value that may need several lines. Left as {}, it is a default
  // QSize of -1 by -1, which isValid reports as false, and the value is then sized to its text on
  // one line.
  struct Row {
    int y;
    QString caption;
    QString value;
    QSize wrap;
  };
  const Row rows[] = {
      {96, QStringLiteral("Версия:"), QStringLiteral("2.0"), {}},
      {122, QStringLiteral("Язык:"), QStringLiteral("Русский"), {}},
      {148,
       QStringLiteral("Разработка:"),
       QStringLiteral("Кафедра начертательной геометрии и инженерной графики"),
       {225, 37}},
      {190, QStringLiteral("Программист:"), QStringLiteral("Группа разработки кафедры"), {}},
      {222, QStringLiteral("Руководитель:"), QStringLiteral("Заведующий кафедрой"), {241, 17}},
  };
  for (const Row& row : rows) {
    QLabel* caption = Text(row.caption, panel, captionFont, Qt::black);
    caption->move(kCaptionLeft, row.y);
    caption->adjustSize();
    QLabel* value = Text(row.value, panel, valueFont, Qt::black);
    value->move(kValueLeft, row.y);
    if (row.wrap.isValid()) {
      value->setWordWrap(true);
      // Keeps the first line of a wrapped value level with its caption; by default a label centres
      // its text vertically.
      value->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      value->resize(row.wrap);
    } else {
      value->adjustSize();
    }
    // The row is recognised by its caption text, so a change to that caption in the table must be
    // repeated here, or the tooltip and the cursor are lost.
    if (row.caption == QStringLiteral("Программист:")) {
      value->setCursor(Qt::PointingHandCursor);
      value->setToolTip(QStringLiteral("Вопросы и замечания передайте через преподавателя кафедры"));
    }
  }

  ok_ = new QPushButton(QStringLiteral("ОК"), panel);
  ok_->setFont(PixelFont(13, true));
  ok_->setGeometry(334, 253, 41, 25);
  // As the default button it also answers Enter, which closes the window through accept.
  ok_->setDefault(true);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  ok_->setFocus();

  CentreOnScreen(*this);
}

void ShowAbout() {
  TABOUT_FORM about;
  about.exec();
}

}  // namespace epure
