// Every result of the exercise as plain Russian sentences, one a line, made
// from what the commands computed, in the texts their windows show. A result
// that no command has made yet is a sentence naming the button that makes
// it. What a student types into a result's box is never part of them.
#pragma once

#include <cstdint>
#include <optional>

#include <QString>
#include <QStringList>

#include "core/Moments.h"
#include "core/Unit2.h"

// The results the last completed run of each command left, held by the main
// window: empty until the command completes, emptied by a clean start.
struct CompletedResults {
  struct Tables {
    std::int32_t Smallest = 0;  // the sample's smallest value, for the headings
    Unit2::TIntervalTable Table;
  };
  std::optional<std::int64_t> Range;      // the chart command's
  std::optional<Tables> IntervalTables;   // the tables command's
  std::optional<Unit2::Moments> Moments;  // the moments command's
};

// The captions of the buttons that make each result.
struct ResultButtons {
  QString Chart;
  QString Tables;
  QString Moments;
};

QStringList ResultSentences(const CompletedResults& results, const ResultButtons& buttons);
