#pragma once
// REPAIR_FORM: the corrections window. Its seven commands delete, rename or
// move the label of a point, a line or a circle; each first asks for the
// element in the corrections chooser and then changes the session drawing
// (one undo snapshot, rewrite, rebuild) or hands over to the label mover.
#include <QDialog>

#include "model/corrections.h"

class QPushButton;

namespace epure {

struct AppContext;
class TitleStrip;

class TREPAIR_FORM : public QDialog {
  Q_OBJECT
 public:
  explicit TREPAIR_FORM(AppContext& context, QWidget* parent = nullptr);

  QPushButton* CommandButton(RepairMode mode) const;
  TitleStrip* Strip() const { return strip_; }

  // One command: chooser, then the change.
  void RunCommand(RepairMode mode);

 private:
  AppContext& context_;
  TitleStrip* strip_;
  std::vector<std::pair<RepairMode, QPushButton*>> buttons_;
};

// Where the corrections chooser opens: 45 right of and 21 below the main window's corner.
QPoint RepairChooserPlace(const AppContext& context);

}  // namespace epure
