// The report's layout, a data file like the windows' layouts
// (":/layouts/Report.json"): the page, its fonts, and the blocks of the
// page in order, with their captions, texts and sizes. A text may name
// result texts in braces, "{mean}" (ReportTexts.h gives the names).
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include <QColor>
#include <QFont>
#include <QPageSize>
#include <QString>
#include <QStringList>

struct ReportBlock {
  enum class Kind {
    Lines,         // Lines, one paragraph each, wrapped to the page's width
    Notices,       // every notice of the sample, one paragraph each; nothing when there is none
    SortedSample,  // the sorted sample, 10 rows of 10, in the numbers' font
    Table,         // the intervals, then the row named by Row, with Check after its values
    Charts,        // the charts named by Charts, side by side, Height points high
  };
  Kind What = Kind::Lines;
  QString Caption;  // a line in the caption font above the block; may be empty
  QStringList Lines;
  std::optional<QFont> Font;    // for Lines: instead of the page's font
  std::optional<QColor> Color;  // for Lines: instead of black
  QString Bullet;               // for Notices: before each notice
  int Indent = 0;               // for Notices: of the notices' text, in points
  QString Row;                  // for Table: "Counts", "RelFreqs" or "Densities"
  QString Check;                // for Table: the row's sum, after its values
  // For Charts: "distribution", "polygon" or "histogram", each with its
  // share of the row's width.
  std::vector<std::pair<QString, int>> Charts;
  int Height = 0;   // for Charts, in points
  int Gap = 0;      // for Charts: between two charts, in points
  double Zoom = 1;  // for Charts: the charts' pixels per point, so their texts stay legible
};

struct ReportLayout {
  QString File;  // the layout's file, for messages
  QPageSize PageSize;
  int Margin = 0;       // on every side, in points
  int BlockGap = 0;     // between two blocks
  int LineGap = 0;      // between two lines of a block
  int CellPadding = 0;  // around a table cell's text
  QFont Font, CaptionFont, NumbersFont;
  QColor CaptionColor;  // the captions' text
  QString Footer;       // at the foot of every page
  QString PageNumber;   // after the footer when there is more than one page: "{page}", "{pages}"
  std::vector<ReportBlock> Blocks;
};

// Throws LayoutError naming the file and the entry when the layout is wrong.
ReportLayout LoadReportLayout(const QString& file = QStringLiteral(":/layouts/Report.json"));
