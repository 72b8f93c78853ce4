/*
 * Builds a dialog of four colour swatches that edits the colours of the drawing. The constructor
 * fills the swatches from the stored settings, and from then on the swatches themselves hold the
 * pending choice. SwatchClick changes one swatch through the colour dialog and enables the apply
 * button. ApplyClick writes all four back, rebuilds the session drawing and repaints it. Closing
 * without applying leaves the settings as they were.
 */
#include "ui/preferences/colour_window.h"

#include <QColorDialog>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "canvas/qimage_canvas.h"
#include "session/run/session_drawing.h"
#include "ui/app_context.h"
#include "ui/common/look.h"
#include "ui/common/panels.h"
#include "ui/session/time_window.h"
#include "ui/windows.h"

namespace epure {
namespace {

constexpr QSize kWindowSize{279, 395};
constexpr int kSwatchSide = 40;
constexpr int kFirstRowTop = 45;
constexpr int kRowStep = 64;
constexpr int kCaptionLeft = 14;
constexpr int kSwatchLeft = 220;
const QString kCaption = QStringLiteral(" Настройки");
const std::string kHelpTopic = "Option";
// The order background, axes, condition, solution is shared with the colour array in the
// constructor and with the list written in ApplyClick, so a change here must be made in all three.
const char16_t* const kRowCaptions[] = {u"Цвет фона чертежа", u"Цвет линий координат", u"Цвет условия задачи",
                                        u"Цвет решения задачи"};

// Red, green and blue are all that cross between the two colour types, so any transparency is
// dropped.
QColor FromColour(Colour colour) { return QColor(colour.red(), colour.green(), colour.blue()); }
Colour ToColour(const QColor& colour) { return Colour::FromRgb(colour.red(), colour.green(), colour.blue()); }

}  // namespace

ColourSwatch::ColourSwatch(QWidget* parent) : QAbstractButton(parent) {
  setFixedSize(kSwatchSide, kSwatchSide);
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::StrongFocus);
}

void ColourSwatch::SetColour(const QColor& colour) {
  colour_ = colour;
  update();
}

void ColourSwatch::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), colour_);
  painter.setPen(QPen(hasFocus() ? kNavyColour : Qt::black, hasFocus() ? 3 : 1));
  // QPainter draws the outline one pixel past the right and bottom of the rectangle, so the
  // 40-pixel square is outlined as 39 to keep those edges inside the widget.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

TMENUOPTIONS_FORM::TMENUOPTIONS_FORM(AppContext& context, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), context_(context) {
  setObjectName(QStringLiteral("TMENUOPTIONS_FORM"));
  setWindowTitle(QStringLiteral("TMENUOPTIONS_FORM"));
  setFixedSize(kWindowSize);
  const WindowFrame frame = FrameWindow(*this, kCaption);
  auto* panel = frame.panel;
  strip_ = frame.strip;
  connect(strip_, &TitleStrip::helpClicked, this, [this] { context_.help.ShowHelpTopic(kHelpTopic); });
  connect(strip_, &TitleStrip::closeClicked, this, &QDialog::reject);

  const DrawingColours stored = ReadDrawingColours(context.settings);
  const Colour colours[] = {stored.background, stored.axis, stored.condition, stored.solution};
  for (int row = 0; row < 4; ++row) {
    // Row tops are 45, 109, 173 and 237, so the last swatch ends at 277 and the buttons start at
    // 45 + 256 + 20 = 321.
    const int top = kFirstRowTop + row * kRowStep;
    auto* caption = new QLabel(QString::fromUtf16(kRowCaptions[row]), panel);
    caption->setFont(PixelFont(15, true));
    caption->setGeometry(kCaptionLeft, top, kSwatchLeft - kCaptionLeft - 8, kSwatchSide);
    swatches_[row] = new ColourSwatch(panel);
    swatches_[row]->setObjectName(QStringLiteral("swatch%1").arg(row + 1));
    swatches_[row]->move(kSwatchLeft, top);
    swatches_[row]->SetColour(FromColour(colours[row]));
    swatches_[row]->setAccessibleName(caption->text());
    caption->setBuddy(swatches_[row]);
    connect(swatches_[row], &QAbstractButton::clicked, this, [this, row] { SwatchClick(row); });
  }

  const int buttonsTop = kFirstRowTop + 4 * kRowStep + 20;
  apply_ = new QPushButton(QStringLiteral("Применить"), panel);
  apply_->setObjectName(QStringLiteral("apply"));
  apply_->setToolTip(QStringLiteral("Сохранить сделанные изменения"));
  apply_->setFont(PixelFont(14));
  apply_->setGeometry(kCaptionLeft, buttonsTop, 120, 30);
  apply_->setEnabled(false);
  // QDialog would otherwise let Enter press this button while the focus is elsewhere in the
  // window.
  apply_->setAutoDefault(false);
  connect(apply_, &QPushButton::clicked, this, &TMENUOPTIONS_FORM::ApplyClick);
  close_ = new QPushButton(QStringLiteral("Закрыть"), panel);
  close_->setObjectName(QStringLiteral("close"));
  close_->setFont(PixelFont(14));
  close_->setGeometry(kWindowSize.width() - kCaptionLeft - 120, buttonsTop, 120, 30);
  close_->setAutoDefault(false);
  connect(close_, &QPushButton::clicked, this, &QDialog::reject);

  dialog_ = new QColorDialog(this);
  dialog_->setObjectName(QStringLiteral("ColorDialog1"));
  dialog_->setOption(QColorDialog::DontUseNativeDialog);
  // This window stays on top itself, so the colour dialog needs the same flag to avoid opening
  // behind it.
  dialog_->setWindowFlag(Qt::WindowStaysOnTopHint);

  swatches_[0]->setFocus();
  PlaceBelowMainWindowTop(*this, context.mainWindow);
}

void TMENUOPTIONS_FORM::SwatchClick(int row) {
  // The dialog starts from the last colour confirmed for any swatch, black at first, not from the
  // clicked swatch's own colour. After red is confirmed for row 0, a click on row 2 opens on red.
  dialog_->setCurrentColor(lastConfirmed_);
  if (dialog_->exec() == QDialog::Accepted) {
    lastConfirmed_ = dialog_->selectedColor();
    swatches_[row]->SetColour(lastConfirmed_);
    apply_->setEnabled(true);
  }
  swatches_[row]->setFocus();
}

void TMENUOPTIONS_FORM::ApplyClick() {
  apply_->setEnabled(false);
  WriteDrawingColours(context_.settings,
                      {ToColour(swatches_[0]->Colour()), ToColour(swatches_[1]->Colour()),
                       ToColour(swatches_[2]->Colour()), ToColour(swatches_[3]->Colour())});
  RebuildSessionDrawing(context_.Services());
  context_.repaintDrawing();
  // The apply button has just been disabled and cannot keep the keyboard focus.
  close_->setFocus();
}

void ShowColourSettings(AppContext& context) {
  TMENUOPTIONS_FORM window(context, context.mainWindow);
  window.exec();
}

}  // namespace epure
