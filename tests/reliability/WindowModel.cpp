/*
 * Predicts what the windows show after each action, without any calculation of statistics: the
 * texts and point counts for each fixed sample are stored as constants. Apply moves the model from
 * state to state, keeping the condition of the two files apart from what the windows show, because
 * a changed file becomes visible only with the next command that reads it. Commands that need the
 * sample go through ReadAndSort, which yields either an error text or the new "dann.rez".
 * Differences then compares the predicted state with an observed one.
 */
#include "tests/reliability/WindowModel.h"

#include <algorithm>
#include <sstream>

namespace {

constexpr int SampleSize = 100;
constexpr int ValuesPerLine = 10;
// Having no common factor with 100, it makes the positions 0, 37, 74, 11 and so on visit each
// index once; a stride of 10 would repeat ten of them.
constexpr int ShuffleStride = 37;  // prime to the sample size

// Form3's series: six polygon points (and their copies) and seven
// histogram points per run of the charts window command.
constexpr int PolygonPointsPerRun = 6;
constexpr int HistogramPointsPerRun = 7;

// Indexes into WindowsShown::points, in the order in which that array lists the series.
enum Series { MainStep, MainCurve, Polygon, PolygonCopy, Histogram };

const char* const RowLabels[WindowsShown::GridCount] = {"nj", "p*j", "f*(xi)"};

const char* const FileNotFound = "File not found.";
const char* const InvalidNumericInput = "Invalid numeric input.";
const char* const FileAccessDenied = "File access denied.";

// Both ends are included, so Run(1, 100) gives 100 values.
std::vector<std::int32_t> Run(std::int32_t first, std::int32_t last) {
  std::vector<std::int32_t> values;
  for (std::int32_t v = first; v <= last; ++v) values.push_back(v);
  return values;
}

std::vector<std::int32_t> Repeated(std::initializer_list<std::pair<std::int32_t, int>> runs) {
  std::vector<std::int32_t> values;
  for (const auto& [value, count] : runs) values.insert(values.end(), count, value);
  return values;
}

// A fixed shuffle, so that the program has something to sort: position i
// of the file holds value (ShuffleStride i) mod 100 of the ascending list.
std::vector<std::int32_t> InFileOrder(std::vector<std::int32_t> ascending) {
  // Sorted here so that callers may pass the values in any order. They must pass at least
  // SampleSize of them, as the loop below indexes up to 99.
  std::sort(ascending.begin(), ascending.end());
  std::vector<std::int32_t> values;
  for (int i = 0; i < SampleSize; ++i)
    values.push_back(ascending[static_cast<std::size_t>((ShuffleStride * i) % SampleSize)]);
  return values;
}

// Five values and the 95 from 346 to 440 make up the 100 that a sample needs. The repeated 310
// gives 99 distinct values.
std::vector<std::int32_t> From300To440() {
  std::vector<std::int32_t> values = {300, 310, 310, 320, 345};
  const std::vector<std::int32_t> rest = Run(346, 440);
  values.insert(values.end(), rest.begin(), rest.end());
  return values;
}

// "dann.rez" for a sample below 1000: ascending, each value and a blank,
// ten to a line ended by CR LF.
std::string RezOf(std::vector<std::int32_t> values) {
  // Works on its own copy, so the fixed sample keeps its file order.
  std::sort(values.begin(), values.end());
  std::string text;
  for (std::size_t i = 0; i < values.size(); ++i) {
    text += std::to_string(values[i]) + " ";
    // True at indexes 9, 19 and so on; 100 values thus give ten full lines, the last one ended as
    // well.
    if (i % ValuesPerLine == ValuesPerLine - 1) text += "\r\n";
  }
  return text;
}

void Describe(std::ostringstream& out, const char* what, const std::string& expected, const std::string& observed) {
  if (expected != observed) out << what << ": expected \"" << expected << "\", shown \"" << observed << "\"\n";
}

// Takes the flags as well as the counts, so a wrong flag is reported as 1 against 0.
void Describe(std::ostringstream& out, const char* what, long long expected, long long observed) {
  if (expected != observed) out << what << ": expected " << expected << ", shown " << observed << "\n";
}

}  // namespace

// Built once, on the first call, and never changed, so references into it stay valid. An index
// into this list is what the model and the test use to name a sample.
const std::vector<FixedSample>& FixedSamples() {
  // The entries can be checked by hand. In the first sample 1 to 41 fall in "[1..41]" and 42 to 81
  // in the next, so a value on a shared bound counts in the lower interval. Its 41 values give
  // 0.41 of 100, and 41 / 40 gives 1.025. The step points are twice the number of distinct values
  // plus three: 203 for 100 values, 5 for the sample of equal ones. The variance divides by 99,
  // not by 100.
  static const std::vector<FixedSample> samples = {
      {InFileOrder(Run(1, 100)),
       203,
       6,
       "99",
       {"[1..41]", "[41..81]", "[81..121]", "[121..161]", "[161..201]", "[201..241]"},
       {"41", "40", "19", "0", "0", "0"},
       {"0.41", "0.40", "0.19", "0.00", "0.00", "0.00"},
       {"1.025", "1.000", "0.475", "0.000", "0.000", "0.000"},
       {"50.500", "841.6667", "29.0115"}},
      {InFileOrder(From300To440()),
       201,
       8,
       "140",
       {"[300..340]", "[340..380]", "[380..420]", "[420..460]", "[460..500]", "[500..540]"},
       {"4", "36", "40", "20", "0", "0"},
       {"0.04", "0.36", "0.40", "0.20", "0.00", "0.00"},
       {"0.100", "0.900", "1.000", "0.500", "0.000", "0.000"},
       {"389.200", "1010.6667", "31.7910"}},
      {std::vector<std::int32_t>(SampleSize, 400),
       5,
       3,
       "0",
       {"[400..440]", "[440..480]", "[480..520]", "[520..560]", "[560..600]", "[600..640]"},
       {"100", "0", "0", "0", "0", "0"},
       {"1.00", "0.00", "0.00", "0.00", "0.00", "0.00"},
       {"2.500", "0.000", "0.000", "0.000", "0.000", "0.000"},
       {"400.000", "0.0000", "0.0000"}},
      {InFileOrder(Repeated({{-50, 1}, {-10, 9}, {-9, 10}, {30, 10}, {31, 70}})),
       13,
       3,
       "81",
       {"[-50..-10]", "[-10..30]", "[30..70]", "[70..110]", "[110..150]", "[150..190]"},
       {"10", "20", "70", "0", "0", "0"},
       {"0.10", "0.20", "0.70", "0.00", "0.00", "0.00"},
       {"0.250", "0.500", "1.750", "0.000", "0.000", "0.000"},
       {"22.400", "306.1010", "17.4957"}},
  };
  return samples;
}

// An empty result means that the states agree, and the model test relies on that. A field added to
// WindowsShown needs a line here, or its differences go unreported.
std::string Differences(const WindowsShown& expected, const WindowsShown& observed) {
  std::ostringstream out;
  Describe(out, "Form1 visible", expected.form1Visible, observed.form1Visible);
  Describe(out, "Form3 visible", expected.form3Visible, observed.form3Visible);
  Describe(out, "Form4 visible", expected.form4Visible, observed.form4Visible);
  Describe(out, "Chart1 visible", expected.chartVisible, observed.chartVisible);
  Describe(out, "Panel1 visible", expected.panelVisible, observed.panelVisible);
  Describe(out, "BitBtn2 enabled", expected.bitBtn2Enabled, observed.bitBtn2Enabled);
  Describe(out, "Form1.Edit1", expected.edit1, observed.edit1);
  for (int g = 0; g < WindowsShown::GridCount; ++g)
    for (int c = 0; c < WindowsShown::GridColumns; ++c)
      for (int r = 0; r < WindowsShown::GridRows; ++r) {
        // Grids are numbered from one as in their names, columns and rows from zero: the fourth
        // heading of the second grid is "StringGrid2 cell 4,0".
        const std::string cell =
            "StringGrid" + std::to_string(g + 1) + " cell " + std::to_string(c) + "," + std::to_string(r);
        Describe(out, cell.c_str(), expected.grids[g][c][r], observed.grids[g][c][r]);
      }
  const char* const momentBoxes[] = {"Form4.Edit1", "Form4.Edit2", "Form4.Edit3"};
  for (int i = 0; i < 3; ++i) Describe(out, momentBoxes[i], expected.moments[i], observed.moments[i]);
  const char* const series[] = {"Form1.Series1 points", "Form1.Series2 points", "Form3.Series1 points",
                                "Form3.Series2 points", "Form3.Series3 points"};
  for (int i = 0; i < 5; ++i) Describe(out, series[i], expected.points[i], observed.points[i]);
  Describe(out, "dann.rez a directory", expected.rezIsDirectory, observed.rezIsDirectory);
  // The placeholder keeps a missing file apart from an empty one.
  Describe(out, "dann.rez", expected.rezBytes.value_or("(none)"), observed.rezBytes.value_or("(none)"));
  return out.str();
}

const char* NameOf(Action action) {
  switch (action) {
    case Action::ChartCommand:
      return "chart command";
    case Action::HideChart:
      return "hide chart command";
    case Action::TablesCommand:
      return "tables command";
    case Action::HideTables:
      return "hide tables command";
    case Action::ChartsWindow:
      return "charts window command";
    case Action::MomentsCommand:
      return "moments command";
    case Action::CloseForm3:
      return "close Form3";
    case Action::CloseForm4:
      return "close Form4";
    case Action::WriteSample:
      return "write dann.txt";
    case Action::RemoveSample:
      return "remove dann.txt";
    case Action::CorruptSample:
      return "corrupt dann.txt";
    case Action::BlockRez:
      return "directory as dann.rez";
    case Action::UnblockRez:
      return "remove that directory";
  }
  return "?";
}

// Asked before Apply, since the answer depends on the panel's state before the action. HideChart
// is let through even while its button is disabled, so that such clicks are tested too; Apply then
// changes nothing.
bool WindowModel::Possible(Action action) const {
  switch (action) {
    case Action::HideTables:
    case Action::ChartsWindow:
      return shown_.panelVisible;  // their buttons lie on the panel
    default:
      return true;
  }
}

// The order of the checks decides which error shows when several faults coincide: with a corrupt
// sample and a blocked "dann.rez" it is the numeric one. The bytes change only on success, so
// after a failure the earlier file is still expected.
std::optional<std::string> WindowModel::ReadAndSort() {
  if (file_ == SampleFile::Missing) return FileNotFound;
  if (file_ == SampleFile::Corrupt) return InvalidNumericInput;
  if (rezBlocked_) return FileAccessDenied;
  shown_.rezBytes = RezOf(FixedSamples()[static_cast<std::size_t>(sample_)].values);
  return std::nullopt;
}

std::optional<std::string> WindowModel::Apply(Action action, int sample) {
  // Follows the last sample written, not the `sample` argument, which takes effect only through
  // WriteSample and from the next call on.
  const FixedSample& known = FixedSamples()[static_cast<std::size_t>(sample_)];
  switch (action) {
    case Action::ChartCommand: {
      // Returns before anything of the chart changes, so a failed command leaves an earlier chart
      // and range on show.
      if (auto error = ReadAndSort()) return error;
      shown_.chartVisible = true;
      shown_.bitBtn2Enabled = true;
      // Points add up over repeated commands, and hiding the chart does not clear them: two runs
      // on the first sample give 406.
      shown_.points[MainStep] += known.stepPoints;
      shown_.points[MainCurve] += known.curvePoints;
      shown_.edit1 = known.range;
      return std::nullopt;
    }
    case Action::HideChart:
      if (!shown_.bitBtn2Enabled) return std::nullopt;  // a disabled button does nothing
      shown_.chartVisible = false;
      shown_.bitBtn2Enabled = false;
      return std::nullopt;
    case Action::TablesCommand: {
      // Set before the sample is read, so the panel appears even when the command fails, and its
      // buttons become possible actions.
      shown_.panelVisible = true;
      if (auto error = ReadAndSort()) return error;
      for (int g = 0; g < WindowsShown::GridCount; ++g) {
        const std::array<std::string, 6>* values[] = {&known.counts, &known.relFreqs, &known.densities};
        WindowsShown::GridTexts& grid = shown_.grids[g];
        // The corner cell, column 0 and row 0, stays empty in each grid.
        grid[0][1] = RowLabels[g];
        // Column 0 holds the label, so column c takes entry c - 1 of the six.
        for (int c = 1; c < WindowsShown::GridColumns; ++c) {
          grid[c][0] = known.headings[c - 1];
          grid[c][1] = (*values[g])[c - 1];
        }
      }
      return std::nullopt;
    }
    case Action::HideTables:
      shown_.panelVisible = false;
      // Hiding the tables takes the charts window away with them.
      shown_.form3Visible = false;
      return std::nullopt;
    case Action::ChartsWindow:
      // Reads no file, so it succeeds and adds the same number of points whatever the state of
      // "dann.txt".
      shown_.form3Visible = true;
      shown_.points[Polygon] += PolygonPointsPerRun;
      shown_.points[PolygonCopy] += PolygonPointsPerRun;
      shown_.points[Histogram] += HistogramPointsPerRun;
      return std::nullopt;
    case Action::MomentsCommand:
      // Like the panel, Form4 shows before the sample is read; on an error it keeps its earlier
      // moments.
      shown_.form4Visible = true;
      if (auto error = ReadAndSort()) return error;
      shown_.moments = known.moments;
      return std::nullopt;
    case Action::CloseForm3:
      shown_.form3Visible = false;
      return std::nullopt;
    case Action::CloseForm4:
      shown_.form4Visible = false;
      return std::nullopt;
    case Action::WriteSample:
      file_ = SampleFile::Valid;
      // Nothing in shown_ changes here: the windows go on showing the old sample until a command
      // reads the new one.
      sample_ = sample;
      return std::nullopt;
    case Action::RemoveSample:
      file_ = SampleFile::Missing;
      return std::nullopt;
    case Action::CorruptSample:
      file_ = SampleFile::Corrupt;
      return std::nullopt;
    case Action::BlockRez:
      rezBlocked_ = true;
      shown_.rezIsDirectory = true;
      // The directory takes the place of the file, so the earlier bytes are lost.
      shown_.rezBytes.reset();
      return std::nullopt;
    case Action::UnblockRez:
      if (!rezBlocked_) return std::nullopt;
      // Only the directory goes; the bytes stay absent until a command next sorts a sample
      // successfully.
      rezBlocked_ = false;
      shown_.rezIsDirectory = false;
      return std::nullopt;
  }
  return std::nullopt;
}
