// The report commands of the main window's menu: the page of the folder's
// sample saved as a PDF file, or printed.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>

#include "core/ReplaceFiles.h"
#include "windows/ReportMaker.h"
#include "windows/Unit1.h"

namespace {

const QString ReportFileName = QStringLiteral("report.pdf");
const QString PdfSuffix = QStringLiteral(".pdf");

// A menu item's dialog takes the item's caption as its title.
QString Caption(QObject* sender) {
  const auto* item = qobject_cast<QAction*>(sender);
  return item != nullptr ? item->text() : QString();
}

// As a chart's picture is saved: the name holds its old file or the new one.
void Save(const QString& path, const QByteArray& bytes) {
  const QFileInfo info(path);
  const Unit2::NewFile file[] = {
      {QFile::encodeName(info.fileName()).toStdString(), {bytes.constData(), static_cast<std::size_t>(bytes.size())}}};
  Unit2::ReplaceFiles(QFile::encodeName(info.path()).toStdString(), file);
}

}  // namespace

// The page is made first, so that a sample that cannot be read shows the
// error box before any dialog. The dialog opens on "report.pdf" in the
// sample's folder. The file is written whole under a temporary name and
// renamed into place, so it holds the old page or the new one.
void TForm1::SaveReportClick(QObject* Sender) {
  if (reportMaker_ == nullptr) return;
  const QByteArray page = reportMaker_->Pdf(Folder());
  const QString folder = Folder().Path().empty() ? QDir::currentPath() : QFile::decodeName(Folder().Path().c_str());
  QString path = QFileDialog::getSaveFileName(this, Caption(Sender), QDir(folder).filePath(ReportFileName),
                                              QStringLiteral("PDF (*.pdf)"));
  if (path.isEmpty()) return;  // cancelled
  if (!path.endsWith(PdfSuffix, Qt::CaseInsensitive)) path += PdfSuffix;
  Save(path, page);
}

// The page is A4 unless the user picks other paper in the dialog; it is
// scaled to the paper chosen.
void TForm1::PrintReportClick(QObject* Sender) {
  if (reportMaker_ == nullptr) return;
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setFullPage(true);
  printer.setDocName(QStringLiteral("report"));
  QPrintDialog dialog(&printer, this);
  dialog.setWindowTitle(Caption(Sender));
  if (dialog.exec() != QDialog::Accepted) return;
  reportMaker_->Print(Folder(), printer);
}
