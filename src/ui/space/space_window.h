#pragma once
// SPACE_FORM "Пространственная модель": the space the session drawing stands
// for, rebuilt from it (model/space_model.h) and drawn by the space painter
// (canvas/space_painter.h). It follows the drawing: the main window calls
// Follow() whenever it repaints its image. Dragging turns the view, the
// wheel zooms, arrows, + and - do the same, Home brings the starting view
// back, Esc closes; "Совместить плоскости" turns H into V's plane and back.
// Made only when the student first opens it.
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <optional>

#include "model/drawing_record.h"
#include "model/space_model.h"
#include "model/space_view.h"

class QLabel;
class QPushButton;

namespace epure {

struct AppContext;

// The picture: the model from the window's view, and the point under the pointer.
class SpacePicture : public QWidget {
  Q_OBJECT
 public:
  SpacePicture(AppContext& context, QWidget* parent);

  void Show(const DrawingRecord& drawing);
  const SpaceModel& Model() const { return model_; }
  const SpaceView& View() const { return view_; }
  void SetView(const SpaceView& view);
  // The caption of the point in space under (x, y), or an empty text.
  QString CaptionAt(QPointF at) const;

 signals:
  void turnedByHand();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  AppContext& context_;
  DrawingRecord drawing_;
  SpaceModel model_;
  SpaceView view_;
  QPointF dragFrom_;
};

class TSPACE_FORM : public QWidget {
  Q_OBJECT
 public:
  TSPACE_FORM(AppContext& context, QWidget* parent);

  // Reads the session drawing again and shows it.
  void Follow();

  SpacePicture* Picture() const { return picture_; }
  QPushButton* UnfoldButton() const { return unfold_; }
  // What could not become a point in space, in words; empty when nothing.
  QLabel* LooseProjections() const { return loose_; }
  bool Animating() const { return animation_.isActive(); }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ToggleUnfolding(bool unfold);
  void AnimationStep();

  AppContext& context_;
  SpacePicture* picture_;
  QPushButton* unfold_;
  QLabel* loose_;
  QTimer animation_;
  QElapsedTimer clock_;
  SpaceView from_;
  SpaceView to_;
  SpaceView folded_;  // the view before the planes were unfolded, which folding goes back to
};

// Opens the window, made on the first call and kept in `window` while it is open.
void OpenSpaceWindow(AppContext& context, QPointer<TSPACE_FORM>& window);

}  // namespace epure
