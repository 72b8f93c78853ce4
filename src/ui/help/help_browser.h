#pragma once
// HELPBROWSER_FORM: the modal help browser. It opens on the page of a topic
// (HELP/<topic>.html), follows the pages' links, goes back and forward and
// jumps to the table of contents (HELP/index.html) or to the page on the
// construction tools (HELP/tools.html). Esc closes it.
#include <QDialog>
#include <QString>

class QPushButton;

namespace epure {

class HelpView;
enum class HelpButtonPicture;

class THELPBROWSER_FORM : public QDialog {
  Q_OBJECT
 public:
  // `helpDir` is the home folder's HELP folder.
  THELPBROWSER_FORM(const QString& helpDir, const QString& topic, QWidget* parent = nullptr);

  HelpView* Browser() const { return browser_; }
  QPushButton* BackButton() const { return back_; }
  QPushButton* ForwardButton() const { return forward_; }
  QPushButton* CloseButton() const { return close_; }
  QPushButton* ToolsButton() const { return tools_; }
  QPushButton* ContentsButton() const { return contents_; }

  static QString TopicPage(const QString& helpDir, const QString& topic);
  static QString ContentsPage(const QString& helpDir);
  static QString ToolsPage(const QString& helpDir);

 private:
  QPushButton* PictureButton(const QRect& place, HelpButtonPicture picture, const QString& hint);
  QPushButton* TextButton(const QRect& place, const QString& caption, const QString& hint);

  QString helpDir_;
  HelpView* browser_;
  QPushButton* back_;
  QPushButton* forward_;
  QPushButton* close_;
  QPushButton* tools_;
  QPushButton* contents_;
};

}  // namespace epure
