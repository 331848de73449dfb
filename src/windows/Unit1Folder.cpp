// The folder command of the main window: which folder's sample the six
// commands work on.
#include <QAction>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QKeySequence>
#include <QMenu>

#include "windows/Unit1.h"

namespace {

QString OpenFolderCaption() { return QStringLiteral("Открыть папку…"); }

}  // namespace

void TForm1::InstallFolderShortcut() {
  auto* open = new QAction(OpenFolderCaption(), this);
  open->setShortcut(QKeySequence::Open);
  open->setShortcutContext(Qt::WindowShortcut);
  connect(open, &QAction::triggered, this, [this] { ChooseFolder(); });
  addAction(open);
}

void TForm1::ChooseFolder() {
  const QString current = Folder.Path().empty() ? QDir::currentPath() : QFile::decodeName(Folder.Path().c_str());
  const QString chosen = QFileDialog::getExistingDirectory(this, OpenFolderCaption(), current);
  if (chosen.isEmpty()) return;  // cancelled
  Folder = Unit2::SampleFolder(QFile::encodeName(chosen).toStdString());
}

void TForm1::FillContextMenu(QMenu& menu) {
  QAction* open = menu.addAction(OpenFolderCaption());
  open->setShortcut(QKeySequence::Open);
  connect(open, &QAction::triggered, this, [this] { ChooseFolder(); });
}

// Reached from the background and from the controls that have no menu of
// their own; the charts, the grids and the edit boxes have theirs.
void TForm1::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  FillContextMenu(menu);
  menu.exec(event->globalPos());
}
