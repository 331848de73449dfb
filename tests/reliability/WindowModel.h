// A small model of what the windows show, written from what each command is
// meant to do, for a few fixed samples whose texts and point counts are
// known in advance. It knows nothing of the program's code: the model test
// runs the same actions through the real widgets and compares.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Everything the model predicts, and the test reads off the real windows.
struct WindowsShown {
  static constexpr int GridCount = 3, GridColumns = 7, GridRows = 2;
  using GridTexts = std::array<std::array<std::string, GridRows>, GridColumns>;  // [column][row]

  bool form1Visible = true;
  bool form3Visible = false;
  bool form4Visible = false;
  bool chartVisible = false;  // Form1's Chart1
  bool panelVisible = false;  // Panel1
  bool bitBtn2Enabled = false;
  std::string edit1 = "Edit1";               // Form1's range box
  std::array<GridTexts, GridCount> grids{};  // StringGrid1 .. StringGrid3
  std::array<std::string, 3> moments{};      // Form4's Edit1 .. Edit3
  // Form1's Series1 and Series2, then Form3's Series1, Series2 and Series3.
  std::array<int, 5> points{};
  bool rezIsDirectory = false;
  std::optional<std::string> rezBytes;  // nullopt: no such file

  bool operator==(const WindowsShown&) const = default;
};

// The differences between an expected and an observed state, one per line.
std::string Differences(const WindowsShown& expected, const WindowsShown& observed);

// A sample the model knows, with what every command shows for it.
struct FixedSample {
  std::vector<std::int32_t> values;  // in file order
  int stepPoints;                    // points the chart command adds to F*(x)
  int curvePoints;                   // and to F(x)
  std::string range;
  std::array<std::string, 6> headings, counts, relFreqs, densities;
  std::array<std::string, 3> moments;  // mean, variance, standard deviation
};

const std::vector<FixedSample>& FixedSamples();

enum class Action {
  ChartCommand,    // BitBtn1
  HideChart,       // BitBtn2, which may be disabled
  TablesCommand,   // BitBtn3
  HideTables,      // BitBtn4, on the panel
  ChartsWindow,    // BitBtn5, on the panel
  MomentsCommand,  // Button1
  CloseForm3,
  CloseForm4,
  WriteSample,  // a fixed sample as "dann.txt"
  RemoveSample,
  CorruptSample,  // a valid sample with one token that is no number
  BlockRez,       // a directory in the place of "dann.rez"
  UnblockRez,     // that directory removed again
};

const char* NameOf(Action action);

class WindowModel {
 public:
  // A user can click only the buttons on screen.
  bool Possible(Action action) const;
  // The state after `action`; `sample` indexes FixedSamples() for
  // WriteSample. Returns the text the error box shows, if one shows.
  std::optional<std::string> Apply(Action action, int sample);
  const WindowsShown& Expected() const { return shown_; }

 private:
  enum class SampleFile { Missing, Valid, Corrupt };

  // ReadSample and SortSample: the error box text when a step fails.
  std::optional<std::string> ReadAndSort();

  WindowsShown shown_;
  SampleFile file_ = SampleFile::Missing;
  int sample_ = 0;
  bool rezBlocked_ = false;
};
