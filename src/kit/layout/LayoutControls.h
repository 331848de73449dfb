// The layout loader's knowledge of the standard controls: making one of a
// kind (the makers of the kind table, ComponentKinds.h) and applying the
// properties that every control shares and those of its own kind.
#pragma once

#include <QString>

class LayoutEntry;
class QColor;
class QRect;
class QWidget;

// Each makes a control of its kind as a child of parent and applies the
// entry's properties but for Kind, Name, Parent, TabOrder, GrowsWithWindow,
// a panel's ContentsOnFirstShow and the event handlers (a notice line's
// Actions among them), which the loader resolves itself.
QWidget* MakeLabel(QWidget* parent, LayoutEntry& entry);
QWidget* MakeEdit(QWidget* parent, LayoutEntry& entry);
QWidget* MakeButton(QWidget* parent, LayoutEntry& entry);
QWidget* MakeBitBtn(QWidget* parent, LayoutEntry& entry);
QWidget* MakePanel(QWidget* parent, LayoutEntry& entry);
QWidget* MakeStringGrid(QWidget* parent, LayoutEntry& entry);
QWidget* MakeCheckBox(QWidget* parent, LayoutEntry& entry);
QWidget* MakeMemo(QWidget* parent, LayoutEntry& entry);
// A notice line: Left, Top, Width and its most Height; KeepsToRightEdge
// (it keeps its distance from the parent's right and bottom edges as the
// parent grows); Color, its fill, and Font.Color, its text; and the
// accessible texts. It starts hidden: it shows while it has something to say.
QWidget* MakeNoticeLine(QWidget* parent, LayoutEntry& entry);

// The properties every control has: Left, Top, Width, Height, Visible,
// Enabled, Font, Color, AccessibleName and AccessibleDescription. (TabOrder
// needs the other controls; the loader reads it.)
void ApplyControlProperties(QWidget& widget, LayoutEntry& entry);

// What assistive technology says of a form or control beyond its visible
// text: AccessibleName (in place of its caption or its label's text) and
// AccessibleDescription (what it is for, what its symbols mean).
void ApplyAccessibleTexts(QWidget& widget, LayoutEntry& entry);

// Left, Top, Width and Height over `rect`: each given one replaces its part.
// Width and Height are at least `minExtent`.
QRect ReadGeometry(LayoutEntry& entry, QRect rect, int minExtent);

// A form's or control's Font object: Name, Height, Color, Charset, Style.
void ApplyFont(QWidget& widget, LayoutEntry& font);

// The background colour, in the palette role the widget fills with it.
void ApplyBackground(QWidget& widget, const QColor& color);

// Limits of the values a layout may give.
inline constexpr int MinCoordinate = -32768;
inline constexpr int MaxCoordinate = 32767;
inline constexpr int MaxExtent = 32767;
