#pragma once
// What the windows of the task road share: a borderless modal window on a
// cream panel with a navy title strip that drags it, their placing over the
// main window, and the report of a failed file or conversion.
#include <QDialog>
#include <QString>
#include <exception>

namespace epure {

struct AppContext;
class FramedPanel;
class TitleStrip;
class WindowDrag;

class RoadDialog : public QDialog {
  Q_OBJECT
 public:
  RoadDialog(const QSize& size, bool alwaysOnTop, QWidget* parent = nullptr);

  FramedPanel* Panel() const { return panel_; }

 protected:
  // A navy strip across the top of `panel` whose caption and body drag the window.
  TitleStrip* AddTitleStrip(QWidget* panel, const QString& caption, int buttons);

 private:
  FramedPanel* panel_;
  WindowDrag* drag_;
};

// PlaceBelowMainWindowTop (ui/common/look.h) for the context's main window.
void PlaceBelowMainTop(QWidget& window, const AppContext& context);

// Shows a failure of a file or a conversion in a box; the session goes on.
void ReportFailure(const std::exception& failure);

}  // namespace epure
