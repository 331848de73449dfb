/*
 * Checks what the user meets when a click handler throws: a modal error box, and a busy cursor
 * that gives way to it. The fixture creates and shows a form; a test puts a handler into
 * onBitBtn1, arms AnswerNextModalBox and clicks. The arming must come first, because the click
 * does not return until the box is answered.
 */
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>

#include <QCursor>
#include <QGuiApplication>
#include <QTimer>

#include "kit/application/Application.h"
#include "tests/kit/ModalBox.h"
#include "tests/kit/TestForm.h"

namespace {

class ErrorBoxTest : public testing::Test {
 protected:
  void SetUp() override {
    app_.CreateForm(form_);
    form_->Show();
  }

  // These three stay above app_: members are initialised in the order of declaration, and app_ is
  // built from them.
  char program_[32] = "/opt/kit/KitTests";
  char* argv_[2] = {program_, nullptr};
  int argc_ = 1;
  TApplication app_{argc_, argv_};
  TTestForm* form_ = nullptr;
};

TEST_F(ErrorBoxTest, HandlerExceptionShowsModalBoxAndKeepsCompletedSteps) {
  const struct {
    std::function<void()> fail;
    const char* text;
  } cases[] = {
      {[] { throw std::runtime_error("Файл не найден"); }, "Файл не найден."},
      {[] { throw std::runtime_error("I/O error 103."); }, "I/O error 103."},
      {[] { throw 42; }, "Unknown exception."},
  };
  // Counts on across the cases, so that text left by an earlier case cannot pass for this one's.
  int step = 0;
  for (const auto& c : cases) {
    form_->onBitBtn1 = [&] {
      form_->Edit1->setText(QString::number(++step));
      c.fail();
      form_->Edit1->setText(QStringLiteral("not reached"));
    };
    ModalBoxSeen seen;
    AnswerNextModalBox(seen);
    form_->BitBtn1->click();  // returns once the box is answered
    ASSERT_TRUE(seen.shown) << c.text;
    EXPECT_EQ(seen.text, QString::fromUtf8(c.text));
    EXPECT_EQ(seen.title, QStringLiteral("Kittests"));
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_EQ(seen.buttonCount, 1);
    EXPECT_TRUE(seen.okIsTheButton);
    EXPECT_TRUE(seen.modal);
    // The number written before the throw stays, and the line after the throw has not run.
    EXPECT_EQ(form_->Edit1->text(), QString::number(step));
    EXPECT_EQ(form_->lastSender, form_->BitBtn1);
  }
}

// No value means that no override cursor is set, which differs from an override with the arrow
// shape.
std::optional<Qt::CursorShape> OverrideCursorShape() {
  const QCursor* cursor = QGuiApplication::overrideCursor();
  if (cursor == nullptr) return std::nullopt;
  return cursor->shape();
}

// A command holds the only thread: the busy cursor says so while it runs,
// and is gone when it ends, also when it ends in the error box, which must
// not show it.
TEST_F(ErrorBoxTest, BusyCursorShowsWhileTheHandlerRunsAndNotOverTheBox) {
  std::optional<Qt::CursorShape> duringHandler;
  // Starts as a shape nobody expects, so the check for no value fails if the timer did not fire.
  std::optional<Qt::CursorShape> underBox = Qt::BlankCursor;
  form_->onBitBtn1 = [&] {
    duringHandler = OverrideCursorShape();
    // The handler holds the thread, so this can fire only once the box runs its own event loop.
    QTimer::singleShot(0, [&] { underBox = OverrideCursorShape(); });
    throw std::runtime_error("I/O error 28");
  };
  ModalBoxSeen seen;
  AnswerNextModalBox(seen);
  form_->BitBtn1->click();
  ASSERT_TRUE(seen.shown);
  EXPECT_EQ(duringHandler, Qt::WaitCursor);
  EXPECT_EQ(underBox, std::nullopt);
  EXPECT_EQ(OverrideCursorShape(), std::nullopt);

  // The same for a handler that returns normally.
  form_->onBitBtn1 = [&] { duringHandler = OverrideCursorShape(); };
  form_->BitBtn1->click();
  EXPECT_EQ(duringHandler, Qt::WaitCursor);
  EXPECT_EQ(OverrideCursorShape(), std::nullopt);
}

}  // namespace
