// The floor the first screen's memory is measured against: a Qt program with
// the program's two surfaces (a full-screen frameless window and a 648 x 489
// window over it) and nothing of the program. With the argument "widgets" the
// small window also holds what the registration window shows: its texts in
// the same fonts, two editable number lists, two fields and two buttons.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

namespace {

constexpr QSize kSmallWindow{648, 489};

class Background : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(30, 50, 110)); }
};

QFont Font(int pixels, bool bold = false) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

void AddText(QWidget& window, const QString& text, const QFont& font, const QRect& place) {
  auto* label = new QLabel(text, &window);
  label->setFont(font);
  label->setAlignment(Qt::AlignCenter);
  label->setGeometry(place);
}

void AddRegistrationWidgets(QWidget& window) {
  AddText(window, QStringLiteral("Технический университет"), Font(16, true), {40, 18, 568, 22});
  AddText(window, QStringLiteral("Кафедра начертательной геометрии и инженерной графики"), Font(16, true),
          {40, 42, 568, 22});
  AddText(window, QStringLiteral("Решение задач\nпо начертательной геометрии"), Font(30, true), {20, 76, 608, 84});
  const QStringList captions = {QStringLiteral("Номер ЭВМ:"), QStringLiteral("Продолжительность сеанса работы (мин):"),
                                QStringLiteral("Группа:"), QStringLiteral("Фамилия:")};
  for (int i = 0; i < captions.size(); ++i) {
    auto* caption = new QLabel(captions[i], &window);
    caption->setFont(Font(15));
    caption->setGeometry(60, 216 + 44 * i, 350, 26);
    QWidget* field = nullptr;
    if (i < 2) {
      auto* list = new QComboBox(&window);
      list->setEditable(true);
      for (int n = 1; n <= 30; ++n) list->addItem(QString::number(n));
      field = list;
    } else {
      field = new QLineEdit(&window);
    }
    field->setFont(Font(16));
    field->setGeometry(418, 216 + 44 * i, i == 3 ? 170 : 90, 28);
  }
  const QStringList buttons = {QStringLiteral("Дальше"), QStringLiteral("Выход")};
  for (int i = 0; i < buttons.size(); ++i) {
    auto* button = new QPushButton(buttons[i], &window);
    button->setFont(Font(16));
    button->setGeometry(kSmallWindow.width() / 2 - 125 + 140 * i, 422, 110, 34);
  }
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  Background background;
  background.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) background.setGeometry(screen->geometry());
  background.showFullScreen();
  QDialog window(&background);
  window.setWindowTitle(QStringLiteral("first_screen_floor"));
  window.setFixedSize(kSmallWindow);
  if (app.arguments().contains(QStringLiteral("widgets"))) AddRegistrationWidgets(window);
  window.show();
  return app.exec();
}
