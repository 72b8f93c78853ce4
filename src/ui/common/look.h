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

// The place of the windows that open over the drawing (time, results,
// condition, test, ...): this many pixels below the main window's top edge,
// at its left edge.
constexpr int kBelowMainWindowTop = 27;
// Moves `window` there; centres it when there is no main window.
void PlaceBelowMainWindowTop(QWidget& window, const QWidget* mainWindow);

}  // namespace epure
