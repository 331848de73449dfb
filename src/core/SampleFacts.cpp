#include "core/SampleFacts.h"

#include <algorithm>
#include <cctype>
#include <dirent.h>
#include <filesystem>
#include <memory>
#include <string_view>
#include <system_error>

#include "core/SampleFileNames.h"

namespace Unit2 {

namespace {

// The sixth interval's upper bound lies this far above the smallest value.
constexpr std::int64_t IntervalsSpan = std::int64_t{IntervalWidth} * IntervalCount;
// The polygon's point of interval k lies half an interval right of its left bound.
constexpr std::int64_t HalfWidth = IntervalWidth / 2;

bool OnAxis(double x, AxisRange axis) { return x >= axis.Minimum && x <= axis.Maximum; }

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lowered;
}

// The names of the folder's entries; none when it cannot be listed.
std::vector<std::string> FolderEntries(const std::string& folder) {
  std::vector<std::string> names;
  const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), &::closedir);
  if (!dir) return names;
  while (const dirent* entry = ::readdir(dir.get())) names.emplace_back(entry->d_name);
  std::sort(names.begin(), names.end());  // the same answer whatever the listing's order
  return names;
}

}  // namespace

std::optional<ShortFileFacts> ShortFile(const SampleState& state) {
  if (state.NumbersFound >= NumbersRead) return std::nullopt;
  return ShortFileFacts{state.NumbersFound, std::min(SampleSize, NumbersRead - state.NumbersFound)};
}

std::optional<BeyondIntervalsFacts> BeyondIntervals(const SampleState& state) {
  BeyondIntervalsFacts facts;
  facts.LastBound = std::int64_t{state.SortedGrid[0][0]} + IntervalsSpan;
  for (int q = 1; q <= SampleSize; ++q) {
    const std::int32_t v = At(state.SortedGrid, q);
    if (v > facts.LastBound) facts.Values.push_back(v);
  }
  if (facts.Values.empty()) return std::nullopt;
  facts.CountedInTables = SampleSize - static_cast<int>(facts.Values.size());
  return facts;
}

std::optional<ValuesOffAxisFacts> ValuesOffAxis(const Grid& sorted, AxisRange axis) {
  ValuesOffAxisFacts facts{axis};
  for (int q = 1; q <= SampleSize; ++q) {
    const std::int32_t v = At(sorted, q);
    if (v < axis.Minimum) {
      if (facts.BelowCount++ == 0) facts.Smallest = v;  // ascending: the first is the smallest
    } else if (v > axis.Maximum) {
      ++facts.AboveCount;
      facts.Largest = v;  // ascending: the last is the largest
    }
  }
  if (facts.BelowCount == 0 && facts.AboveCount == 0) return std::nullopt;
  return facts;
}

std::optional<IntervalsOffAxisFacts> IntervalsOffAxis(std::int32_t smallest, AxisRange axis) {
  IntervalsOffAxisFacts facts{axis, {}, smallest};
  for (int k = 1; k <= IntervalCount; ++k) {
    const std::int64_t left = std::int64_t{smallest} + std::int64_t{IntervalWidth} * (k - 1);
    const auto leftX = static_cast<double>(left);
    const auto midpointX = static_cast<double>(left + HalfWidth);
    if (!OnAxis(leftX, axis) || !OnAxis(midpointX, axis)) facts.Intervals.push_back(k);
  }
  if (facts.Intervals.empty()) return std::nullopt;
  return facts;
}

std::vector<std::int64_t> DistributionKey(const Grid& sorted) {
  std::vector<std::int64_t> key;
  key.reserve(SampleSize);
  for (int q = 1; q <= SampleSize; ++q) key.push_back(At(sorted, q));
  return key;
}

std::vector<std::int64_t> PolygonKey(std::int32_t smallest, const TIntervalTable& table) {
  // The counts are whole numbers from 0 to 100 held exactly; the other two
  // columns follow from them.
  std::vector<std::int64_t> key{smallest};
  for (const double count : table.Counts) key.push_back(static_cast<std::int64_t>(count));
  return key;
}

void CountAppendedSet(ChartSampleCount& count, std::vector<std::int64_t> key) {
  if (count.Samples > 0 && key == count.Last) return;
  ++count.Samples;
  count.Last = std::move(key);
}

bool TableFromOtherSample(const SampleState& state) {
  SampleState regrouped = state;
  BuildIntervals(regrouped);
  return regrouped.IntervalTable.Counts != state.IntervalTable.Counts;
}

TokenCause CauseOfBadToken(const BadTokenPlace& place) {
  const std::string_view token = place.Token;
  // A mark glued to the file's first token: EF BB BF (UTF-8), FF FE or FE FF (UTF-16).
  if (place.Number == 1 &&
      (token.starts_with("\xEF\xBB\xBF") || token.starts_with("\xFF\xFE") || token.starts_with("\xFE\xFF"))) {
    return TokenCause::ByteOrderMark;
  }
  const auto isDigits = [](std::string_view part) {
    return !part.empty() && std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  // A number well formed in every other way, which was refused for its
  // size: decimal digits after an optional sign, or hexadecimal digits
  // after their prefix.
  for (const std::string_view prefix : {"$", "0x", "0X", "x", "X"}) {
    const std::string_view hex = token.substr(std::min(token.size(), prefix.size()));
    if (token.starts_with(prefix) && !hex.empty() &&
        std::all_of(hex.begin(), hex.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
      return TokenCause::OutOfRange;
  }
  // Digits on both sides of one separator, after an optional sign.
  std::string_view digits = token;
  if (digits.starts_with('-') || digits.starts_with('+')) digits.remove_prefix(1);
  if (isDigits(digits)) return TokenCause::OutOfRange;
  const auto separator = digits.find_first_of(",.");
  if (separator == std::string_view::npos || separator == 0 || separator + 1 == digits.size())
    return TokenCause::Unknown;
  if (!isDigits(digits.substr(0, separator)) || !isDigits(digits.substr(separator + 1))) return TokenCause::Unknown;
  return digits[separator] == ',' ? TokenCause::DecimalComma : TokenCause::DecimalPoint;
}

std::string AbsoluteFolder(const SampleFolder& folder) {
  std::error_code error;
  const std::filesystem::path path =
      folder.Path().empty() ? std::filesystem::current_path(error) : std::filesystem::absolute(folder.Path(), error);
  if (error) return folder.Path();
  return path.lexically_normal().string();
}

std::string MisnamedSample(const std::vector<std::string>& names) {
  const std::string wanted = SampleFileName;                    // "dann.txt"
  const std::string stem = wanted.substr(0, wanted.find('.'));  // "dann"
  for (const std::string& name : names) {
    if (name == wanted) continue;
    const std::string lowered = Lowered(name);
    if (lowered == wanted || lowered.starts_with(wanted + '.') || lowered == stem) return name;
  }
  return {};
}

ReadFaultFacts DescribeReadFault(const EInOutError& error, const SampleFolder& folder) {
  ReadFaultFacts facts;
  facts.ErrorCode = error.ErrorCode;
  facts.Message = error.what();
  facts.Folder = AbsoluteFolder(folder);
  facts.Token = error.BadToken;
  if (facts.Token) facts.Cause = CauseOfBadToken(*facts.Token);
  if (error.ErrorCode == EInOutError::FileNotFound) facts.NameBeside = MisnamedSample(FolderEntries(facts.Folder));
  return facts;
}

}  // namespace Unit2
