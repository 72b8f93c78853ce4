#pragma once
// The one painter of the space model: it draws a projected SpaceScene
// (model/space_view.h) with a QPainter, for the window on the screen and for
// the PNG pictures of epure-tasks alike. Software rendering only.
#include <QImage>
#include <QPainter>
#include <QSize>

#include "model/colour.h"
#include "model/space_view.h"

namespace epure {

// The drawing's own colours: background, axis, the given elements and the student's.
struct SpaceInks {
  Colour background = colours::kWhite;
  Colour axis = colours::kRed;
  Colour condition = colours::kBlack;
  Colour solution = colours::kBlue;
};

// Fills `area` with the background, then paints the scene in its order.
// Paints text: needs a QGuiApplication.
void PaintSpaceScene(QPainter& painter, const QRectF& area, const SpaceScene& scene, const SpaceInks& inks);

// The picture of `drawing` from `view`, as the window shows it at that size.
// Paints text: needs a QGuiApplication.
QImage RenderSpacePicture(const DrawingRecord& drawing, const SpaceView& view, QSize size,
                          const SpaceInks& inks);

}  // namespace epure
