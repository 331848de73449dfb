/*
 * Fills a memo with the result lines and copies its text to the clipboard; Memo1 is null until
 * Bind has connected it, so the lines can be set only after that.
 */
#include "windows/ResultsWindow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTextCursor>

#include "kit/Controls.h"
#include "kit/Memo.h"

QString TResultsForm::LayoutResource() const { return QStringLiteral(":/layouts/ResultsWindow.json"); }

void TResultsForm::Bind(FormBinding& binding) {
  binding.Field("Memo1", Memo1);
  binding.Field("Button1", Button1);
  binding.Handler("Button1Click", &TResultsForm::Button1Click);
}

void TResultsForm::SetLines(const QStringList& lines) {
  Memo1->SetText(lines.join(QLatin1Char('\n')));
  Memo1->moveCursor(QTextCursor::Start);
}

void TResultsForm::ShowLines(const QStringList& lines) {
  // The text is in place before the window appears and takes the focus.
  SetLines(lines);
  Show();
  raise();
  activateWindow();
  Memo1->setFocus(Qt::OtherFocusReason);
}

// One line per result, each ended by a line feed, as a report pastes it.
void TResultsForm::Button1Click(QObject* /*Sender*/) {
  // SetLines joins with line feeds only between lines, so the last one is added here.
  QGuiApplication::clipboard()->setText(Memo1->Text() + QLatin1Char('\n'));
}
