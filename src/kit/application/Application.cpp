/*
 * Forms pass through Adopt, which takes ownership, gives the first one the role of main form and
 * routes errors from each into ShowException. Run then shows the main form and enters Qt's loop,
 * so forms must be created before it. The destructor deletes the forms while Qt's application
 * object still exists.
 */
#include "kit/application/Application.h"

#include <QFileInfo>
#include <QLibraryInfo>
#include <QMessageBox>

#include "kit/Form.h"
#include "kit/application/Accessibility.h"
#include "kit/application/ErrorLine.h"
#include "kit/layout/Layout.h"

TApplication::TApplication(int& argc, char** argv) {
  if (QApplication::instance() == nullptr) qt_ = std::make_unique<QApplication>(argc, argv);
  InstallKitAccessibility();
  title_ = TitleFromProgramPath(argc > 0 ? QString::fromLocal8Bit(argv[0]) : QCoreApplication::applicationFilePath());
}

// Popping from the back fixes the order, which the vector's own destructor does not promise: the
// main form, which the others return focus to, goes last.
TApplication::~TApplication() {
  while (!forms_.empty()) forms_.pop_back();
}

void TApplication::Adopt(TForm* form) {
  forms_.emplace_back(form);
  if (MainForm == nullptr) {
    MainForm = form;
    form->SetEndsProgram(true);
  } else {
    form->SetReturnsFocusTo(MainForm);
  }
  form->SetErrorHandler([this](const std::exception& error) { ShowException(error); });
  LoadFormLayout(*form);
}

bool TApplication::UseQtTexts(QLocale::Language language) {
  // Removed before loading, so a failed load leaves Qt's built-in English.
  QCoreApplication::removeTranslator(&qtTexts_);
  // qtbase's catalogue holds the texts of the widgets and dialogs.
  if (!qtTexts_.load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    return false;
  }
  return QCoreApplication::installTranslator(&qtTexts_);
}

int TApplication::Run() {
  if (MainForm == nullptr) return 0;
  // The loop ends when the main form closes (TForm::closeEvent), not when
  // the last window does: the main form may close while others are shown.
  QApplication::setQuitOnLastWindowClosed(false);
  MainForm->Show();
  return QApplication::exec();
}

void TApplication::ShowException(const std::exception& error) {
  // Declared before the box, so the loan outlasts it.
  const DescriptorReserve::Lent lent = reserve_.Lend();
  QMessageBox box(QMessageBox::Critical, title_, ErrorBoxText(QString::fromUtf8(UserMessage(error))), QMessageBox::Ok,
                  MainForm);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

QString TApplication::ErrorBoxText(const QString& message) {
  constexpr QChar FullStop = QLatin1Char('.');
  // "Disk full" gains a full stop; "failed (5)" does not, as ")" sorts before ".".
  if (!message.isEmpty() && message.back() > FullStop) return message + FullStop;
  return message;
}

QString TApplication::TitleFromProgramPath(const QString& path) {
  const QString name = QFileInfo(path).fileName();
  // Without a dot, indexOf gives -1 and left(-1) keeps the whole name: "DESCSTAT" becomes
  // "Descstat".
  const QString stem = name.left(name.indexOf(QLatin1Char('.')));
  if (stem.isEmpty()) return stem;
  return stem.left(1) + stem.mid(1).toLower();
}
