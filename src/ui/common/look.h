#pragma once
// The program's look: the cream panels, navy strips and the fonts of its windows.
#include <QColor>
#include <QFont>
#include <QString>

class QWidget;

namespace epure {

inline const QColor kCreamColour{0xFF, 0xFB, 0xF0};
inline const QColor kNavyColour{0x00, 0x00, 0x80};
inline const QString kDialogFontFamily = QStringLiteral("MS Sans Serif");

constexpr int kTitleStripHeight = 25;

// A font of the given pixel height.
QFont PixelFont(int pixels, bool bold = false, const QString& family = kDialogFontFamily);

// Places a top-level window in the middle of its screen.
void CentreOnScreen(QWidget& window);

}  // namespace epure
