#pragma once
// A one-line field for a number typed as in a tool's numeric step: digits and
// one comma (a full stop types a comma), at most three digits before it and
// two after. Nothing can be pasted or dropped into it.
#include <QLineEdit>

namespace epure {

class NumberField : public QLineEdit {
  Q_OBJECT
 public:
  explicit NumberField(QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace epure
