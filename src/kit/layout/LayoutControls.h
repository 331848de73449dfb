// The layout loader's knowledge of the standard controls: creating one of
// a kind and applying the properties that every control shares and those
// of its own kind.
#pragma once

#include <QString>

class LayoutEntry;
class QColor;
class QWidget;

// True for TLabel, TEdit, TButton, TBitBtn, TPanel, TStringGrid, TCheckBox
// and TMemo.
bool IsControlKind(const QString& kind);

// Creates a control of a standard kind as a child of parent and applies
// the entry's properties but for Kind, Name, Parent and the event
// handlers, which the loader resolves itself.
QWidget* CreateControl(const QString& kind, QWidget* parent, LayoutEntry& entry);

// The properties every control has: Left, Top, Width, Height, Visible,
// Enabled, Font and Color. (TabOrder needs the other controls; the loader
// reads it.)
void ApplyControlProperties(QWidget& widget, LayoutEntry& entry);

// A form's or control's Font object: Name, Height, Color, Charset, Style.
void ApplyFont(QWidget& widget, LayoutEntry& font);

// The background colour, in the palette role the widget fills with it.
void ApplyBackground(QWidget& widget, const QColor& color);

// Limits of the values a layout may give.
inline constexpr int MinCoordinate = -32768;
inline constexpr int MaxCoordinate = 32767;
inline constexpr int MaxExtent = 32767;
