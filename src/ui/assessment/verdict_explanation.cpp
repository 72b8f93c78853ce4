/*
 * Extends a verdict window that is already laid out with a line about the first missing point and
 * a button for the full step list. It does so only for a wrong answer for which
 * DiagnoseSessionAttempt returns a result; otherwise the window is left as it was and both
 * returned pointers are null.
 */
#include "ui/assessment/verdict_explanation.h"

#include <QLabel>
#include <QPushButton>
#include <memory>

#include "session/run/session_diagnosis.h"
#include "ui/app_context.h"
#include "ui/assessment/steps_window.h"
#include "ui/assessment/verdict_window.h"
#include "ui/common/look.h"
#include "ui/common/panels.h"

namespace epure {

namespace {
constexpr int kBandHeight = 75;
constexpr int kBandTop = 132;
}  // namespace

VerdictExplanation AddVerdictExplanation(TVERDICT_FORM& verdict, AppContext& context) {
  if (context.state.LastAnswerRight) return {};
  const std::optional<AttemptDiagnosis> diagnosis = DiagnoseSessionAttempt(context.Services());
  if (!diagnosis) return {};

  // With the verdict's 485 by 185 window the height becomes 260, and "OK" moves from y 140 to 215,
  // which leaves the band free between the text and the buttons.
  const QSize size(verdict.width(), verdict.height() + kBandHeight);
  verdict.setFixedSize(size);
  verdict.Panel()->setGeometry(0, 0, size.width(), size.height());
  QPushButton* ok = verdict.OkButton();
  ok->move(ok->x(), ok->y() + kBandHeight);

  VerdictExplanation added;
  QString text = QString::fromStdString(FirstMissingText(*diagnosis));
  text[0] = text[0].toUpper();
  added.firstMissing = new QLabel(text + '.', verdict.Panel());
  added.firstMissing->setObjectName(QStringLiteral("firstMissingStep"));
  added.firstMissing->setWordWrap(true);
  added.firstMissing->setFont(PixelFont(15));
  added.firstMissing->setGeometry(20, kBandTop, size.width() - 40, kBandHeight);

  added.stepsButton = new QPushButton(QStringLiteral("Ход решения..."), verdict.Panel());
  added.stepsButton->setObjectName(QStringLiteral("stepsButton"));
  // Placed from the position of "OK" after its move: 190 + 105 + 15 gives x 310 on the same row.
  added.stepsButton->setGeometry(ok->x() + ok->width() + 15, ok->y(), 130, ok->height());
  added.stepsButton->setAutoDefault(false);
  // The local diagnosis ends with this function, so the click handler shares ownership of a copy
  // that lives as long as the connection.
  auto shared = std::make_shared<AttemptDiagnosis>(*diagnosis);
  QObject::connect(added.stepsButton, &QPushButton::clicked, &verdict,
                   [shared, &verdict] { ShowSolutionSteps(*shared, &verdict); });
  return added;
}

}  // namespace epure
