/*
 * Registers the student and starts the session. The first showing queues FormShow, which settles
 * the data path, acts on the command-line switches and fills the number fields from the settings.
 * The button and Enter in a field both lead to BeginSession, which checks the input, records the
 * session, hides this window and opens the main one. If the task store proves unusable, two flags
 * are turned round so that the opener shows this same window again.
 */
#include "ui/app/start_window.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QTimer>
#include <QValidator>

#include "session/records/archive.h"
#include "session/records/session_report.h"
#include "session/run/settings.h"
#include "ui/app/setup_windows.h"
#include "ui/app_context.h"
#include "ui/common/error_window.h"
#include "ui/common/look.h"
#include "ui/common/panels.h"
#include "ui/main/main_window.h"
#include "ui/windows.h"

namespace epure {
namespace {

constexpr QSize kStartWindowSize{648, 489};
constexpr int kTypedNumberLength = 2;
constexpr int kGroupLength = 6;
constexpr int kSurnameLength = 20;
// These two cut what goes into the shared state. The fields stop earlier, at 20 and 6 characters,
// so the cut changes nothing unless those limits are raised.
constexpr int kKeptSurnameLength = 30;
constexpr int kKeptGroupLength = 10;
constexpr int kMaxWorkstation = 50;
const QStringList kSessionLengths = {"1",  "5",  "10", "15", "20",  "25",  "30",
                                     "45", "60", "75", "90", "120", "150", "240"};
const QString kBasePathSwitch = QStringLiteral("basepath");
const QString kAdminSwitch = QStringLiteral("admin");
const QString kTestSwitch = QStringLiteral("test");
// Both must fit their fields, because QLineEdit also cuts a text set from code to its maximum
// length: 5 letters of 6 here, 13 of 20 for the surname.
const QString kAdminGroup = QStringLiteral("Админ");
const QString kAdminSurname = QStringLiteral("Администратор");

// Limits what is typed, not what is chosen from the list ("120" stays whole).
class TypedLengthLimit : public QValidator {
 public:
  TypedLengthLimit(int length, QObject* parent) : QValidator(parent), length_(length) {}
  // Invalid, not Intermediate, makes the line edit refuse the keystroke: after "45" a third digit
  // does not appear. An empty text is acceptable here; BeginSession turns it away.
  State validate(QString& input, int&) const override {
    return input.size() <= length_ ? Acceptable : Invalid;
  }

 private:
  int length_;
};

QComboBox* NumberList(const QStringList& items, const QString& text, QWidget* parent) {
  auto* list = new QComboBox(parent);
  // Has to come first: a combo box has no line edit until it is editable, and setEditText and the
  // validator below need one.
  list->setEditable(true);
  list->setInsertPolicy(QComboBox::NoInsert);
  // What is typed is what is stored: no completion from the items ("6" is not "60").
  list->setCompleter(nullptr);
  list->addItems(items);
  list->setEditText(text);
  list->lineEdit()->setValidator(new TypedLengthLimit(kTypedNumberLength, list));
  list->setFont(PixelFont(16));
  return list;
}

QLabel* NavyText(const QString& text, const QFont& font, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setFont(font);
  QPalette colours = label->palette();
  colours.setColor(QPalette::WindowText, kNavyColour);
  label->setPalette(colours);
  return label;
}

// Reports a bad text itself, so callers just return on nullopt. Spaces around the number are
// dropped: " 7" gives 7, "7a" gives the message.
std::optional<int> ToInteger(const QString& text) {
  bool ok = false;
  const int value = text.trimmed().toInt(&ok);
  if (!ok) {
    ShowFailureBox(QStringLiteral("«%1» не является целым числом.").arg(text));
    return std::nullopt;
  }
  return value;
}

}  // namespace

TForm3::TForm3(AppContext& context, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      context_(context) {
  setObjectName(QStringLiteral("Form3"));
  setWindowTitle(QStringLiteral("Эпюр — регистрация"));
  setFixedSize(kStartWindowSize);
  // Reset once, when the window is made; showing it again for a second registration does not come
  // through here.
  context_.state.RequiredTaskCount = 0;
  context_.state.SessionFinished = false;
  // Needs the fixed size set above, as the layout is worked out from width() and rect().
  BuildLayout();
  CentreOnScreen(*this);
}

void TForm3::BuildLayout() {
  auto* panel = new FramedPanel(this);
  panel->setGeometry(rect());

  help_ = new StripButton(StripButton::Sign::Help, panel, kNavyColour);
  help_->setGeometry(width() - 34, 8, 26, 26);
  connect(help_, &QAbstractButton::clicked, this, [this] { context_.help.ShowHelpTopic("Begin"); });
  // The help button takes no focus; F1 reaches it, as in the main window.
  connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, help_,
          &QAbstractButton::click);

  const QStringList headings = {QStringLiteral("Технический университет"),
                                QStringLiteral("Кафедра начертательной геометрии и инженерной графики")};
  for (int i = 0; i < headings.size(); ++i) {
    QLabel* line = NavyText(headings[i], PixelFont(16, true), panel);
    line->setAlignment(Qt::AlignCenter);
    line->setGeometry(40, 18 + 24 * i, width() - 80, 22);
  }
  QLabel* title =
      NavyText(QStringLiteral("Решение задач\nпо начертательной геометрии"), PixelFont(30, true), panel);
  title->setAlignment(Qt::AlignCenter);
  title->setGeometry(20, 76, width() - 40, 84);

  auto* group = new FramedPanel(panel);
  group->setGeometry(40, 172, width() - 80, 228);
  auto* header = new TitleStrip(QStringLiteral(" Ввод данных"), TitleStrip::kNoButtons, group);
  header->setGeometry(0, 0, group->width(), kTitleStripHeight);

  const QFont fieldFont = PixelFont(16);
  const QStringList captions = {QStringLiteral("Номер ЭВМ:"),
                                QStringLiteral("Продолжительность сеанса работы (мин):"),
                                QStringLiteral("Группа:"), QStringLiteral("Фамилия:")};
  QStringList workstations;
  for (int n = 1; n <= kMaxWorkstation; ++n) workstations << QString::number(n);
  computer_ = NumberList(workstations, QStringLiteral("1"), group);
  minutes_ = NumberList(kSessionLengths, QStringLiteral("45"), group);
  group_ = new QLineEdit(group);
  group_->setMaxLength(kGroupLength);
  surname_ = new QLineEdit(group);
  surname_->setMaxLength(kSurnameLength);
  const QList<QWidget*> fields = {computer_, minutes_, group_, surname_};
  const int widths[] = {80, 80, 100, 170};
  // captions, fields and widths are read by the same index and must keep the same order and
  // length. Rows are 44 pixels apart: the first lies at 44, the last at 176, and it ends at 204
  // inside the group's 228.
  for (int i = 0; i < fields.size(); ++i) {
    QLabel* caption = new QLabel(captions[i], group);
    caption->setFont(PixelFont(15));
    caption->setGeometry(20, 44 + 44 * i, 350, 26);
    caption->setBuddy(fields[i]);
    fields[i]->setFont(fieldFont);
    fields[i]->setGeometry(378, 44 + 44 * i, widths[i], 28);
  }

  next_ = new QPushButton(QStringLiteral("Дальше"), panel);
  next_->setToolTip(QStringLiteral("Приступить к решению задач (Начнётся отсчёт времени)"));
  exit_ = new QPushButton(QStringLiteral("Выход"), panel);
  exit_->setToolTip(QStringLiteral("Завершить работу программы"));
  // The pair is centred: in a width of 648 the buttons take 199 to 309 and 339 to 449, each 15
  // pixels from the middle at 324.
  next_->setGeometry(width() / 2 - 125, 422, 110, 34);
  exit_->setGeometry(width() / 2 + 15, 422, 110, 34);
  for (QPushButton* button : {next_, exit_}) {
    button->setFont(PixelFont(16));
    // Enter in a field is handled by the returnPressed connections below; an auto-default button
    // could be pressed by the same key as well.
    button->setAutoDefault(false);
    button->setCursor(Qt::PointingHandCursor);
  }
  connect(next_, &QPushButton::clicked, this, &TForm3::BeginSession);
  connect(exit_, &QPushButton::clicked, this, &QDialog::reject);
  connect(computer_->lineEdit(), &QLineEdit::returnPressed, this, &TForm3::BeginSession);
  connect(minutes_->lineEdit(), &QLineEdit::returnPressed, this, &TForm3::BeginSession);
  connect(group_, &QLineEdit::returnPressed, this, &TForm3::BeginSession);
  connect(surname_, &QLineEdit::returnPressed, this, &TForm3::BeginSession);

  setTabOrder(computer_, minutes_);
  setTabOrder(minutes_, group_);
  setTabOrder(group_, surname_);
  setTabOrder(surname_, next_);
  setTabOrder(next_, exit_);
  computer_->setFocus();
}

void TForm3::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Queued, so that the window is on the screen before FormShow opens a modal window over it. A
  // second showing skips it, which keeps the fields as the student left them.
  if (!startedUp_) QTimer::singleShot(0, this, &TForm3::FormShow);
}

void TForm3::FormShow() {
  // startedUp_ is set only here, so two showings before the event loop runs would queue two calls;
  // the second ends at this line.
  if (startedUp_) return;
  startedUp_ = true;
  SharedState& state = context_.state;

  const std::string stored = ReadBasePath(context_.settings);
  // A usable stored path is taken without asking. Otherwise the chooser sets DataPath itself, and
  // if it is closed without applying, DataPath keeps its earlier value.
  if (IsUsableBasePath(stored))
    state.DataPath = stored;
  else
    ShowDataPathChooser(context_);

  const QString& arguments = context_.arguments;
  if (arguments.contains(kBasePathSwitch)) ShowDataPathChooser(context_);
  if (arguments.contains(kAdminSwitch)) {
    // The background window hid the task bar when it was created. The fields are only filled in
    // here; the session still has to be started with the button or Enter.
    context_.setTaskBarShown(true);
    group_->setText(kAdminGroup);
    surname_->setText(kAdminSurname);
  }
  state.AutomaticMode = arguments.contains(kTestSwitch);
  if (state.AutomaticMode) {
    ShowSessionProgramme(context_);
    // Disabled for the student only: the field is still filled below, and BeginSession reads its
    // text as usual.
    minutes_->setEnabled(false);
  }

  // Read after the windows above have closed, so the fields show the settings as those windows
  // left them. This replaces the "1" and "45" the fields were built with.
  const WorkSettings work = LoadWorkSettings(context_.settings);
  computer_->setEditText(QString::number(work.computer));
  minutes_->setEditText(QString::number(work.minutes));
  computer_->setFocus();
}

void TForm3::BeginSession() {
  // Several signals lead here; once a session has begun, a further one must not clear the archive
  // and restart the clock.
  if (sessionBegun_) return;
  const QString computerText = computer_->currentText();
  const QString minutesText = minutes_->currentText();
  const QString group = group_->text();
  const QString surname = surname_->text();
  // An empty field ends the attempt without a message, and the window stays as it is.
  if (computerText.isEmpty() || minutesText.isEmpty() || group.isEmpty() || surname.isEmpty()) return;
  // Both numbers are checked before anything is changed, so a typing slip
  // leaves the archive and the settings as they were.
  const std::optional<int> computer = ToInteger(computerText);
  if (!computer) return;
  const std::optional<int> minutes = ToInteger(minutesText);
  if (!minutes) return;

  SharedState& state = context_.state;
  state.FiveMinuteWarningPending = true;
  ClearArchive(context_.home);
  SaveWorkSettings(context_.settings, *computer, *minutes);
  // The clock is given the minutes as typed and the full names; only the copies in the state are
  // cut. All of this is in place before the main window opens.
  StartSessionClock(context_.settings, *context_.time, minutesText, group, surname);
  RecordSessionStart(context_.settings, QDate::currentDate(), state.AutomaticMode, state.ProgrammeCounts);
  state.StudentSurname = surname.left(kKeptSurnameLength).toStdString();
  state.StudentGroup = group.left(kKeptGroupLength).toStdString();
  // hide() tells the modal loop to end, but exec() returns only when this method has finished,
  // windows opened below included. The opener therefore sees the final values of sessionBegun_ and
  // registrationAgain_, even though both may still change after this line.
  sessionBegun_ = true;
  hide();

  bool taskStoreUnusable = false;
  if (!OpenMainWindow(context_, &taskStoreUnusable)) {
    // The message has said what is wrong with the store: the teacher may
    // choose another data path, and the student registers again.
    // Hiding ended this window's modal loop; its opener shows it again.
    if (taskStoreUnusable) {
      // Taken back so that the next attempt passes the check at the top. That attempt goes through
      // every step again: the archive is cleared, and the clock and the start record are written
      // anew.
      sessionBegun_ = false;
      registrationAgain_ = true;
      ShowDataPathChooser(context_);
    }
    return;
  }
  // Reached only with the main window open; the hints, if the settings ask for them, come before
  // the task selection.
  if (ReadShowHint(context_.settings)) ShowHints(context_);
  ShowTaskSelection(context_);
}

}  // namespace epure
