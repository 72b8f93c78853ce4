/*
 * Formats the texts for the coordinate read-out, the student caption and the workstation number,
 * working only from the arguments.
 */
#include "ui/main/readout.h"

#include <cmath>

#include "model/projection.h"

namespace epure {
namespace {

constexpr int kCaptionAfterSurname = 34;
constexpr int kCaptionAfterMark = 40;
// The prefix takes 4 characters, leaving 30 for the surname; the group mark adds 6, reaching 40 at
// most, so at least 10 remain for the group.
constexpr int kCaptionLength = 50;

// Whole model units, halves to even.
long long Whole(Fixed4 value) { return static_cast<long long>(std::nearbyintl(ToReal(value))); }

}  // namespace

QString CoordinateReadout(int pixelX, int pixelY) {
  const QString x = QStringLiteral("X=%1").arg(Whole(PixelToModelX(ToFixed(pixelX))));
  // The axis row shows both Y and Z, without the 1 added to the rounded value on either side of
  // it.
  if (pixelY == kAxisRowPixel) {
    return x + QStringLiteral(": Y=%1: Z=%2")
                   .arg(Whole(PixelToModelY(ToFixed(pixelY))))
                   .arg(Whole(PixelToModelZ(ToFixed(pixelY))));
  }
  if (pixelY > kAxisRowPixel)
    return x + QStringLiteral(": Y=%1").arg(Whole(PixelToModelY(ToFixed(pixelY))) + 1);
  return x + QStringLiteral(": Z=%1").arg(Whole(PixelToModelZ(ToFixed(pixelY))) + 1);
}

QString StudentCaption(const QString& surname, const QString& group) {
  QString caption = (QStringLiteral(" cт.") + surname).left(kCaptionAfterSurname);
  caption = (caption + QStringLiteral(" гр. №")).left(kCaptionAfterMark);
  return (caption + group).left(kCaptionLength);
}

QString WorkstationLabel(const QString& number) {
  // "7" gets two leading spaces, while "12" and an empty number stay unchanged.
  return number.size() == 1 ? QStringLiteral("  ") + number : number;
}

}  // namespace epure
