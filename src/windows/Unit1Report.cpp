// The report commands of the main window's menu: the page of the folder's
// sample saved as a PDF file, or printed.
#include <stdexcept>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>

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

void Save(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    throw std::runtime_error(QStringLiteral("Cannot write %1: %2").arg(path, file.errorString()).toStdString());
  }
}

}  // namespace

// The dialog opens on "report.pdf" in the sample's folder. The file is
// written whole under a temporary name and renamed into place, so it holds
// the old page or the new one.
void TForm1::SaveReportClick(QObject* Sender) {
  if (reportMaker_ == nullptr) return;
  const QString folder = Folder().Path().empty() ? QDir::currentPath() : QFile::decodeName(Folder().Path().c_str());
  QString path = QFileDialog::getSaveFileName(this, Caption(Sender), QDir(folder).filePath(ReportFileName),
                                              QStringLiteral("PDF (*.pdf)"));
  if (path.isEmpty()) return;  // cancelled
  if (!path.endsWith(PdfSuffix, Qt::CaseInsensitive)) path += PdfSuffix;
  Save(path, reportMaker_->Pdf(Folder()));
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
