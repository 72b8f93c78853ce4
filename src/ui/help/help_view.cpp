/*
 * Displays local help pages and draws the pictures for the help buttons. Open sets the source of
 * the text browser, which then asks loadResource for the page; there a missing HTML file is
 * replaced by a generated notice, and the rest goes to the base class.
 */
#include "ui/help/help_view.h"

#include <QFileInfo>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QTextDocument>
#include <QUrl>

namespace epure {

const QString kPageNotFoundText = QStringLiteral("Страница справки не найдена.");

namespace {

constexpr int kPictureSide = 24;
const QColor kArrowColour{0x00, 0x00, 0x80};
const QColor kCloseColour{0xB0, 0x10, 0x10};

// The path is escaped so that characters such as & or < show as text. Both placeholders are filled
// in one arg call, so a %1 inside the path is not substituted again.
QString NotFoundPage(const QString& file) {
  return QStringLiteral("<html><body style=\"font-family: sans-serif\"><h3>%1</h3><p>%2</p></body></html>")
      .arg(kPageNotFoundText, file.toHtmlEscaped());
}

QPainterPath Arrow(bool pointsLeft) {
  // A right-pointing arrow on a 24-pixel square, mirrored for "back".
  QPainterPath path;
  path.moveTo(3, 9);
  path.lineTo(12, 9);
  path.lineTo(12, 3);
  path.lineTo(21, 12);
  path.lineTo(12, 21);
  path.lineTo(12, 15);
  path.lineTo(3, 15);
  path.closeSubpath();
  if (!pointsLeft) return path;
  // Together the two steps map x to 24 - x: the tip at 21 lands on 3, and the tail at 3 on 21.
  QTransform mirror;
  mirror.translate(kPictureSide, 0);
  mirror.scale(-1, 1);
  return mirror.map(path);
}

}  // namespace

HelpView::HelpView(QWidget* parent) : QTextBrowser(parent) {
  setOpenLinks(true);
  // Links to outside addresses are not handed to the system's browser.
  setOpenExternalLinks(false);
}

void HelpView::Open(const QString& file) { setSource(QUrl::fromLocalFile(file)); }

QVariant HelpView::loadResource(int type, const QUrl& name) {
  // Only missing local HTML gets the notice; a missing picture or style sheet takes the usual Qt
  // path.
  if (type == QTextDocument::HtmlResource && name.isLocalFile() && !QFileInfo::exists(name.toLocalFile()))
    return NotFoundPage(name.toLocalFile());
  return QTextBrowser::loadResource(type, name);
}

QIcon DrawHelpButtonPicture(HelpButtonPicture picture) {
  QPixmap pixmap(kPictureSide, kPictureSide);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  if (picture == HelpButtonPicture::Close) {
    painter.setPen(QPen(kCloseColour, 3.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(5, 5), QPointF(19, 19));
    painter.drawLine(QPointF(19, 5), QPointF(5, 19));
  } else {
    painter.setPen(QPen(kArrowColour.darker(130), 1));
    painter.setBrush(kArrowColour);
    painter.drawPath(Arrow(picture == HelpButtonPicture::Back));
  }
  return QIcon(pixmap);
}

}  // namespace epure
