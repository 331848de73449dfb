// Charts and series built from layout entries: the settings they take, and
// the entries that stop the load.
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QWidget>

#include "kit/chart/Chart.h"
#include "kit/chart/Series.h"
#include "kit/layout/ChartLayout.h"
#include "kit/layout/Layout.h"
#include "kit/layout/LayoutError.h"
#include "tests/kit/chart/ChartTestForm.h"

namespace {

// Follows layout settings into charts and series from two sides: a whole form goes through
// LoadFormLayout and is read back through getters, then single JSON entries go straight to
// CreateChartComponent and LinkChartComponent. Entries that must be refused have to throw
// LayoutError, mostly with its full text compared, so rewording a message breaks these tests.
// Creation comes before linking, because a data source is looked up by name among components that
// already exist.
TEST(ChartLayout, TheTestFormTakesEveryChartSetting) {
  TTestCharts form;
  LoadFormLayout(form);

  EXPECT_EQ(form.Chart1->Title(), QStringList{"Эмпирическая функция распределения"});
  EXPECT_EQ(form.Chart1->geometry(), QRect(8, 8, 649, 497));
  EXPECT_EQ(form.Chart1->BackWall().style(), Qt::NoBrush);
  const ChartAxis& bottom = form.Chart1->Axis(AxisSide::Bottom);
  // With neither end fitted to the data, 270 and 530 are the ends themselves. The span of 260 is
  // six and a half increments of 40, so the maximum need not fall on a step counted from the
  // minimum.
  EXPECT_FALSE(bottom.FitsMinimum() || bottom.FitsMaximum());
  EXPECT_EQ(bottom.minimum, 270);
  EXPECT_EQ(bottom.maximum, 530);
  EXPECT_EQ(bottom.increment, 40);
  EXPECT_TRUE(form.Chart1->Axis(AxisSide::Top).gridPen.smallDots);
  const ChartAxis& histogramLeft = form.Chart3->Axis(AxisSide::Left);
  // The two ends are independent: this axis keeps a fixed minimum while its maximum follows the
  // data.
  EXPECT_FALSE(histogramLeft.FitsMinimum());
  EXPECT_TRUE(histogramLeft.FitsMaximum());
  EXPECT_EQ(form.Chart3->Legend().style, LegendStyle::LastValues);
  EXPECT_EQ(form.Chart3->Legend().colorWidth, 15);

  // Compares pointers in order, so the chart must list its series as expected here and the form's
  // fields must point at those same objects.
  EXPECT_EQ(form.Chart1->Series(), (std::vector<TChartSeries*>{form.Series1, form.Series2}));
  EXPECT_EQ(form.Series1->Title(), QStringLiteral("F*(x)"));
  EXPECT_EQ(form.Series1->SeriesColor(), QColor(Qt::black));
  const SeriesStyle& area = form.Series1->Style();
  EXPECT_TRUE(area.colorEachPoint);
  EXPECT_TRUE(area.drawArea);
  EXPECT_FALSE(area.areaFilled);
  EXPECT_EQ(area.areaLinesPen.style, Qt::DashDotDotLine);
  EXPECT_TRUE(area.areaLinesPen.smallDots);
  EXPECT_FALSE(area.pointer.visible);
  EXPECT_EQ(form.Series1->XOrder(), SeriesModel::Order::Ascending);

  const SeriesStyle& polygon = form.Series3->Style();
  EXPECT_TRUE(polygon.pointer.visible);
  EXPECT_EQ(polygon.pointer.horizSize, 2);
  EXPECT_TRUE(polygon.linePen.smallDots);
  EXPECT_EQ(form.Series4->Style().linePen.width, 2);
  EXPECT_EQ(form.Series4->Style().linePen.color, QColor(Qt::darkGreen));  // clGreen is #008000
  EXPECT_EQ(form.Series4->DataSource(), form.Series3);
  EXPECT_TRUE(form.Series5->Style().stairs);

  // Adding the point after the load shows that the link is live: Series4 must follow its source,
  // not keep what the source held when the two were linked.
  form.Series3->AddXY(300, 0.05);
  EXPECT_EQ(form.Series4->Points(), form.Series3->Points());
  EXPECT_EQ(form.Chart2->accessibleName(), QStringLiteral("Полигон частот"));
}

// Text that does not parse gives an empty object instead of an error, so a typo in a case below
// loses its Kind and Name.
QJsonObject Json(const char* text) { return QJsonDocument::fromJson(text).object(); }

TEST(ChartLayout, WrongEntriesNameTheEntryAndTheProblem) {
  // The smallest valid chart entry, used as the parent for the series cases so that only the
  // series entry can be at fault.
  const char* chart = R"({ "Kind": "TChart", "Name": "Chart1" })";
  const struct {
    const char* entry;
    // The text after the layout's name, which the comparison below puts in front. A nested
    // property is named by its dotted path: Minimun inside LeftAxis becomes LeftAxis.Minimun. In
    // the case with Minimum 530 and Maximum 270 both values are valid numbers and fail only as a
    // pair.
    const char* message;
  } cases[] = {
      {R"({ "Kind": "TChart", "Name": "Chart1", "Titel": ["x"] })", R"(entry "Chart1": unknown property "Titel")"},
      {R"({ "Kind": "TChart", "Name": "Chart1", "LeftAxis": { "Minimun": 0 } })",
       R"(entry "Chart1": unknown property "LeftAxis.Minimun")"},
      {R"({ "Kind": "TChart", "Name": "Chart1", "TopAxis": { "Grid": { "SmalDots": true } } })",
       R"(entry "Chart1": unknown property "TopAxis.Grid.SmalDots")"},
      {R"({ "Kind": "TChart", "Name": "Chart1", "BottomAxis": { "Minimum": "270" } })",
       R"(entry "Chart1": property "BottomAxis.Minimum" must be a number)"},
      {R"({ "Kind": "TChart", "Name": "Chart1", "BottomAxis": { "Automatic": false, "AutomaticMinimum": false, "AutomaticMaximum": false, "Minimum": 530, "Maximum": 270 } })",
       R"(entry "Chart1": property "BottomAxis.Minimum": Minimum 530 is not below Maximum 270)"},
      {R"({ "Kind": "TChart", "Name": "Chart1", "View3D": true })",
       R"(entry "Chart1": property "View3D": only a flat chart (false) is supported)"},
      {R"({ "Kind": "TChart", "Name": "Chart1", "Legend": { "LegendStyle": "lsValues" } })",
       R"(entry "Chart1": property "Legend.LegendStyle": "lsValues" is not one of lsAuto, lsLastValues)"},
      {R"({ "Kind": "TChart", "Name": "Chart1", "BackWall": { "Brush": { "Color": "clPink" } } })",
       R"(entry "Chart1": property "BackWall.Brush.Color": unknown colour "clPink")"},
      {R"({ "Kind": "TFastLineSeries", "Name": "Series2", "Parent": "Chart1", "Stairs": true })",
       R"(entry "Series2": unknown property "Stairs")"},
      {R"({ "Kind": "TLineSeries", "Name": "Series3", "Parent": "Chart1", "DrawArea": true })",
       R"(entry "Series3": unknown property "DrawArea")"},
      {R"({ "Kind": "TAreaSeries", "Name": "Series1", "Parent": "Chart1", "Pointer": { "Style": "psHexagon" } })",
       R"(entry "Series1": property "Pointer.Style": only psRectangle is supported)"},
      {R"({ "Kind": "TAreaSeries", "Name": "Series1", "Parent": "Chart1", "Marks": { "Visible": true } })",
       R"(entry "Series1": property "Marks.Visible": only false is supported)"},
      {R"({ "Kind": "TAreaSeries", "Name": "Series1", "Parent": "Chart1", "XValues": { "Order": "loDescending" } })",
       R"(entry "Series1": property "XValues.Order": "loDescending" is not one of loAscending, loNone)"},
      {R"({ "Kind": "TAreaSeries", "Name": "Series1", "Parent": "Chart1", "YValues": { "Multiplier": 2 } })",
       R"(entry "Series1": property "YValues.Multiplier": only 1 is supported)"},
      {R"({ "Kind": "TAreaSeries", "Name": "Series1", "Parent": "Chart1", "LinePen": { "Width": 1.5 } })",
       R"(entry "Series1": property "LinePen.Width" must be an integer from 0 to 100)"},
      {R"({ "Kind": "TAreaSeries", "Name": "Series1", "Parent": "Chart1", "Marks": { "Visibel": false } })",
       R"(entry "Series1": unknown property "Marks.Visibel")"},
      // A series kind the chart pack does not draw is no line series.
      {R"({ "Kind": "TBarSeries", "Name": "Series4", "Parent": "Chart1" })",
       R"(entry "Series4": unknown kind "TBarSeries")"},
  };
  // The entries come from the table, not from this path; it is passed so that the messages can
  // name it.
  const QString file = QStringLiteral(":/layouts/Bad.json");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    // A new window for each case takes its components with it when it goes, so the count at the
    // end sees this case alone. It stands outside the try block to outlive the throw.
    QWidget window;
    QObject* parent = &window;
    const QJsonObject entry = Json(c.entry);
    // A chart entry goes directly on the window, any other kind on a chart made first. That chart
    // is made outside the try block, so an error in making it is not taken for the expected one.
    if (entry.value("Kind").toString() != QLatin1String("TChart")) {
      parent = CreateChartComponent(QStringLiteral("TChart"), &window, Json(chart), file);
    }
    try {
      CreateChartComponent(entry.value("Kind").toString(), parent, entry, file);
      // Reached only when the entry was accepted, which would otherwise let the case pass
      // unnoticed.
      ADD_FAILURE() << "no error";
    } catch (const LayoutError& error) {
      EXPECT_EQ(QString::fromUtf8(error.what()),
                QStringLiteral("layout \":/layouts/Bad.json\", ") + QString::fromUtf8(c.message));
    }
    // The search is recursive, so it also finds a series left under the parent chart.
    EXPECT_EQ(window.findChildren<TChartSeries*>().size(), 0) << "a failed entry leaves no component";
  }
}

TEST(ChartLayout, SeriesNeedAChartAndDataSourcesASeries) {
  QWidget window;
  const QString file = QStringLiteral("Bad.json");
  const QJsonObject series = Json(R"({ "Kind": "TLineSeries", "Name": "Series1", "DataSource": "Chart1" })");
  // The parent is what fails here: the same entry is accepted below once it is given a chart
  // instead of a plain widget.
  EXPECT_THROW(CreateChartComponent(QStringLiteral("TLineSeries"), &window, series, file), LayoutError);

  QObject* chart = CreateChartComponent(QStringLiteral("TChart"), &window, Json(R"({ "Name": "Chart1" })"), file);
  // Creation succeeds although DataSource names a chart, since the name is resolved only when the
  // component is linked.
  QObject* line = CreateChartComponent(QStringLiteral("TLineSeries"), chart, series, file);
  // Finds the two components by name and gives null for any other name.
  const auto find = [&](const QString& name) -> QObject* {
    return name == QLatin1String("Chart1") ? chart : name == QLatin1String("Series1") ? line : nullptr;
  };
  try {
    // The name Chart1 does resolve, so a non-null result is not enough: the object found must also
    // be a series.
    LinkChartComponent(line, series, file, find);
    ADD_FAILURE() << "no error";
  } catch (const LayoutError& error) {
    EXPECT_STREQ(error.what(),
                 R"(layout "Bad.json", entry "Series1": data source "Chart1" is not a series of this layout)");
  }
  // This source is a series of the layout and so passes the check above, yet a series must not be
  // its own source.
  const QJsonObject self = Json(R"({ "Kind": "TLineSeries", "Name": "Series1", "DataSource": "Series1" })");
  EXPECT_THROW(LinkChartComponent(line, self, file, find), LayoutError);
}

}  // namespace
