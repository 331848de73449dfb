// The chart pack's part of the layout loader: the loader hands every entry
// of kind TChart, TAreaSeries, TFastLineSeries or TLineSeries to these
// functions.
//
// The loader itself handles, for a TChart: Kind, Name, Parent, Left, Top,
// Width, Height, Visible, Enabled, TabOrder, Font, Color, PopupMenu,
// GrowsWithWindow; for a
// series: Kind, Name, Parent. Everything else in the entry is the chart pack's:
//   TChart:  Title, NumbersNote, View3D, BackWall, BottomAxis, LeftAxis, TopAxis,
//            Legend
//   series:  Title, SeriesColor, ColorEachPoint, DrawArea, AreaBrush,
//            AreaLinesPen, LinePen, Pointer, Marks, XValues, YValues,
//            Stairs, DataSource
// CreateChartComponent checks every key of the entry at every nesting level
// (the loader's own top-level keys are let through untouched) and throws
// LayoutError(file, entry name, problem) for an unknown one or a value of
// the wrong type.
#pragma once

#include <functional>

#include <QJsonObject>
#include <QString>

class QObject;

// Creates the component of a chart or series kind (family Chart or Series
// in the kind table; any other kind is a LayoutError) and applies its chart
// settings.
// `parent` is the parent widget for a TChart and the TChart for a series
// (a series whose parent is not a TChart is a LayoutError). The result is
// owned by `parent` through Qt's object tree. The loader sets objectName,
// geometry, visibility and the rest of its own keys afterwards.
QObject* CreateChartComponent(const QString& kind, QObject* parent, const QJsonObject& entry, const QString& file);

// Resolves the entry's references to other components (a series'
// DataSource) once every component of the layout exists. `findByName`
// returns the component of a designer name, or null when there is none.
void LinkChartComponent(QObject* object, const QJsonObject& entry, const QString& file,
                        const std::function<QObject*(const QString&)>& findByName);
