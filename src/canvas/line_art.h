#pragma once
// Small line drawings: the pictures of the palette buttons, of the control
// line and of the help pages. A picture is a value, a list of parts in its
// own box of units, with no Qt in it; canvas/line_art_painter.h draws it onto
// any paint device at any size and device pixel ratio, in the colours of the
// place it is shown in.
#include <string_view>
#include <variant>
#include <vector>

namespace epure {

// The roles of a picture's colours; each place gives them its own colours.
enum class ArtInk : unsigned char {
  None,   // no stroke or no fill
  Given,  // what a construction starts from
  Built,  // what it builds
  Link,   // link lines and other guides
  Axis,   // the axis of the drawing and other red marks
  Mark,   // the outline of a point on the control line
  Ground  // the place's background, e.g. inside a point's circle
};

// Where a picture is shown: its colours, line ends and background.
enum class ArtPlace {
  Palette,      // a palette button of the main window: dark blue on the light button
  ControlLine,  // the control line's picture on its black strip
  HelpPage      // a help page's picture: a white card in a dark blue frame
};

struct ArtXY {
  double x = 0;
  double y = 0;
};

// A straight line; dash and gap (in the picture's units) make it dashed.
struct ArtLine {
  ArtXY from;
  ArtXY to;
  ArtInk ink = ArtInk::Given;
  double width = 1;
  double dash = 0;
  double gap = 0;
};

// Straight lines through `corners` in turn, back to the first when `closed`.
struct ArtPolyline {
  std::vector<ArtXY> corners;
  ArtInk ink = ArtInk::Given;
  double width = 1;
  bool closed = false;
};

struct ArtCircle {
  ArtXY centre;
  double radius = 1;
  ArtInk ink = ArtInk::Given;
  double width = 1;
  ArtInk fill = ArtInk::None;
};

// A filled round dot without an outline.
struct ArtDot {
  ArtXY centre;
  double radius = 1;
  ArtInk ink = ArtInk::Given;
};

// A piece of a circle: from `start` degrees (0 to the right, counter-clockwise
// as seen) through `span` degrees, negative for clockwise.
struct ArtArc {
  ArtXY centre;
  double radius = 1;
  double start = 0;
  double span = 0;
  ArtInk ink = ArtInk::Given;
  double width = 1;
};

// Text (UTF-8) on a baseline through `at`: starting there, or centred on it.
struct ArtText {
  ArtXY at;
  std::string_view text;
  ArtInk ink = ArtInk::Given;
  int size = 12;  // the letters' height in the picture's units
  bool bold = false;
  bool centred = false;
};

// A point of the drawing as the help pages show it: a small open circle and
// its name, by default up and to the right of it.
struct ArtNamedPoint {
  ArtXY at;
  std::string_view name;
  ArtInk ink = ArtInk::Given;
  ArtXY nameOffset{5, -4};
};

// The drawing's axis across the whole picture at height `y`, with the
// letter X at its left end above it and 0 at its right end below it.
struct ArtAxis {
  double y = 0;
};

using ArtPart =
    std::variant<ArtLine, ArtPolyline, ArtCircle, ArtDot, ArtArc, ArtText, ArtNamedPoint, ArtAxis>;

// A picture: its box of `width` x `height` units and its parts, painted in order.
struct LineArt {
  double width = 0;
  double height = 0;
  std::vector<ArtPart> parts;

  bool empty() const { return parts.empty(); }
};

}  // namespace epure
