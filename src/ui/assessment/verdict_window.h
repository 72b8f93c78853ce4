#pragma once
// TVERDICT_FORM: tells the student whether the answer was right, with one of
// nine smiling or nine sad faces. "OK" clears the drawing and opens the task
// selection for the next task.
#include <QString>

#include "ui/session/road_dialog.h"

class QLabel;
class QPushButton;

namespace epure {

constexpr int kVerdictFaces = 9;

// What the verdict is about.
struct VerdictFacts {
  bool right = false;
  bool automaticMode = false;
  // The wrong drawing is in the archive, so it can be corrected later.
  bool correctable = true;
};

// What the verdict says: the message and the line under it (none when empty).
struct VerdictText {
  QString message;
  QString further;
};

VerdictText ComposeVerdict(const VerdictFacts& facts);

class TVERDICT_FORM : public RoadDialog {
  Q_OBJECT
 public:
  // `face` 1..9 picks the picture; 0 draws one at random. `correctable`: the
  // wrong drawing was archived.
  explicit TVERDICT_FORM(AppContext& context, int face = 0, QWidget* parent = nullptr,
                         bool correctable = true);

  QLabel* Picture() const { return picture_; }
  QLabel* Message() const { return message_; }
  QLabel* FurtherLine() const { return further_; }
  QPushButton* OkButton() const { return okButton_; }

  void OkClick();

 public slots:
  // Esc does what "OK" does.
  void reject() override;

 private:
  AppContext& context_;
  QLabel* picture_;
  QLabel* message_;
  QLabel* further_;
  QPushButton* okButton_;
};

void ShowVerdict(AppContext& context, bool correctable = true);

}  // namespace epure
