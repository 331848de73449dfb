// The folder command of the main window: which folder's sample the six
// commands work on.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>

#include "windows/NoticeTexts.h"
#include "windows/Unit1.h"

void TForm1::OpenFolderClick(QObject* Sender) {
  const auto* item = qobject_cast<QAction*>(Sender);
  const QString title = item != nullptr ? item->text() : NoticeTexts::OpenFolderCaption();
  const QString current = folder_.Path().empty() ? QDir::currentPath() : QFile::decodeName(folder_.Path().c_str());
  const QString chosen = QFileDialog::getExistingDirectory(this, title, current);
  if (chosen.isEmpty()) return;  // cancelled
  OpenFolder(chosen);
}

// Another folder is another student's sample: it starts as a program
// started there would, so that no chart joins the two samples.
void TForm1::OpenFolder(const QString& path) {
  StartClean();
  SetFolder(path);
  LookForSample();
}

void TForm1::SetFolder(const QString& path) { folder_ = Unit2::SampleFolder(QFile::encodeName(path).toStdString()); }
