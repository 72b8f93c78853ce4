#pragma once
// What the model draws on. The program implements it with a QPainter on the
// drawing image (kImageWidth x kImageHeight); tests record the calls.
#include <string>

#include "model/colour.h"
#include "model/drawing_frame.h"

namespace epure {

// The pen style codes stored in lines and circles.
enum class PenStyle { Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4, Clear = 5, InsideFrame = 6 };

PenStyle PenStyleFromCode(int code);

class Canvas {
 public:
  virtual ~Canvas() = default;
  virtual void SetPen(Colour colour, int width, PenStyle style) = 0;
  virtual void SetBrush(Colour colour) = 0;
  virtual void SetFontColour(Colour colour) = 0;
  // Size in points (as labels use) or height in pixels (as axis letters use).
  virtual void SetFontSize(int points) = 0;
  virtual void SetFontHeight(int pixels) = 0;
  // Outline in the pen, inside in the brush; corners are the bounding box.
  virtual void Ellipse(int left, int top, int right, int bottom) = 0;
  // Counter-clockwise on the screen from the start point to the end point,
  // on the ellipse of the bounding box; start = end gives the whole ellipse.
  virtual void Arc(int left, int top, int right, int bottom, int startX, int startY, int endX, int endY) = 0;
  virtual void Line(int x1, int y1, int x2, int y2) = 0;
  // Text in UTF-8 with its top-left corner at (x, y), on the brush colour.
  virtual void Text(int x, int y, const std::string& text) = 0;
  // Fills (left, top)-(right, bottom), right and bottom excluded, with the brush.
  virtual void FillRect(int left, int top, int right, int bottom) = 0;
  virtual void Pixel(int x, int y, Colour colour) = 0;
};

}  // namespace epure
