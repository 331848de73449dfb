/*
 * Passes the parent on to QCheckBox, which does the rest.
 */
#include "kit/CheckBox.h"

TCheckBox::TCheckBox(QWidget* parent) : QCheckBox(parent) {}
