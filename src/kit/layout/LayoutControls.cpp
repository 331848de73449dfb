/*
 * Turns one layout entry into one control. A maker constructs the widget under its parent, applies
 * what is peculiar to its kind and passes the rest to ApplyControlProperties, which sets geometry,
 * font, colours, enabled state and visibility. Values come through LayoutEntry's typed readers,
 * which throw on a wrong type or range and record the keys asked for. The makers close the nested
 * Font object with RejectUnknown but not the entry itself, where the keys the loader resolves are
 * still unread. The notice line shares only the geometry and accessible text helpers.
 */
#include "kit/layout/LayoutControls.h"

#include <cmath>
#include <functional>
#include <optional>

#include <QJsonArray>
#include <QPalette>
#include <QWidget>

#include "kit/CheckBox.h"
#include "kit/Controls.h"
#include "kit/Fonts.h"
#include "kit/Memo.h"
#include "kit/NoticeLine.h"
#include "kit/StringGrid.h"
#include "kit/layout/LayoutEntry.h"

namespace {

// Bounds a font's Height in both directions, -1000 to 1000.
constexpr int MaxFontPixels = 1000;
constexpr int MaxGridLines = 256;  // columns or rows of a grid
constexpr int MaxCellExtent = 4096;

// Styles are only switched on, so one the widget's font already has stays even when the list
// leaves it out. An element that is not a string yields an empty name, matches none of the four
// and fails like a misspelt one. Here entry is the Font object, so the message says "Font.Style".
void ApplyFontStyle(QFont& font, LayoutEntry& entry, const QJsonArray& styles) {
  for (const QJsonValue& style : styles) {
    const QString name = style.toString();
    if (name == QLatin1String("fsBold"))
      font.setBold(true);
    else if (name == QLatin1String("fsItalic"))
      font.setItalic(true);
    else if (name == QLatin1String("fsUnderline"))
      font.setUnderline(true);
    else if (name == QLatin1String("fsStrikeOut"))
      font.setStrikeOut(true);
    else
      entry.Fail(
          QStringLiteral("property \"%1\": unknown style \"%2\"").arg(entry.Qualified(QStringLiteral("Style")), name));
  }
}

// The setter is passed in because the kinds take their text through different methods, setText or
// SetCaption. It is not called when Caption is absent, so the control keeps the text it was
// constructed with.
void ApplyCaption(LayoutEntry& entry, const std::function<void(const QString&)>& set) {
  if (const auto caption = entry.String(QStringLiteral("Caption"))) set(*caption);
}

// The grid's lines, read before the grid is made: it makes its cells once,
// for this shape.
TGridShape GridShape(LayoutEntry& entry) {
  TGridShape shape;
  if (const auto n = entry.Int(QStringLiteral("ColCount"), 1, MaxGridLines)) shape.ColCount = *n;
  if (const auto n = entry.Int(QStringLiteral("RowCount"), 1, MaxGridLines)) shape.RowCount = *n;
  // The counts must be read before the fixed lines, whose upper bound they are: with ColCount 5,
  // FixedCols may be 0 to 5. If ColCount is absent, the default in TGridShape is the bound.
  if (const auto n = entry.Int(QStringLiteral("FixedCols"), 0, shape.ColCount)) shape.FixedCols = *n;
  if (const auto n = entry.Int(QStringLiteral("FixedRows"), 0, shape.RowCount)) shape.FixedRows = *n;
  return shape;
}

// The defaults go in before the heights of single rows. RowHeights may be shorter than the grid:
// three entries in a grid of ten rows set rows 0 to 2 and leave the others alone.
void ApplyGrid(TStringGrid& grid, LayoutEntry& entry) {
  if (const auto w = entry.Int(QStringLiteral("DefaultColWidth"), 0, MaxCellExtent)) grid.SetDefaultColWidth(*w);
  if (const auto h = entry.Int(QStringLiteral("DefaultRowHeight"), 0, MaxCellExtent)) grid.SetDefaultRowHeight(*h);
  const QString key = QStringLiteral("RowHeights");
  const auto heights = entry.Array(key);
  if (!heights) return;
  if (heights->size() > grid.RowCount())
    entry.Fail(QStringLiteral("property \"%1\" has more entries than the grid has lines").arg(key));
  for (int i = 0; i < heights->size(); ++i) {
    const QJsonValue value = heights->at(i);
    // List elements have no key, so LayoutEntry::Int cannot read them and its checks are repeated
    // here. 12.0 passes, while 12.5 differs from its floor and fails. The range is checked before
    // the cast because converting a double that does not fit an int is undefined.
    const double extent = value.toDouble(-1);
    if (!value.isDouble() || extent < 0 || extent > MaxCellExtent || extent != std::floor(extent)) {
      entry.Fail(QStringLiteral("property \"%1\" must list integers from 0 to %2").arg(key).arg(MaxCellExtent));
    }
    grid.SetRowHeight(i, static_cast<int>(extent));
  }
}

// Takes the button already constructed, so that TButton and TBitBtn share the same steps through
// their QPushButton base.
QWidget* MadeButton(QPushButton* button, LayoutEntry& entry) {
  ApplyCaption(entry, [button](const QString& text) { button->setText(text); });
  ApplyControlProperties(*button, entry);
  return button;
}

}  // namespace

void ApplyBackground(QWidget& widget, const QColor& color) {
  QPalette palette = widget.palette();
  // Boxes that hold text are filled with Base, everything else with Window.
  const bool textBox = qobject_cast<TEdit*>(&widget) != nullptr || qobject_cast<TStringGrid*>(&widget) != nullptr ||
                       qobject_cast<TMemo*>(&widget) != nullptr;
  const bool button = qobject_cast<QPushButton*>(&widget) != nullptr;
  // Only this one role changes in a copy of the current palette, so a text colour set earlier by
  // ApplyFont survives.
  palette.setColor(textBox ? QPalette::Base : button ? QPalette::Button : QPalette::Window, color);
  widget.setPalette(palette);
  // Qt does not paint a plain child widget's Window colour unless this is set; the parent would
  // show through instead.
  if (!textBox && !button) widget.setAutoFillBackground(true);
}

void ApplyFont(QWidget& widget, LayoutEntry& entry) {
  // Starting from the widget's present font keeps whatever the Font object does not mention.
  QFont font = widget.font();
  if (const auto name = entry.String(QStringLiteral("Name"))) font.setFamilies(ResolveFontFamilies(*name));
  if (const auto height = entry.Int(QStringLiteral("Height"), -MaxFontPixels, MaxFontPixels)) {
    // Zero lies inside the range given to Int, so it needs its own check: setPixelSize requires a
    // size above 0.
    if (*height == 0)
      entry.Fail(QStringLiteral("property \"%1\" must not be 0").arg(entry.Qualified(QStringLiteral("Height"))));
    font.setPixelSize(FontPixelSize(*height));
  }
  if (const auto styles = entry.Array(QStringLiteral("Style"))) ApplyFontStyle(font, entry, *styles);
  // Text is Unicode throughout, which is what the default charset means.
  if (const auto charset = entry.String(QStringLiteral("Charset"));
      charset && *charset != QLatin1String("DEFAULT_CHARSET")) {
    entry.Fail(QStringLiteral("property \"%1\": only DEFAULT_CHARSET is supported")
                   .arg(entry.Qualified(QStringLiteral("Charset"))));
  }
  widget.setFont(font);
  if (const auto color = entry.Color(QStringLiteral("Color"))) {
    // Enabled text only: disabled controls keep the style's greyed text.
    QPalette palette = widget.palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
      // Widgets draw their text with different roles: labels with WindowText, text boxes with
      // Text, buttons with ButtonText. Setting all three spares a test of the widget's kind.
      for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(group, role, *color);
      }
    }
    widget.setPalette(palette);
  }
  // The owner's RejectUnknown sees only the key "Font", not what is inside it, so a misspelt key
  // in the Font object has to be caught here, after the last reader.
  entry.RejectUnknown();
}

void ApplyAccessibleTexts(QWidget& widget, LayoutEntry& entry) {
  if (const auto name = entry.String(QStringLiteral("AccessibleName"))) widget.setAccessibleName(*name);
  if (const auto text = entry.String(QStringLiteral("AccessibleDescription"))) widget.setAccessibleDescription(*text);
}

// The position is applied before the size, and moveLeft and moveTop keep the size as it is. Over a
// rectangle at 0, 0 of 100 by 30, Left 20 and Width 50 give one at 20, 0 of 50 by 30.
QRect ReadGeometry(LayoutEntry& entry, QRect rect, int minExtent) {
  if (const auto v = entry.Int(QStringLiteral("Left"), MinCoordinate, MaxCoordinate)) rect.moveLeft(*v);
  if (const auto v = entry.Int(QStringLiteral("Top"), MinCoordinate, MaxCoordinate)) rect.moveTop(*v);
  if (const auto v = entry.Int(QStringLiteral("Width"), minExtent, MaxExtent)) rect.setWidth(*v);
  if (const auto v = entry.Int(QStringLiteral("Height"), minExtent, MaxExtent)) rect.setHeight(*v);
  return rect;
}

// A key that is absent leaves the widget's own value in place, except Visible, which counts as
// true.
void ApplyControlProperties(QWidget& widget, LayoutEntry& entry) {
  widget.setGeometry(ReadGeometry(entry, widget.geometry(), 0));
  if (auto font = entry.Child(QStringLiteral("Font"))) ApplyFont(widget, *font);
  if (const auto color = entry.Color(QStringLiteral("Color"))) ApplyBackground(widget, *color);
  if (const auto enabled = entry.Bool(QStringLiteral("Enabled"))) widget.setEnabled(*enabled);
  ApplyAccessibleTexts(widget, entry);
  // Shown or hidden explicitly either way, so that isHidden() tells the
  // layout's choice even while the form itself is hidden.
  widget.setVisible(entry.Bool(QStringLiteral("Visible")).value_or(true));
}

QWidget* MakeLabel(QWidget* parent, LayoutEntry& entry) {
  auto* label = new TLabel(parent);
  ApplyCaption(entry, [label](const QString& text) { label->setText(text); });
  // Caption and font must both be in place before SizeToText, since the text's extent depends on
  // them. Width and Height are still read and checked here, but count only when AutoSize is false.
  ApplyControlProperties(*label, entry);
  // A label is as large as its text unless the layout says otherwise.
  if (entry.Bool(QStringLiteral("AutoSize")).value_or(true)) label->SizeToText();
  return label;
}

QWidget* MakeEdit(QWidget* parent, LayoutEntry& entry) {
  auto* edit = new TEdit(parent);
  if (const auto text = entry.String(QStringLiteral("Text"))) edit->setText(*text);
  // A box the program writes and never reads.
  if (const auto shows = entry.Bool(QStringLiteral("ShowsResult"))) edit->SetShowsResult(*shows);
  ApplyControlProperties(*edit, entry);
  return edit;
}

QWidget* MakeButton(QWidget* parent, LayoutEntry& entry) { return MadeButton(new TButton(parent), entry); }

QWidget* MakeBitBtn(QWidget* parent, LayoutEntry& entry) { return MadeButton(new TBitBtn(parent), entry); }

QWidget* MakePanel(QWidget* parent, LayoutEntry& entry) {
  auto* panel = new TPanel(parent);
  ApplyCaption(entry, [panel](const QString& text) { panel->SetCaption(text); });
  ApplyControlProperties(*panel, entry);
  return panel;
}

QWidget* MakeStringGrid(QWidget* parent, LayoutEntry& entry) {
  // The shape is read before the constructor runs, so a wrong count throws before there is a grid.
  auto* grid = new TStringGrid(parent, GridShape(entry));
  ApplyGrid(*grid, entry);
  ApplyControlProperties(*grid, entry);
  return grid;
}

QWidget* MakeCheckBox(QWidget* parent, LayoutEntry& entry) {
  auto* box = new TCheckBox(parent);
  ApplyCaption(entry, [box](const QString& text) { box->setText(text); });
  // The loader receives the box only when this function returns, so the change made here cannot
  // reach a handler of the form.
  if (const auto checked = entry.Bool(QStringLiteral("Checked"))) box->setChecked(*checked);
  ApplyControlProperties(*box, entry);
  return box;
}

QWidget* MakeMemo(QWidget* parent, LayoutEntry& entry) {
  auto* memo = new TMemo(parent);
  if (const auto text = entry.String(QStringLiteral("Text"))) memo->SetText(*text);
  ApplyControlProperties(*memo, entry);
  return memo;
}

// Does not go through ApplyControlProperties: Visible and Enabled stay unread, and RejectUnknown
// on the entry would report them as unknown.
QWidget* MakeNoticeLine(QWidget* parent, LayoutEntry& entry) {
  auto* notice = new TNoticeLine(parent);
  // Its colours, where the layout gives them; the fill and the text keep
  // the palette's tooltip colours otherwise.
  const auto background = entry.Color(QStringLiteral("Color"));
  std::optional<QColor> text;
  if (auto font = entry.Child(QStringLiteral("Font"))) {
    // Color is the one Font property a notice line takes; a Height or Style beside it makes
    // RejectUnknown throw.
    text = font->Color(QStringLiteral("Color"));
    font->RejectUnknown();
  }
  if (background || text) {
    // SetColors wants both colours, so the one not given is filled in from the palette: with only
    // Color present, the text gets ToolTipText.
    const QPalette palette = notice->palette();
    notice->SetColors(background.value_or(palette.color(QPalette::ToolTipBase)),
                      text.value_or(palette.color(QPalette::ToolTipText)));
  }
  const bool keepsToRightEdge = entry.Bool(QStringLiteral("KeepsToRightEdge")).value_or(false);
  // Reading over an empty rectangle makes each absent part 0 instead of taking it from the
  // widget's current geometry.
  notice->SetPlace(ReadGeometry(entry, QRect(), 0), keepsToRightEdge);
  ApplyAccessibleTexts(*notice, entry);
  return notice;
}
