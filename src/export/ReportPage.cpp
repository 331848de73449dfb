#include "export/ReportPage.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include <QBuffer>
#include <QDate>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPdfWriter>
#include <qcustomplot.h>

#include "config/descstat_config.h"
#include "export/ReportLayout.h"
#include "export/ReportTexts.h"
#include "export/ResultTexts.h"
#include "kit/PaintingEnd.h"
#include "kit/chart/Chart.h"
#include "kit/chart/ChartImage.h"

namespace {

// Points per inch: the report's unit is the point of the page.
constexpr int PointsPerInch = 72;
// The PDF's device units per point: positions finer than a point.
constexpr int PdfDotsPerPoint = 10;
constexpr double RuleWidth = 0.5;             // the tables' lines, in points
const QColor HeadingShade(0xee, 0xee, 0xee);  // the tables' heading cells, as a grid's fixed cells
constexpr int TextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

// A block's place: its page (from 0) and its top on it, in points.
struct Placed {
  const ReportBlock* block;
  int page;
  double top;
};

// Measures and paints the layout's blocks, in points of the page, for one
// report's texts and charts.
class ReportPainter {
 public:
  ReportPainter(QCPPainter& painter, const ReportLayout& layout, const ReportContent& content)
      : painter_(painter), layout_(layout), content_(content), names_(NamesOf(content.Texts, content.Date)) {
    const QSizeF page = layout.PageSize.size(QPageSize::Point);
    pageSize_ = page;
    width_ = page.width() - 2 * layout.Margin;
  }

  double Height(const ReportBlock& block) {
    double height = block.Caption.isEmpty() ? 0 : LineHeight(layout_.CaptionFont) + layout_.LineGap;
    switch (block.What) {
      case ReportBlock::Kind::Lines:
        for (const QString& line : block.Lines) height += ParagraphHeight(LinesFont(block), Fill(line));
        break;
      case ReportBlock::Kind::Notices:
        if (content_.Texts.Warnings.isEmpty()) return 0;
        for (const QString& notice : content_.Texts.Warnings) {
          height += ParagraphHeight(layout_.Font, notice, block.Indent);
        }
        break;
      case ReportBlock::Kind::SortedSample:
        height +=
            static_cast<double>(content_.Texts.SortedRows.size()) * (LineHeight(layout_.NumbersFont) + layout_.LineGap);
        break;
      case ReportBlock::Kind::Table:
        height += 2 * CellHeight();
        break;
      case ReportBlock::Kind::Charts:
        height += block.Height;
        break;
    }
    return height;
  }

  void Paint(const ReportBlock& block, double top) {
    double y = top;
    if (!block.Caption.isEmpty()) {
      y += Paragraph(layout_.CaptionFont, block.Caption, y, 0, layout_.CaptionColor) + layout_.LineGap;
    }
    switch (block.What) {
      case ReportBlock::Kind::Lines:
        for (const QString& line : block.Lines) {
          y += Paragraph(LinesFont(block), Fill(line), y, 0, block.Color.value_or(QColor(Qt::black)));
        }
        break;
      case ReportBlock::Kind::Notices:
        for (const QString& notice : content_.Texts.Warnings) y += Notice(block, notice, y);
        break;
      case ReportBlock::Kind::SortedSample:
        SortedSample(y);
        break;
      case ReportBlock::Kind::Table:
        Table(block, y);
        break;
      case ReportBlock::Kind::Charts:
        Charts(block, y);
        break;
    }
  }

  void Footer(int page, int pages) {
    painter_.setFont(layout_.Font);
    painter_.setPen(Qt::black);
    const double baseline = pageSize_.height() - layout_.Margin / 2.0;
    const QRectF line(layout_.Margin, baseline - LineHeight(layout_.Font), width_, LineHeight(layout_.Font));
    painter_.drawText(line, Qt::AlignLeft | Qt::AlignBottom, Fill(layout_.Footer));
    if (pages > 1) {
      ReportNames numbers = names_;
      numbers[QStringLiteral("page")] = QString::number(page);
      numbers[QStringLiteral("pages")] = QString::number(pages);
      painter_.drawText(line, Qt::AlignRight | Qt::AlignBottom, FillNames(layout_.PageNumber, numbers, layout_.File));
    }
  }

  QSizeF PageSize() const { return pageSize_; }
  double ContentTop() const { return layout_.Margin; }
  double ContentBottom() const { return pageSize_.height() - layout_.Margin; }

 private:
  QString Fill(const QString& pattern) const { return FillNames(pattern, names_, layout_.File); }
  const QFont& LinesFont(const ReportBlock& block) const { return block.Font ? *block.Font : layout_.Font; }

  QFontMetricsF Metrics(const QFont& font) const { return QFontMetricsF(font, painter_.device()); }
  double LineHeight(const QFont& font) const { return Metrics(font).height(); }
  double CellHeight() const { return LineHeight(layout_.Font) + 2 * layout_.CellPadding; }

  // A paragraph wrapped to the page's width less `indent`.
  double ParagraphHeight(const QFont& font, const QString& text, double indent = 0) const {
    return Metrics(font).boundingRect(QRectF(0, 0, width_ - indent, pageSize_.height()), TextFlags, text).height() +
           layout_.LineGap;
  }

  // Paints a wrapped paragraph at y, `indent` in from the margin; returns
  // its height.
  double Paragraph(const QFont& font, const QString& text, double y, double indent = 0,
                   const QColor& color = Qt::black) {
    painter_.setFont(font);
    painter_.setPen(color);
    QRectF drawn;  // laid out once, measured by the drawing
    painter_.drawText(QRectF(layout_.Margin + indent, y, width_ - indent, pageSize_.height()), TextFlags, text, &drawn);
    return drawn.height() + layout_.LineGap;
  }

  // One line of text in `box`, in the painter's font; a text wider than the
  // box (the bounds of a sample of ten-digit values, say) is narrowed to
  // fit rather than run over its neighbours, and stays text.
  void FittedText(const QRectF& box, Qt::Alignment alignment, const QString& text) {
    // Placed by hand on its baseline: a single line needs none of the
    // formatted drawing's layout, which would shape the text once more.
    const QFontMetricsF metrics(painter_.font(), painter_.device());
    const double width = metrics.horizontalAdvance(text);
    const double scale = width > box.width() ? box.width() / width : 1;
    const double shown = width * scale;
    double x = box.left();
    if (alignment & Qt::AlignRight) x = box.right() - shown;
    if (alignment & Qt::AlignHCenter) x = box.left() + (box.width() - shown) / 2;
    double baseline = box.top() + metrics.ascent();
    if (alignment & Qt::AlignVCenter) baseline = box.top() + (box.height() - metrics.height()) / 2 + metrics.ascent();
    if (scale == 1) {
      painter_.drawText(QPointF(x, baseline), text);
      return;
    }
    painter_.save();
    painter_.translate(x, baseline);
    painter_.scale(scale, 1);
    painter_.drawText(QPointF(0, 0), text);
    painter_.restore();
  }

  // A notice: the bullet in the margin of its paragraph.
  double Notice(const ReportBlock& block, const QString& notice, double y) {
    painter_.setFont(layout_.Font);
    painter_.setPen(Qt::black);
    painter_.drawText(QPointF(layout_.Margin, y + Metrics(layout_.Font).ascent()), block.Bullet);
    return Paragraph(layout_.Font, notice, y, block.Indent);
  }

  // Each row on one line, each number right-aligned in a column as wide as
  // the widest number and a gap of two blanks (narrower, and each number
  // narrowed, when ten such columns do not fit the page).
  void SortedSample(double y) {
    painter_.setFont(layout_.NumbersFont);
    painter_.setPen(Qt::black);
    const QFontMetricsF metrics = Metrics(layout_.NumbersFont);
    double widest = 0;
    for (const QStringList& row : content_.Texts.SortedRows)
      for (const QString& cell : row) widest = std::max(widest, metrics.horizontalAdvance(cell));
    const double gap = metrics.horizontalAdvance(QStringLiteral("  "));
    const double height = LineHeight(layout_.NumbersFont);
    for (const QStringList& row : content_.Texts.SortedRows) {
      const double column = std::min(widest + gap, width_ / std::max<qsizetype>(row.size(), 1));
      // Each number ends a blank short of its column's end, so that two
      // never touch, however narrowed.
      const double blank = gap / 2;
      for (qsizetype c = 0; c < row.size(); ++c) {
        FittedText(QRectF(layout_.Margin + static_cast<double>(c) * column, y, column - blank, height),
                   Qt::AlignRight | Qt::AlignTop, row[c]);
      }
      y += height + layout_.LineGap;
    }
  }

  const ResultRow& Row(const QString& name) const {
    const ResultTexts& texts = content_.Texts;
    if (name == QLatin1String("Counts")) return texts.Counts;
    if (name == QLatin1String("RelFreqs")) return texts.RelFreqs;
    return texts.Densities;
  }

  // Heading row: an empty corner, the six intervals with their ends, an
  // empty cell over the check; value row: the label, the six values as the
  // tables panel shows them, the row's sum.
  void Table(const ReportBlock& block, double y) {
    const ResultRow& row = Row(block.Row);
    const QString check = Fill(block.Check);
    const QFontMetricsF metrics = Metrics(layout_.Font);
    const double labelWidth =
        std::max(metrics.horizontalAdvance(row.Label), metrics.horizontalAdvance(QStringLiteral("f*(xi)"))) +
        2 * layout_.CellPadding;
    const double checkWidth = metrics.horizontalAdvance(check) + 2 * layout_.CellPadding;
    const int columns = static_cast<int>(content_.Texts.Intervals.size());
    const double cellWidth = (width_ - labelWidth - checkWidth) / std::max(columns, 1);
    const double height = CellHeight();

    std::vector<std::pair<double, double>> spans{{layout_.Margin, labelWidth}};
    for (int c = 0; c < columns; ++c) spans.emplace_back(layout_.Margin + labelWidth + c * cellWidth, cellWidth);
    spans.emplace_back(layout_.Margin + width_ - checkWidth, checkWidth);

    QStringList heading{QString()};
    heading << content_.Texts.Intervals << QString();
    QStringList values{row.Label};
    values << row.Values << check;

    painter_.setFont(layout_.Font);
    painter_.setPen(QPen(Qt::black, RuleWidth));
    for (int r = 0; r < 2; ++r) {
      const QStringList& cells = r == 0 ? heading : values;
      const double top = y + r * height;
      for (std::size_t c = 0; c < spans.size(); ++c) {
        const QRectF cell(spans[c].first, top, spans[c].second, height);
        const bool fixed = r == 0 || c == 0;
        if (fixed) painter_.fillRect(cell, HeadingShade);
        painter_.drawRect(cell);
        const QString text = c < static_cast<std::size_t>(cells.size()) ? cells[static_cast<qsizetype>(c)] : QString();
        FittedText(cell.adjusted(layout_.CellPadding, 0, -layout_.CellPadding, 0), Qt::AlignCenter, text);
      }
    }
  }

  TChart* Chart(const QString& name) const {
    const ReportCharts& charts = content_.Charts;
    if (name == QLatin1String("distribution")) return charts.Distribution;
    if (name == QLatin1String("polygon")) return charts.Polygon;
    return charts.Histogram;
  }

  // Side by side, each as wide as its share of the row says, all as high
  // as the block says.
  void Charts(const ReportBlock& block, double y) {
    int shares = 0;
    for (const auto& [name, share] : block.Charts) shares += share;
    if (shares == 0) return;
    const double room = width_ - block.Gap * static_cast<double>(block.Charts.size() - 1);
    double x = layout_.Margin;
    for (const auto& [name, share] : block.Charts) {
      const double width = room * share / shares;
      if (TChart* chart = Chart(name)) {
        const QRectF target(x, y, width, block.Height);
        if (content_.Charts.WaitUntilFree) {
          content_.Charts.WaitUntilFree(*chart);
          PaintPreparedChart(*chart, painter_, target, block.Zoom);
        } else {
          PaintChart(*chart, painter_, target, block.Zoom);
        }
      }
      x += width + block.Gap;
    }
  }

  QCPPainter& painter_;
  const ReportLayout& layout_;
  const ReportContent& content_;
  const ReportNames names_;
  QSizeF pageSize_;
  double width_ = 0;
};

// Blocks go on the page in order; one that does not fit in what is left
// of a page that holds something starts the next page.
std::vector<Placed> Place(ReportPainter& report, const ReportLayout& layout) {
  std::vector<Placed> placed;
  int page = 0;
  double y = report.ContentTop();
  bool pageHoldsSomething = false;
  for (const ReportBlock& block : layout.Blocks) {
    const double height = report.Height(block);
    if (height <= 0) continue;
    if (pageHoldsSomething && y + height > report.ContentBottom()) {
      ++page;
      y = report.ContentTop();
    }
    placed.push_back({&block, page, y});
    y += height + layout.BlockGap;
    pageHoldsSomething = true;
  }
  return placed;
}

}  // namespace

namespace {

void BeginPainting(QCPPainter& painter, QPagedPaintDevice& device) {
  if (!painter.begin(&device)) throw std::runtime_error("The report could not be drawn");
  painter.setMode(QCPPainter::pmVectorized);
  painter.setMode(QCPPainter::pmNoCaching);
  painter.setRenderHint(QPainter::Antialiasing);
}

// The report's pages with `painter` on `device`, the first on a new page
// when `newPage`. Returns the number of pages.
int PaintPages(QCPPainter& painter, QPagedPaintDevice& device, const ReportLayout& layout, const ReportContent& content,
               bool newPage) {
  ReportPainter report(painter, layout, content);

  // The layout's page in points, scaled to the device's page and centred.
  const QSizeF page = report.PageSize();
  const QSizeF deviceSize(device.width(), device.height());
  const QSizeF fitted = page.scaled(deviceSize, Qt::KeepAspectRatio);
  const QPointF offset((deviceSize.width() - fitted.width()) / 2, (deviceSize.height() - fitted.height()) / 2);
  const QTransform toDevice = QTransform::fromTranslate(offset.x(), offset.y())
                                  .scale(fitted.width() / page.width(), fitted.height() / page.height());

  const std::vector<Placed> placed = Place(report, layout);
  const int pages = placed.empty() ? 1 : placed.back().page + 1;
  for (int p = 0; p < pages; ++p) {
    if ((p > 0 || newPage) && !device.newPage()) {
      throw std::runtime_error("The report's next page could not be started");
    }
    painter.setTransform(toDevice);
    for (const Placed& block : placed) {
      if (block.page == p) report.Paint(*block.block, block.top);
    }
    report.Footer(p + 1, pages);
  }
  return pages;
}

void SetUpPdf(QPdfWriter& writer, const ReportLayout& layout, const QString& title) {
  writer.setTitle(title);
  writer.setCreator(QStringLiteral("descstat " DESCSTAT_VERSION));
  writer.setResolution(PointsPerInch * PdfDotsPerPoint);
  writer.setPageLayout(QPageLayout(layout.PageSize, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
}

}  // namespace

int PaintReport(QPagedPaintDevice& device, const ReportLayout& layout, const ReportContent& content) {
  QCPPainter painter;
  BeginPainting(painter, device);
  PaintingEnd ending(painter);  // a PDF's end writes the document out
  const int pages = PaintPages(painter, device, layout, content, false);
  ending.End();
  return pages;
}

QByteArray ReportPdf(const ReportLayout& layout, const ReportContent& content) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    SetUpPdf(writer, layout, content.Texts.Folder);
    PaintReport(writer, layout, content);
  }  // the writer finishes the document here
  return bytes;
}

struct ReportBook::Pdf {
  explicit Pdf(QIODevice* device) : writer(device) {}
  QPdfWriter writer;
  QCPPainter painter;
  PaintingEnd ending{painter};  // a book left unfinished is not written out
};

ReportBook::ReportBook(QIODevice& device, ReportLayout layout, const QString& title)
    : layout_(std::move(layout)), pdf_(std::make_unique<Pdf>(&device)) {
  SetUpPdf(pdf_->writer, layout_, title);
}

ReportBook::~ReportBook() = default;

void ReportBook::Add(const ReportContent& content) {
  const bool first = pages_ == 0;
  if (first) BeginPainting(pdf_->painter, pdf_->writer);
  pages_ += PaintPages(pdf_->painter, pdf_->writer, layout_, content, !first);
}

void ReportBook::Finish() {
  if (pdf_->painter.isActive()) pdf_->ending.End();
  pdf_.reset();  // the writer finishes the document here
}

QString ReportDate() { return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")); }
