// The results of one exercise as the windows show them, text for text.
#pragma once

#include <array>

#include <QString>
#include <QStringList>

// One row of the tables panel: its label cell ("nj", "p*j", "f*(xi)"; empty
// for the headings' corner) and its six values.
struct ResultRow {
  QString Label;
  QStringList Values;
};

struct ResultTexts {
  QString Folder;                  // the folder the sample was read from, absolute
  QString Range;                   // the main window's range box
  ResultRow Headings;              // the six intervals, "[280..320]", ...
  ResultRow Counts;                // nj
  ResultRow RelFreqs;              // p*j
  ResultRow Densities;             // f*(xi)
  QString Mean, Variance, StdDev;  // the moments window's three boxes
  QStringList Warnings;

  // The tables panel as one grid, top to bottom.
  std::array<const ResultRow*, 4> TableRows() const { return {&Headings, &Counts, &RelFreqs, &Densities}; }
};
