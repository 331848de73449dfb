// The whole program on the offscreen platform, started afresh for each test
// on a folder of its own, and driven through its real buttons. The program
// is given the folder as a user gives it one (the command line, Ctrl+O);
// the test process's current folder stays where it was.
#pragma once

#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <QMessageBox>
#include <QPointF>
#include <QString>

#include "core/PointList.h"
#include "core/Unit2.h"
#include "tests/support/ScratchFolder.h"
#include "windows/Program.h"

class QAbstractButton;
class TChartSeries;
class TForm1;
class TForm3;
class TForm4;

// gtest shows a failing point list as numbers rather than bytes.
void PrintTo(const Unit2::Point& point, std::ostream* out);

// What the error box showed before the test pressed its OK button.
struct ErrorBoxSeen {
  QString Text;
  QString Caption;
  QMessageBox::Icon Icon = QMessageBox::NoIcon;
  int ButtonCount = 0;
};

class ProgramFixture : public testing::Test {
 public:
  void SetUp() override;
  void TearDown() override;

  // The program's folder, and the file `name` in it.
  const std::filesystem::path& Folder() const { return folder_.Path(); }
  std::filesystem::path File(const char* name) const { return folder_.Path() / name; }

  // Writes "dann.txt": two head values, then the sample ten to a line.
  void WriteSample(const std::vector<std::int32_t>& values) const;
  void WriteFile(const char* name, const std::string& bytes) const;
  void RemoveSample() const;
  // The bytes of "dann.rez"; nullopt when there is none.
  std::optional<std::string> RezBytes() const;
  // What "dann.rez" holds for a sorted sample whose values are all below 1000.
  static std::string RezFor(std::vector<std::int32_t> values);

  // Clicks a button as a user would. A click that shows the error box
  // records it, presses OK, and returns what it showed.
  static std::optional<ErrorBoxSeen> Click(QAbstractButton* button);
  // A click that must not fail.
  static void ClickOk(QAbstractButton* button);

 protected:
  // Called once the windows exist, before the main window is shown and any
  // event is delivered.
  virtual void ProgramCreated() {}

  // A fresh program for every test: new windows and an all-zero state.
  std::unique_ptr<Program> program_;
  const ProgramWindows& Windows() const { return program_->Windows(); }
  TForm1* Form1 = nullptr;
  TForm3* Form3 = nullptr;
  TForm4* Form4 = nullptr;

 private:
  ScratchFolder folder_;
};

// A series' points in series order, as the core's point type.
Unit2::PointList PointsOf(const TChartSeries& series);

// Where the points appended to a series, in this order, end up: each after
// every point whose x is less than or equal to its own.
Unit2::PointList PlacedInAscendingX(const std::vector<Unit2::PointList>& appendedInOrder);

// Sample builders. Values listed as (value, count) runs, ascending.
std::vector<std::int32_t> Runs(std::initializer_list<std::pair<std::int32_t, int>> runs);
std::vector<std::int32_t> Range(std::int32_t first, std::int32_t last);  // first..last inclusive
