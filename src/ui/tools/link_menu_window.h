#pragma once
// The one-row menus of the link-line tools: they ask whether the invisible
// line is to be crossed with a straight line or a circle, open the matching
// tool window in their place and reappear when it closes. Esc closes a menu.
#include <QPointer>
#include <QWidget>

class QLabel;
class QLineEdit;

namespace epure {

struct AppContext;

class LinkMenuWindow : public QWidget {
  Q_OBJECT
 public:
  // `vertical`: the vertical link line's menu, else the horizontal line's.
  LinkMenuWindow(AppContext& context, bool vertical);

  // Places the menu over the main window's bottom strip.
  void Start();
  void FocusEntry();
  // The tool window the menu has opened, while it is open.
  QWidget* ToolWindow() const { return tool_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Choose(int tool);
  void ToolClosed();

  AppContext& context_;
  bool vertical_;
  QLabel* label_;
  QLineEdit* entry_;
  QPointer<QWidget> tool_;
  bool closing_ = false;
};

class TVERTICALCROSSMENU : public LinkMenuWindow {
  Q_OBJECT
 public:
  explicit TVERTICALCROSSMENU(AppContext& context) : LinkMenuWindow(context, true) {}
};

class TGORIZONTCROSSMENU : public LinkMenuWindow {
  Q_OBJECT
 public:
  explicit TGORIZONTCROSSMENU(AppContext& context) : LinkMenuWindow(context, false) {}
};

}  // namespace epure
