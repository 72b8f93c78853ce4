#pragma once
// MOVENAME_FORM: moves the name label of one point or circle in 5-pixel
// steps with the arrow keys or the digits 4, 8, 6 and 2 (so the numeric
// keypad works with NumLock on or off); Esc closes it and the whole drawing
// is redrawn from its file.
#include <QDialog>
#include <string>

#include "model/corrections.h"

class QLabel;

namespace epure {

struct AppContext;

class TMOVENAME_FORM : public QDialog {
  Q_OBJECT
 public:
  TMOVENAME_FORM(AppContext& context, RepairMode mode, std::string name, QWidget* parent = nullptr);

  QLabel* Label1() const { return label_; }

  void done(int result) override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  AppContext& context_;
  RepairMode mode_;
  std::string name_;
  QLabel* label_;
};

// The direction a key moves a label, if it moves one.
std::optional<LabelDirection> LabelKeyDirection(int key, const QString& text);

void ShowLabelMover(AppContext& context, RepairMode mode, const std::string& name);

}  // namespace epure
