/*
 * Turns the JSON entry of a chart or a series into a live object in two passes.
 * CreateChartComponent looks up the kind, then ReadChart or ReadSeries walks the entry, with a
 * small reader for each nested block. A key that is absent leaves the default in place, and one
 * that is read or accepted counts as known, so the RejectUnknown that closes each block must come
 * after all its reads. Problems leave through Fail, which does not return. LinkChartComponent is
 * the second pass and must wait until every component exists, because a series may name a data
 * source that comes later in the layout.
 */
#include "kit/layout/ChartLayout.h"

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <utility>

#include <QJsonArray>

#include "kit/chart/Chart.h"
#include "kit/chart/Series.h"
#include "kit/layout/ComponentKinds.h"
#include "kit/layout/LayoutEntry.h"
#include "kit/layout/LayoutError.h"

namespace {

// Upper limits for pen widths, for pointer half-extents and for the legend's ColorWidth, in that
// order; the lower limit is 0 for each.
constexpr int MaxPenWidth = 100;
constexpr int MaxPointerSize = 100;
constexpr int MaxPixels = 10000;

// Keys of a component entry that the layout loader itself applies.
const std::initializer_list<const char*> LoaderChartKeys = {"Kind",
                                                            "Name",
                                                            "Parent",
                                                            "Left",
                                                            "Top",
                                                            "Width",
                                                            "Height",
                                                            "Visible",
                                                            "Enabled",
                                                            "TabOrder",
                                                            "Font",
                                                            "Color",
                                                            "PopupMenu",
                                                            "GrowsWithWindow",
                                                            "AccessibleName",
                                                            "AccessibleDescription"};
// Shorter than the chart's list, so a key such as "Left" or "Visible" on a series is refused as
// unknown.
const std::initializer_list<const char*> LoaderSeriesKeys = {"Kind", "Name", "Parent"};

// Marks the keys as known without looking at their values; otherwise the RejectUnknown at the end
// of the entry would refuse what the loader handles.
void AcceptAll(LayoutEntry& entry, std::initializer_list<const char*> keys) {
  for (const char* key : keys) entry.Accept(QLatin1String(key));
}

// Gives nothing for an absent key, so the caller keeps its default. A number written as a string,
// such as "5", fails rather than being converted.
std::optional<double> Number(LayoutEntry& entry, const QString& key) {
  if (!entry.Has(key)) return std::nullopt;
  entry.Accept(key);
  const QJsonValue value = entry.Object().value(key);
  if (!value.isDouble()) entry.Fail(QStringLiteral("property \"%1\" must be a number").arg(entry.Qualified(key)));
  return value.toDouble();
}

// A value named by one of the words a layout may use for it.
template <class T>
std::optional<T> Choice(LayoutEntry& entry, const QString& key,
                        std::initializer_list<std::pair<const char*, T>> words) {
  // The comparison is case-sensitive. Words passed over are collected on the way, so a failure can
  // list them all: "loDescending" for an x order is reported as not one of loAscending, loNone.
  const std::optional<QString> word = entry.String(key);
  if (!word) return std::nullopt;
  QStringList known;
  for (const auto& [name, value] : words) {
    if (*word == QLatin1String(name)) return value;
    known << QLatin1String(name);
  }
  entry.Fail(QStringLiteral("property \"%1\": \"%2\" is not one of %3")
                 .arg(entry.Qualified(key), *word, known.join(QStringLiteral(", "))));
}

// A setting the chart pack draws one way only: any other value stops the
// load rather than being silently drawn as if it had been given.
template <class T>
void Require(LayoutEntry& entry, const QString& key, const std::optional<T>& value, const T& only,
             const QString& onlyText) {
  // An absent value passes. The caller reads the value while making the call, which also marks the
  // key as known.
  if (value && *value != only) {
    entry.Fail(QStringLiteral("property \"%1\": only %2 is supported").arg(entry.Qualified(key), onlyText));
  }
}

// Starts from the pen passed in and replaces only what the block gives: {"Width": 3} changes the
// width and keeps the colour, style and visibility of `result`.
ChartPen ReadPen(LayoutEntry& pen, ChartPen result = {}) {
  if (auto color = pen.Color(QStringLiteral("Color"))) result.color = *color;
  if (auto width = pen.Int(QStringLiteral("Width"), 0, MaxPenWidth)) result.width = *width;
  if (auto style = Choice<Qt::PenStyle>(pen, QStringLiteral("Style"),
                                        {{"psSolid", Qt::SolidLine},
                                         {"psDash", Qt::DashLine},
                                         {"psDot", Qt::DotLine},
                                         {"psDashDot", Qt::DashDotLine},
                                         {"psDashDotDot", Qt::DashDotDotLine},
                                         {"psClear", Qt::NoPen}})) {
    result.style = *style;
  }
  if (auto smallDots = pen.Bool(QStringLiteral("SmallDots"))) result.smallDots = *smallDots;
  if (auto visible = pen.Bool(QStringLiteral("Visible"))) result.visible = *visible;
  pen.RejectUnknown();
  return result;
}

// Without the key the defaults come back unchanged; with it they are the starting point for the
// block.
ChartPen ReadPen(LayoutEntry& entry, const QString& key, const ChartPen& defaults) {
  auto pen = entry.Child(key);
  return pen ? ReadPen(*pen, defaults) : defaults;
}

// True for solid, false for clear, nothing when the key is absent. What absence means is left to
// the caller: the back wall takes it as solid, a series keeps the setting it had.
std::optional<bool> ReadBrushStyle(LayoutEntry& entry, const QString& key) {
  return Choice<bool>(entry, key, {{"bsSolid", true}, {"bsClear", false}});
}

// --- TChart ----------------------------------------------------------------

ChartAxis ReadAxis(LayoutEntry& axis) {
  // Starts from a fresh ChartAxis, not from the axis the chart has, so keys left out of the block
  // get that type's defaults.
  ChartAxis result;
  if (auto on = axis.Bool(QStringLiteral("Automatic"))) result.automatic = *on;
  if (auto on = axis.Bool(QStringLiteral("AutomaticMinimum"))) result.automaticMinimum = *on;
  if (auto on = axis.Bool(QStringLiteral("AutomaticMaximum"))) result.automaticMaximum = *on;
  if (auto value = Number(axis, QStringLiteral("Minimum"))) result.minimum = *value;
  if (auto value = Number(axis, QStringLiteral("Maximum"))) result.maximum = *value;
  if (auto value = Number(axis, QStringLiteral("Increment"))) {
    // Zero is let through; only a value below it fails.
    if (*value < 0)
      axis.Fail(
          QStringLiteral("property \"%1\" must not be negative").arg(axis.Qualified(QStringLiteral("Increment"))));
    result.increment = *value;
  }
  // The values are plain numbers, never dates, so exact date steps do not arise.
  Require(axis, QStringLiteral("ExactDateTime"), axis.Bool(QStringLiteral("ExactDateTime")), false,
          QStringLiteral("false"));
  if (auto visible = axis.Bool(QStringLiteral("Visible"))) result.visible = *visible;
  if (auto grid = axis.Child(QStringLiteral("Grid"))) result.gridPen = ReadPen(*grid, result.gridPen);
  axis.RejectUnknown();
  // The two numbers are compared only when neither end is fitted. Equal ends fail too: Minimum 5
  // with Maximum 5 is refused. An end the layout leaves out takes part with its default value.
  if (!result.FitsMinimum() && !result.FitsMaximum() && !(result.minimum < result.maximum)) {
    axis.Fail(QStringLiteral("property \"%1\": Minimum %2 is not below Maximum %3")
                  .arg(axis.Qualified(QStringLiteral("Minimum")))
                  .arg(result.minimum)
                  .arg(result.maximum));
  }
  return result;
}

// Changes the chart only for the blocks the entry gives. Settings are applied as they are read, so
// a failure halfway leaves the chart partly set; CreateChartComponent then destroys it.
void ReadChart(TChart& chart, LayoutEntry& entry) {
  AcceptAll(entry, LoaderChartKeys);
  if (auto lines = entry.Array(QStringLiteral("Title"))) {
    QStringList title;
    // An empty list still reaches SetTitle and sets a title of no lines, while an absent key
    // leaves the title alone.
    for (const QJsonValue& line : *lines) {
      if (!line.isString()) entry.Fail(QStringLiteral("property \"Title\" must be a list of strings"));
      title << line.toString();
    }
    chart.SetTitle(title);
  }
  if (auto note = entry.String(QStringLiteral("NumbersNote"))) chart.SetNumbersNote(*note);
  Require(entry, QStringLiteral("View3D"), entry.Bool(QStringLiteral("View3D")), false,
          QStringLiteral("a flat chart (false)"));
  if (auto wall = entry.Child(QStringLiteral("BackWall"))) {
    // A "BackWall" without a "Brush" gives a clear wall. A "Brush" without settings gives solid
    // white, and "bsClear" gives a clear wall whatever the colour.
    QBrush brush(Qt::NoBrush);
    if (auto settings = wall->Child(QStringLiteral("Brush"))) {
      // Read even when the style turns out to be clear, so that RejectUnknown does not refuse the
      // key.
      const QColor color = settings->Color(QStringLiteral("Color")).value_or(QColor(Qt::white));
      if (ReadBrushStyle(*settings, QStringLiteral("Style")).value_or(true)) brush = QBrush(color);
      settings->RejectUnknown();
    }
    wall->RejectUnknown();
    chart.SetBackWall(brush);
  }
  // The only axes a layout can set; a key for another side is left unread and fails as unknown
  // below.
  const std::pair<const char*, AxisSide> sides[] = {
      {"BottomAxis", AxisSide::Bottom}, {"LeftAxis", AxisSide::Left}, {"TopAxis", AxisSide::Top}};
  for (const auto& [key, side] : sides) {
    if (auto axis = entry.Child(QLatin1String(key))) chart.SetAxis(side, ReadAxis(*axis));
  }
  if (auto settings = entry.Child(QStringLiteral("Legend"))) {
    // A "Legend" block replaces the chart's whole legend: what it leaves out falls back to
    // ChartLegend's defaults.
    ChartLegend legend;
    if (auto style = Choice<LegendStyle>(*settings, QStringLiteral("LegendStyle"),
                                         {{"lsAuto", LegendStyle::Auto}, {"lsLastValues", LegendStyle::LastValues}})) {
      legend.style = *style;
    }
    if (auto width = settings->Int(QStringLiteral("ColorWidth"), 0, MaxPixels)) legend.colorWidth = *width;
    if (auto visible = settings->Bool(QStringLiteral("Visible"))) legend.visible = *visible;
    settings->RejectUnknown();
    chart.SetLegend(legend);
  }
  entry.RejectUnknown();
}

// --- series ----------------------------------------------------------------

SeriesPointer ReadPointer(LayoutEntry& settings, SeriesPointer pointer) {
  // Works on a copy of the series' current pointer, so keys that are left out keep that series'
  // values.
  if (auto visible = settings.Bool(QStringLiteral("Visible"))) pointer.visible = *visible;
  Require(settings, QStringLiteral("Style"), settings.String(QStringLiteral("Style")), QStringLiteral("psRectangle"),
          QStringLiteral("psRectangle"));
  if (auto size = settings.Int(QStringLiteral("HorizSize"), 0, MaxPointerSize)) pointer.horizSize = *size;
  if (auto size = settings.Int(QStringLiteral("VertSize"), 0, MaxPointerSize)) pointer.vertSize = *size;
  if (auto inflate = settings.Bool(QStringLiteral("InflateMargins"))) pointer.inflateMargins = *inflate;
  settings.RejectUnknown();
  return pointer;
}

// Marks (values written at the points) are never shown.
void ReadMarks(LayoutEntry& settings) {
  Require(settings, QStringLiteral("Visible"), settings.Bool(QStringLiteral("Visible")), false,
          QStringLiteral("false"));
  settings.RejectUnknown();
}

// XValues and YValues: plain numbers at their face value; x may be kept
// ascending, y only in point order.
std::optional<SeriesModel::Order> ReadValueList(LayoutEntry& settings, bool isX) {
  // "Multiplier" is compared exactly, so 1 and 1.0 pass and 1.5 stops the load.
  Require(settings, QStringLiteral("Multiplier"), Number(settings, QStringLiteral("Multiplier")), 1.0,
          QStringLiteral("1"));
  Require(settings, QStringLiteral("DateTime"), settings.Bool(QStringLiteral("DateTime")), false,
          QStringLiteral("false"));
  std::optional<SeriesModel::Order> order;
  if (isX) {
    order = Choice<SeriesModel::Order>(
        settings, QStringLiteral("Order"),
        {{"loAscending", SeriesModel::Order::Ascending}, {"loNone", SeriesModel::Order::AppendOrder}});
  } else {
    // The result is dropped on purpose: the call marks "Order" as known and refuses any word but
    // "loNone", and the caller gets no order for y.
    Choice<bool>(settings, QStringLiteral("Order"), {{"loNone", true}});
  }
  settings.RejectUnknown();
  return order;
}

// The style is a copy of the series' own, so defaults set by its class survive. It is changed key
// by key and handed back in one piece at the end, once the whole entry has passed.
void ReadSeries(TChartSeries& series, const SeriesFeatures& features, LayoutEntry& entry) {
  AcceptAll(entry, LoaderSeriesKeys);

  if (auto title = entry.String(QStringLiteral("Title"))) series.SetTitle(*title);
  if (auto color = entry.Color(QStringLiteral("SeriesColor"))) series.SetSeriesColor(*color);
  SeriesStyle style = series.Style();
  if (auto each = entry.Bool(QStringLiteral("ColorEachPoint"))) style.colorEachPoint = *each;
  style.linePen = ReadPen(entry, QStringLiteral("LinePen"), style.linePen);
  // A key for something the kind does not draw is never read, so RejectUnknown reports it:
  // "Stairs" on a TFastLineSeries is an unknown property.
  if (features.pointer) {
    if (auto pointer = entry.Child(QStringLiteral("Pointer"))) style.pointer = ReadPointer(*pointer, style.pointer);
  }
  if (features.stairs) {
    if (auto stairs = entry.Bool(QStringLiteral("Stairs"))) style.stairs = *stairs;
  }
  if (features.area) {
    if (auto draw = entry.Bool(QStringLiteral("DrawArea"))) style.drawArea = *draw;
    // Here the brush is a bare word such as "bsSolid", not a nested block with Style and Color as
    // on the back wall.
    if (auto filled = ReadBrushStyle(entry, QStringLiteral("AreaBrush"))) style.areaFilled = *filled;
    style.areaLinesPen = ReadPen(entry, QStringLiteral("AreaLinesPen"), style.areaLinesPen);
  }
  if (auto marks = entry.Child(QStringLiteral("Marks"))) ReadMarks(*marks);
  if (auto values = entry.Child(QStringLiteral("XValues"))) {
    if (auto order = ReadValueList(*values, true)) series.SetXOrder(*order);
  }
  if (auto values = entry.Child(QStringLiteral("YValues"))) ReadValueList(*values, false);
  // Read only so that the key counts as known; LinkChartComponent takes the value from the JSON
  // again.
  entry.String(QStringLiteral("DataSource"));  // linked once every component exists
  entry.RejectUnknown();
  series.SetStyle(style);
}

// An empty string when the name is absent or not a string.
QString EntryName(const QJsonObject& entry) { return entry.value(QStringLiteral("Name")).toString(); }

}  // namespace

// The kind is looked up again here, and a control or menu kind fails just like a name the table
// does not hold.
QObject* CreateChartComponent(const QString& kindName, QObject* parent, const QJsonObject& json, const QString& file) {
  LayoutEntry entry(file, EntryName(json), json);
  const ComponentKind* kind = FindComponentKind(kindName);
  if (kind == nullptr || (kind->family != KindFamily::Chart && kind->family != KindFamily::Series))
    entry.Fail(QStringLiteral("unknown kind \"%1\"").arg(kindName));
  if (kind->family == KindFamily::Chart) {
    auto* widget = qobject_cast<QWidget*>(parent);
    if (!widget) entry.Fail(QStringLiteral("a chart needs a window or a panel as its parent"));
    // Held by the unique_ptr while the entry is read, so a LayoutError deletes the half-read chart
    // and takes it off its parent. After release() the parent widget alone owns it.
    auto chart = std::make_unique<TChart>(widget);
    ReadChart(*chart, entry);
    return chart.release();
  }
  auto* chart = qobject_cast<TChart*>(parent);
  if (!chart) entry.Fail(QStringLiteral("a %1 needs a TChart as its parent").arg(kindName));
  // The chart takes the series only once its entry has been read whole: a
  // wrong entry leaves no series behind.
  std::unique_ptr<TChartSeries> series = kind->makeSeries();
  // Set before the entry is read, so that a "SeriesColor" in the layout replaces it.
  series->SetSeriesColor(chart->NextSeriesColor());
  ReadSeries(*series, kind->series, entry);
  // Taken before the move, which leaves `series` empty.
  TChartSeries* added = series.get();
  chart->Adopt(std::move(series));
  return added;
}

void LinkChartComponent(QObject* object, const QJsonObject& json, const QString& file,
                        const std::function<QObject*(const QString&)>& findByName) {
  auto* series = qobject_cast<TChartSeries*>(object);
  const QJsonValue source = json.value(QStringLiteral("DataSource"));
  // Charts and series without a "DataSource" have nothing to link, so the loader may pass either.
  if (!series || !source.isString()) return;
  const QString name = source.toString();
  auto* sourceSeries = qobject_cast<TChartSeries*>(findByName(name));
  // A name nobody bears and a name borne by something other than a series end in the same error,
  // since the cast gives null for both.
  if (!sourceSeries) {
    throw LayoutError(file, EntryName(json),
                      QStringLiteral("data source \"%1\" is not a series of this layout").arg(name));
  }
  // SetDataSource reports a circular source as invalid_argument, which knows nothing of the
  // layout; it is rethrown with the file and the entry's name.
  try {
    series->SetDataSource(sourceSeries);
  } catch (const std::invalid_argument&) {
    throw LayoutError(file, EntryName(json), QStringLiteral("data source \"%1\" leads back to this series").arg(name));
  }
}
