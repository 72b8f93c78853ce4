#pragma once
// TMENUUSL_FORM: the condition of the current task, or of a past attempt's
// task when opened from the solutions viewer. Automatic mode hides the
// section and task numbers. When the store has variants, the title strip says
// which one this workstation solves.
#include "ui/session/road_dialog.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace epure {

class TMENUUSL_FORM : public RoadDialog {
  Q_OBJECT
 public:
  explicit TMENUUSL_FORM(AppContext& context, QWidget* parent = nullptr);

  // Reads the section, task and condition text; throws when a file fails.
  void LoadCondition();

  QLabel* SectionNumber() const { return sectionNumber_; }
  QLabel* TaskNumber() const { return taskNumber_; }
  // "Вариант k", or nullptr when the data path has no variant folders.
  QLabel* VariantCaption() const { return variant_; }
  QPlainTextEdit* Text() const { return text_; }
  QPushButton* CloseButton() const { return closeButton_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  AppContext& context_;
  QLabel* sectionLabel_;
  QLabel* sectionNumber_;
  QLabel* taskLabel_;
  QLabel* taskNumber_;
  QLabel* variant_ = nullptr;
  QPlainTextEdit* text_;
  QPushButton* closeButton_;
};

}  // namespace epure
