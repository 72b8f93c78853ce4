/*
 * Records drawing calls in order so that Replay can repeat them on another canvas. The setters
 * also remember the latest pen, brush, font colour and font apart from the list. FillRect needs
 * them: a fill of the whole image drops everything recorded before it and puts only the current
 * settings back. This keeps the record from growing with drawing that has been painted over.
 */
#include "model/canvas_record.h"

#include <type_traits>

namespace epure {

void CanvasRecord::SetPen(Colour colour, int width, PenStyle style) {
  pen_ = PenCall{colour, width, style};
  calls_.push_back(*pen_);
}

void CanvasRecord::SetBrush(Colour colour) {
  brush_ = BrushCall{colour};
  calls_.push_back(*brush_);
}

void CanvasRecord::SetFontColour(Colour colour) {
  fontColour_ = FontColourCall{colour};
  calls_.push_back(*fontColour_);
}

// Size and height share `font_`, so whichever was set last is the one restored after a full fill.
void CanvasRecord::SetFontSize(int points) {
  font_ = FontSizeCall{points};
  calls_.push_back(FontSizeCall{points});
}

void CanvasRecord::SetFontHeight(int pixels) {
  font_ = FontHeightCall{pixels};
  calls_.push_back(FontHeightCall{pixels});
}

void CanvasRecord::Ellipse(int left, int top, int right, int bottom) {
  calls_.push_back(EllipseCall{left, top, right, bottom});
}

void CanvasRecord::Arc(int left, int top, int right, int bottom, int startX, int startY, int endX, int endY) {
  calls_.push_back(ArcCall{left, top, right, bottom, startX, startY, endX, endY});
}

void CanvasRecord::Line(int x1, int y1, int x2, int y2) { calls_.push_back(LineCall{x1, y1, x2, y2}); }

void CanvasRecord::Text(int x, int y, const std::string& text) {
  texts_.push_back(text);
  // The call holds an index into `texts_`, not the text itself, so the two lists must be cleared
  // together.
  calls_.push_back(TextCall{x, y, texts_.size() - 1});
}

void CanvasRecord::FillRect(int left, int top, int right, int bottom) {
  // Right and bottom are excluded from a fill, so reaching the image's width and height covers its
  // last column and row. A smaller fill is simply appended.
  if (left <= 0 && top <= 0 && right >= kImageWidth && bottom >= kImageHeight) {
    calls_.clear();
    texts_.clear();
    // Later calls, and the fill itself, depend on settings made before the clearing. Pen, line,
    // brush, full fill is thus reduced to pen, brush, fill. Settings never made are left out.
    if (pen_) calls_.push_back(*pen_);
    if (brush_) calls_.push_back(*brush_);
    if (fontColour_) calls_.push_back(*fontColour_);
    if (font_) std::visit([this](const auto& font) { calls_.push_back(font); }, *font_);
  }
  calls_.push_back(FillCall{left, top, right, bottom});
}

void CanvasRecord::Pixel(int x, int y, Colour colour) { calls_.push_back(PixelCall{x, y, colour}); }

// Does not reset the target first: whatever the record never sets stays as the canvas had it. The
// record is unchanged, so it can be replayed again.
void CanvasRecord::Replay(Canvas& canvas) const {
  for (const Call& call : calls_) {
    std::visit(
        [this, &canvas](const auto& c) {
          using T = std::decay_t<decltype(c)>;
          // The branch is chosen at compile time for each call type. The final else serves
          // PixelCall, so a new call type needs its own branch before it.
          if constexpr (std::is_same_v<T, PenCall>)
            canvas.SetPen(c.colour, c.width, c.style);
          else if constexpr (std::is_same_v<T, BrushCall>)
            canvas.SetBrush(c.colour);
          else if constexpr (std::is_same_v<T, FontColourCall>)
            canvas.SetFontColour(c.colour);
          else if constexpr (std::is_same_v<T, FontSizeCall>)
            canvas.SetFontSize(c.points);
          else if constexpr (std::is_same_v<T, FontHeightCall>)
            canvas.SetFontHeight(c.pixels);
          else if constexpr (std::is_same_v<T, EllipseCall>)
            canvas.Ellipse(c.left, c.top, c.right, c.bottom);
          else if constexpr (std::is_same_v<T, ArcCall>)
            canvas.Arc(c.left, c.top, c.right, c.bottom, c.startX, c.startY, c.endX, c.endY);
          else if constexpr (std::is_same_v<T, LineCall>)
            canvas.Line(c.x1, c.y1, c.x2, c.y2);
          else if constexpr (std::is_same_v<T, TextCall>)
            canvas.Text(c.x, c.y, texts_[c.text]);
          else if constexpr (std::is_same_v<T, FillCall>)
            canvas.FillRect(c.left, c.top, c.right, c.bottom);
          else
            canvas.Pixel(c.x, c.y, c.colour);
        },
        call);
  }
}

}  // namespace epure
