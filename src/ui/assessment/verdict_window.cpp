/*
 * Composes and shows the result of an answer, then leads on to the next task. The constructor
 * takes correctness and mode from the session state, lets ComposeVerdict choose the wording, and
 * places the message according to whether a second line follows. Leaving by "OK" or through reject
 * runs the same OkClick, which clears the drawing and opens the task selection before this dialog
 * finishes.
 */
#include "ui/assessment/verdict_window.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <random>

#include "session/records/solution_test_record.h"
#include "session/store/task_store.h"
#include "ui/app_context.h"
#include "ui/assessment/verdict_explanation.h"
#include "ui/common/look.h"
#include "ui/common/panels.h"
#include "ui/windows.h"

// The faces live in this static library's resources, which need registering.
static void RegisterVerdictFaces() { Q_INIT_RESOURCE(verdict_faces); }

namespace epure {

namespace {
constexpr QSize kWindowSize{485, 185};
const char kHelpTopic[] = "Messages";
constexpr int kMessageTop = 40;
constexpr int kMessageTopWithoutFurtherLine = 70;
}  // namespace

// The second line stays empty for a right answer, in automatic mode, and for a drawing that cannot
// be corrected. The constructor uses that emptiness to hide the line and to lower the message.
VerdictText ComposeVerdict(const VerdictFacts& facts) {
  if (facts.right) return {QStringLiteral("Задача решена правильно!"), QString()};
  VerdictText text{QStringLiteral("Ответ неправильный!"), QString()};
  // Correction is offered in list mode only, and only for a drawing that reached the archive.
  if (!facts.automaticMode && facts.correctable)
    text.further = QStringLiteral("Но не волнуйтесь, решение не потеряно и есть возможность его исправить.");
  return text;
}

TVERDICT_FORM::TVERDICT_FORM(AppContext& context, int face, QWidget* parent, bool correctable)
    : RoadDialog(kWindowSize, true, parent), context_(context) {
  setWindowTitle(QStringLiteral("Результат"));
  auto* help = new StripButton(StripButton::Sign::Help, Panel(), kNavyColour);
  help->move(kWindowSize.width() - StripButton::kSide - 4, 4);
  connect(help, &QAbstractButton::clicked, this, [this] { context_.help.ShowHelpTopic(kHelpTopic); });

  // Has to come before the pixmap is loaded, as the ":/verdict/" paths resolve only once the
  // resource is registered.
  RegisterVerdictFaces();
  // Any value outside 1 to 9, including the default 0, is replaced by a random face. A wrong
  // answer with face 3 then loads "sad3.png", and the label gets the object name "sad3".
  if (face < 1 || face > kVerdictFaces)
    face = std::uniform_int_distribution<int>(1, kVerdictFaces)(TaskRandom());
  const bool right = context_.state.LastAnswerRight;
  picture_ = new QLabel(Panel());
  picture_->setGeometry(20, 30, 90, 90);
  picture_->setPixmap(QPixmap(QStringLiteral(":/verdict/%1%2.png").arg(right ? "smile" : "sad").arg(face)));
  picture_->setToolTip(right ? QStringLiteral(":-)") : QStringLiteral(":-("));
  picture_->setObjectName(QStringLiteral("%1%2").arg(right ? "smile" : "sad").arg(face));

  const bool automatic = context_.state.AutomaticMode;
  const VerdictText text = ComposeVerdict({right, automatic, correctable});
  message_ = new QLabel(text.message, Panel());
  message_->setFont(PixelFont(21, true));
  message_->setGeometry(125, kMessageTop, 350, 30);
  further_ = new QLabel(text.further, Panel());
  further_->setWordWrap(true);
  further_->setFont(PixelFont(15));
  further_->setGeometry(125, 80, 350, 44);
  further_->setVisible(!text.further.isEmpty());
  // A right answer in list mode keeps the message at its place above the empty line.
  if (automatic || (!right && text.further.isEmpty()))
    message_->move(message_->x(), kMessageTopWithoutFurtherLine);

  okButton_ = new QPushButton(QStringLiteral("OK"), Panel());
  okButton_->setGeometry(190, 140, 105, 32);
  okButton_->setAutoDefault(false);
  connect(okButton_, &QPushButton::clicked, this, &TVERDICT_FORM::OkClick);
  // Needs okButton_ in place, because the added button is positioned from it, and must precede the
  // centring, because it may make the window taller.
  AddVerdictExplanation(*this, context_);
  CentreOnScreen(*this);
  okButton_->setFocus();
}

// The window hides first, so the cleared drawing and the task selection appear without the old
// verdict on top. accept comes last and sets the dialog's result once ShowTaskSelection has
// returned.
void TVERDICT_FORM::OkClick() {
  hide();
  ClearDrawingArea(context_.Services(), colours::kWhite);
  context_.repaintDrawing();
  ShowTaskSelection(context_);
  accept();
}

void TVERDICT_FORM::reject() {
  // OkClick hides the window before anything else, so a reject that arrives while it is still
  // working finds the window invisible and does not clear the drawing or open the selection a
  // second time.
  if (isVisible()) OkClick();
}

void ShowVerdict(AppContext& context, bool correctable) {
  // Face 0 lies outside the valid range and so asks for a random picture.
  TVERDICT_FORM window(context, 0, context.mainWindow, correctable);
  window.exec();
}

}  // namespace epure
