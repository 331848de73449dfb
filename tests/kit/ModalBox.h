// Waits for the application-modal message box that a click opens, reads
// it and presses its OK button, so that a test can click a button whose
// handler shows the error box.
#pragma once

#include <memory>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

struct ModalBoxSeen {
  bool shown = false;
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QList<QAbstractButton*>::size_type buttonCount = 0;
  bool okIsTheButton = false;
  bool modal = false;
};

// Polls for the box on the event loop that the box's exec() runs. The poll
// gives up after MaxPolls tries so that a box that never comes cannot
// hang the test; it does not measure time.
inline void AnswerNextModalBox(ModalBoxSeen& seen) {
  constexpr int MaxPolls = 500;
  constexpr int PollMs = 5;
  auto* timer = new QTimer();
  auto polls = std::make_shared<int>(0);
  QObject::connect(timer, &QTimer::timeout, [timer, polls, &seen] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) {
      if (++*polls >= MaxPolls) timer->deleteLater();
      return;
    }
    timer->stop();
    timer->deleteLater();
    seen.shown = true;
    seen.title = box->windowTitle();
    seen.text = box->text();
    seen.icon = box->icon();
    seen.buttonCount = box->buttons().size();
    seen.okIsTheButton = box->button(QMessageBox::Ok) != nullptr;
    seen.modal = box->isModal();
    box->button(QMessageBox::Ok) != nullptr ? box->button(QMessageBox::Ok)->click() : box->reject();
  });
  timer->start(PollMs);
}
