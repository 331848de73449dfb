// What the numbers of the windows rest on: facts about the sample as the
// commands left it (zeros for missing numbers, values no interval holds,
// points off a chart's fixed axes, charts holding several samples), and
// what a failed read of "dann.txt" can tell about its cause. Plain data and
// pure arithmetic over the sample state; the windows, the export and the
// reports say them in words (NoticeTexts).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/EInOutError.h"
#include "core/SampleFolder.h"
#include "core/Unit2.h"

namespace Unit2 {

// "dann.txt" ended before its 102nd number: the missing numbers read as 0.
struct ShortFileFacts {
  int NumbersFound = 0;  // 0 .. NumbersRead - 1
  int ZerosRead = 0;     // sample values read as 0: at most SampleSize
};

// Nothing when the last read found every number it asked for.
std::optional<ShortFileFacts> ShortFile(const SampleState& state);

// Values that lie above the sixth interval's upper bound, m + 240: the
// grouping counts them nowhere, so the counts add up to less than 100.
struct BeyondIntervalsFacts {
  std::int64_t LastBound = 0;        // m + 240
  std::vector<std::int32_t> Values;  // ascending, repeats kept
  int CountedInTables = 0;           // SampleSize - Values.size(): Σnj
};

// Of SortedGrid; nothing when every value lies within the six intervals.
std::optional<BeyondIntervalsFacts> BeyondIntervals(const SampleState& state);

// A chart's fixed x axis.
struct AxisRange {
  double Minimum = 0;
  double Maximum = 0;
};

// Sample values that a chart with this x axis cannot show.
struct ValuesOffAxisFacts {
  AxisRange Axis;
  int BelowCount = 0;
  std::int32_t Smallest = 0;  // the smallest value below the axis, when BelowCount > 0
  int AboveCount = 0;
  std::int32_t Largest = 0;  // the largest value above the axis, when AboveCount > 0
};

// Of SortedGrid; nothing when every value lies on the axis.
std::optional<ValuesOffAxisFacts> ValuesOffAxis(const Grid& sorted, AxisRange axis);

// Intervals whose point in the polygon (the midpoint) or in the histogram
// (the left bound) lies off a chart's x axis, for the smallest value m.
struct IntervalsOffAxisFacts {
  AxisRange Axis;
  std::vector<int> Intervals;  // 1 .. IntervalCount, ascending
  std::int32_t Smallest = 0;   // m: interval k runs from m + 40 (k - 1) to m + 40 k
};

// Nothing when every point of both lists lies on the axis.
std::optional<IntervalsOffAxisFacts> IntervalsOffAxis(std::int32_t smallest, AxisRange axis);

// How many samples a chart's points come from. The series are never
// cleared, so every command that appends the points of a sample other than
// the last one's adds one; the same sample again adds none.
struct ChartSampleCount {
  int Samples = 0;
  std::vector<std::int64_t> Last;  // what the last appended set was made from
};

// The key of what a chart's points are made from: the sorted sample for the
// distribution chart; the smallest value and the counts for the polygon and
// the histogram.
std::vector<std::int64_t> DistributionKey(const Grid& sorted);
std::vector<std::int64_t> PolygonKey(std::int32_t smallest, const TIntervalTable& table);
void CountAppendedSet(ChartSampleCount& count, std::vector<std::int64_t> key);

// The IntervalTable was grouped from another sample than the one in
// SortedGrid: a chart or moments command read an edited "dann.txt" after
// the last tables command (or no grouping was made yet).
bool TableFromOtherSample(const SampleState& state);

// What a command found, in the order a notice says it.
struct SampleFindings {
  std::optional<ShortFileFacts> ShortFile;
  std::optional<BeyondIntervalsFacts> Beyond;
  struct OffAxisValues {
    std::string Chart;  // its title
    ValuesOffAxisFacts Facts;
  };
  std::vector<OffAxisValues> ValuesOff;
  struct OffAxisIntervals {
    std::string Chart;
    IntervalsOffAxisFacts Facts;
  };
  std::vector<OffAxisIntervals> IntervalsOff;
  bool TableFromOtherSample = false;
  struct SeveralSamples {
    std::string Chart;
    int Samples = 0;
  };
  std::vector<SeveralSamples> Accumulated;

  bool Empty() const {
    return !ShortFile && !Beyond && ValuesOff.empty() && IntervalsOff.empty() && !TableFromOtherSample &&
           Accumulated.empty();
  }
};

// The usual causes of a token that is not a number.
enum class TokenCause {
  Unknown,
  DecimalComma,   // "366,5": the sample holds integers
  DecimalPoint,   // "366.5"
  ByteOrderMark,  // the file begins with a UTF-8 or UTF-16 byte-order mark
  OutOfRange,     // "2147483648", "$1FFFFFFFF": well formed, beyond 32 bits
};

TokenCause CauseOfBadToken(const BadTokenPlace& place);

// What a failed read of "dann.txt" can tell beyond its message.
struct ReadFaultFacts {
  std::int32_t ErrorCode = 0;
  std::string Message;                 // the error's own text
  std::string Folder;                  // the folder searched, absolute
  std::optional<BadTokenPlace> Token;  // for "Invalid numeric input"
  TokenCause Cause = TokenCause::Unknown;
  std::string NameBeside;  // a misnamed sample in the folder: "dann.txt.txt", "Dann.txt"
};

// Looks at the folder (its absolute path, a misnamed sample beside) only
// for a missing "dann.txt"; reads no file.
ReadFaultFacts DescribeReadFault(const EInOutError& error, const SampleFolder& folder);

// The folder's absolute path: the current directory for the empty folder.
std::string AbsoluteFolder(const SampleFolder& folder);

// A name in `names` that a user likely meant as "dann.txt": the same name
// in other letter case, or with a further suffix ("dann.txt.txt"), or
// without its extension. Empty when there is none.
std::string MisnamedSample(const std::vector<std::string>& names);

}  // namespace Unit2
