/*
 * Runs a real Program inside the test process and gives the tests their hands and eyes: sample
 * files written into the scratch folder, mouse clicks on the actual buttons, and readers for the
 * resulting file and chart points. SetUp builds the program, points it at the folder and shows the
 * main window; TearDown destroys it. A click goes through Click, which also answers a modal error
 * box that would otherwise block the test. The free functions at the end build samples and
 * expected point lists.
 */
#include "tests/windows/ProgramFixture.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QTest>
#include <QTimer>

#include "kit/chart/Series.h"
#include "windows/Unit1.h"

// Formatted in a stream of its own so that the precision does not stick to gtest's stream; 17
// digits tell any two different doubles apart.
void PrintTo(const Unit2::Point& point, std::ostream* out) {
  std::ostringstream text;
  text.precision(17);
  text << "(" << point.x << ", " << point.y << ")";
  *out << text.str();
}

namespace {

// The program file's name, so that the error box's caption is the program's.
char programName[] = "descstat";
// Qt needs argc and argv to stay valid as long as the application object lives, hence file scope
// rather than locals of SetUp.
char* programArgv[] = {programName, nullptr};
int programArgc = 1;

}  // namespace

void ProgramFixture::SetUp() {
  // Start-up as the program's main() does it; Run() would show the main
  // window and enter the loop, which the tests replace by their clicks.
  program_ = std::make_unique<Program>(programArgc, programArgv);
  Form1 = program_->Windows().Form1;
  Form3 = program_->Windows().Form3;
  Form4 = program_->Windows().Form4;
  Form1->SetFolder(QFile::decodeName(folder_.Path().c_str()));
  ProgramCreated();
  Form1->Show();
  QApplication::processEvents();
}

// Done here because folder_ is declared after program_ and would be destroyed first, removing it
// from under a program still alive.
void ProgramFixture::TearDown() { program_.reset(); }

void ProgramFixture::WriteSample(const std::vector<std::int32_t>& values) const {
  std::string text = "100 40\n";
  for (std::size_t i = 0; i < values.size(); ++i) {
    text += std::to_string(values[i]);
    text += (i % 10 == 9) ? "\n" : " ";
  }
  WriteFile("dann.txt", text);
}

void ProgramFixture::WriteFile(const char* name, const std::string& bytes) const {
  std::ofstream out(File(name), std::ios::binary | std::ios::trunc);
  out << bytes;
  // A fatal failure leaves only this function; the calling test goes on.
  ASSERT_TRUE(out.good()) << name;
}

void ProgramFixture::RemoveSample() const {
  std::error_code ignored;
  std::filesystem::remove(File("dann.txt"), ignored);
}

// Binary mode keeps "\r\n" intact for the comparison with RezFor. An empty file gives an empty
// string, not nullopt.
std::optional<std::string> ProgramFixture::RezBytes() const {
  std::ifstream in(File("dann.rez"), std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string ProgramFixture::RezFor(std::vector<std::int32_t> values) {
  std::sort(values.begin(), values.end());
  std::string text;
  for (std::size_t i = 0; i < values.size(); ++i) {
    text += std::to_string(values[i]) + " ";
    // The tenth number keeps its trailing space before the line break: 1 .. 10 gives "1 2 ... 10
    // \r\n".
    if (i % 10 == 9) text += "\r\n";
  }
  return text;
}

std::optional<ErrorBoxSeen> ProgramFixture::Click(QAbstractButton* button) {
  EXPECT_TRUE(button->isVisible()) << button->objectName().toStdString() << " is not on screen";
  std::optional<ErrorBoxSeen> seen;
  // The error box is modal: its own event loop runs this timer, which
  // reads the box and presses its OK button.
  QTimer watcher;
  watcher.setInterval(5);
  QObject::connect(&watcher, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    // Stopped before the button is pressed, so the box is recorded and answered once.
    watcher.stop();
    seen = ErrorBoxSeen{box->text(), box->windowTitle(), box->icon(), static_cast<int>(box->buttons().size())};
    if (QAbstractButton* ok = box->button(QMessageBox::Ok))
      ok->click();
    else
      box->reject();
  });
  watcher.start();
  // Returns only after the click's handler has ended, error box included.
  QTest::mouseClick(button, Qt::LeftButton);
  watcher.stop();
  QApplication::processEvents();
  return seen;
}

void ProgramFixture::ClickOk(QAbstractButton* button) {
  const std::optional<ErrorBoxSeen> box = Click(button);
  // The message is evaluated only when the check fails, that is, when box holds a value.
  EXPECT_FALSE(box.has_value()) << "unexpected error box: " << box->Text.toStdString();
}

Unit2::PointList PointsOf(const TChartSeries& series) {
  Unit2::PointList points;
  for (const QPointF& point : series.Points()) points.push_back({point.x(), point.y()});
  return points;
}

Unit2::PointList PlacedInAscendingX(const std::vector<Unit2::PointList>& appendedInOrder) {
  Unit2::PointList all;
  for (const Unit2::PointList& list : appendedInOrder) all.insert(all.end(), list.begin(), list.end());
  // Stable, so points with equal x keep the order in which they were appended.
  std::stable_sort(all.begin(), all.end(), [](const Unit2::Point& a, const Unit2::Point& b) { return a.x < b.x; });
  return all;
}

std::vector<std::int32_t> Runs(std::initializer_list<std::pair<std::int32_t, int>> runs) {
  std::vector<std::int32_t> values;
  for (const auto& [value, count] : runs) values.insert(values.end(), count, value);
  return values;
}

std::vector<std::int32_t> Range(std::int32_t first, std::int32_t last) {
  std::vector<std::int32_t> values;
  for (std::int32_t v = first; v <= last; ++v) values.push_back(v);
  return values;
}
