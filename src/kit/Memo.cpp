#include "kit/Memo.h"

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent) {
  setReadOnly(true);
  // Read-only text still takes the keyboard's focus, so that it can be read
  // and selected from the keyboard.
  setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
  setTabChangesFocus(true);
}
