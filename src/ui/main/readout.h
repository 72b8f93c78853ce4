#pragma once
// The model coordinates shown under the mouse on the drawing image. Off the
// axis row the y or z shown is one more than the rounded model value, as
// students of the program have always seen it.
#include <QString>

namespace epure {

QString CoordinateReadout(int pixelX, int pixelY);

// The main window's student caption from the surname and the group.
QString StudentCaption(const QString& surname, const QString& group);

// The workstation label: a one-character number gets two blanks in front.
QString WorkstationLabel(const QString& number);

}  // namespace epure
