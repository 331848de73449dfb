/*
 * Holds the fixed table that maps a layout's kind names to the functions and features used to
 * build them, and searches it by name.
 */
#include "kit/layout/ComponentKinds.h"

#include "kit/chart/Series.h"
#include "kit/layout/LayoutControls.h"

namespace {

// Gives every series class a plain function of the same type, so that the table can hold its
// address.
template <class Series>
std::unique_ptr<TChartSeries> MakeSeries() {
  return std::make_unique<Series>();
}

// Members a row leaves out are null or false. The last braces are pointer, stairs and area, in
// that order.
const ComponentKind Kinds[] = {
    {"TLabel", KindFamily::Control, false, MakeLabel},
    {"TEdit", KindFamily::Control, true, MakeEdit},
    {"TButton", KindFamily::Control, true, MakeButton},
    {"TBitBtn", KindFamily::Control, true, MakeBitBtn},
    {"TPanel", KindFamily::Control, true, MakePanel},
    {"TStringGrid", KindFamily::Control, true, MakeStringGrid},
    {"TCheckBox", KindFamily::Control, true, MakeCheckBox},
    {"TMemo", KindFamily::Control, true, MakeMemo},
    {"TNoticeLine", KindFamily::Control, false, MakeNoticeLine},
    {"TChart", KindFamily::Chart, true},
    {"TAreaSeries", KindFamily::Series, false, nullptr, MakeSeries<TAreaSeries>, {true, true, true}},
    {"TLineSeries", KindFamily::Series, false, nullptr, MakeSeries<TLineSeries>, {true, true, false}},
    {"TFastLineSeries", KindFamily::Series, false, nullptr, MakeSeries<TFastLineSeries>, {false, false, false}},
    {"TPopupMenu", KindFamily::Menu, false},
};

}  // namespace

// Matches case-sensitively. The result points into the table, so it stays valid and must not be
// deleted.
const ComponentKind* FindComponentKind(const QString& name) {
  for (const ComponentKind& kind : Kinds) {
    if (name == QLatin1String(kind.name)) return &kind;
  }
  return nullptr;
}
