// The layout loader's knowledge of popup menus (kind TPopupMenu): building
// a menu from its entry, with the kit's own commands an item may name.
//
// A menu entry has Kind, Name and "Items", a list of objects each with
// "Caption", an optional "ShortCut" (key sequence text such as "Ctrl+O",
// which also works anywhere in the window while the menu is closed), and
// either "OnClick", a handler of the form's binding (its Sender is the
// item, a QAction), or "Action", one of the kit's commands on the control
// the menu was opened for:
//   SaveChartAs  a file dialog titled with the item's caption, then the
//                chart as PNG, SVG or PDF by the chosen type (TChart)
//   CopyChart    the chart as an image on the clipboard (TChart)
//   CopyTable    the whole grid as tab-separated text on the clipboard
//                (TStringGrid)
// Items run through the form's RunHandler, so a failure ends in its error
// box like a failing button handler.
#pragma once

#include <QString>

class FormBinding;
class LayoutEntry;
class TForm;
class TPopupMenu;

// Builds the entry's menu, owned by `form`. Throws LayoutError naming the
// entry for an unknown property, handler, action or shortcut.
TPopupMenu* CreatePopupMenu(TForm& form, const FormBinding& binding, LayoutEntry& entry);
