#pragma once
// The pieces every window of the program is built from: a cream panel with a
// navy border, a navy title strip with its caption, and the small flat help
// and close buttons drawn on that strip.
#include <QAbstractButton>
#include <QColor>
#include <QLabel>
#include <QWidget>

namespace epure {

class FramedPanel : public QWidget {
  Q_OBJECT
 public:
  explicit FramedPanel(QWidget* parent, const QColor& fill = QColor());

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor fill_;
};

// A flat square button with a drawn sign; it shows a frame under the mouse.
class StripButton : public QAbstractButton {
  Q_OBJECT
 public:
  enum class Sign { Help, Close };
  // `ink` draws the sign: white on the navy strip, navy on a cream panel.
  StripButton(Sign sign, QWidget* parent, const QColor& ink = Qt::white);
  QSize sizeHint() const override { return {kSide, kSide}; }

  static constexpr int kSide = 19;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  Sign sign_;
  QColor ink_;
  bool hovered_ = false;
};

inline const QString kHelpHint = QStringLiteral("Справка");
inline const QString kCloseHint = QStringLiteral("Закрыть");

// The navy strip across the top of a window. Its caption and the strip itself
// are drag handles; the help and close buttons sit at its right end.
class TitleStrip : public QWidget {
  Q_OBJECT
 public:
  enum Buttons { kNoButtons = 0, kHelpButton = 1, kCloseButton = 2, kBothButtons = 3 };
  TitleStrip(const QString& caption, int buttons, QWidget* parent);

  QLabel* Caption() const { return caption_; }
  StripButton* HelpButton() const { return help_; }
  StripButton* CloseButton() const { return close_; }

 signals:
  void helpClicked();
  void closeClicked();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QLabel* caption_;
  StripButton* help_ = nullptr;
  StripButton* close_ = nullptr;
};

// The frame of a fixed-size frameless window: a framed panel over the whole
// window and a title strip across its top, both edges tucked under the
// border, by which the window is dragged. The window's own code connects the
// strip's buttons.
struct WindowFrame {
  FramedPanel* panel;
  TitleStrip* strip;
};
WindowFrame FrameWindow(QWidget& window, const QString& caption, int buttons = TitleStrip::kBothButtons);

}  // namespace epure
