#pragma once
// SOVIET_FORM: the hints window. It steps through the hint pages
// HELP/HINT/hint1.html .. hintN.html (N from Hint/Kol, wrapping round both
// ways) and lets the student decide whether it opens when a session begins;
// that choice (Hint/ShowHint) is stored only by the two close buttons and
// only when it was changed.
#include <QDialog>
#include <QString>

class QCheckBox;
class QLabel;
class QPushButton;

namespace epure {

class HelpSink;
class HelpView;
class SettingsStore;
class TitleStrip;

class TSOVIET_FORM : public QDialog {
  Q_OBJECT
 public:
  // `hintDir` is the HELP/HINT folder of the home folder.
  TSOVIET_FORM(SettingsStore& settings, HelpSink& help, const QString& hintDir, QWidget* parent = nullptr);

  int Page() const { return page_; }
  int PageCount() const { return pageCount_; }
  static QString HintPage(const QString& hintDir, int page);

  TitleStrip* Strip() const { return strip_; }
  HelpView* Browser() const { return browser_; }
  QPushButton* BackButton() const { return back_; }
  QPushButton* ForwardButton() const { return forward_; }
  QPushButton* CloseButton() const { return close_; }
  QCheckBox* ShowAtStart() const { return showAtStart_; }
  QLabel* Counter() const { return counter_; }

 private:
  void ShowPage(int page);
  void CloseStoringChoice();
  QPushButton* Button(const QString& caption, const QPoint& place);

  SettingsStore& settings_;
  QString hintDir_;
  int page_ = 1;
  int pageCount_ = 0;
  TitleStrip* strip_;
  HelpView* browser_;
  QPushButton* back_;
  QPushButton* forward_;
  QPushButton* close_;
  QCheckBox* showAtStart_;
  QLabel* counter_;
};

}  // namespace epure
