#pragma once
// The teacher's two set-up windows opened by the start window: the chooser
// of the task store's folder and the session programme of automatic mode.
#include <QDialog>
#include <array>

class QComboBox;
class QFileSystemModel;
class QLabel;
class QPushButton;
class QTreeView;

namespace epure {

struct AppContext;
class TitleStrip;

// TBASEPATH_FORM: a drive selector over a folder list; "Применить" stores the
// chosen folder as the data path.
class TBASEPATH_FORM : public QDialog {
  Q_OBJECT
 public:
  explicit TBASEPATH_FORM(AppContext& context, QWidget* parent = nullptr);

  QString CurrentDirectory() const;
  void SetCurrentDirectory(const QString& path);

  QComboBox* DriveField() const { return drives_; }
  QTreeView* DirectoryList() const { return list_; }
  QPushButton* ApplyButton() const { return apply_; }
  QPushButton* CloseButton() const { return close_; }

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void KeepCurrentInSight();
  void DriveChanged();
  void DirectoryChanged();
  void ApplyClick();

  AppContext& context_;
  QFileSystemModel* folders_;
  QComboBox* drives_;
  QTreeView* list_;
  QLabel* path_;
  QPushButton* apply_;
  QPushButton* close_;
  // The list follows the current folder while its rows arrive, until the
  // teacher scrolls or clicks in it.
  bool followCurrent_ = true;
};

// TSEANSPROGRAM_FORM: how many tasks of each section must be solved and the
// session time.
class TSEANSPROGRAM_FORM : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kSections = 5;

  explicit TSEANSPROGRAM_FORM(AppContext& context, QWidget* parent = nullptr);

  QComboBox* CountField(int section) const { return counts_[section - 1]; }
  QComboBox* TimeField() const { return time_; }
  QLabel* TotalLabel() const { return total_; }
  QPushButton* ApplyButton() const { return apply_; }
  TitleStrip* Strip() const { return strip_; }

 private:
  void CountChanged(int section);
  void ShowTotal();
  void ApplyClick();

  AppContext& context_;
  std::array<QComboBox*, kSections> counts_{};
  QComboBox* time_;
  QLabel* total_;
  QPushButton* apply_;
  TitleStrip* strip_;
};

void ShowDataPathChooser(AppContext& context);
void ShowSessionProgramme(AppContext& context);

}  // namespace epure
