/*
 * Checks that LoadFormLayout turns a JSON layout into a working form, and that a wrong layout ends
 * in a LayoutError naming the file, the entry and the problem. The LayoutTest cases share a
 * fixture that loads the test form's own layout; the others write small or altered layouts into a
 * temporary folder and load them into forms given that path. Loading creates the widgets, fills
 * the form's bound fields and connects handlers by name, so the tests look at a form only after
 * it. Describe reduces a form to lines of text, so that two forms can be compared whole.
 */
#include <functional>
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "kit/NoticeLine.h"
#include "kit/PopupMenu.h"
#include "kit/layout/Layout.h"
#include "kit/layout/LayoutError.h"
#include "tests/kit/OpenMenu.h"
#include "tests/kit/TestForm.h"

namespace {

class LayoutTest : public testing::Test {
 protected:
  void SetUp() override { LoadFormLayout(form_); }

  // Searches the whole tree below the form, so controls inside panels are found too. Gives null
  // when no child has both this name and this type.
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
  // The form's background is the system's button colour, not the palette's usual window colour.
  EXPECT_EQ(form_.palette().color(QPalette::Window), QApplication::palette().color(QPalette::Button));
  EXPECT_TRUE(form_.autoFillBackground());
  EXPECT_EQ(form_.font().pixelSize(), 11);
  // The font colour is the enabled text's; disabled controls stay greyed.
  const QPalette& button = form_.BitBtn2->palette();
  EXPECT_NE(button.color(QPalette::Disabled, QPalette::ButtonText),
            button.color(QPalette::Active, QPalette::ButtonText));
  EXPECT_TRUE(form_.isHidden());  // its layout says not visible
}

// A null accessible name in the table means that the control is announced by its own text. Edit1
// shows why the two are kept apart: its text is "Edit1", but a screen reader must hear the caption
// that describes it. Geometry is relative to the parent, so the 40,40 of StringGrid1 counts from
// the corner of Panel1.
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
    // isHidden tells the control's own setting. isVisible would be false for every control here,
    // because the form itself is not shown.
    EXPECT_EQ(widget->isHidden(), c.hidden);
    EXPECT_EQ(widget->isEnabled(), c.enabled);
    // Stays empty for grids and charts, which have no caption to compare.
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
  // The layout leaves this button disabled, and click() does nothing on a disabled button.
  form_.BitBtn2->setEnabled(true);
  form_.BitBtn2->click();
  EXPECT_EQ(form_.hideClicks, 1);
  // The panel starts hidden, so without this the last check would hold even if the handler did not
  // run.
  form_.Panel1->show();
  Find<TBitBtn>("BitBtn4")->click();  // a handler bound inside the panel
  EXPECT_TRUE(form_.Panel1->isHidden());
}

TEST_F(LayoutTest, NoticeLineTakesItsPlaceColoursAndButtonsFromTheLayout) {
  auto* notice = Find<TNoticeLine>("Notice1");
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->isHidden());  // until it has something to say
  EXPECT_EQ(notice->accessibleName(), QStringLiteral("Уведомление"));
  EXPECT_EQ(notice->palette().color(QPalette::ToolTipBase), QColor(Qt::white));
  form_.show();
  // The notice is given action names and shows the captions the layout has for them. A name the
  // layout does not list, such as "NoSuchAction", yields no button.
  notice->Say({QStringLiteral("Текст")}, {QStringLiteral("Again"), QStringLiteral("NoSuchAction")});
  EXPECT_EQ(notice->ActionCaptions(), QStringList{QStringLiteral("Ещё раз")});
  const QRect shown = notice->geometry();
  EXPECT_EQ(shown.topLeft(), QPoint(673, 88));
  EXPECT_EQ(shown.width(), 131);
  EXPECT_LT(shown.height(), 604);  // as high as its text and button
  // Pressed by its caption, not by its action name. The sender the handler gets is the button
  // inside the notice.
  ASSERT_TRUE(notice->Press(QStringLiteral("Ещё раз")));
  EXPECT_NE(qobject_cast<QPushButton*>(form_.lastSender), nullptr);
  // A wider window: it keeps its 8 pixels from the right edge.
  form_.resize(1012, 800);
  // At first the right edge is at 673 + 131 = 804, which leaves 8 of the form's 812 pixels. At a
  // width of 1012 the left edge moves by 200 to 873; the extra height changes neither the top nor
  // the size.
  EXPECT_EQ(notice->geometry(), shown.translated(200, 0));
}

TEST_F(LayoutTest, LaterControlsLieAboveEarlierOnes) {
  // Chart1 comes first and Panel1 covers its upper 353 pixels; Button2
  // comes between them and straddles the panel's right edge.
  const auto isChart = [this](QWidget* widget) {
    // childAt gives the innermost widget, which may be a part of the chart, so the search climbs
    // through the parents until it meets the chart or runs out.
    for (; widget != nullptr; widget = widget->parentWidget()) {
      if (widget == form_.Chart1) return true;
    }
    return false;
  };
  form_.show();  // the controls lie in a scrolled area, laid out when shown
  form_.Chart1->show();
  form_.Panel1->show();
  // The panel covers x from 8 to 656 and y from 88 to 440. This point lies in both the panel and
  // Button2, and the panel, which comes later in the layout, wins.
  EXPECT_EQ(form_.childAt(600, 430), form_.Panel1);
  // To the right of the panel's edge the same button is free.
  EXPECT_EQ(form_.childAt(680, 430), form_.Button2);
  EXPECT_EQ(form_.childAt(20, 300), form_.Panel1);
  EXPECT_TRUE(isChart(form_.childAt(300, 88 + 353 + 10)));  // the chart's lowest 144 pixels
  form_.Panel1->hide();
  // With the panel gone, the button is on top here, since it comes after the chart.
  EXPECT_EQ(form_.childAt(600, 430), form_.Button2);
  EXPECT_TRUE(isChart(form_.childAt(20, 300)));
}

// Controls that are hidden at this point, such as Chart1 and those in Panel1, keep their places in
// the focus chain, so the whole order can be checked without showing them.
TEST_F(LayoutTest, TabOrderFollowsTabOrderAndEntersPanels) {
  const QStringList expected{"BitBtn1", "Chart1",  "Edit1",   "BitBtn2", "StringGrid1", "StringGrid2", "StringGrid3",
                             "BitBtn4", "BitBtn5", "BitBtn3", "Button1", "Edit2",       "Button2"};
  QStringList chain;
  QWidget* widget = form_.BitBtn1;
  while (chain.size() < expected.size()) {
    // The chain also links widgets that Tab skips, such as labels, so only those that accept Tab
    // focus are noted.
    if (widget->focusPolicy() & Qt::TabFocus) chain << widget->objectName();
    widget = widget->nextInFocusChain();
    // The chain is a ring. Coming back to the start too early leaves a list that is too short,
    // which fails the comparison instead of looping for ever.
    if (widget == form_.BitBtn1) break;
  }
  EXPECT_EQ(chain, expected);
}

// What a reader, the keyboard and the eye meet in a form: every widget
// with its place, texts, font, focus and menu; the tab stops in order; and
// the accessible tree as a screen reader walks it.
QStringList Describe(TForm& form) {
  QStringList lines;
  // Takes in the nested widgets as well, so the contents of panels are described too.
  for (const QWidget* widget : form.findChildren<QWidget*>()) {
    const auto* label = qobject_cast<const QLabel*>(widget);
    const auto* button = qobject_cast<const QAbstractButton*>(widget);
    // Only the menu's name goes into the text: two forms have different menu objects, and pointers
    // would make equal forms differ.
    const TPopupMenu* menu = PopupMenuOf(*widget);
    // isVisibleTo asks whether the widget would be seen if the form were shown, so a form can be
    // described before its first show.
    lines << QStringLiteral("%1 %2 %3,%4 %5x%6 %7 %8 [%9] [%10] [%11] %12 %13 %14")
                 .arg(QLatin1String(widget->metaObject()->className()), widget->objectName())
                 .arg(widget->x())
                 .arg(widget->y())
                 .arg(widget->width())
                 .arg(widget->height())
                 .arg(widget->isVisibleTo(&form))
                 .arg(widget->isEnabled())
                 .arg(widget->accessibleName(), widget->accessibleDescription(),
                      label    ? label->text()
                      : button ? button->text()
                               : QString(),
                      widget->font().toString())
                 .arg(int(widget->focusPolicy()))
                 .arg(menu ? menu->objectName() : QString());
  }
  QWidget* widget = &form;
  // Runs once round the ring, the form included, and ends when it is back at the form.
  do {
    if (widget->focusPolicy() & Qt::TabFocus) lines << QStringLiteral("tab ") + widget->objectName();
    widget = widget->nextInFocusChain();
  } while (widget != &form);
  // A std::function, because the lambda has to call itself by name.
  const std::function<void(QAccessibleInterface*, int)> walk = [&](QAccessibleInterface* node, int depth) {
    // The indent is the depth in the tree, so the same nodes nested differently give different
    // lines.
    lines << QStringLiteral("%1%2 %3 %4")
                 .arg(QString(depth, QLatin1Char(' ')))
                 .arg(int(node->role()))
                 .arg(node->text(QAccessible::Name), node->text(QAccessible::Description));
    for (int i = 0; i < node->childCount(); ++i) walk(node->child(i), depth + 1);
  };
  walk(QAccessible::queryAccessibleInterface(&form), 0);
  return lines;
}

// A panel whose contents the layout makes at its first show has none
// before it; once shown it is the panel made with the form, in every
// respect a user meets, its handlers bound.
TEST(LayoutPanelContents, AreMadeAtTheFirstShowAsWithTheForm) {
  QFile source(QStringLiteral(":/layouts/TestForm.json"));
  ASSERT_TRUE(source.open(QIODevice::ReadOnly));
  QByteArray text = source.readAll();
  const QByteArray panel = R"("Caption": "Panel1", "Visible": false,)";
  // If the layout's wording changed, the replacement below would find nothing and both forms would
  // load the same layout. This stops the test at the cause.
  ASSERT_TRUE(text.contains(panel));
  // Adds the one property to Panel1's entry and leaves the rest of the text as it is, so any
  // difference between the forms comes from it.
  text.replace(panel, panel + R"( "ContentsOnFirstShow": true,)");
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("TestForm.json"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text);
  // Closing writes the buffered text out, which must happen before the layout is loaded from this
  // path.
  file.close();

  TTestForm atLoad;
  TTestForm atShow(path);
  LoadFormLayout(atLoad);
  LoadFormLayout(atShow);
  // A bound field whose control lies in such a panel stays null after loading, so code must not
  // use it before the panel has been shown.
  EXPECT_EQ(atShow.StringGrid1, nullptr);
  EXPECT_TRUE(atShow.Panel1->findChildren<QWidget*>().isEmpty());
  EXPECT_FALSE(atShow.Panel1->ContentsMade());
  EXPECT_EQ(QAccessible::queryAccessibleInterface(atShow.Panel1)->childCount(), 0);
  // Shows that Describe can tell the forms apart; otherwise the equality further down would prove
  // little.
  EXPECT_NE(Describe(atLoad), Describe(atShow));

  // Both forms go through the same steps, so that being shown cannot itself account for a
  // difference.
  for (TTestForm* form : {&atLoad, &atShow}) {
    form->Show();
    form->Panel1->show();
  }
  ASSERT_TRUE(atShow.Panel1->ContentsMade());
  ASSERT_NE(atShow.StringGrid1, nullptr);
  EXPECT_EQ(atShow.StringGrid1, atShow.findChild<TStringGrid*>(QStringLiteral("StringGrid1")));
  EXPECT_EQ(Describe(atLoad), Describe(atShow));
  atShow.findChild<TBitBtn*>(QStringLiteral("BitBtn4"))->click();  // a handler bound inside the panel
  EXPECT_TRUE(atShow.Panel1->isHidden());
  // A second show must not build the contents again: there are still 3 grids, where a repeat would
  // give 6.
  atShow.Panel1->show();  // made once
  EXPECT_EQ(atShow.findChildren<TStringGrid*>().size(), 3);
}

// A form binding one field and one handler, for layouts that are wrong.
class TSmallForm : public TForm {
 public:
  // The path takes the place of a built-in resource, so each test can load a layout it has just
  // written.
  explicit TSmallForm(QString file) : file_(std::move(file)) {}
  TBitBtn* BitBtn1 = nullptr;
  QObject* clickedBy = nullptr;
  void Click(QObject* Sender) { clickedBy = Sender; }

 protected:
  QString LayoutResource() const override { return file_; }
  // Binding the field makes BitBtn1 compulsory: a layout without it, or with another kind under
  // that name, fails to load. "Click" is the only handler name this form knows.
  void Bind(FormBinding& binding) override {
    binding.Field(QStringLiteral("BitBtn1"), BitBtn1);
    binding.Handler(QStringLiteral("Click"), &TSmallForm::Click);
  }

 private:
  QString file_;
};

// The components text begins with a comma, since it is appended straight after the first
// component.
struct ErrorCase {
  const char* components;  // after the first component
  const char* message;     // after the file part
};

// Loads each case's layout, the form and first component given, and
// expects the error named.
template <std::size_t N>
void ExpectLayoutErrors(const char* form, const char* first, const ErrorCase (&cases)[N]) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("Bad.json"));
  for (const auto& c : cases) {
    // The cases share one path. Truncating keeps the tail of a longer earlier layout from
    // following a shorter one.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QByteArray("{ ") + form + ", \"Components\": [ " + first + c.components + " ] }");
    file.close();
    // A new form for each case, so nothing a failed load left behind reaches the next.
    TSmallForm small(path);
    try {
      LoadFormLayout(small);
      // Records the failure and goes on, so one run reports every case that loads without an
      // error.
      ADD_FAILURE() << "no error for " << c.components;
    } catch (const LayoutError& error) {
      // The whole message is compared, so a change of wording in the loader has to be made here
      // too.
      EXPECT_EQ(QString::fromUtf8(error.what()),
                QStringLiteral("layout \"%1\"").arg(path) + QString::fromUtf8(c.message));
    }
  }
}

TEST(LayoutErrors, NameTheFileTheEntryAndTheProblem) {
  const char* form = R"("Form": { "Name": "Form9", "Caption": "Form9", "Font": { "Name": "Sans Serif" } })";
  // A correct first component that satisfies the form's bound field, so the error can come only
  // from the entry a case adds.
  const char* button = R"({ "Kind": "TBitBtn", "Name": "BitBtn1", "OnClick": "Click" })";
  // Limits can depend on other properties of the entry: with a ColCount of 2, FixedCols may go
  // from 0 to 2, and 3 is refused. Names are unique across kinds, so a label may not be called
  // "BitBtn1" either. Numbers must be JSON numbers: "8" in quotes is refused, and so is 1e20 as a
  // row height. For a fault inside a nested object or list, the message gives the path to it, such
  // as "Font.Nme" or "Actions[0].Key".
  const ErrorCase cases[] = {
      {R"(, { "Kind": "TGauge", "Name": "Gauge1" })", R"(, entry "Gauge1": unknown kind "TGauge")"},
      {R"(, { "Kind": "TLabel", "Name": "Label1", "Captoin": "x" })",
       R"(, entry "Label1": unknown property "Captoin")"},
      {R"(, { "Kind": "TLabel", "Name": "Label1", "Font": { "Nme": "x" } })",
       R"(, entry "Label1": unknown property "Font.Nme")"},
      {R"(, { "Kind": "TLabel", "Name": "Label1", "Parent": "Panel9" })",
       R"(, entry "Label1": unknown parent "Panel9")"},
      {R"(, { "Kind": "TButton", "Name": "Button1", "OnClick": "Clack" })",
       R"(, entry "Button1": unknown handler "Clack")"},
      {R"(, { "Kind": "TEdit", "Name": "Edit1", "OnClick": "Click" })",
       R"(, entry "Edit1": unknown property "OnClick")"},
      {R"(, { "Kind": "TLabel", "Name": "Label1", "Left": "8" })",
       R"(, entry "Label1": property "Left" must be an integer from -32768 to 32767)"},
      {R"(, { "Kind": "TLabel", "Name": "Label1", "Font": { "Color": "clPink" } })",
       R"(, entry "Label1": property "Font.Color": unknown colour "clPink")"},
      {R"(, { "Kind": "TLabel", "Name": "BitBtn1" })", R"(, entry "BitBtn1": the name is used twice)"},
      {R"(, { "Kind": "TLabel", "Name": "Label1" }, { "Kind": "TEdit", "Name": "Edit1", "Parent": "Label1" })",
       R"(, entry "Edit1": parent "Label1" cannot hold a TEdit)"},
      {R"(, { "Name": "Label1" })", R"(, entry "Label1": missing property "Kind")"},
      {R"(, { "Kind": "TStringGrid", "Name": "Grid1", "RowCount": 2, "RowHeights": [24, 1e20] })",
       R"(, entry "Grid1": property "RowHeights" must list integers from 0 to 4096)"},
      {R"(, { "Kind": "TStringGrid", "Name": "Grid1", "RowCount": 2, "RowHeights": [24, 24, 24] })",
       R"(, entry "Grid1": property "RowHeights" has more entries than the grid has lines)"},
      {R"(, { "Kind": "TStringGrid", "Name": "Grid1", "ColCount": 2, "FixedCols": 3 })",
       R"(, entry "Grid1": property "FixedCols" must be an integer from 0 to 2)"},
      {R"(, { "Kind": "TPanel", "Name": "Panel1" }, { "Kind": "TEdit", "Name": "Edit1", "Parent": "Panel1", "GrowsWithWindow": true })",
       R"(, entry "Edit1": only a control on the form itself can grow with the window)"},
      {R"(, { "Kind": "TEdit", "Name": "Edit1", "GrowsWithWindow": 1 })",
       R"(, entry "Edit1": property "GrowsWithWindow" must be true or false)"},
      {R"(, { "Kind": "TNoticeLine", "Name": "Notice1", "Actions": [ { "Name": "A", "Caption": "a", "OnClick": "Clack" } ] })",
       R"(, entry "Notice1": unknown handler "Clack")"},
      {R"(, { "Kind": "TNoticeLine", "Name": "Notice1", "Actions": [ { "Name": "A", "OnClick": "Click" } ] })",
       R"(, entry "Notice1": missing property "Actions[0].Caption")"},
      {R"(, { "Kind": "TNoticeLine", "Name": "Notice1", "Actions": [ { "Name": "A", "Caption": "a", "OnClick": "Click", "Key": "x" } ] })",
       R"(, entry "Notice1": unknown property "Actions[0].Key")"},
      {R"(, { "Kind": "TNoticeLine", "Name": "Notice1", "Actions": [ 1 ] })",
       R"(, entry "Notice1": property "Actions[0]" is not a JSON object)"},
      {R"(, { "Kind": "TNoticeLine", "Name": "Notice1", "Visible": true })",
       R"(, entry "Notice1": unknown property "Visible")"},
  };
  ExpectLayoutErrors(form, button, cases);
}

TEST(LayoutErrors, PopupMenusNameTheEntryAndTheProblem) {
  const char* form = R"("Form": { "Name": "Form9" })";
  const char* button = R"({ "Kind": "TBitBtn", "Name": "BitBtn1" })";
  // A correct menu whose command copies a chart. The grid case needs it, so that the only fault is
  // the kind of control the menu is attached to.
  const char* chartMenu =
      R"(, { "Kind": "TPopupMenu", "Name": "PopupMenu1", "Items": [ { "Caption": "Copy", "Action": "CopyChart" } ] })";
  // Kept in a named string because the last case holds only a pointer into it, which must stay
  // valid until the cases have run.
  const std::string grid =
      std::string(chartMenu) + R"(, { "Kind": "TStringGrid", "Name": "Grid1", "PopupMenu": "PopupMenu1" })";
  // An item needs exactly one of "OnClick" and "Action", so giving both brings the same message as
  // giving neither. The index in the path counts from 0: "Items[1].Caption" is the second item's.
  // A name that belongs to another kind of component, such as BitBtn1, counts as an unknown popup
  // menu.
  const ErrorCase cases[] = {
      {R"(, { "Kind": "TPopupMenu", "Name": "PopupMenu1", "Items": [ { "Caption": "x", "Action": "Paste" } ] })",
       R"(, entry "PopupMenu1": property "Items[0].Action": unknown action "Paste")"},
      {R"(, { "Kind": "TPopupMenu", "Name": "PopupMenu1", "Items": [ { "Caption": "x", "OnClick": "Clack" } ] })",
       R"(, entry "PopupMenu1": property "Items[0].OnClick": unknown handler "Clack")"},
      {R"(, { "Kind": "TPopupMenu", "Name": "PopupMenu1", "Items": [ { "Caption": "x", "OnClick": "Click" }, { "Captoin": "y", "OnClick": "Click" } ] })",
       R"(, entry "PopupMenu1": missing property "Items[1].Caption")"},
      {R"(, { "Kind": "TPopupMenu", "Name": "PopupMenu1", "Items": [ { "Caption": "x", "OnClick": "Click", "Hint": "y" } ] })",
       R"(, entry "PopupMenu1": unknown property "Items[0].Hint")"},
      {R"(, { "Kind": "TPopupMenu", "Name": "PopupMenu1", "Items": [ { "Caption": "x", "OnClick": "Click", "Action": "CopyTable" } ] })",
       R"(, entry "PopupMenu1": property "Items[0]" needs either "OnClick" or "Action")"},
      {R"(, { "Kind": "TPopupMenu", "Name": "PopupMenu1", "Items": [ { "Caption": "x" } ] })",
       R"(, entry "PopupMenu1": property "Items[0]" needs either "OnClick" or "Action")"},
      {R"(, { "Kind": "TPopupMenu", "Name": "PopupMenu1", "Items": [ { "Caption": "x", "ShortCut": "Ctrl+Oops", "OnClick": "Click" } ] })",
       R"(, entry "PopupMenu1": property "Items[0].ShortCut": unknown shortcut "Ctrl+Oops")"},
      {R"(, { "Kind": "TPopupMenu", "Name": "PopupMenu1", "Items": [ "x" ] })",
       R"(, entry "PopupMenu1": property "Items[0]" must be an object)"},
      {R"(, { "Kind": "TPopupMenu", "Name": "PopupMenu1" })", R"(, entry "PopupMenu1": missing property "Items")"},
      {R"(, { "Kind": "TPopupMenu", "Name": "PopupMenu1", "Parent": "BitBtn1", "Items": [] })",
       R"(, entry "PopupMenu1": unknown property "Parent")"},
      {R"(, { "Kind": "TLabel", "Name": "Label1", "PopupMenu": "PopupMenu9" })",
       R"(, entry "Label1": unknown popup menu "PopupMenu9")"},
      {R"(, { "Kind": "TLabel", "Name": "Label1", "PopupMenu": "BitBtn1" })",
       R"(, entry "Label1": unknown popup menu "BitBtn1")"},
      {grid.c_str(), R"(, entry "Grid1": popup menu "PopupMenu1" is for a TChart, not for a TStringGrid)"},
  };
  ExpectLayoutErrors(form, button, cases);
}

TEST(PopupMenus, OpenOnKeysAndRunTheirItems) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("Menus.json"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // The grid has PopupMenu1 and the form has PopupMenu2, while the button has none, so the keys
  // below can show both a control's own menu and the fall back to the form's.
  file.write(R"({ "Form": { "Name": "Form9", "Width": 300, "Height": 200, "PopupMenu": "PopupMenu2" }, "Components": [
    { "Kind": "TPopupMenu", "Name": "PopupMenu1", "Items": [ { "Caption": "Copy", "Action": "CopyTable" } ] },
    { "Kind": "TPopupMenu", "Name": "PopupMenu2", "Items": [ { "Caption": "Open", "ShortCut": "Ctrl+K", "OnClick": "Click" } ] },
    { "Kind": "TBitBtn", "Name": "BitBtn1", "Left": 8, "Top": 8, "Width": 80, "Height": 25 },
    { "Kind": "TStringGrid", "Name": "Grid1", "Left": 8, "Top": 40, "Width": 200, "Height": 60,
      "ColCount": 2, "RowCount": 2, "PopupMenu": "PopupMenu1" } ] })");
  file.close();
  TSmallForm small(path);
  LoadFormLayout(small);
  auto* grid = small.findChild<TStringGrid*>(QStringLiteral("Grid1"));
  ASSERT_NE(grid, nullptr);
  // Gives the grid some text, so that the clipboard comparison below has content to match.
  grid->SetCell(1, 1, QStringLiteral("7"));

  // The item's shortcut works anywhere in the window while the menu is
  // closed. (Before any menu opens: offscreen, a closed menu stays the
  // active window.)
  small.show();
  small.activateWindow();
  // Activation is asynchronous, and a window shortcut works only in the active window, so the key
  // must not be sent earlier.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&small));
  QTest::keyClick(small.BitBtn1, Qt::Key_K, Qt::ControlModifier);
  ASSERT_NE(small.clickedBy, nullptr);
  // The sender is the menu's action, not the button that had the key press.
  EXPECT_EQ(qobject_cast<QAction*>(small.clickedBy)->text(), QStringLiteral("Open"));
  // Cleared so that the last checks cannot pass on the shortcut's click.
  small.clickedBy = nullptr;

  // Shift+F10 on the grid: its own menu, whose command copies the grid.
  const MenuSeen gridMenu =
      UseMenu([grid] { QTest::keyClick(grid, Qt::Key_F10, Qt::ShiftModifier); }, QStringLiteral("Copy"));
  EXPECT_EQ(gridMenu.menu, PopupMenuOf(*grid));
  // Compared with the grid's own export, so this checks that the command copies it, not how the
  // text is laid out.
  EXPECT_EQ(QApplication::clipboard()->text(), grid->GridText());

  // The menu key on a button, which has no menu: the form's, whose item is
  // the handler's Sender.
  const MenuSeen formMenu = UseMenu([&small] { QTest::keyClick(small.BitBtn1, Qt::Key_Menu); }, QStringLiteral("Open"));
  EXPECT_EQ(formMenu.texts, QStringList({QStringLiteral("Open")}));
  ASSERT_NE(small.clickedBy, nullptr);
  EXPECT_EQ(qobject_cast<QAction*>(small.clickedBy)->text(), QStringLiteral("Open"));
}

// Faults that concern the file or the form as a whole. Those tied to no entry put a colon straight
// after the file part, while the others name the entry first. An entry can also be a field of the
// form class, as when BitBtn1 is bound but the layout has no such component, or the form itself.
TEST(LayoutErrors, FileAndFieldFaults) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const struct {
    const char* content;  // null: no file at all
    const char* message;
  } cases[] = {
      {nullptr, ": cannot be read: "},
      {"{ \"Form\": { ", ": not valid JSON at offset "},
      {R"({ "Form": { "Name": "F" }, "Components": [] })",
       R"(, entry "BitBtn1": the form has a field of this name but the layout no component)"},
      {R"({ "Form": { "Name": "F" }, "Components": [ { "Kind": "TButton", "Name": "BitBtn1" } ] })",
       R"(, entry "BitBtn1": a TButton does not fit the form's field of this name)"},
      {R"({ "Form": { "Name": "F", "Widht": 3 } })", R"(, entry "F": unknown property "Widht")"},
      {R"({ "Forms": {} })", R"(: missing property "Form")"},
  };
  int index = 0;
  for (const auto& c : cases) {
    // Each case has a file name of its own, so the path of the case without content is sure not to
    // exist.
    const QString path = dir.filePath(QStringLiteral("Case%1.json").arg(index++));
    if (c.content != nullptr) {
      // Local to this block, so that its destructor closes the file and writes it out before the
      // layout is loaded.
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(c.content);
    }
    TSmallForm small(path);
    try {
      LoadFormLayout(small);
      ADD_FAILURE() << "no error for " << (c.content ? c.content : "a missing file");
    } catch (const LayoutError& error) {
      // Only the beginning is compared, because the reason after "cannot be read: " and the
      // details after "at offset " come from elsewhere and are not fixed here.
      EXPECT_TRUE(QString::fromUtf8(error.what())
                      .startsWith(QStringLiteral("layout \"%1\"").arg(path) + QString::fromUtf8(c.message)))
          << error.what();
    }
  }
}

}  // namespace
