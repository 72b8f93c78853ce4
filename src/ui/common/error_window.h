#pragma once
// The modal window of a numbered refusal, the sinks through which the program
// shows refusals and help topics, and the box for a failure nobody expected.
#include <QDialog>
#include <QString>

#include "model/errors.h"

class QLabel;
class QPushButton;

namespace epure {

struct AppContext;
class TitleStrip;

// ERROR_FORM: the message of one refusal with its help topic "Errors".
class TERROR_FORM : public QDialog {
  Q_OBJECT
 public:
  TERROR_FORM(const QString& message, HelpSink& help, QWidget* parent = nullptr);

  QString Message() const;
  TitleStrip* Strip() const { return strip_; }
  QPushButton* OkButton() const { return ok_; }

 private:
  TitleStrip* strip_;
  QLabel* message_;
  QPushButton* ok_;
};

// Opens the help browser; the topic is cut to its first 20 characters.
class ProgramHelpSink : public HelpSink {
 public:
  void Attach(AppContext* context) { context_ = context; }
  void ShowHelpTopic(const std::string& topic) override;

 private:
  AppContext* context_ = nullptr;
};

// Shows the error window modally and returns when it has closed.
class ProgramErrorSink : public ErrorSink {
 public:
  explicit ProgramErrorSink(HelpSink& help) : help_(help) {}
  void ShowError(int code) override;

 private:
  HelpSink& help_;
};

// A modal box for a failure of a file or a conversion; the program goes on.
void ShowFailureBox(const QString& text);

}  // namespace epure
