/*
 * Builds the corrections window from one table of captioned button groups and runs the correction
 * behind each button. A click carries only its RepairMode into RunCommand, which asks the modal
 * chooser for an element and passes the answer on to a deletion, a rename or the label mover. When
 * an element was chosen the drawing is repainted through the context's hook, and the keyboard
 * focus goes back to the button of that mode. ShowCorrections keeps the window on the stack and
 * returns when its modal run ends.
 */
#include "ui/correction/repair_window.h"

#include <QLabel>
#include <QPushButton>

#include "session/run/session_corrections.h"
#include "ui/app_context.h"
#include "ui/common/look.h"
#include "ui/common/panels.h"
#include "ui/correction/movename_window.h"
#include "ui/correction/repair_chooser.h"
#include "ui/session/time_window.h"
#include "ui/windows.h"

namespace epure {
namespace {

// The height is fixed while the rows come from kGroups: one more button takes 35 pixels and one
// more group 36 besides its buttons, so check it when the table grows.
constexpr QSize kWindowSize{280, 389};
constexpr QPoint kChooserOffset{45, 21};
constexpr QPoint kOffScreen{-30000, -30000};
constexpr int kMargin = 16;
constexpr int kButtonHeight = 30;
constexpr int kButtonGap = 5;
constexpr int kGroupGap = 12;
const QString kCaption = QStringLiteral(" Исправления на чертеже");
const std::string kHelpTopic = "C4";

struct Group {
  const char16_t* label;
  std::vector<std::pair<RepairMode, const char16_t*>> buttons;
};

// Table order is both the order on screen and the order in buttons_. A mode should appear once,
// since CommandButton answers with the first match.
const Group kGroups[] = {
    {u"Удаление объекта с чертежа",
     {{RepairMode::PixelDel, u"Удалить точку"},
      {RepairMode::LineDel, u"Удалить прямую"},
      {RepairMode::CircleDel, u"Удалить окружность"}}},
    {u"Переименование объекта",
     {{RepairMode::PixelRename, u"Переименовать точку"},
      {RepairMode::CircleRename, u"Переименовать окружность"}}},
    {u"Перемещение обозначения обьекта",
     {{RepairMode::PixelMove, u"Обозначение точки"}, {RepairMode::CircleMove, u"Обозначение окружности"}}},
};

}  // namespace

// With the main window at (100, 50) the chooser opens at (145, 71); without a main window the
// offset itself serves as the screen position.
QPoint RepairChooserPlace(const AppContext& context) {
  return context.mainWindow ? context.mainWindow->pos() + kChooserOffset : QPoint(kChooserOffset);
}

TREPAIR_FORM::TREPAIR_FORM(AppContext& context, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), context_(context) {
  setObjectName(QStringLiteral("REPAIR_FORM"));
  setWindowTitle(QStringLiteral("REPAIR_FORM"));
  setFixedSize(kWindowSize);
  const WindowFrame frame = FrameWindow(*this, kCaption);
  auto* panel = frame.panel;
  strip_ = frame.strip;
  connect(strip_, &TitleStrip::helpClicked, this, [this] { context_.help.ShowHelpTopic(kHelpTopic); });
  connect(strip_, &TitleStrip::closeClicked, this, &QDialog::reject);

  int y = kTitleStripHeight + 10;
  const int width = kWindowSize.width() - 2 * kMargin;
  for (const Group& group : kGroups) {
    auto* label = new QLabel(QString::fromUtf16(group.label), panel);
    label->setFont(PixelFont(14, true));
    QPalette navy = label->palette();
    navy.setColor(QPalette::WindowText, kNavyColour);
    label->setPalette(navy);
    label->setGeometry(kMargin - 4, y, width + 8, 20);
    y += 24;
    for (const auto& [mode, caption] : group.buttons) {
      auto* button = new QPushButton(QString::fromUtf16(caption), panel);
      button->setObjectName(QString::fromLatin1(RepairModeWord(mode)));
      button->setFont(PixelFont(14));
      button->setGeometry(kMargin, y, width, kButtonHeight);
      button->setAutoDefault(false);
      button->setCursor(Qt::PointingHandCursor);
      // The init-capture copies the mode, because a structured binding cannot be captured by plain
      // name in C++17.
      connect(button, &QPushButton::clicked, this, [this, mode = mode] { RunCommand(mode); });
      buttons_.emplace_back(mode, button);
      y += kButtonHeight + kButtonGap;
    }
    y += kGroupGap;
  }
  // front() needs at least one button, so kGroups must not be empty.
  buttons_.front().second->setFocus();
  PlaceBelowMainWindowTop(*this, context.mainWindow);
}

QPushButton* TREPAIR_FORM::CommandButton(RepairMode mode) const {
  for (const auto& [buttonMode, button] : buttons_)
    if (buttonMode == mode) return button;
  return nullptr;
}

void TREPAIR_FORM::RunCommand(RepairMode mode) {
  const RepairChoice choice = OpenRepairChooser(context_, RepairChooserPlace(context_), mode);
  // An empty old name means nothing was chosen: the drawing is neither changed nor repainted, and
  // only the focus is restored.
  if (!choice.oldName.empty()) {
    switch (mode) {
      case RepairMode::PixelDel:
      case RepairMode::LineDel:
      case RepairMode::CircleDel:
        DeleteFromSessionDrawing(context_.Services(), mode, choice.oldName);
        break;
      case RepairMode::PixelRename:
      case RepairMode::CircleRename:
        // A rename left without a new name changes nothing, though the repaint below still runs.
        if (!choice.newName.empty())
          RenameInSessionDrawing(context_.Services(), mode, choice.oldName, choice.newName);
        break;
      case RepairMode::PixelMove:
      case RepairMode::CircleMove: {
        // Out of the way of the labels while they move. Hiding a dialog
        // would end its modal run, so the window steps off the screen.
        const QPoint place = pos();
        move(kOffScreen);
        ShowLabelMover(context_, mode, choice.oldName);
        move(place);
        activateWindow();
        break;
      }
    }
    context_.repaintDrawing();
  }
  if (QPushButton* button = CommandButton(mode)) button->setFocus();
}

void ShowCorrections(AppContext& context) {
  TREPAIR_FORM window(context, context.mainWindow);
  window.exec();
}

}  // namespace epure
