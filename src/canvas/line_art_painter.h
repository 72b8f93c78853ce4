#pragma once
// The one painter of line drawings (canvas/line_art.h).
#include <QImage>
#include <QRectF>
#include <QSize>

#include "canvas/line_art.h"

class QPainter;

namespace epure {

// Paints `art` with its box stretched over `target` (in the painter's
// coordinates), in the style of `place`; the painter's state is left as found.
void PaintLineArt(QPainter& painter, const QRectF& target, const LineArt& art, ArtPlace place);

// `art` drawn over a whole image of `size` x `ratio` pixels (rounded up),
// transparent where nothing is painted, whose device pixel ratio is `ratio`.
QImage LineArtImage(const LineArt& art, ArtPlace place, QSize size, double ratio = 1);

}  // namespace epure
