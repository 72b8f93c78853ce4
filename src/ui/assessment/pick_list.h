#pragma once
// A list from which the student picks one line. Taking the keyboard focus
// does not make its first line current, so the first arrow key selects the
// first line, as a click would; until then no line is selected.
#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QListWidget>

namespace epure {

class PickList : public QListWidget {
 public:
  using QListWidget::QListWidget;

 protected:
  void focusInEvent(QFocusEvent* event) override {
    QListWidget::focusInEvent(event);
    if (selectedItems().isEmpty()) selectionModel()->clearCurrentIndex();
  }
};

}  // namespace epure
