#pragma once
// The page view of the help browser and the hints window: a text browser
// over local HTML files that follows their links and keeps a history. A page
// whose file is missing shows a short notice instead of an empty view.
#include <QString>
#include <QTextBrowser>

namespace epure {

extern const QString kPageNotFoundText;

class HelpView : public QTextBrowser {
  Q_OBJECT
 public:
  explicit HelpView(QWidget* parent);

  // Shows the page file and adds it to the history.
  void Open(const QString& file);

 protected:
  QVariant loadResource(int type, const QUrl& name) override;
};

// Small pictures for the help buttons, drawn rather than loaded so that the
// windows need no files of their own.
enum class HelpButtonPicture { Back, Forward, Close };
QIcon DrawHelpButtonPicture(HelpButtonPicture picture);

}  // namespace epure
