// Every component kind a layout may name, in one table: the family of the
// loader that builds it, how a control or a series of the kind is made, and
// whether it is a stop of the window's tab chain. A kind the table does not
// hold is a layout error.
#pragma once

#include <memory>

#include <QString>

class LayoutEntry;
class QWidget;
class TChartSeries;

enum class KindFamily {
  Control,  // a standard control (LayoutControls)
  Chart,    // TChart (ChartLayout)
  Series,   // a series of a chart (ChartLayout)
  Menu,     // TPopupMenu (LayoutMenus)
};

// What a series of the kind draws besides its line, and so which of the
// series keys its entry may give.
struct SeriesFeatures {
  bool pointer = false;  // "Pointer"
  bool stairs = false;   // "Stairs"
  bool area = false;     // "DrawArea", "AreaBrush", "AreaLinesPen"
};

struct ComponentKind {
  const char* name;
  KindFamily family;
  // Reads "TabOrder" and takes its place in the tab chain.
  bool tabStop;
  // Control: makes the control on `parent` and applies the entry's
  // properties but for those the loader resolves itself.
  QWidget* (*makeControl)(QWidget* parent, LayoutEntry& entry) = nullptr;
  // Series: makes an empty series of the kind.
  std::unique_ptr<TChartSeries> (*makeSeries)() = nullptr;
  SeriesFeatures series{};
};

// The kind of this name, or null for none.
const ComponentKind* FindComponentKind(const QString& name);
