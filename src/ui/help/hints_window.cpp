/*
 * Steps through numbered hint pages and keeps the choice whether to show them at start. The
 * constructor builds the controls, reads the stored choice and the page count, and opens page 1.
 * From then on the two buttons work out a wrapped page number and give it to ShowPage, which keeps
 * the page, the view and the counter in step. The close controls go through CloseStoringChoice,
 * which compares the check box with the settings before the dialog is accepted.
 */
#include "ui/help/hints_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>

#include "model/errors.h"
#include "session/run/settings.h"
#include "ui/app_context.h"
#include "ui/common/look.h"
#include "ui/common/panels.h"
#include "ui/help/help_view.h"
#include "ui/windows.h"

namespace epure {
namespace {

constexpr QSize kWindowSize{452, 360};
constexpr QRect kBrowserArea{8, 51, 436, 222};
constexpr QPoint kBackPlace{84, 280};
constexpr QPoint kForwardPlace{236, 280};
constexpr QPoint kClosePlace{300, 320};
constexpr QPoint kCheckPlace{25, 311};
constexpr QPoint kCounterPlace{25, 328};
constexpr QSize kButtonSize{137, 25};
constexpr int kCounterFontPixels = 16;
constexpr int kTextFontPixels = 13;
const QString kCaption = QStringLiteral(" Совет");
const std::string kHelpTopic = "Menu";

}  // namespace

TSOVIET_FORM::TSOVIET_FORM(SettingsStore& settings, HelpSink& help, const QString& hintDir, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      settings_(settings),
      hintDir_(hintDir) {
  setObjectName(QStringLiteral("SOVIET_FORM"));
  setWindowTitle(QStringLiteral("SOVIET_FORM"));
  setFixedSize(kWindowSize);

  const WindowFrame frame = FrameWindow(*this, kCaption);
  auto* panel = frame.panel;
  strip_ = frame.strip;
  // The help sink is captured by reference and settings_ is a reference too, so both must outlive
  // the window.
  connect(strip_, &TitleStrip::helpClicked, this, [&help] { help.ShowHelpTopic(kHelpTopic); });
  connect(strip_, &TitleStrip::closeClicked, this, &TSOVIET_FORM::CloseStoringChoice);

  browser_ = new HelpView(panel);
  browser_->setGeometry(kBrowserArea);

  back_ = Button(QStringLiteral("<Назад"), kBackPlace);
  forward_ = Button(QStringLiteral("Вперёд>"), kForwardPlace);

  showAtStart_ = new QCheckBox(QStringLiteral("Показывать при запуске программы"), panel);
  showAtStart_->setFont(PixelFont(kTextFontPixels));
  // The size is measured from the text and its font, so the font has to be set first.
  showAtStart_->adjustSize();
  showAtStart_->move(kCheckPlace);

  counter_ = new QLabel(panel);
  counter_->setFont(PixelFont(kCounterFontPixels, true));
  QPalette palette = counter_->palette();
  palette.setColor(QPalette::WindowText, kNavyColour);
  counter_->setPalette(palette);
  counter_->move(kCounterPlace);

  close_ = Button(QStringLiteral("Закрыть"), kClosePlace);

  // Both ends wrap: with 12 pages, forward from 12 gives 1 and back from 1 gives 12.
  connect(forward_, &QPushButton::clicked, this,
          [this] { ShowPage(page_ + 1 > pageCount_ ? 1 : page_ + 1); });
  connect(back_, &QPushButton::clicked, this, [this] { ShowPage(page_ - 1 <= 0 ? pageCount_ : page_ - 1); });
  connect(close_, &QPushButton::clicked, this, &TSOVIET_FORM::CloseStoringChoice);

  setTabOrder(back_, forward_);
  setTabOrder(forward_, showAtStart_);
  setTabOrder(showAtStart_, close_);

  showAtStart_->setChecked(ReadShowHint(settings_));
  // The count has to be known before the first ShowPage, which prints it in the counter.
  pageCount_ = ReadHintPageCount(settings_);
  ShowPage(1);
  forward_->setFocus();
  CentreOnScreen(*this);
}

QPushButton* TSOVIET_FORM::Button(const QString& caption, const QPoint& place) {
  auto* button = new QPushButton(caption, this);
  button->setGeometry(QRect(place, kButtonSize));
  button->setFont(PixelFont(kTextFontPixels, true));
  button->setCursor(Qt::PointingHandCursor);
  button->setAutoDefault(false);
  return button;
}

// The number is taken as it comes, without a range check; wrapping is up to the callers.
void TSOVIET_FORM::ShowPage(int page) {
  page_ = page;
  browser_->Open(HintPage(hintDir_, page_));
  counter_->setText(QStringLiteral("%1 из %2").arg(page_).arg(pageCount_));
  // The label is resized after each change of text, since "10 из 12" needs more room than "9 из
  // 12".
  counter_->adjustSize();
}

void TSOVIET_FORM::CloseStoringChoice() {
  // The stored value is read again at closing, so an unchanged choice causes no write. The dialog
  // is accepted either way.
  if (showAtStart_->isChecked() != ReadShowHint(settings_))
    WriteShowHint(settings_, showAtStart_->isChecked() ? 1 : 0);
  accept();
}

QString TSOVIET_FORM::HintPage(const QString& hintDir, int page) {
  // Pages are numbered from 1 without padding, so page 3 is hint3.html.
  return QDir(hintDir).filePath(QStringLiteral("hint%1.html").arg(page));
}

void ShowHints(AppContext& context) {
  const QString hintDir = QString::fromStdString((context.home.HelpDir() / "HINT").u8string());
  TSOVIET_FORM window(context.settings, context.help, hintDir, QApplication::activeWindow());
  window.exec();
}

}  // namespace epure
