/*
 * Shows a black hint strip over the main window and turns key presses into moves of one label.
 * Each key goes through LabelKeyDirection to MoveSessionLabel, which works on the session drawing,
 * and a successful move repaints it. Closing goes through done, which rebuilds the drawing from
 * the session.
 */
#include "ui/correction/movename_window.h"

#include <QKeyEvent>
#include <QLabel>

#include "session/run/session_corrections.h"
#include "session/run/session_drawing.h"
#include "ui/app_context.h"
#include "ui/common/look.h"

namespace epure {
namespace {

constexpr QSize kWindowSize{744, 50};
constexpr int kBottomStripTop = 530;  // in the main window
constexpr QRect kLabelPlace{40, 5, 665, 41};
const QString kText = QStringLiteral(
    "Для перемещения обозначений обьектов используйте клавиши - стрелки.                 Для выхода нажмите "
    "ESC. ");

}  // namespace

// Key codes are tried first and the typed text second. A keypad 4 gives Key_Left with NumLock off,
// but the text "4" with it on, and both mean Left. Other keys give nullopt.
std::optional<LabelDirection> LabelKeyDirection(int key, const QString& text) {
  switch (key) {
    case Qt::Key_Left:
      return LabelDirection::Left;
    case Qt::Key_Up:
      return LabelDirection::Up;
    case Qt::Key_Right:
      return LabelDirection::Right;
    case Qt::Key_Down:
      return LabelDirection::Down;
    default:
      break;
  }
  if (text == QLatin1String("4")) return LabelDirection::Left;
  if (text == QLatin1String("8")) return LabelDirection::Up;
  if (text == QLatin1String("6")) return LabelDirection::Right;
  if (text == QLatin1String("2")) return LabelDirection::Down;
  return std::nullopt;
}

TMOVENAME_FORM::TMOVENAME_FORM(AppContext& context, RepairMode mode, std::string name, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      context_(context),
      mode_(mode),
      name_(std::move(name)) {
  setObjectName(QStringLiteral("MOVENAME_FORM"));
  setWindowTitle(QStringLiteral("MOVENAME_FORM"));
  setFixedSize(kWindowSize);
  setAutoFillBackground(true);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, Qt::black);
  colours.setColor(QPalette::WindowText, Qt::white);
  setPalette(colours);
  label_ = new QLabel(kText, this);
  label_->setObjectName(QStringLiteral("Label1"));
  label_->setGeometry(kLabelPlace);
  label_->setFont(PixelFont(16, true));
  label_->setWordWrap(true);
  label_->setAlignment(Qt::AlignCenter);
  setFocusPolicy(Qt::StrongFocus);
  // Without a main window the strip is left wherever the window system puts it.
  if (context.mainWindow) move(context.mainWindow->pos() + QPoint(0, kBottomStripTop));
}

void TMOVENAME_FORM::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    reject();
    return;
  }
  if (const std::optional<LabelDirection> direction = LabelKeyDirection(event->key(), event->text())) {
    // The repaint is asked for only when the move reports success, so a refused step leaves the
    // screen alone.
    if (MoveSessionLabel(context_.Services(), mode_, name_, *direction)) context_.repaintDrawing();
  }
  // Keys that move nothing are swallowed too, so they reach neither the parent nor QDialog's own
  // key handling.
  event->accept();
}

// However the window ends, the drawing is rebuilt, which repairs what the
// erasing text painted over.
void TMOVENAME_FORM::done(int result) {
  // QDialog's accept and reject both end here, so the rebuild needs no other hook. The window is
  // hidden first, and the rebuild finishes before exec returns to ShowLabelMover.
  QDialog::done(result);
  RebuildSessionDrawing(context_.Services());
  context_.repaintDrawing();
}

void ShowLabelMover(AppContext& context, RepairMode mode, const std::string& name) {
  TMOVENAME_FORM window(context, mode, name, context.mainWindow);
  window.exec();
}

}  // namespace epure
