#include "ui/common/line_art_icon.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>

namespace epure {
namespace {

// QIcon asks for its pixmaps in device pixels, so the picture is painted at
// the device's own resolution rather than scaled up from a small one.
class LineArtIconEngine : public QIconEngine {
 public:
  LineArtIconEngine(const LineArt& art, ArtPlace place) : art_(art), place_(place) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const qreal ratio = painter->device()->devicePixelRatioF();
    QPixmap picture = pixmap(rect.size() * ratio, mode, state);
    picture.setDevicePixelRatio(ratio);
    painter->drawPixmap(rect, picture);
  }

  // A button asks again at every paint: the pixmaps are kept in Qt's pixmap cache.
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
    const bool disabled = mode == QIcon::Disabled;
    const QString key = QStringLiteral("epure-line-art-%1-%2-%3x%4-%5")
                            .arg(reinterpret_cast<quintptr>(&art_))
                            .arg(static_cast<int>(place_))
                            .arg(size.width())
                            .arg(size.height())
                            .arg(disabled);
    QPixmap picture;
    if (QPixmapCache::find(key, &picture)) return picture;
    picture = LineArtPixmap(art_, place_, size, 1);
    if (disabled) {
      QStyleOption option;
      picture = QApplication::style()->generatedIconPixmap(mode, picture, &option);
    }
    QPixmapCache::insert(key, picture);
    return picture;
  }

  QIconEngine* clone() const override { return new LineArtIconEngine(art_, place_); }

 private:
  const LineArt& art_;
  ArtPlace place_;
};

}  // namespace

QIcon LineArtIcon(const LineArt& art, ArtPlace place) { return QIcon(new LineArtIconEngine(art, place)); }

QPixmap LineArtPixmap(const LineArt& art, ArtPlace place, QSize size, qreal ratio) {
  return QPixmap::fromImage(LineArtImage(art, place, size, ratio));
}

}  // namespace epure
