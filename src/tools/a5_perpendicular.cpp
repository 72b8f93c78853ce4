/*
 * Holds only the perpendicular tool's pictures; its steps and building come from ThroughPointTool.
 */
#include "tools/a5_perpendicular.h"

namespace epure {

// The sample lines must stay at right angles when edited. In the help picture AB runs (-100, -40)
// and CD runs (20, -50), and their products -2000 and 2000 add up to zero.
const ToolPictures kPerpendicularToolPictures{
    {48,
     48,
     {ArtLine{{4, 38}, {44, 38}, ArtInk::Given, 2}, ArtLine{{24, 38}, {24, 6}, ArtInk::Given, 2},
      ArtPolyline{{{24, 31}, {31, 31}, {31, 38}}, ArtInk::Given, 1.5}, ArtDot{{24, 12}, 2.6, ArtInk::Given}}},
    {33,
     33,
     {ArtLine{{3, 28}, {28, 3}, ArtInk::Given, 2}, ArtLine{{15.5, 15.5}, {29, 29}, ArtInk::Built, 2},
      ArtLine{{12.5, 18.5}, {15.5, 21.5}, ArtInk::Mark, 1},
      ArtLine{{15.5, 21.5}, {18.5, 18.5}, ArtInk::Mark, 1},
      ArtCircle{{29, 29}, 2.5, ArtInk::Mark, 1, ArtInk::Ground}}},
    {260,
     160,
     {ArtAxis{80}, ArtLine{{220, 60}, {120, 20}, ArtInk::Given, 1.5},
      ArtNamedPoint{{220, 60}, "A\"", ArtInk::Given}, ArtNamedPoint{{120, 20}, "B\"", ArtInk::Given},
      ArtLine{{150, 70}, {170, 20}, ArtInk::Built, 1.5}, ArtNamedPoint{{150, 70}, "C\"", ArtInk::Given},
      ArtNamedPoint{{170, 20}, "D\"", ArtInk::Built}}},
    "perpendicular"};

}  // namespace epure
