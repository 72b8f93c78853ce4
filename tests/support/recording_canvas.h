/*
 * Turns each drawing call into a keyword followed by its arguments, separated by spaces, and
 * appends it to one list in call order. Pen, brush and font changes are entries of their own, so
 * the settings in force for a shape are found in the entries before it.
 */
#pragma once
// A canvas that records every call as a line of text, for tests that assert
// what was drawn.
#include <cstdio>
#include <string>
#include <vector>

#include "model/canvas.h"

namespace epure::testing {

class RecordingCanvas : public Canvas {
 public:
  std::vector<std::string> calls;

  void SetPen(Colour c, int width, PenStyle style) override {
    // The style is written as its enum number, so expected strings depend on the values of
    // PenStyle. Colour 0xFF, width 2 and style 0 give "pen 0000FF 2 0".
    Add("pen " + Hex(c) + " " + std::to_string(width) + " " + std::to_string(static_cast<int>(style)));
  }
  void SetBrush(Colour c) override { Add("brush " + Hex(c)); }
  void SetFontColour(Colour c) override { Add("fontcolour " + Hex(c)); }
  void SetFontSize(int points) override { Add("fontsize " + std::to_string(points)); }
  void SetFontHeight(int pixels) override { Add("fontheight " + std::to_string(pixels)); }
  void Ellipse(int l, int t, int r, int b) override { Add("ellipse " + Nums({l, t, r, b})); }
  void Arc(int l, int t, int r, int b, int sx, int sy, int ex, int ey) override {
    Add("arc " + Nums({l, t, r, b, sx, sy, ex, ey}));
  }
  void Line(int x1, int y1, int x2, int y2) override { Add("line " + Nums({x1, y1, x2, y2})); }
  // The text comes last and unquoted, so it may contain spaces itself.
  void Text(int x, int y, const std::string& text) override { Add("text " + Nums({x, y}) + " " + text); }
  void FillRect(int l, int t, int r, int b) override { Add("fill " + Nums({l, t, r, b})); }
  void Pixel(int x, int y, Colour c) override { Add("pixel " + Nums({x, y}) + " " + Hex(c)); }

  // Calls that start with `prefix`, in order.
  std::vector<std::string> Starting(const std::string& prefix) const {
    // rfind with position 0 tests only the start of the entry. The prefix "font" therefore selects
    // colour, size and height entries alike.
    std::vector<std::string> out;
    for (const auto& c : calls)
      if (c.rfind(prefix, 0) == 0) out.push_back(c);
    return out;
  }
  void Clear() { calls.clear(); }

 private:
  void Add(std::string s) { calls.push_back(std::move(s)); }
  static std::string Nums(std::initializer_list<int> v) {
    std::string s;
    for (int n : v) s += (s.empty() ? "" : " ") + std::to_string(n);
    return s;
  }
  static std::string Hex(Colour c) {
    char buf[16];
    // Pads to six digits, so 0xFF becomes "0000FF".
    std::snprintf(buf, sizeof buf, "%06X", static_cast<unsigned>(c.value));
    return buf;
  }
};

}  // namespace epure::testing
