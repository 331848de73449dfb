// The exercise run once on a set of the program's windows, and what they
// show then: the texts every result file writes.
#pragma once

#include <cstdint>
#include <sys/types.h>

#include "core/SampleFolder.h"
#include "core/Unit2.h"
#include "export/ReportPage.h"

struct ProgramWindows;
struct ResultTexts;

// The charts a report draws: the windows' own.
ReportCharts ReportChartsOf(const ProgramWindows& windows);

// Runs the chart, tables, charts window and moments commands on the
// windows, in that order, on Form1's folder, and reads their texts back,
// with what each command said on the notice line (each text once) and what
// the report adds, from `sample`, the state the windows' commands share.
// Each command that reads the sample must see the same file and the same
// sample as the first; the charts window command reads none. Throws
// EInOutError when a file step fails, std::runtime_error when "dann.txt"
// changed in between.
ResultTexts RunExercise(const ProgramWindows& windows, const Unit2::SampleState& sample);

// What a command that reads "dann.txt" saw: the file's identity and last
// change, and the sample it left. A file replaced or written while the
// export runs changes one of them, so that no result mixes two samples.
struct SampleSeen {
  dev_t Device = 0;
  ino_t Inode = 0;
  off_t Size = 0;
  std::int64_t Modified = 0, Changed = 0;  // nanoseconds
  std::int32_t HeadValue1 = 0, HeadValue2 = 0;
  Unit2::Grid SortedGrid{};
  bool operator==(const SampleSeen&) const = default;
};

SampleSeen Seen(const Unit2::SampleFolder& folder, const Unit2::SampleState& sample);
// Throws std::runtime_error (the file changed while the export read it)
// when the file or the sample differs from `first`.
void CheckSameSample(const SampleSeen& first, const Unit2::SampleFolder& folder, const Unit2::SampleState& sample);
