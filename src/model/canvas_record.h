#pragma once
// The drawing's paint calls kept in order, to be painted again on any canvas:
// the screen at its own resolution, the attempt's picture, paper. A fill of
// the whole image hides everything painted before it, so the record starts
// over there, keeping only the pen, brush and font then in use.
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "model/canvas.h"

namespace epure {

class CanvasRecord : public Canvas {
 public:
  void SetPen(Colour colour, int width, PenStyle style) override;
  void SetBrush(Colour colour) override;
  void SetFontColour(Colour colour) override;
  void SetFontSize(int points) override;
  void SetFontHeight(int pixels) override;
  void Ellipse(int left, int top, int right, int bottom) override;
  void Arc(int left, int top, int right, int bottom, int startX, int startY, int endX, int endY) override;
  void Line(int x1, int y1, int x2, int y2) override;
  void Text(int x, int y, const std::string& text) override;
  void FillRect(int left, int top, int right, int bottom) override;
  void Pixel(int x, int y, Colour colour) override;

  // Makes the same calls, in the same order, on `canvas`.
  void Replay(Canvas& canvas) const;
  std::size_t CallCount() const { return calls_.size(); }

 private:
  struct PenCall {
    Colour colour;
    int width;
    PenStyle style;
  };
  struct BrushCall {
    Colour colour;
  };
  struct FontColourCall {
    Colour colour;
  };
  struct FontSizeCall {
    int points;
  };
  struct FontHeightCall {
    int pixels;
  };
  struct EllipseCall {
    int left, top, right, bottom;
  };
  struct ArcCall {
    int left, top, right, bottom, startX, startY, endX, endY;
  };
  struct LineCall {
    int x1, y1, x2, y2;
  };
  struct TextCall {
    int x, y;
    std::size_t text;  // its place in texts_
  };
  struct FillCall {
    int left, top, right, bottom;
  };
  struct PixelCall {
    int x, y;
    Colour colour;
  };
  using Call = std::variant<PenCall, BrushCall, FontColourCall, FontSizeCall, FontHeightCall, EllipseCall,
                            ArcCall, LineCall, TextCall, FillCall, PixelCall>;

  std::vector<Call> calls_;
  std::vector<std::string> texts_;
  // The state calls last made, which a new start of the record repeats.
  std::optional<PenCall> pen_;
  std::optional<BrushCall> brush_;
  std::optional<FontColourCall> fontColour_;
  std::optional<std::variant<FontSizeCall, FontHeightCall>> font_;
};

}  // namespace epure
