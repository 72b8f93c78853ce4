#pragma once
// Line drawings (canvas/line_art.h) as widgets show them: drawn afresh at
// the size and device pixel ratio asked for, so they are sharp on any screen.
#include <QIcon>
#include <QPixmap>

#include "canvas/line_art_painter.h"

namespace epure {

// An icon that paints `art` (which must outlive it) at whatever size the
// widget asks; a disabled button's copy is greyed by the style.
QIcon LineArtIcon(const LineArt& art, ArtPlace place);

// `art` as a pixmap of `size` for a device of `ratio` device pixels per pixel.
QPixmap LineArtPixmap(const LineArt& art, ArtPlace place, QSize size, qreal ratio);

}  // namespace epure
