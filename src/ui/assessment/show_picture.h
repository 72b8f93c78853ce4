#pragma once
// TSHOWPICTURE_FORM: the saved picture of every attempt of the session and,
// on request, the condition of the attempt's task.
#include <QDialog>
#include <QImage>
#include <vector>

class QListWidget;
class QPushButton;

namespace epure {

struct AppContext;
class PictureArea;

class TSHOWPICTURE_FORM : public QDialog {
  Q_OBJECT
 public:
  explicit TSHOWPICTURE_FORM(AppContext& context, QWidget* parent = nullptr);

  QListWidget* AttemptList() const { return list_; }
  QPushButton* ConditionButton() const { return condition_; }
  QPushButton* CloseButton() const { return close_; }
  // What the picture area shows: a picture, or else a message.
  QImage Picture() const;
  QString PictureMessage() const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  struct Attempt {
    std::string imagePath;  // UTF-8
    int section = 0;
    int task = 0;
  };

  void ListClick();
  void ConditionClick();

  AppContext& context_;
  std::vector<Attempt> attempts_;
  PictureArea* picture_;
  QListWidget* list_;
  QPushButton* condition_;
  QPushButton* close_;
};

}  // namespace epure
