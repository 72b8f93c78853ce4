#pragma once
// A program context on a temporary home for the shell's window tests, and a
// driver that answers every modal window so that no test can hang.
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <fstream>
#include <functional>
#include <map>
#include <vector>

#include "session/store/answers.h"
#include "support/test_home.h"
#include "ui/app_context.h"

namespace epure::testing {

struct ShellHome {
  TempDir dir;
  RecordingErrorSink errors;
  RecordingHelpSink help;
  AppContext context{dir.path(), errors, help};
  std::filesystem::path data = dir.path() / "data";
  int taskBarShown = 0;
  int taskBarHidden = 0;

  ShellHome() {
    context.home.CreateFolders();
    context.setTaskBarShown = [this](bool shown) { ++(shown ? taskBarShown : taskBarHidden); };
  }

  // A data path that holds an answer file, as the main window expects.
  void MakeDataPath() {
    const auto answers = AnswerFilePath(data.string());
    std::filesystem::create_directories(answers.parent_path());
    std::ofstream(answers, std::ios::binary).put('\0');
    context.state.DataPath = data.string();
  }
  std::string Setting(const std::string& section, const std::string& key) const {
    return context.settings.Read(section, key).value_or("<absent>");
  }
};

// Every modal window that opens while the driver lives is recorded by its
// object name (or class name) and answered: by the action registered for that
// name, else closed with reject().
class ModalDriver {
 public:
  std::vector<QString> seen;
  std::map<QString, std::function<void(QWidget*)>> actions;

  ModalDriver() {
    timer_.setInterval(0);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Answer(); });
    timer_.start();
  }

  static QString NameOf(QWidget* widget) {
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
  }

 private:
  void Answer() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == last_) return;
    last_ = modal;
    const QString name = NameOf(modal);
    seen.push_back(name);
    if (auto action = actions.find(name); action != actions.end()) {
      action->second(modal);
    } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      box->done(QMessageBox::Ok);
    } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
      dialog->reject();
    } else {
      modal->close();
    }
    last_ = nullptr;
  }

  QTimer timer_;
  QWidget* last_ = nullptr;
};

}  // namespace epure::testing
