/*
 * Shows the session drawing as a model in space that can be turned, zoomed and unfolded. Follow
 * reads the drawing and hands it to SpacePicture, which keeps it with the model built from it and
 * projects both through the current view, for painting as well as for finding the point under the
 * pointer. Mouse, keys and animation all change the picture through SetView. An animation blends
 * between two stored views, and a drag or a handled key stops it, so that its next frame does not
 * overwrite what the user did.
 */
#include "ui/space/space_window.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <exception>

#include "canvas/space_painter.h"
#include "model/file_error.h"
#include "ui/app_context.h"
#include "ui/common/look.h"
#include "ui/common/panels.h"

namespace epure {
namespace {

constexpr QSize kWindowSize{640, 590};
constexpr QRect kPicturePlace{8, 30, 624, 480};
constexpr QRect kUnfoldPlace{8, 518, 190, 28};
constexpr QRect kHowToPlace{210, 512, 422, 30};
constexpr QRect kLoosePlace{210, 544, 422, 40};
const QString kCaption = QStringLiteral("Пространственная модель");
const QString kUnfoldText = QStringLiteral("Совместить плоскости");
const QString kHowTo =
    QStringLiteral("Повернуть — мышью или стрелками, приблизить — колесом или +/−, Home — начальный вид");
const std::string kHelpTopic = "Space";
constexpr int kWindowGap = 4;

// A drag of 100 pixels turns the view by 50 degrees.
constexpr double kDegreesPerPixel = 0.5;
constexpr double kDegreesPerKey = 5;
constexpr double kZoomStep = 1.1;
// Qt reports the wheel in eighths of a degree, so 120 is the usual 15-degree notch.
constexpr double kWheelNotch = 120;
constexpr int kAnimationMs = 1000;
constexpr int kFrameMs = 16;

// Slow at both ends, as a hand turns a sheet.
double Eased(double t) { return t * t * (3 - 2 * t); }

SpaceInks InksOf(const SharedState& state) {
  return {state.BackgroundColour, state.AxisColour, state.ConditionColour, state.SolutionColour};
}

QString Names(const std::vector<ElementName>& names) {
  QStringList texts;
  for (const ElementName& name : names) texts << QString::fromStdString(name.text());
  return texts.join(QStringLiteral(", "));
}

// Gives an empty text when both lists are empty, which leaves the label under the picture blank.
QString LooseText(const SpaceModel& model) {
  QStringList parts;
  if (!model.unpaired.empty()) parts << QStringLiteral("Без второй проекции: %1.").arg(Names(model.unpaired));
  if (!model.offLink.empty()) {
    QStringList pairs;
    for (const OffLinkPair& pair : model.offLink)
      pairs << QString::fromStdString(pair.frontal.text() + " и " + pair.horizontal.text());
    parts << QStringLiteral("Не на одной линии связи: %1.").arg(pairs.join(QStringLiteral(", ")));
  }
  return parts.join(QLatin1Char(' '));
}

}  // namespace

SpacePicture::SpacePicture(AppContext& context, QWidget* parent)
    : QWidget(parent), context_(context), drawing_(EmptyDrawing()) {
  setObjectName(QStringLiteral("picture"));
  // Without tracking, moves arrive only while a button is held, and the point captions need them
  // without one.
  setMouseTracking(true);
  // Qt no longer clears the background before paintEvent, so the painting has to cover the whole
  // rectangle.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setCursor(Qt::OpenHandCursor);
}

// The drawing and its model are replaced together because ProjectSpace takes both. The view stays,
// so following a changed drawing keeps the turn and zoom the user chose.
void SpacePicture::Show(const DrawingRecord& drawing) {
  drawing_ = drawing;
  model_ = BuildSpaceModel(drawing_);
  update();
}

void SpacePicture::SetView(const SpaceView& view) {
  view_ = view;
  update();
}

QString SpacePicture::CaptionAt(QPointF at) const {
  // Projected with the same view and size as in paintEvent, so the hit test matches what is on
  // screen. The index found refers to model_.points.
  const SpaceScene scene = ProjectSpace(drawing_, model_, view_, width(), height());
  const std::optional<std::size_t> point = SpacePointAt(scene, at.x(), at.y());
  return point ? QString::fromStdString(SpacePointCaption(model_.points[*point])) : QString();
}

void SpacePicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintSpaceScene(painter, rect(), ProjectSpace(drawing_, model_, view_, width(), height()),
                  InksOf(context_.state));
}

void SpacePicture::mousePressEvent(QMouseEvent* event) { dragFrom_ = event->position(); }

void SpacePicture::mouseMoveEvent(QMouseEvent* event) {
  if (event->buttons() & Qt::LeftButton) {
    // Each step is measured from the last move, not from the press. A move of 10 pixels right and
    // 4 down passes -5 and 2 degrees to TurnedView.
    const QPointF step = event->position() - dragFrom_;
    dragFrom_ = event->position();
    SetView(TurnedView(view_, -step.x() * kDegreesPerPixel, step.y() * kDegreesPerPixel));
    emit turnedByHand();
    return;
  }
  const QString caption = CaptionAt(event->position());
  if (caption.isEmpty())
    QToolTip::hideText();
  else
    QToolTip::showText(event->globalPosition().toPoint(), caption, this);
}

void SpacePicture::wheelEvent(QWheelEvent* event) {
  // One notch forward gives the factor 1.1, two notches back 1.1^-2, about 0.83. The division is
  // in floating point, so fine wheels with smaller deltas zoom by part of a step.
  SetView(TurnedView(view_, 0, 0, std::pow(kZoomStep, event->angleDelta().y() / kWheelNotch)));
  event->accept();
}

TSPACE_FORM::TSPACE_FORM(AppContext& context, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), context_(context) {
  setObjectName(QStringLiteral("SPACE_FORM"));
  setWindowTitle(kCaption);
  setFixedSize(kWindowSize);
  // Closing deletes the window, which clears the QPointer held by OpenSpaceWindow, so the next
  // call makes a new one.
  setAttribute(Qt::WA_DeleteOnClose);
  const WindowFrame frame = FrameWindow(*this, kCaption);
  connect(frame.strip, &TitleStrip::helpClicked, this, [this] { context_.help.ShowHelpTopic(kHelpTopic); });
  connect(frame.strip, &TitleStrip::closeClicked, this, &QWidget::close);

  picture_ = new SpacePicture(context_, frame.panel);
  picture_->setGeometry(kPicturePlace);
  connect(picture_, &SpacePicture::turnedByHand, this, [this] { animation_.stop(); });

  unfold_ = new QPushButton(kUnfoldText, frame.panel);
  unfold_->setObjectName(QStringLiteral("unfold"));
  unfold_->setGeometry(kUnfoldPlace);
  unfold_->setCheckable(true);
  // A click on the button must not take the keyboard focus, since the arrow and zoom keys are
  // handled by the window.
  unfold_->setFocusPolicy(Qt::NoFocus);
  connect(unfold_, &QPushButton::toggled, this, &TSPACE_FORM::ToggleUnfolding);

  auto* howTo = new QLabel(kHowTo, frame.panel);
  howTo->setGeometry(kHowToPlace);
  howTo->setFont(PixelFont(11));
  howTo->setWordWrap(true);
  loose_ = new QLabel(frame.panel);
  loose_->setObjectName(QStringLiteral("loose"));
  loose_->setGeometry(kLoosePlace);
  loose_->setWordWrap(true);
  loose_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  loose_->setFont(PixelFont(12));

  animation_.setInterval(kFrameMs);
  connect(&animation_, &QTimer::timeout, this, &TSPACE_FORM::AnimationStep);
  setFocusPolicy(Qt::StrongFocus);
  Follow();
}

void TSPACE_FORM::Follow() {
  try {
    // The read comes before any change to the picture. If it throws FileError, an empty drawing
    // replaces the old one and the error text takes the place of the loose projections.
    const DrawingRecord drawing = context_.model.ReadSessionDrawing();
    picture_->Show(drawing);
    loose_->setText(LooseText(picture_->Model()));
  } catch (const FileError& error) {
    picture_->Show(EmptyDrawing());
    loose_->setText(QString::fromUtf8(error.what()));
  }
}

void TSPACE_FORM::ToggleUnfolding(bool unfold) {
  // Starts from the view as it stands, so a toggle in the middle of an animation goes on from
  // there without a jump.
  from_ = picture_->View();
  if (unfold) {
    folded_ = from_;
    to_ = {0, 0, 1, from_.zoom};
  } else {
    to_ = folded_;
    // The saved view may have been taken while the planes were still folding, for example at
    // unfold 0.4, so it is set to fully folded here. The zoom is the present one, not the saved
    // one.
    to_.unfold = 0;
    to_.zoom = from_.zoom;
  }
  clock_.start();
  animation_.start();
}

void TSPACE_FORM::AnimationStep() {
  // Progress comes from elapsed time, not from counted frames, so late ticks drop frames instead
  // of lengthening the second. After 250 ms t is 0.25 and Eased gives about 0.16. The cap at 1
  // makes the last frame ask for the end view exactly.
  const double t = std::min(1.0, static_cast<double>(clock_.elapsed()) / kAnimationMs);
  picture_->SetView(BlendViews(from_, to_, Eased(t)));
  if (t >= 1) animation_.stop();
}

void TSPACE_FORM::keyPressEvent(QKeyEvent* event) {
  const SpaceView& view = picture_->View();
  switch (event->key()) {
    case Qt::Key_Escape:
      close();
      return;
    case Qt::Key_Left:
      picture_->SetView(TurnedView(view, kDegreesPerKey, 0));
      break;
    case Qt::Key_Right:
      picture_->SetView(TurnedView(view, -kDegreesPerKey, 0));
      break;
    case Qt::Key_Up:
      picture_->SetView(TurnedView(view, 0, kDegreesPerKey));
      break;
    case Qt::Key_Down:
      picture_->SetView(TurnedView(view, 0, -kDegreesPerKey));
      break;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
      picture_->SetView(TurnedView(view, 0, 0, kZoomStep));
      break;
    case Qt::Key_Minus:
      picture_->SetView(TurnedView(view, 0, 0, 1 / kZoomStep));
      break;
    case Qt::Key_Home: {
      // Unchecks the button without running ToggleUnfolding, because Home jumps to the starting
      // view instead of animating towards it.
      const QSignalBlocker quiet(unfold_);
      unfold_->setChecked(false);
      picture_->SetView(SpaceView{});
      break;
    }
    default:
      QWidget::keyPressEvent(event);
      return;
  }
  // Reached by the keys that changed the view; Esc and unhandled keys return earlier.
  animation_.stop();
}

void OpenSpaceWindow(AppContext& context, QPointer<TSPACE_FORM>& window) {
  // A window that is still open keeps its place and is only brought to the front.
  if (!window) {
    window = new TSPACE_FORM(context, context.mainWindow);
    // Beside the main window when the screen has room, else at the screen's right edge, over as little
    // of the drawing as it can.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QWidget* main = context.mainWindow;
    if (!main || !screen) {
      CentreOnScreen(*window);
    } else {
      const QRect room = screen->availableGeometry();
      const QPoint beside = main->frameGeometry().topRight() + QPoint(kWindowGap, 0);
      // QRect::right() is the last pixel inside, hence the + 1. On a screen ending at pixel 1919
      // the left edge is at most 1280: a main window ending at 1100 gives 1104, one ending at 1500
      // gives 1280. The inner max keeps the upper bound of clamp from falling below the lower one
      // when the screen is lower than the window, which clamp does not allow.
      window->move(
          std::min(beside.x(), room.right() + 1 - window->width()),
          std::clamp(beside.y(), room.top(), std::max(room.top(), room.bottom() + 1 - window->height())));
    }
  }
  window->show();
  window->raise();
  window->activateWindow();
}

}  // namespace epure
