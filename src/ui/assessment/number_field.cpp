/*
 * Passes typed characters through NumberRuleAccepts, which judges them against the present text
 * and cursor and returns the character to insert. Navigation and deletion keys go straight to
 * QLineEdit, while other shortcuts are swallowed. Text set by code is not checked here.
 */
#include "ui/assessment/number_field.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "tools/number_rule.h"

namespace epure {

NumberField::NumberField(QWidget* parent) : QLineEdit(parent) {
  setContextMenuPolicy(Qt::NoContextMenu);
  setAcceptDrops(false);
}

void NumberField::keyPressEvent(QKeyEvent* event) {
  const bool editingModifier =
      event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  switch (event->key()) {
    case Qt::Key_Escape:
      event->ignore();  // the window closes
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
      QLineEdit::keyPressEvent(event);
      return;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
      // With Ctrl, Alt or Meta held the key does nothing, so Ctrl+Backspace cannot delete a whole
      // word.
      if (!editingModifier) QLineEdit::keyPressEvent(event);
      return;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      event->ignore();
      return;
    default:
      break;
  }
  const QString text = event->text();
  if (text.isEmpty() || editingModifier) return;
  // insert would replace selected text, but the rule judges the full text; dropping the selection
  // makes both work on the same string.
  deselect();
  if (const auto accepted =
          NumberRuleAccepts(this->text().toStdString(), cursorPosition(), text.toUcs4().value(0)))
    insert(QString(QChar(*accepted)));
}

void NumberField::mousePressEvent(QMouseEvent* event) {
  // The middle button would paste the selection.
  if (event->button() == Qt::MiddleButton) return;
  QLineEdit::mousePressEvent(event);
}

}  // namespace epure
