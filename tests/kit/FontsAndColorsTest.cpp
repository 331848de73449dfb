/*
 * Checks how colour and font names from a layout turn into Qt colours and real fonts, and whether
 * the texts then fit. The font tests load the test form's layout and measure its widgets, so their
 * results depend on the fonts installed as well as on the layout.
 */
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QGuiApplication>
#include <QPalette>

#include "kit/Colors.h"
#include "kit/Fonts.h"
#include "kit/layout/Layout.h"
#include "tests/kit/TestForm.h"

namespace {

// Names are matched with their case, so "clred" gives no colour, while hex digits may mix cases.
// "#+12345" has the right length but holds a sign, which a plain number parser would accept.
TEST(LayoutColor, NamesSystemColoursAndHex) {
  // System colours are compared with the running palette, since their values depend on the
  // platform's style.
  const QPalette palette = QGuiApplication::palette();
  const struct {
    const char* name;
    std::optional<QColor> color;
  } cases[] = {
      {"clRed", QColor(0xFF, 0, 0)},
      {"clGreen", QColor(0, 0x80, 0)},
      {"clWhite", QColor(0xFF, 0xFF, 0xFF)},
      {"clBtnFace", palette.color(QPalette::Button)},
      {"clWindowText", palette.color(QPalette::WindowText)},
      {"#12aBcD", QColor(0x12, 0xAB, 0xCD)},
      {"#12345", std::nullopt},
      {"#+12345", std::nullopt},
      {"#12345g", std::nullopt},
      {"clred", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(LayoutColor(QString::fromLatin1(c.name)), c.color) << c.name;
}

TEST(Fonts, SansSerifIsLiberationSansAtElevenPixels) {
  EXPECT_EQ(ResolveFontFamilies(QStringLiteral("Sans Serif")),
            (QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("Sans Serif")}));
  // A face without a substitute comes back alone.
  EXPECT_EQ(ResolveFontFamilies(QStringLiteral("Some Face")), QStringList{QStringLiteral("Some Face")});
  TTestForm form;
  LoadFormLayout(form);
  // QFontInfo tells which font is really used; QFont itself would only repeat the request.
  const QFontInfo info(form.BitBtn1->font());
  EXPECT_EQ(info.family(), QStringLiteral("Liberation Sans"));
  EXPECT_EQ(info.pixelSize(), 11);
}

// Every caption fits its control at the designed size, and labels, which
// size themselves to their text, come within a pixel of their designed
// widths (the widths of their text as designed).
TEST(Fonts, EveryCaptionFitsItsControl) {
  TTestForm form;
  LoadFormLayout(form);
  const struct {
    const char* name;
    int designedWidth;
  } labels[] = {{"Label1", 131}, {"Label2", 102}, {"Label3", 183}, {"Label4", 196},
                {"Label5", 141}, {"Label6", 54},  {"Label7", 15}};
  for (const auto& label : labels) {
    const auto* widget = form.findChild<TLabel*>(QString::fromLatin1(label.name));
    ASSERT_NE(widget, nullptr) << label.name;
    const int textWidth = QFontMetrics(widget->font()).horizontalAdvance(widget->text());
    EXPECT_LE(textWidth, widget->width()) << label.name;
    // Label1, designed 131 wide, may come out from 130 to 132.
    EXPECT_NEAR(widget->width(), label.designedWidth, 1) << label.name;
  }
  for (const QPushButton* button : form.findChildren<QPushButton*>()) {
    // The style's own measure: text plus the margins it draws around it.
    EXPECT_LE(button->sizeHint().width(), button->width()) << button->objectName().toStdString();
    // Too low a button would cut its caption at the top or bottom.
    EXPECT_LE(button->sizeHint().height(), button->height()) << button->objectName().toStdString();
  }
}

}  // namespace
