// The chart's right-click menu: save the chart as a picture file, or copy
// it to the clipboard as an image.
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QStringList>
#include <QtGlobal>
#include <functional>

#include "kit/Form.h"
#include "kit/KitTexts.h"
#include "kit/chart/Chart.h"
#include "kit/chart/ChartImage.h"

namespace {

// The file dialog's types, in the order offered; the chosen type decides
// the format, whatever the name typed.
struct ImageType {
  ChartImageFormat format;
  const char* filter;
};
constexpr ImageType ImageTypes[] = {
    {ChartImageFormat::Png, "PNG (*.png)"},
    {ChartImageFormat::Svg, "SVG (*.svg)"},
    {ChartImageFormat::Pdf, "PDF (*.pdf)"},
};

void SaveWithDialog(TChart& chart) {
  QStringList filters;
  for (const ImageType& type : ImageTypes) filters << QString::fromLatin1(type.filter);
  QString chosen = filters.front();
  QString path = QFileDialog::getSaveFileName(&chart, KitTexts::SaveChartAs(), chart.objectName() + QStringLiteral(".png"),
                                              filters.join(QStringLiteral(";;")), &chosen);
  if (path.isEmpty()) return;  // cancelled
  ChartImageFormat format = ImageTypes[0].format;
  for (const ImageType& type : ImageTypes) {
    if (chosen == QString::fromLatin1(type.filter)) format = type.format;
  }
  const QString suffix = QLatin1Char('.') + ChartImageSuffix(format);
  if (!path.endsWith(suffix, Qt::CaseInsensitive)) path += suffix;
  SaveChartImage(chart, path, format);
}

// A menu command runs like a window's event handler: a failure ends in the
// error box of the form that holds the chart.
void RunCommand(TChart& chart, const std::function<void()>& command) {
  auto* form = qobject_cast<TForm*>(chart.window());
  const FormBinding::HandlerFn handler = [&command](QObject*) { command(); };
  if (form != nullptr) {
    form->RunHandler(handler, &chart);
    return;
  }
  try {
    command();
  } catch (const std::exception& error) {
    qCritical("%s", error.what());
  }
}

}  // namespace

void TChart::CopyToClipboard() { QGuiApplication::clipboard()->setImage(ChartImage(*this, 1.0)); }

// A failure (a folder without write permission, say) ends in the error box
// like a failing command.
void TChart::FillContextMenu(QMenu& menu) {
  connect(menu.addAction(KitTexts::SaveChartAs()), &QAction::triggered, this,
          [this] { RunCommand(*this, [this] { SaveWithDialog(*this); }); });
  connect(menu.addAction(KitTexts::CopyChart()), &QAction::triggered, this,
          [this] { RunCommand(*this, [this] { CopyToClipboard(); }); });
}

void TChart::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  FillContextMenu(menu);
  menu.exec(event->globalPos());
}
