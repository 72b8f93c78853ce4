#pragma once
// The one-row command window of a construction tool, laid over the main
// window's bottom strip: icon, prompt, edit field, "..." button and the
// 300 ms pick timer. It shows what its tool asks for and forwards Enter,
// typed keys, timer ticks and the button to it; Esc closes it.
#include <QTimer>
#include <QWidget>
#include <memory>

#include "tools/control_line.h"
#include "tools/tool_table.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace epure {

struct AppContext;

class ControlLineWindow : public QWidget, public ControlLineView, public NamePickers {
  Q_OBJECT
 public:
  // The window of a tool table row with a step machine: its title, picture,
  // field place and tool.
  ControlLineWindow(AppContext& context, const ToolEntry& entry);
  ~ControlLineWindow() override;

  // Places the window over the main window's bottom strip and starts the
  // tool; `ctrlClick` as for Tool::Start.
  void Start(bool ctrlClick = false);
  Tool& GetTool() { return *tool_; }

  // ControlLineView.
  void SetPrompt(const std::string& prompt) override;
  void SetText(const std::string& text) override;
  std::string Text() const override;
  int Caret() const override;
  void SetGrey(bool grey) override;
  void SetReadOnly(bool readOnly) override;
  void ShowEdit(bool visible) override;
  void ShowNameButton(bool visible) override;
  void ArmPicking(bool armed) override;
  void FocusEdit() override;

  // NamePickers.
  std::optional<std::string> ChooseNewName(bool frontal, bool PickPointNames) override;
  std::optional<std::string> ChooseCandidate(const PointHitList& hits) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  bool FilterKey(QKeyEvent* event);
  void LayOut();
  // The drawing may have changed: the main window shows it again.
  void DrawingMayHaveChanged();
  QPoint MainWindowOrigin() const;

  AppContext& context_;
  QLabel* icon_;
  QLabel* prompt_;
  QLineEdit* edit_;
  QPushButton* nameButton_;
  QTimer timer_;
  std::unique_ptr<Tool> tool_;
  bool closed_ = false;
};

}  // namespace epure
