// Long random use of the windows through their real buttons, compared after
// every step with the model of what they should show (WindowModel.h). Each
// seed is a fresh program and a test of its own; a divergence names the
// seed, the step and the actions that led to it.
#include <cstdint>
#include <deque>
#include <filesystem>
#include <iterator>
#include <random>
#include <sstream>
#include <string>

#include <QApplication>
#include <QString>

#include "kit/Controls.h"
#include "kit/StringGrid.h"
#include "kit/chart/Chart.h"
#include "kit/chart/Series.h"
#include "tests/reliability/WindowModel.h"
#include "tests/windows/ProgramFixture.h"
#include "windows/Unit1.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"

namespace {

constexpr int SeedCount = 20;
constexpr int StepsPerSeed = 500;
constexpr std::size_t ActionsShownOnDivergence = 12;

// The sample whose 50th value is replaced by a token that is no number.
constexpr std::size_t CorruptedPosition = 49;
// It starts with digits, yet the model expects "Invalid numeric input." for it, so a reader that
// stopped at 12 and went on would be reported as a divergence.
constexpr const char* NoNumber = "12a";

// The actions a step draws from: writing a valid sample and unblocking
// "dann.rez" come more often than the faults, so that about half of the
// commands that read the sample succeed.
const Action Choices[] = {
    Action::ChartCommand,  Action::HideChart,      Action::TablesCommand, Action::HideTables,
    Action::ChartsWindow,  Action::MomentsCommand, Action::CloseForm3,    Action::CloseForm4,
    Action::WriteSample,   Action::WriteSample,    Action::WriteSample,   Action::RemoveSample,
    Action::CorruptSample, Action::BlockRez,       Action::UnblockRez,    Action::UnblockRez,
};

// Perform carries out one action on the real program and Observe then reads the result into the
// same structure that the model fills, so the two can be compared field by field.
class ModelTest : public ProgramFixture, public testing::WithParamInterface<int> {
 protected:
  // Runs `action` on the real program; the error box's text, if one showed.
  std::optional<std::string> Perform(Action action, int sample) {
    // Filled only by the cases that click a button. Closing a window or touching a file leaves it
    // empty, which is also what the model's Apply returns for those actions.
    std::optional<ErrorBoxSeen> box;
    switch (action) {
      case Action::ChartCommand:
        box = Click(Form1->BitBtn1);
        break;
      case Action::HideChart:
        box = Click(Form1->BitBtn2);
        break;
      case Action::TablesCommand:
        box = Click(Form1->BitBtn3);
        break;
      case Action::HideTables:
        Form1->MakeTablesPanel();
        box = Click(Form1->BitBtn4);
        break;
      case Action::ChartsWindow:
        Form1->MakeTablesPanel();
        box = Click(Form1->BitBtn5);
        break;
      case Action::MomentsCommand:
        box = Click(Form1->Button1);
        break;
      case Action::CloseForm3:
        Form3->close();
        break;  // the close box
      case Action::CloseForm4:
        Form4->close();
        break;
      case Action::WriteSample:
        WriteSample(FixedSamples()[static_cast<std::size_t>(sample)].values);
        break;
      case Action::RemoveSample:
        RemoveSample();
        break;
      case Action::CorruptSample:
        WriteCorruptSample();
        break;
      case Action::BlockRez:
        // Removing comes first because create_directory cannot replace a regular file. When
        // "dann.rez" is missing, remove does nothing, and when it is already an empty directory,
        // it is simply made anew.
        std::filesystem::remove(File("dann.rez"));
        std::filesystem::create_directory(File("dann.rez"));
        break;
      case Action::UnblockRez:
        // The check spares a regular "dann.rez": the model expects its bytes to survive an unblock
        // that had nothing to unblock.
        if (std::filesystem::is_directory(File("dann.rez"))) std::filesystem::remove(File("dann.rez"));
        break;
    }
    // Events still queued by the action are handled here, so that Observe reads the windows after
    // they have settled.
    QApplication::processEvents();
    if (!box) return std::nullopt;
    return box->Text.toStdString();
  }

  void WriteCorruptSample() const {
    const std::vector<std::int32_t>& values = FixedSamples().front().values;
    std::string text = "100 40\n";
    // Position 49 counts from zero, so 49 good numbers come before the bad token. In the first
    // sample that place held 14, since 37 * 49 mod 100 is 13 and the ascending list starts at 1.
    for (std::size_t i = 0; i < values.size(); ++i)
      text += (i == CorruptedPosition ? std::string(NoNumber) : std::to_string(values[i])) + " ";
    WriteFile("dann.txt", text);
  }

  WindowsShown Observe() const {
    WindowsShown shown;
    shown.form1Visible = Form1->isVisible();
    shown.form3Visible = Form3->isVisible();
    shown.form4Visible = Form4->isVisible();
    shown.chartVisible = Form1->Chart1->isVisible();
    shown.panelVisible = Form1->Panel1->isVisible();
    shown.bitBtn2Enabled = Form1->BitBtn2->isEnabled();
    shown.edit1 = Form1->Edit1->text().toStdString();
    // The model knows nothing of this call, so it must not alter anything that is compared. It
    // precedes the reading of the grid pointers below.
    Form1->MakeTablesPanel();
    const TStringGrid* grids[] = {Form1->StringGrid1, Form1->StringGrid2, Form1->StringGrid3};
    for (int g = 0; g < WindowsShown::GridCount; ++g)
      for (int c = 0; c < WindowsShown::GridColumns; ++c)
        for (int r = 0; r < WindowsShown::GridRows; ++r) shown.grids[g][c][r] = grids[g]->Cell(c, r).toStdString();
    shown.moments = {Form4->Edit1->text().toStdString(), Form4->Edit2->text().toStdString(),
                     Form4->Edit3->text().toStdString()};
    // The order must match the Series enumeration in WindowModel.cpp, which indexes the same
    // array.
    shown.points = {Form1->Series1->Count(), Form1->Series2->Count(), Form3->Series1->Count(), Form3->Series2->Count(),
                    Form3->Series3->Count()};
    shown.rezIsDirectory = std::filesystem::is_directory(File("dann.rez"));
    // For a directory the bytes stay nullopt, just as the model clears them when it blocks the
    // file.
    if (!shown.rezIsDirectory) shown.rezBytes = RezBytes();
    return shown;
  }
};

// Model and program advance in lockstep from the start-up state. The first divergence ends the
// run, because later steps would only repeat its consequences.
TEST_P(ModelTest, WindowsShowWhatTheModelPredicts) {
  const int seed = GetParam();
  // The standard fixes the output of mt19937, and the draws below use a plain remainder instead of
  // a library distribution, so a seed replays the same actions everywhere.
  std::mt19937 random(static_cast<std::mt19937::result_type>(seed));
  WindowModel model;
  std::deque<std::string> recent;

  ASSERT_EQ(Differences(model.Expected(), Observe()), "") << "seed " << seed << " at start-up";
  for (int step = 1; step <= StepsPerSeed; ++step) {
    Action action;
    // Draws again while the action needs a button on a hidden panel. The loop ends because 14 of
    // the 16 choices are possible in every state.
    do action = Choices[random() % std::size(Choices)];
    while (!model.Possible(action));
    // Drawn at each step, though only WriteSample makes use of it.
    const int sample = static_cast<int>(random() % FixedSamples().size());

    std::string name = NameOf(action);
    if (action == Action::WriteSample) name += " (sample " + std::to_string(sample) + ")";
    recent.push_back(name);
    // The current action is already in the list, so a report shows it last, after at most eleven
    // earlier ones.
    if (recent.size() > ActionsShownOnDivergence) recent.pop_front();

    const std::optional<std::string> expectedBox = model.Apply(action, sample);
    const std::optional<std::string> box = Perform(action, sample);
    std::string differences = Differences(model.Expected(), Observe());
    // Added to the state differences rather than replacing them, so one report shows both a wrong
    // box and its effects.
    if (box != expectedBox)
      differences +=
          "error box: expected \"" + expectedBox.value_or("(none)") + "\", shown \"" + box.value_or("(none)") + "\"\n";
    if (!differences.empty()) {
      std::ostringstream history;
      for (const std::string& done : recent) history << "  " << done << "\n";
      FAIL() << "seed " << seed << ", step " << step << " (" << name << "):\n"
             << differences << "the last actions:\n"
             << history.str();
    }
  }
}

// The end of Range is excluded, so the seeds run from 1 to 20.
INSTANTIATE_TEST_SUITE_P(Seed, ModelTest, testing::Range(1, SeedCount + 1));

}  // namespace
