/*
 * Turns a stored pen code into a PenStyle; codes outside 0 to 6, such as -1 or 7, become Solid.
 */
#include "model/canvas.h"

namespace epure {

PenStyle PenStyleFromCode(int code) {
  if (code < static_cast<int>(PenStyle::Solid) || code > static_cast<int>(PenStyle::InsideFrame)) {
    return PenStyle::Solid;
  }
  return static_cast<PenStyle>(code);
}

}  // namespace epure
