/*
 * Defines the line drawings that the command button table points to. Each one gives the width and
 * height of its box and then its shapes, placed in that box's own units with y growing downwards.
 * The arcs take a start angle and a signed sweep in degrees, counted counterclockwise from the
 * right, so a negative sweep runs clockwise. The header's extern declarations must come first,
 * because a const object at namespace scope is otherwise local to its source file.
 */
#include "ui/main/palette_pictures.h"

namespace epure {

const LineArt kInfoPicture{48,
                           48,
                           {ArtCircle{{24, 24}, 17, ArtInk::Given, 2}, ArtDot{{24, 14.5}, 2.8, ArtInk::Given},
                            ArtLine{{24, 21}, {24, 34}, ArtInk::Given, 4}}};

// The short line's ends, (30, 12) and (36, 18), lie on the two long edges of the outline, so
// moving the outline means moving them too.
const LineArt kRepairPicture{
    48,
    48,
    {ArtPolyline{{{10, 38}, {12, 30}, {34, 8}, {40, 14}, {18, 36}}, ArtInk::Given, 2, true},
     ArtLine{{30, 12}, {36, 18}, ArtInk::Given, 2}, ArtLine{{6, 43}, {42, 43}, ArtInk::Given, 1.5}}};

// The cross has its own ink, which sets it apart from the page outline.
const LineArt kEraseAllPicture{
    48,
    48,
    {ArtPolyline{{{8, 6}, {32, 6}, {40, 14}, {40, 42}, {8, 42}}, ArtInk::Given, 1.5, true},
     ArtLine{{14, 16}, {34, 36}, ArtInk::Axis, 3}, ArtLine{{34, 16}, {14, 36}, ArtInk::Axis, 3}}};

const LineArt kSolutionTestPicture{48,
                                   48,
                                   {ArtCircle{{24, 24}, 18, ArtInk::Given, 2},
                                    ArtPolyline{{{14, 24}, {21, 32}, {35, 15}}, ArtInk::Given, 4}}};

const LineArt kConditionPicture{
    28,
    28,
    {ArtPolyline{{{6, 3}, {18, 3}, {23, 8}, {23, 25}, {6, 25}}, ArtInk::Given, 1.5, true},
     ArtLine{{10, 11}, {19, 11}, ArtInk::Given, 1.5}, ArtLine{{10, 15}, {19, 15}, ArtInk::Given, 1.5},
     ArtLine{{10, 19}, {16, 19}, ArtInk::Given, 1.5}}};

const LineArt kTimePicture{
    28,
    28,
    {ArtCircle{{14, 14}, 10, ArtInk::Given, 2}, ArtLine{{14, 14}, {14, 7}, ArtInk::Given, 2},
     ArtLine{{14, 14}, {19, 16}, ArtInk::Given, 2}}};

// The second row repeats the first 10 units lower.
const LineArt kResultsPicture{
    28,
    28,
    {ArtPolyline{{{4, 8}, {7, 11}, {11, 5}}, ArtInk::Given, 1.8}, ArtLine{{14, 8}, {24, 8}, ArtInk::Given, 2},
     ArtPolyline{{{4, 18}, {7, 21}, {11, 15}}, ArtInk::Given, 1.8},
     ArtLine{{14, 18}, {24, 18}, ArtInk::Given, 2}}};

// The arc starts at the top, (18, 9), and sweeps clockwise to (18, 21), meeting the ends of both
// horizontal lines.
const LineArt kUndoPicture{
    28,
    28,
    {ArtLine{{9, 9}, {18, 9}, ArtInk::Given, 2.2}, ArtArc{{18, 15}, 6, 90, -180, ArtInk::Given, 2.2},
     ArtLine{{18, 21}, {8, 21}, ArtInk::Given, 2.2},
     ArtPolyline{{{12, 5}, {8, 9}, {12, 13}}, ArtInk::Given, 2.2}}};

const LineArt kHelpPicture{
    28,
    28,
    {ArtCircle{{14, 14}, 11, ArtInk::Given, 2}, ArtText{{14, 19.5}, "?", ArtInk::Given, 15, true, true}}};

// The arc's odd numbers make it meet the polyline: radius 7 at 235.15 degrees gives (10, 18), and
// after the sweep, at -55.15 degrees, (18, 18).
const LineArt kHintPicture{28,
                           28,
                           {ArtArc{{14, 12.26}, 7, 235.15, -290.3, ArtInk::Given, 1.8},
                            ArtPolyline{{{18, 18}, {17, 21}, {11, 21}, {10, 18}}, ArtInk::Given, 1.8},
                            ArtLine{{11, 24}, {17, 24}, ArtInk::Given, 1.8}}};

const LineArt kColoursPicture{28,
                              28,
                              {ArtCircle{{14, 14}, 11, ArtInk::Given, 1.5}, ArtDot{{10, 10}, 3, ArtInk::Axis},
                               ArtDot{{18, 10}, 3, ArtInk::Built}, ArtDot{{14, 18}, 3, ArtInk::Link}}};

// The sweep of 292.5 leaves a gap of 67.5 degrees centred on the top, which the vertical line
// passes through.
const LineArt kExitPicture{28,
                           28,
                           {ArtArc{{14, 14.98}, 9, 123.75, 292.5, ArtInk::Given, 2.2},
                            ArtLine{{14, 4}, {14, 14}, ArtInk::Given, 2.2}}};

}  // namespace epure
