/*
 * Shows the saved picture of whichever attempt is picked in a list, or a message when there is
 * none to show. The constructor reads the results file once and fills the list and attempts_ in
 * step, so that a list row serves as the index into attempts_. Selecting a row decodes its image
 * file at that moment and hands the result to PictureArea. The condition button passes the row's
 * section and task through the shared state to ShowTaskCondition.
 */
#include "ui/assessment/show_picture.h"

#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>

#include "model/drawing_frame.h"
#include "model/file_error.h"
#include "session/path_check.h"
#include "session/records/jpeg.h"
#include "session/records/results.h"
#include "ui/app_context.h"
#include "ui/assessment/pick_list.h"
#include "ui/common/look.h"
#include "ui/common/panels.h"
#include "ui/common/window_drag.h"
#include "ui/session/time_window.h"
#include "ui/windows.h"

namespace epure {
namespace {

constexpr QSize kWindowSize{667, 506};
constexpr QRect kPicturePlace{3, 3, kImageWidth, kImageHeight};
// The column spans 556 to 660, leaving 7 pixels to the right edge of the 667-pixel window.
constexpr int kColumnLeft = 556;
constexpr int kColumnWidth = 104;
constexpr int kHelpSide = 28;
const QString kViewerHelpHint = QStringLiteral("Помощь по данной процедуре");
const QString kNothingToShow = QStringLiteral("Нет задач для отображения");
const std::string kHelpTopic = "Prosmotr";
constexpr int kLargeText = 28;
constexpr int kFailureText = 16;

}  // namespace

// Shows a picture stretched over the whole area, or a message in large type.
class PictureArea : public QWidget {
 public:
  using QWidget::QWidget;

  // Clearing the message keeps at most one of the two contents set. A null image leaves the area
  // white with its frame.
  void ShowPicture(QImage image) {
    image_ = std::move(image);
    message_.clear();
    update();
  }
  // Dropping the image matters because paintEvent prefers a picture: an old one would hide the
  // message.
  void ShowMessage(const QString& message, int pixels) {
    image_ = QImage();
    message_ = message;
    messagePixels_ = pixels;
    update();
  }
  const QImage& Picture() const { return image_; }
  const QString& Message() const { return message_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!image_.isNull()) {
      painter.setRenderHint(QPainter::SmoothPixmapTransform);
      // The picture fills the whole area whatever its own size, so its proportions are kept only
      // if they match those of the area.
      painter.drawImage(rect(), image_);
    } else if (!message_.isEmpty()) {
      painter.setPen(kNavyColour);
      painter.setFont(PixelFont(messagePixels_, true));
      painter.drawText(rect().adjusted(20, 20, -20, -20), Qt::AlignCenter | Qt::TextWordWrap, message_);
    }
    painter.setPen(kNavyColour);
    // A one-pixel pen draws the right and bottom edges just outside the given rectangle, so it is
    // made one pixel smaller to keep the frame visible.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }

 private:
  QImage image_;
  QString message_;
  int messagePixels_ = kLargeText;
};

TSHOWPICTURE_FORM::TSHOWPICTURE_FORM(AppContext& context, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), context_(context) {
  setObjectName(QStringLiteral("TSHOWPICTURE_FORM"));
  setWindowTitle(QStringLiteral("TSHOWPICTURE_FORM"));
  setFixedSize(kWindowSize);

  auto* panel = new FramedPanel(this);
  panel->setGeometry(rect());
  auto* drag = new WindowDrag(this);
  drag->AddHandle(panel);

  picture_ = new PictureArea(panel);
  picture_->setGeometry(kPicturePlace);

  auto* help = new StripButton(StripButton::Sign::Help, panel, kNavyColour);
  help->setGeometry(kWindowSize.width() - kHelpSide - 6, 6, kHelpSide, kHelpSide);
  help->setToolTip(kViewerHelpHint);
  connect(help, &QAbstractButton::clicked, this, [this] { context_.help.ShowHelpTopic(kHelpTopic); });

  auto* caption = new QLabel(QStringLiteral("Задача:"), panel);
  caption->setFont(PixelFont(14, true));
  caption->move(kColumnLeft, 14);
  caption->adjustSize();
  drag->AddHandle(caption);

  list_ = new PickList(panel);
  list_->setGeometry(kColumnLeft, 40, kColumnWidth, 376);
  list_->setFont(PixelFont(14));
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  connect(list_, &QListWidget::itemSelectionChanged, this, &TSHOWPICTURE_FORM::ListClick);

  condition_ = new QPushButton(QStringLiteral("Условие"), panel);
  condition_->setGeometry(kColumnLeft, 426, kColumnWidth, 30);
  // There is no task to show until a row is picked; ListClick enables the button and nothing
  // disables it again.
  condition_->setEnabled(false);
  connect(condition_, &QPushButton::clicked, this, &TSHOWPICTURE_FORM::ConditionClick);
  close_ = new QPushButton(QStringLiteral("Закрыть"), panel);
  close_->setGeometry(kColumnLeft, 464, kColumnWidth, 30);
  connect(close_, &QPushButton::clicked, this, &QDialog::accept);
  for (QPushButton* button : {condition_, close_}) {
    button->setFont(PixelFont(14));
    button->setAutoDefault(false);
  }

  PlaceBelowMainWindowTop(*this, context.mainWindow);

  ReadableResults readable;
  try {
    readable = ReadWholeResults(context.home.Results());
  } catch (const FileError& error) {
    // The window still opens, with an empty list and the reason in the picture area.
    picture_->ShowMessage(QString::fromUtf8(error.what()), kFailureText);
    return;
  }
  // Damage is not fatal: the message stands in the picture area until a row is picked, and the
  // records that could be read are still listed below.
  if (readable.damaged)
    picture_->ShowMessage(
        QString::fromStdString(DamagedResultsMessage(context.home.Results(), readable.records.size())),
        kFailureText);
  else if (readable.records.empty())
    picture_->ShowMessage(kNothingToShow, kLargeText);
  // Each pass appends one list line and one attempt, so row n always describes attempts_[n];
  // sorting or filtering only the list would show the wrong picture. A right answer to task 5 of
  // section 2 reads "2  5 +".
  for (const ResultRecord& record : readable.records) {
    list_->addItem(
        QStringLiteral("%1  %2 %3").arg(record.section).arg(record.task).arg(record.right ? '+' : '-'));
    attempts_.push_back({record.imagePath, record.section, record.task});
  }
}

// The image is null while a message is shown.
QImage TSHOWPICTURE_FORM::Picture() const { return picture_->Picture(); }

QString TSHOWPICTURE_FORM::PictureMessage() const { return picture_->Message(); }

void TSHOWPICTURE_FORM::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // PickList takes the focus without making a line current, so opening the window does not load a
  // picture by itself.
  list_->setFocus();
}

void TSHOWPICTURE_FORM::ListClick() {
  const int row = list_->currentRow();
  // The signal also comes when a selection is cleared, and the current row can remain valid then;
  // the last test keeps such a row from being loaded.
  if (row < 0 || row >= static_cast<int>(attempts_.size()) || list_->selectedItems().isEmpty()) return;
  // Enabled before the decoding, so the condition can be read even if the picture file fails.
  condition_->setEnabled(true);
  const std::string& path = attempts_[row].imagePath;
  try {
    // The stored path is first resolved against the home root; SolutionPicture then gets it with
    // the image folder and the results file and supplies what is decoded.
    picture_->ShowPicture(DecodeJpeg(SolutionPicture(context_.home.ImagesDir(),
                                                     ImageFileOf(context_.home.Root(), path).u8string(),
                                                     context_.home.Results())));
  } catch (const FileError& error) {
    // The message also replaces the previous picture, which would otherwise pass for the newly
    // selected attempt.
    picture_->ShowMessage(
        QStringLiteral("Рисунок решения не удалось показать.\n\n") + QString::fromUtf8(error.what()),
        kFailureText);
  }
}

void TSHOWPICTURE_FORM::ConditionClick() {
  const int row = list_->currentRow();
  if (row < 0 || row >= static_cast<int>(attempts_.size())) return;
  // ShowTaskCondition receives only the context, so the flag, section and task must all be set
  // before the call. The flag is not reset here.
  context_.state.ConditionFromViewer = true;
  context_.state.ViewerSection = attempts_[row].section;
  context_.state.ViewerTask = attempts_[row].task;
  ShowTaskCondition(context_);
}

}  // namespace epure
