// Program start: the home folder, the look of the program, the top-level
// guard, and the background window as the main window.
#include <QApplication>
#include <QDir>
#include <QFont>
#include <QMessageBox>
#include <QProxyStyle>
#include <QToolTip>
#include <exception>

#include "app/platform.h"
#include "app/window_activation.h"
#include "model/home.h"
#include "model/temporary_files.h"
#include "session/path_check.h"
#include "session/run/session_lock.h"
#include "tasks/first_start.h"
#include "ui/app/background_window.h"
#include "ui/app_context.h"
#include "ui/common/error_window.h"
#include "ui/common/look.h"
#include "ui/common/qt_translations.h"

namespace epure {
namespace {

constexpr int kToolTipDelayMs = 10;
constexpr int kToolTipPointSize = 12;

// A failure of a file or a conversion ends only the operation in progress:
// it is shown in a box and the program goes on.
class GuardedApplication : public QApplication {
 public:
  using QApplication::QApplication;

  bool notify(QObject* receiver, QEvent* event) override {
    try {
      return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
      ShowFailureBox(QString::fromStdString(error.what()));
    } catch (...) {
      ShowFailureBox(QStringLiteral("Неизвестная ошибка программы. Последнее действие не выполнено."));
    }
    return false;
  }
};

class ToolTipStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_ToolTip_WakeUpDelay) return kToolTipDelayMs;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

// The windows name the faces of the platform they were designed on; each is
// drawn with an installed face that has Cyrillic letters, first one with the
// same letter widths so that fixed layouts keep their texts whole.
void SubstituteFonts() {
  const QStringList sans = {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans Condensed"),
                            QStringLiteral("DejaVu Sans")};
  for (const char* face :
       {"MS Sans Serif", "Arial", "Tahoma", "Verdana", "MS Shell Dlg 2", "Microsoft Sans Serif"})
    QFont::insertSubstitutions(QString::fromLatin1(face), sans);
  QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                             {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
  QFont::insertSubstitutions(QStringLiteral("Courier New"),
                             {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")});
}

void InstallToolTipLook(QApplication& app) {
  app.setStyle(new ToolTipStyle);
  QFont font(kDialogFontFamily);
  font.setPointSize(kToolTipPointSize);
  QToolTip::setFont(font);
  QPalette colours = QToolTip::palette();
  colours.setColor(QPalette::ToolTipBase, kCreamColour);
  colours.setColor(QPalette::ToolTipText, Qt::black);
  QToolTip::setPalette(colours);
}

std::filesystem::path ProgramDir() {
  return std::filesystem::u8path(QCoreApplication::applicationDirPath().toStdString());
}

HomeChoice FindHome() {
  HomePlaces places;
  places.epureHome = qEnvironmentVariable("EPURE_HOME").toStdString();
  places.programDir = ProgramDir();
  places.xdgDataHome = qEnvironmentVariable("XDG_DATA_HOME").toStdString();
  places.userHome = QDir::homePath().toStdString();
  return ChooseHomeRoot(places);
}

}  // namespace
}  // namespace epure

int main(int argc, char** argv) {
  using namespace epure;
  GuardedApplication app(argc, argv);
  InstallQtTranslations();
  SubstituteFonts();
  InstallToolTipLook(app);

  ProgramHelpSink help;
  ProgramErrorSink errors(help);
  const HomeChoice home = FindHome();
  AppContext context(home.root, errors, help);
  help.Attach(&context);
  // A second program on the home of a running session ends before it touches a file.
  if (SessionRunsOn(context.home)) {
    ShowFailureBox(QString::fromStdString(SessionRunsMessage(context.home)));
    return 1;
  }
  if (home.perUser) {
    // Without the demo store the start window asks for a task folder, so the program still starts.
    try {
      tasks::MakeFirstStartHome(context.home, InstalledDataDir(ProgramDir()));
    } catch (const std::exception& error) {
      ShowFailureBox(QString::fromStdString(error.what()));
    }
  }
  try {
    context.home.CreateFolders();
  } catch (const std::exception& error) {
    ShowFailureBox(QString::fromStdString(error.what()));
    return 1;
  }
  SessionLock lock(context.home);
  if (!lock.Take()) {
    ShowFailureBox(QString::fromStdString(SessionRunsMessage(context.home)));
    return 1;
  }
  // What a crash between writing a temporary and renaming it left behind.
  RemoveStaleTemporaries(context.home);
  if (const std::string problem = HomeFolderProblem(context.home.Root()); !problem.empty())
    ShowFailureBox(QString::fromStdString(problem));
  QStringList arguments = app.arguments();
  if (!arguments.isEmpty()) arguments.removeFirst();
  context.arguments = arguments.join(' ');
  context.setTaskBarShown = [](bool shown) { shown ? ShowTaskBar() : HideTaskBar(); };
  context.startCalculator = [] { return StartCalculator(); };

  WindowActivation activation(context);
  app.installEventFilter(&activation);
  EnterPressesFocusedButton enterOnButtons;
  app.installEventFilter(&enterOnButtons);

  TFON_FORM background(context);
  QObject::connect(&background, &TFON_FORM::closed, &app, &QCoreApplication::quit, Qt::QueuedConnection);
  background.showFullScreen();
  return app.exec();
}
