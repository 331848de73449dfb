#include "kit/Layout.h"
#include "kit/LayoutError.h"
#include "tests/kit/TestForm.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

namespace {

class LayoutTest : public testing::Test {
 protected:
  void SetUp() override { LoadFormLayout(form_); }

  template <class T>
  T* Find(const char* name) {
    return form_.findChild<T*>(QString::fromLatin1(name));
  }

  TTestForm form_;
};

TEST_F(LayoutTest, FormTakesDesignedPlaceCaptionColourAndFont) {
  EXPECT_EQ(form_.objectName(), QStringLiteral("TestForm"));
  EXPECT_EQ(form_.windowTitle(), QStringLiteral("TestForm"));
  // Offscreen windows have no frame: the client area takes the outer size.
  EXPECT_EQ(form_.frameGeometry(), QRect(83, 129, 812, 700));
  EXPECT_EQ(form_.palette().color(QPalette::Window), QApplication::palette().color(QPalette::Button));
  EXPECT_TRUE(form_.autoFillBackground());
  EXPECT_EQ(form_.font().pixelSize(), 11);
  // The font colour is the enabled text's; disabled controls stay greyed.
  const QPalette& button = form_.BitBtn2->palette();
  EXPECT_NE(button.color(QPalette::Disabled, QPalette::ButtonText), button.color(QPalette::Active, QPalette::ButtonText));
  EXPECT_TRUE(form_.isHidden());  // its layout says not visible
}

TEST_F(LayoutTest, ComponentsCarryTheirProperties) {
  const struct {
    const char* name;
    QRect geometry;
    bool hidden;
    bool enabled;
    const char* text;
    const char* accessible;
  } cases[] = {
      {"BitBtn1", {8, 56, 257, 25}, false, true, "Построение графика Вариационного ряда", nullptr},
      {"Edit1", {168, 16, 137, 21}, false, true, "Edit1", "Размах колебаний равен:"},
      {"BitBtn2", {352, 16, 177, 25}, false, false, "Убрать график с экрана", nullptr},
      {"Panel1", {8, 88, 649, 353}, true, true, "Panel1", nullptr},
      {"StringGrid1", {40, 40, 534, 54}, false, true, "", "Статистический ряд"},
      {"StringGrid3", {40, 232, 534, 54}, false, true, "", "Эмпирическая плотность вероятности"},
      {"BitBtn5", {48, 304, 249, 25}, false, true, "Построить графики", nullptr},
      {"Button1", {560, 16, 129, 25}, false, true, "Задание 2", nullptr},
      {"Edit2", {176, 600, 121, 21}, false, true, "", "математическое ожидание "},
      {"Chart1", {8, 88, 649, 497}, true, true, "", "Эмпирическая функция распределения"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* widget = Find<QWidget>(c.name);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->geometry(), c.geometry);
    EXPECT_EQ(widget->isHidden(), c.hidden);
    EXPECT_EQ(widget->isEnabled(), c.enabled);
    QString text;
    if (auto* button = qobject_cast<QPushButton*>(widget)) text = button->text();
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) text = edit->text();
    if (auto* panel = qobject_cast<TPanel*>(widget)) text = panel->Caption();
    EXPECT_EQ(text, QString::fromUtf8(c.text));
    EXPECT_EQ(widget->accessibleName(), QString::fromUtf8(c.accessible != nullptr ? c.accessible : c.text));
  }
  EXPECT_EQ(Find<TLabel>("Label2")->parentWidget(), form_.Panel1);
  EXPECT_EQ(Find<TLabel>("Label2")->accessibleName(), QStringLiteral("Статистический ряд"));
}

TEST_F(LayoutTest, FieldsAndHandlersAreBoundByName) {
  EXPECT_EQ(form_.BitBtn1, Find<TBitBtn>("BitBtn1"));
  EXPECT_EQ(form_.StringGrid1, Find<TStringGrid>("StringGrid1"));
  form_.BitBtn1->click();
  EXPECT_EQ(form_.lastSender, form_.BitBtn1);
  form_.BitBtn2->setEnabled(true);
  form_.BitBtn2->click();
  EXPECT_EQ(form_.hideClicks, 1);
  form_.Panel1->show();
  Find<TBitBtn>("BitBtn4")->click();  // a handler bound inside the panel
  EXPECT_TRUE(form_.Panel1->isHidden());
}

TEST_F(LayoutTest, LaterControlsLieAboveEarlierOnes) {
  // Chart1 comes first and Panel1 covers its upper 353 pixels; Button2
  // comes between them and straddles the panel's right edge.
  const auto isChart = [this](QWidget* widget) {
    for (; widget != nullptr; widget = widget->parentWidget()) {
      if (widget == form_.Chart1) return true;
    }
    return false;
  };
  form_.show();  // the controls lie in a scrolled area, laid out when shown
  form_.Chart1->show();
  form_.Panel1->show();
  EXPECT_EQ(form_.childAt(600, 430), form_.Panel1);
  EXPECT_EQ(form_.childAt(680, 430), form_.Button2);
  EXPECT_EQ(form_.childAt(20, 300), form_.Panel1);
  EXPECT_TRUE(isChart(form_.childAt(300, 88 + 353 + 10)));  // the chart's lowest 144 pixels
  form_.Panel1->hide();
  EXPECT_EQ(form_.childAt(600, 430), form_.Button2);
  EXPECT_TRUE(isChart(form_.childAt(20, 300)));
}

TEST_F(LayoutTest, TabOrderFollowsTabOrderAndEntersPanels) {
  const QStringList expected{"BitBtn1", "Chart1", "Edit1", "BitBtn2", "StringGrid1", "StringGrid2", "StringGrid3",
                             "BitBtn4", "BitBtn5", "BitBtn3", "Button1", "Edit2", "Button2"};
  QStringList chain;
  QWidget* widget = form_.BitBtn1;
  while (chain.size() < expected.size()) {
    if (widget->focusPolicy() & Qt::TabFocus) chain << widget->objectName();
    widget = widget->nextInFocusChain();
    if (widget == form_.BitBtn1) break;
  }
  EXPECT_EQ(chain, expected);
}

// A form binding one field and one handler, for layouts that are wrong.
class TSmallForm : public TForm {
 public:
  explicit TSmallForm(QString file) : file_(std::move(file)) {}
  TBitBtn* BitBtn1 = nullptr;
  void Click(QObject*) {}

 protected:
  QString LayoutResource() const override { return file_; }
  void Bind(FormBinding& binding) override {
    binding.Field(QStringLiteral("BitBtn1"), BitBtn1);
    binding.Handler(QStringLiteral("Click"), &TSmallForm::Click);
  }

 private:
  QString file_;
};

TEST(LayoutErrors, NameTheFileTheEntryAndTheProblem) {
  const char* form = R"("Form": { "Name": "Form9", "Caption": "Form9", "Font": { "Name": "Sans Serif" } })";
  const char* button = R"({ "Kind": "TBitBtn", "Name": "BitBtn1", "OnClick": "Click" })";
  const struct {
    const char* components;  // after BitBtn1
    const char* message;     // after the file part
  } cases[] = {
      {R"(, { "Kind": "TGauge", "Name": "Gauge1" })", R"(, entry "Gauge1": unknown kind "TGauge")"},
      {R"(, { "Kind": "TLabel", "Name": "Label1", "Captoin": "x" })", R"(, entry "Label1": unknown property "Captoin")"},
      {R"(, { "Kind": "TLabel", "Name": "Label1", "Font": { "Nme": "x" } })", R"(, entry "Label1": unknown property "Font.Nme")"},
      {R"(, { "Kind": "TLabel", "Name": "Label1", "Parent": "Panel9" })", R"(, entry "Label1": unknown parent "Panel9")"},
      {R"(, { "Kind": "TButton", "Name": "Button1", "OnClick": "Clack" })", R"(, entry "Button1": unknown handler "Clack")"},
      {R"(, { "Kind": "TEdit", "Name": "Edit1", "OnClick": "Click" })", R"(, entry "Edit1": unknown property "OnClick")"},
      {R"(, { "Kind": "TLabel", "Name": "Label1", "Left": "8" })", R"(, entry "Label1": property "Left" must be an integer from -32768 to 32767)"},
      {R"(, { "Kind": "TLabel", "Name": "Label1", "Font": { "Color": "clPink" } })", R"(, entry "Label1": property "Font.Color": unknown colour "clPink")"},
      {R"(, { "Kind": "TLabel", "Name": "BitBtn1" })", R"(, entry "BitBtn1": the name is used twice)"},
      {R"(, { "Kind": "TLabel", "Name": "Label1" }, { "Kind": "TEdit", "Name": "Edit1", "Parent": "Label1" })", R"(, entry "Edit1": parent "Label1" cannot hold a TEdit)"},
      {R"(, { "Name": "Label1" })", R"(, entry "Label1": missing property "Kind")"},
      {R"(, { "Kind": "TStringGrid", "Name": "Grid1", "RowCount": 2, "RowHeights": [24, 1e20] })", R"(, entry "Grid1": property "RowHeights" must list integers from 0 to 4096)"},
      {R"(, { "Kind": "TStringGrid", "Name": "Grid1", "RowCount": 2, "RowHeights": [24, 24, 24] })", R"(, entry "Grid1": property "RowHeights" has more entries than the grid has lines)"},
  };
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("Bad.json"));
  for (const auto& c : cases) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QByteArray("{ ") + form + ", \"Components\": [ " + button + c.components + " ] }");
    file.close();
    TSmallForm small(path);
    try {
      LoadFormLayout(small);
      ADD_FAILURE() << "no error for " << c.components;
    } catch (const LayoutError& error) {
      EXPECT_EQ(QString::fromUtf8(error.what()), QStringLiteral("layout \"%1\"").arg(path) + QString::fromUtf8(c.message));
    }
  }
}

TEST(LayoutErrors, FileAndFieldFaults) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const struct {
    const char* content;  // null: no file at all
    const char* message;
  } cases[] = {
      {nullptr, ": cannot be read: "},
      {"{ \"Form\": { ", ": not valid JSON at offset "},
      {R"({ "Form": { "Name": "F" }, "Components": [] })", R"(, entry "BitBtn1": the form has a field of this name but the layout no component)"},
      {R"({ "Form": { "Name": "F" }, "Components": [ { "Kind": "TButton", "Name": "BitBtn1" } ] })", R"(, entry "BitBtn1": a TButton does not fit the form's field of this name)"},
      {R"({ "Form": { "Name": "F", "Widht": 3 } })", R"(, entry "F": unknown property "Widht")"},
      {R"({ "Forms": {} })", R"(: missing property "Form")"},
  };
  int index = 0;
  for (const auto& c : cases) {
    const QString path = dir.filePath(QStringLiteral("Case%1.json").arg(index++));
    if (c.content != nullptr) {
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(c.content);
    }
    TSmallForm small(path);
    try {
      LoadFormLayout(small);
      ADD_FAILURE() << "no error for " << (c.content ? c.content : "a missing file");
    } catch (const LayoutError& error) {
      EXPECT_TRUE(QString::fromUtf8(error.what()).startsWith(QStringLiteral("layout \"%1\"").arg(path) + QString::fromUtf8(c.message)))
          << error.what();
    }
  }
}

}  // namespace
