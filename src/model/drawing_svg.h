#pragma once
// A drawing record written as SVG text, element by element, in the
// drawing's own pixel frame (kImageWidth x kImageHeight): what the redraw
// paints (the axes, the task's number, points with their names, lines in
// their pen, circles cut to their field) with no painter at all, so a page
// can hold it inline and show it step by step. Each element is a group of
// its own, `<g class="step" data-step="k" data-what="...">`, in the order
// given: the condition's elements are step 0, what the student built steps
// 1, 2, ...; the teacher's solution, when given, is one more group
// `<g class="solution" display="none">` over the drawing.
#include <string>
#include <string_view>

#include "model/colour.h"
#include "model/construction_order.h"
#include "model/drawing_record.h"

namespace epure {

struct SvgLook {
  Colour background = colours::kWhite;
  Colour axis = colours::kRed;
  Colour condition = colours::kBlack;
  Colour solution = colours::kBlue;  // the student's own elements
  Colour overlay = colours::kBlue;   // the teacher's solution layer
  bool taskNumber = true;            // "section.task." in the corner, as the list mode paints it
};

// "#RRGGBB".
std::string SvgColour(Colour colour);
// A number of pixels with at most four decimals, without trailing zeros.
std::string SvgNumber(long double pixels);
// Text with the characters XML and HTML give a meaning escaped; nothing else changes.
std::string EscapeMarkup(std::string_view text);
// The same for SVG text, where control characters have no place either (each becomes '?').
std::string SvgEscaped(std::string_view text);

// "точка A\"", "прямая A\"B\"", "окружность R1'" (UTF-8).
std::string ElementCaption(const ElementKey& key);

// The shapes of one element of `drawing` in `colour`: nothing when the
// drawing lacks it. A circle is cut to its field as the redraw cuts it.
std::string ElementShapes(const DrawingRecord& drawing, const ElementKey& key, Colour colour,
                          const SvgLook& look);

// How many steps the student's part has: the elements of the drawing that
// are not the condition's.
int BuiltStepCount(const DrawingRecord& drawing);

// The whole picture: `order` is taken through OrderForDrawing, so every
// element stands in it once; `solution`, when not null, adds the elements
// it built (not its given part) as the hidden solution layer.
std::string DrawingSvg(const DrawingRecord& drawing, const ConstructionOrder& order, int section, int task,
                       const DrawingRecord* solution, const SvgLook& look);

}  // namespace epure
