// A drawing written as SVG holds each element as its own group, in the order it was built, in the
// condition's or the student's colour, with the teacher's solution as a hidden layer over it.
#include "model/drawing_svg.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/drawing_fixture.h"

namespace epure {
namespace {

using testing::MakeCircle;
using testing::MakeDrawing;
using testing::MakeLine;
using testing::MakePoint;

// Checks the SVG text that DrawingSvg makes from a drawing, a construction order, the two numbers
// of its label, an optional solution and a set of colours. The fixture holds one small drawing and
// its order, and StepGroups cuts the output into one string per element so that position, step
// number, name and stroke can be tested separately. The solution tests look at the text from the
// start of the solution layer onwards. The last test compares the two escaping functions on one
// string.
ElementName SvgTestName(const char* text) { return ElementName::FromText(text); }

// The text of each `<g class="step" ...>` group, in document order.
std::vector<std::string> StepGroups(const std::string& svg) {
  std::vector<std::string> groups;
  // Each piece runs up to the first closing tag, so this works only while a step group has no
  // group nested in it. The next search starts one character further on, or it would find the same
  // group for ever.
  for (std::size_t at = svg.find("<g class=\"step\""); at != std::string::npos;
       at = svg.find("<g class=\"step\"", at + 1))
    groups.push_back(svg.substr(at, svg.find("</g>", at) - at));
  return groups;
}

class DrawingSvgTest : public ::testing::Test {
 protected:
  DrawingSvgTest() {
    // Three different colours, so that a stroke value alone tells which role an element was drawn
    // in.
    look.condition = Colour::FromRgb(0x11, 0x22, 0x33);
    look.solution = Colour::FromRgb(0, 0, 0xFF);
    look.overlay = Colour::FromRgb(0, 0xA0, 0);
  }
  // The given A"; the student built B", then the circle around it, then the line.
  const DrawingRecord drawing =
      MakeDrawing({MakePoint("A\"", 100, 100, true), MakePoint("B\"", 300, 100)},
                  {MakeLine("A\"", 100, 100, "B\"", 300, 100)}, {MakeCircle("R1\"", "B\"", 300, 100, 30)});
  // The drawing keeps points, lines and circles in separate arrays, so only this list says that
  // the circle came before the line. With an empty order the circle comes last instead.
  const ConstructionOrder order = {PointKey(SvgTestName("A\"")), PointKey(SvgTestName("B\"")),
                                   CircleKey(SvgTestName("R1\"")),
                                   LineKey(SvgTestName("A\""), SvgTestName("B\""))};
  SvgLook look;
};

TEST_F(DrawingSvgTest, EachElementIsAGroupInTheOrderItWasBuilt) {
  const std::string svg = DrawingSvg(drawing, order, 2, 7, nullptr, look);
  // A reverse search limited to position 0 succeeds only if the text starts with this tag.
  EXPECT_EQ(svg.rfind("<svg xmlns=\"http://www.w3.org/2000/svg\"", 0), 0u);
  EXPECT_NE(svg.find("viewBox=\"0 0 545 500\""), std::string::npos);
  EXPECT_NE(svg.find(">2.7.</text>"), std::string::npos);
  const std::vector<std::string> groups = StepGroups(svg);
  ASSERT_EQ(groups.size(), 4u);
  EXPECT_NE(groups[0].find("data-step=\"0\" data-what=\"точка A&quot;\""), std::string::npos) << groups[0];
  EXPECT_NE(groups[0].find("stroke=\"#112233\""), std::string::npos) << "the condition's colour";
  EXPECT_NE(groups[1].find("data-step=\"1\" data-what=\"точка B&quot;\""), std::string::npos) << groups[1];
  EXPECT_NE(groups[1].find("stroke=\"#0000FF\""), std::string::npos) << "the student's colour";
  EXPECT_NE(groups[2].find("data-step=\"2\" data-what=\"окружность R1&quot;\""), std::string::npos);
  EXPECT_NE(groups[2].find("<ellipse cx=\"300\" cy=\"100\" rx=\"30\" ry=\"30\""), std::string::npos)
      << groups[2];
  EXPECT_NE(groups[3].find("data-step=\"3\" data-what=\"прямая A&quot;B&quot;\""), std::string::npos);
  EXPECT_NE(groups[3].find("<line x1=\"100\" y1=\"100\" x2=\"300\" y2=\"100\""), std::string::npos);
  EXPECT_EQ(svg.find("class=\"solution\""), std::string::npos);
  // The given A" has step 0 and is not counted, which leaves B", the circle and the line.
  EXPECT_EQ(BuiltStepCount(drawing), 3);
}

TEST_F(DrawingSvgTest, AnOrderThatMissesElementsStillShowsEachOnce) {
  const std::vector<std::string> groups = StepGroups(DrawingSvg(drawing, {}, 2, 7, nullptr, look));
  ASSERT_EQ(groups.size(), 4u);
  EXPECT_NE(groups[3].find("data-what=\"окружность R1&quot;\""), std::string::npos) << "dependency order";
}

TEST_F(DrawingSvgTest, TheSolutionIsAHiddenLayerOfWhatItBuilt) {
  // A" is given here as well, so it must not appear in the layer. The circle has its centre at row
  // 300 and radius 100, so it reaches row 200, across the axis, and has to be cut.
  const DrawingRecord solution =
      MakeDrawing({MakePoint("A\"", 100, 100, true), MakePoint("K\"", 200, 300)},
                  {MakeLine("A\"", 100, 100, "K\"", 200, 300)}, {MakeCircle("R2'", "K\"", 200, 300, 100)});
  const std::string svg = DrawingSvg(drawing, order, 2, 7, &solution, look);
  const std::size_t layer = svg.find("<g class=\"solution\" display=\"none\">");
  ASSERT_NE(layer, std::string::npos);
  const std::string solutionPart = svg.substr(layer);
  // The last step group starts before the layer, so the solution's elements do not count as steps.
  EXPECT_GT(layer, svg.rfind("<g class=\"step\"")) << "over the drawing";
  EXPECT_EQ(solutionPart.find("точка A&quot;"), std::string::npos) << "the given part is the drawing's own";
  EXPECT_NE(solutionPart.find("data-what=\"точка K&quot;\""), std::string::npos);
  EXPECT_NE(solutionPart.find("<line x1=\"100\" y1=\"100\" x2=\"200\" y2=\"300\" stroke=\"#00A000\""),
            std::string::npos);
  // A circle larger than its field is cut to arcs, as the screen shows it.
  EXPECT_NE(solutionPart.find("<path d=\"M "), std::string::npos);
  EXPECT_EQ(solutionPart.find("rx=\"100\""), std::string::npos);
}

TEST(MarkupEscaping, PagesKeepTheirLineBreaksWhileSvgTextLosesItsControlCharacters) {
  const std::string text = "A<B & \"C\" 'D'\nE\tF";
  EXPECT_EQ(EscapeMarkup(text), "A&lt;B &amp; &quot;C&quot; &#39;D&#39;\nE\tF");
  // The newline and the tab each become one question mark here, while EscapeMarkup above keeps
  // both.
  EXPECT_EQ(SvgEscaped(text), "A&lt;B &amp; &quot;C&quot; &#39;D&#39;?E?F");
}

}  // namespace
}  // namespace epure
