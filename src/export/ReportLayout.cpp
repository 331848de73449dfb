/*
 * Reads the report's JSON layout into a ReportLayout, refusing what it does not know rather than
 * passing over it. LoadReportLayout hands the "Page" object to ReadPage and each element of
 * "Blocks" to ReadBlock, and both take fonts, numbers and texts through LayoutEntry. RejectUnknown
 * comes last on an entry, once its known properties have been asked for; a new property has to be
 * read before that call. Texts with names in braces are kept as patterns here and filled in when
 * the page is painted.
 */
#include "export/ReportLayout.h"

#include <utility>

#include "kit/Fonts.h"
#include "kit/layout/LayoutEntry.h"
#include "kit/layout/LayoutError.h"

namespace {

constexpr int LargestSize = 1000;  // points: larger than any page

// An absent list counts as an empty one. An element that is no string is refused, since toString
// would turn it into an empty text without a word.
QStringList Strings(LayoutEntry& entry, const QString& key) {
  QStringList strings;
  for (const QJsonValue& value : entry.Array(key).value_or(QJsonArray())) {
    if (!value.isString())
      entry.Fail(QStringLiteral("property \"%1\" must be a list of strings").arg(entry.Qualified(key)));
    strings << value.toString();
  }
  return strings;
}

// { "Name": "Sans Serif", "Size": 9, "Style": ["fsBold"] }: a family as
// the windows' layouts name it, a size in points (whole), bold or not.
QFont ReadFont(LayoutEntry& entry) {
  QFont font;
  font.setFamilies(ResolveFontFamilies(entry.RequiredString(QStringLiteral("Name"))));
  const std::optional<int> size = entry.Int(QStringLiteral("Size"), 1, LargestSize);
  // The dereference below relies on Fail not returning; the other readers here count on this too.
  if (!size) entry.Fail(QStringLiteral("missing property \"%1\"").arg(entry.Qualified(QStringLiteral("Size"))));
  // The report paints in points: a font's pixel is a point of the page.
  font.setPixelSize(*size);
  // Without "Style" the font stays regular.
  for (const QString& style : Strings(entry, QStringLiteral("Style"))) {
    if (style != QLatin1String("fsBold")) {
      entry.Fail(
          QStringLiteral("property \"%1\": unknown style \"%2\"").arg(entry.Qualified(QStringLiteral("Style")), style));
    }
    font.setBold(true);
  }
  entry.RejectUnknown();
  return font;
}

QFont RequiredFont(LayoutEntry& entry, const QString& key) {
  std::optional<LayoutEntry> child = entry.Child(key);
  if (!child) entry.Fail(QStringLiteral("missing property \"%1\"").arg(entry.Qualified(key)));
  return ReadFont(*child);
}

// The optional is tested, not the number, because 0 is a valid margin or gap where `min` allows
// it.
int RequiredInt(LayoutEntry& entry, const QString& key, int min, int max) {
  const std::optional<int> value = entry.Int(key, min, max);
  if (!value) entry.Fail(QStringLiteral("missing property \"%1\"").arg(entry.Qualified(key)));
  return *value;
}

void ReadPage(LayoutEntry& page, ReportLayout& layout) {
  const QString size = page.RequiredString(QStringLiteral("Size"));
  if (size != QLatin1String("A4")) page.Fail(QStringLiteral("property \"Size\": unknown page size \"%1\"").arg(size));
  layout.PageSize = QPageSize(QPageSize::A4);
  layout.Margin = RequiredInt(page, QStringLiteral("Margin"), 0, LargestSize);
  layout.BlockGap = RequiredInt(page, QStringLiteral("BlockGap"), 0, LargestSize);
  layout.LineGap = RequiredInt(page, QStringLiteral("LineGap"), 0, LargestSize);
  layout.CellPadding = RequiredInt(page, QStringLiteral("CellPadding"), 0, LargestSize);
  layout.Font = RequiredFont(page, QStringLiteral("Font"));
  layout.CaptionFont = RequiredFont(page, QStringLiteral("CaptionFont"));
  layout.NumbersFont = RequiredFont(page, QStringLiteral("NumbersFont"));
  // The one property of the page that may be left out: captions are then black.
  layout.CaptionColor = page.Color(QStringLiteral("CaptionColor")).value_or(QColor(Qt::black));
  layout.Footer = page.RequiredString(QStringLiteral("Footer"));
  layout.PageNumber = page.RequiredString(QStringLiteral("PageNumber"));
  page.RejectUnknown();
}

// A new kind needs its name here, its case in ReadBlock, and cases in the painter's Height and
// Paint. Nothing is returned after the loop, as Fail ends the call.
ReportBlock::Kind ReadKind(LayoutEntry& entry) {
  const std::pair<const char*, ReportBlock::Kind> kinds[] = {{"Lines", ReportBlock::Kind::Lines},
                                                             {"Notices", ReportBlock::Kind::Notices},
                                                             {"SortedSample", ReportBlock::Kind::SortedSample},
                                                             {"Table", ReportBlock::Kind::Table},
                                                             {"Charts", ReportBlock::Kind::Charts}};
  const QString kind = entry.RequiredString(QStringLiteral("Kind"));
  for (const auto& [name, value] : kinds) {
    if (kind == QLatin1String(name)) return value;
  }
  entry.Fail(QStringLiteral("unknown kind \"%1\"").arg(kind));
}

// Beyond "Kind" and "Caption", a block is asked only for the properties of its own kind. One that
// belongs to another kind, such as "Bullet" in a Table, is therefore left over and refused by
// RejectUnknown at the end.
ReportBlock ReadBlock(LayoutEntry& entry) {
  ReportBlock block;
  block.What = ReadKind(entry);
  block.Caption = entry.String(QStringLiteral("Caption")).value_or(QString());
  switch (block.What) {
    case ReportBlock::Kind::Lines:
      block.Lines = Strings(entry, QStringLiteral("Lines"));
      // Left unset, font and colour fall back to the page's font and to black when the block is
      // painted.
      if (std::optional<LayoutEntry> font = entry.Child(QStringLiteral("Font"))) block.Font = ReadFont(*font);
      block.Color = entry.Color(QStringLiteral("Color"));
      break;
    case ReportBlock::Kind::Notices:
      block.Bullet = entry.RequiredString(QStringLiteral("Bullet"));
      block.Indent = RequiredInt(entry, QStringLiteral("Indent"), 0, LargestSize);
      break;
    case ReportBlock::Kind::SortedSample:
      break;
    case ReportBlock::Kind::Table: {
      block.Row = entry.RequiredString(QStringLiteral("Row"));
      // These names must match the ones the painter compares with. It takes any other name for the
      // densities, so a misspelt row has to be stopped here.
      const QStringList rows{QStringLiteral("Counts"), QStringLiteral("RelFreqs"), QStringLiteral("Densities")};
      if (!rows.contains(block.Row)) entry.Fail(QStringLiteral("property \"Row\": unknown row \"%1\"").arg(block.Row));
      block.Check = entry.RequiredString(QStringLiteral("Check"));
      break;
    }
    case ReportBlock::Kind::Charts: {
      // The same holds for charts: the painter draws the histogram for a name it does not
      // recognise.
      const QStringList names{QStringLiteral("distribution"), QStringLiteral("polygon"), QStringLiteral("histogram")};
      const QJsonArray charts = entry.Array(QStringLiteral("Charts")).value_or(QJsonArray());
      for (int i = 0; i < charts.size(); ++i) {
        const QString place = QStringLiteral("Charts[%1]").arg(i);
        if (!charts[i].isObject()) entry.Fail(QStringLiteral("property \"%1\" must be an object").arg(place));
        LayoutEntry chart(entry.File(), entry.Entry(), charts[i].toObject(), place);
        const QString name = chart.RequiredString(QStringLiteral("Chart"));
        if (!names.contains(name))
          chart.Fail(QStringLiteral("property \"%1.Chart\": unknown chart \"%2\"").arg(place, name));
        // Shares are relative and need not add up to 100: shares 2, 1 and 1 in a room of 400
        // points give widths of 200, 100 and 100. With 1 as the least share, the sum the painter
        // divides by is above zero once a chart is listed.
        block.Charts.emplace_back(name, RequiredInt(chart, QStringLiteral("Share"), 1, LargestSize));
        chart.RejectUnknown();
      }
      block.Height = RequiredInt(entry, QStringLiteral("Height"), 1, LargestSize);
      block.Gap = RequiredInt(entry, QStringLiteral("Gap"), 0, LargestSize);
      constexpr int Percent = 100;
      // Divided as a double, so that 150 gives 1.5 and not 1. The range 1 to 1000 keeps the zoom
      // between 0.01 and 10, never zero.
      block.Zoom = RequiredInt(entry, QStringLiteral("ZoomPercent"), 1, 10 * Percent) / double{Percent};
      break;
    }
  }
  entry.RejectUnknown();
  return block;
}

}  // namespace

ReportLayout LoadReportLayout(const QString& file) {
  const QJsonObject document = ReadLayoutDocument(file);
  ReportLayout layout;
  layout.File = file;
  LayoutEntry whole(file, QString(), document);
  std::optional<LayoutEntry> page = whole.Child(QStringLiteral("Page"));
  if (!page) whole.Fail(QStringLiteral("missing property \"Page\""));
  // The page is wrapped again as an entry named "Page" of its own.
  LayoutEntry pageEntry(file, QStringLiteral("Page"), page->Object());
  ReadPage(pageEntry, layout);
  const QJsonArray blocks = whole.Array(QStringLiteral("Blocks")).value_or(QJsonArray());
  // Both top-level properties have been asked for by now, so a stray one is reported before any
  // block is read.
  whole.RejectUnknown();
  for (int i = 0; i < blocks.size(); ++i) {
    const QString name = QStringLiteral("Blocks[%1]").arg(i);
    // Thrown directly, because a LayoutEntry for this block can be made only from an object.
    if (!blocks[i].isObject()) throw LayoutError(file, name, QStringLiteral("is not an object"));
    LayoutEntry block(file, name, blocks[i].toObject());
    // The order of the list is kept, as the painter places blocks in it. With no blocks the report
    // still has one page, holding its footer.
    layout.Blocks.push_back(ReadBlock(block));
  }
  return layout;
}
