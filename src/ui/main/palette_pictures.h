#pragma once
// The pictures of the palette's command buttons (the tools' own come with
// their rows): line drawings in boxes of 48 x 48 units for the large
// buttons and 28 x 28 for the small ones.
#include "canvas/line_art.h"

namespace epure {

extern const LineArt kInfoPicture;
extern const LineArt kRepairPicture;
extern const LineArt kEraseAllPicture;
extern const LineArt kSolutionTestPicture;
extern const LineArt kConditionPicture;
extern const LineArt kTimePicture;
extern const LineArt kResultsPicture;
extern const LineArt kUndoPicture;
extern const LineArt kHelpPicture;
extern const LineArt kHintPicture;
extern const LineArt kColoursPicture;
extern const LineArt kExitPicture;

}  // namespace epure
