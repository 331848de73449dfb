// The notice's quick text layout against a plain label's: the same place,
// the same text and buttons, pixel for pixel, for texts whose words fit
// its width and texts with a word wider than it, in a notice with room
// to spare and in one cut short, text after text on the same notice.
#include <gtest/gtest.h>
#include <memory>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QWidget>

#include "kit/NoticeLine.h"

namespace {

const QString Paragraph = QString::fromUtf8(
    "На графике «Эмпирическая функция распределения» точки 12 выборок сразу: прежние точки не удаляются, и "
    "линии соединяют их. Чистые графики для выборки, прочитанной последней: «Начать заново» в меню окна.");
// Lines break after a slash or a hyphen, not inside a name.
const QString LongPath = QString::fromUtf8("/home/student/пример/очень_длинное_имя_папки_с_примером_выборки");

TEST(NoticeLine, QuickTextLayoutIsThePlainOne) {
  const struct {
    const char* name;
    QStringList texts;
    QStringList actions;
  } says[] = {
      {"one word", {QStringLiteral("Текст.")}, {}},
      {"two paragraphs", {Paragraph, Paragraph.left(90)}, {}},
      {"a path wider than the notice", {QString::fromUtf8("Пример открыт в папке ") + LongPath}, {"Open"}},
      {"a button", {Paragraph.left(40)}, {"Open", "Folder"}},
      {"a word near the width", {QString::fromUtf8("слово ") + LongPath.left(19) + QString::fromUtf8(" конец")}, {}},
  };
  for (const int width : {131, 90}) {
    for (const int height : {516, 60}) {
      SCOPED_TRACE(std::to_string(width) + " by at most " + std::to_string(height));
      QWidget window;
      window.resize(800, 600);
      TNoticeLine quick(&window), plain(&window);
      plain.SetPlainTextLayout(true);
      for (TNoticeLine* notice : {&quick, &plain}) {
        notice->SetPlace(QRect(10, 10, width, height), false);
        notice->AddAction(QStringLiteral("Open"), QStringLiteral("Открыть пример"), [](QObject*) {});
        notice->AddAction(QStringLiteral("Folder"), QStringLiteral("Открыть папку…"), [](QObject*) {});
      }
      window.show();
      for (int round = 0; round < 2; ++round) {
        for (const auto& say : says) {
          SCOPED_TRACE(say.name);
          quick.Say(say.texts, say.actions);
          plain.Say(say.texts, say.actions);
          QApplication::processEvents();
          EXPECT_EQ(quick.geometry(), plain.geometry());
          EXPECT_EQ(quick.findChild<QLabel*>()->geometry(), plain.findChild<QLabel*>()->geometry());
          EXPECT_TRUE(quick.grab().toImage() == plain.grab().toImage());
        }
      }
    }
  }
}

}  // namespace
