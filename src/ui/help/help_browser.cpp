/*
 * Shows local help pages in a modal window, with a page view above a row of navigation buttons.
 * Topic, contents and tools pages are turned into file paths by HelpPage, which ignores letter
 * case, and are opened through HelpView. That view keeps the history the back and forward buttons
 * walk through. ShowHelpBrowser supplies the help folder and blocks until the window is closed.
 */
#include "ui/help/help_browser.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>

#include "session/path_case.h"
#include "ui/app_context.h"
#include "ui/common/look.h"
#include "ui/common/panels.h"
#include "ui/common/window_drag.h"
#include "ui/help/help_view.h"
#include "ui/windows.h"

namespace epure {
namespace {

// The page view takes the upper 531 of 573 pixels; the buttons start at 537 and end by 567, inside
// the strip left below it.
constexpr QSize kWindowSize{766, 573};
constexpr QRect kBrowserArea{0, 0, 766, 531};
constexpr QRect kBackPlace{8, 537, 35, 30};
constexpr QRect kForwardPlace{48, 537, 35, 30};
constexpr QRect kClosePlace{96, 537, 37, 30};
constexpr QRect kToolsPlace{440, 539, 153, 27};
constexpr QRect kContentsPlace{600, 539, 153, 27};
constexpr QSize kPictureSize{24, 24};
constexpr int kTopicLength = 20;
constexpr int kButtonFontPixels = 13;

// A help page by its file name; topics are asked for in any case ("Index" for index.html).
QString HelpPage(const QString& helpDir, const QString& fileName) {
  // The path makes the trip from QString to std::filesystem and back as UTF-8, so folder names
  // with non-Latin letters survive it.
  const std::filesystem::path page = std::filesystem::u8path(QDir(helpDir).filePath(fileName).toStdString());
  return QString::fromStdString(ResolvePathIgnoringCase(page).u8string());
}

}  // namespace

THELPBROWSER_FORM::THELPBROWSER_FORM(const QString& helpDir, const QString& topic, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), helpDir_(helpDir) {
  setObjectName(QStringLiteral("HELPBROWSER_FORM"));
  setWindowTitle(QStringLiteral("HELPBROWSER_FORM"));
  setFixedSize(kWindowSize);

  auto* panel = new FramedPanel(this);
  panel->setGeometry(rect());
  auto* drag = new WindowDrag(this);
  // The panel covers the whole dialog and serves as the drag handle, as the frameless window has
  // no system title bar to move it by.
  drag->AddHandle(panel);

  browser_ = new HelpView(panel);
  browser_->setGeometry(kBrowserArea);

  // The buttons are children of the dialog, not of the panel. They must be created after the
  // panel, because Qt stacks later siblings on top and the panel fills the window.
  back_ = PictureButton(kBackPlace, HelpButtonPicture::Back, QStringLiteral("Назад"));
  forward_ = PictureButton(kForwardPlace, HelpButtonPicture::Forward, QStringLiteral("Вперёд"));
  close_ = PictureButton(kClosePlace, HelpButtonPicture::Close, QStringLiteral("Закрыть окно"));
  tools_ = TextButton(kToolsPlace, QStringLiteral("Инструменты"),
                      QStringLiteral("Открыть страницу с описанием инструментов"));
  contents_ = TextButton(kContentsPlace, QStringLiteral("Оглавление"), QStringLiteral("Открыть оглавление"));

  connect(back_, &QPushButton::clicked, browser_, &HelpView::backward);
  connect(forward_, &QPushButton::clicked, browser_, &HelpView::forward);
  connect(close_, &QPushButton::clicked, this, &QDialog::reject);
  connect(tools_, &QPushButton::clicked, this, [this] { browser_->Open(ToolsPage(helpDir_)); });
  connect(contents_, &QPushButton::clicked, this, [this] { browser_->Open(ContentsPage(helpDir_)); });

  // Each call links one pair, so the calls have to follow the chain from first to last.
  setTabOrder(browser_, back_);
  setTabOrder(back_, forward_);
  setTabOrder(forward_, close_);
  setTabOrder(close_, tools_);
  setTabOrder(tools_, contents_);

  browser_->Open(TopicPage(helpDir_, topic));
  browser_->setFocus();
  CentreOnScreen(*this);
}

QPushButton* THELPBROWSER_FORM::PictureButton(const QRect& place, HelpButtonPicture picture,
                                              const QString& hint) {
  auto* button = new QPushButton(this);
  button->setGeometry(place);
  button->setIcon(DrawHelpButtonPicture(picture));
  button->setIconSize(kPictureSize);
  button->setToolTip(hint);
  button->setCursor(Qt::PointingHandCursor);
  button->setAutoDefault(false);
  return button;
}

QPushButton* THELPBROWSER_FORM::TextButton(const QRect& place, const QString& caption, const QString& hint) {
  auto* button = new QPushButton(caption, this);
  button->setGeometry(place);
  button->setFont(PixelFont(kButtonFontPixels, true));
  button->setToolTip(hint);
  button->setCursor(Qt::PointingHandCursor);
  button->setAutoDefault(false);
  return button;
}

QString THELPBROWSER_FORM::TopicPage(const QString& helpDir, const QString& topic) {
  // Only the first 20 characters of a topic count: one of 25 loses its last 5 before the extension
  // is added.
  return HelpPage(helpDir, topic.left(kTopicLength) + QStringLiteral(".html"));
}

QString THELPBROWSER_FORM::ContentsPage(const QString& helpDir) {
  return HelpPage(helpDir, QStringLiteral("index.html"));
}

QString THELPBROWSER_FORM::ToolsPage(const QString& helpDir) {
  return HelpPage(helpDir, QStringLiteral("tools.html"));
}

void ShowHelpBrowser(AppContext& context, const QString& topic) {
  // The active window becomes the parent; when there is none the pointer is null and the dialog
  // simply has no parent.
  THELPBROWSER_FORM window(QString::fromStdString(context.home.HelpDir().u8string()),
                           topic.left(kTopicLength), QApplication::activeWindow());
  window.exec();
}

}  // namespace epure
