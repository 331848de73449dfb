// Every command through the real widgets under the offscreen platform, from
// the click to the painted window:
//
//   first       the first run, in a freshly started program (median over
//               several fresh programs in one process);
//   third       the third run in each of those programs;
//   after1000,  after that many accumulated runs of the chart and charts
//   after10000  window commands on an unchanged sample;
//   alternating after 1,000 runs whose sample alternates between two;
//
// and the distinct points the series hold in the first and the alternating
// state. Prints one line per figure for bench/run:
//
//   click SCENARIO COMMAND MILLISECONDS
//   points SCENARIO COUNT
//
// With `changing`, it runs only the changing samples instead, in a process
// of its own so that its peak memory is its own: runs of the chart, tables
// and charts window commands with "dann.txt" rewritten before every run so
// that each run adds new points, measured after 1,000 and 10,000 runs:
//
//   click changing1000|changing10000 COMMAND MILLISECONDS
//   memory changing START_KIB PEAK_KIB POINTS_KIB
//
// START_KIB is the resident size once the program has started, PEAK_KIB the
// peak resident size at the end, POINTS_KIB the raw size of every point
// the series hold (two doubles each).
//
// With `fresh`, it runs one round in the process's only program, started as
// a user finds it (the main window shown and painted, nothing else): each
// command's first click in a fresh process, one-time costs and all:
//
//   click fresh COMMAND MILLISECONDS
//
//   descstat_click_bench SAMPLE [changing|fresh]
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include <QApplication>
#include <QTimer>

#include "bench/clicks/BenchProgram.h"
#include "core/DistributionPoints.h"
#include "core/PolygonAndHistogramPoints.h"
#include "core/Unit2.h"
#include "kit/chart/Series.h"
#include "tests/support/ScratchFolder.h"
#include "windows/Unit1.h"
#include "windows/Unit3.h"

namespace {

// Fresh programs whose first run is measured; one more runs before them
// and is not counted, so that the process's one-time costs (fonts, the
// platform) fall on none of them.
constexpr int FreshPrograms = 11;
// Measured rounds at each accumulation mark.
constexpr int RoundsMeasured = 11;
constexpr int FirstMark = 1'000;
constexpr int SecondMark = 10'000;
constexpr int AlternatingRuns = 1'000;
// Accumulating runs draw nothing; the event loop runs every so often so
// that what they post does not pile up.
constexpr int RunsBetweenEventLoops = 100;
// The second sample: the example with every value raised by this much, so
// that no point of its lists coincides with one of the first's.
constexpr int AlternateShift = 3;
constexpr int WatchdogMillis = 200;
// Changing samples: run k shifts every value of the example by k, so that
// nearly every point of a run is new.
constexpr int ChangingMarks[] = {1'000, 10'000};
constexpr double KiB = 1024;

using Timings = std::map<std::string, std::vector<double>>;  // by command

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void Print(const char* scenario, const Timings& timings) {
  for (const Command& command : RoundOfCommands())
    std::printf("click %s %s %.4f\n", scenario, command.key, Median(timings.at(command.key)));
  std::fflush(stdout);
}

void MeasureRound(BenchProgram& program, Timings& timings) {
  for (const Command& command : RoundOfCommands()) timings[command.key].push_back(program.ClickToPaintMillis(command));
}

// The sample as "dann.txt" holds it, every value raised by `shift`.
struct Example {
  std::int32_t head1, head2;
  Unit2::Grid values;
};

std::string ShiftedSample(const Example& example, int shift) {
  std::string text = std::to_string(example.head1) + " " + std::to_string(example.head2) + "\n";
  for (int q = 1; q <= Unit2::SampleSize; ++q) {
    text += std::to_string(Unit2::At(example.values, q) + shift);
    text += q % Unit2::GridColumns == 0 ? "\n" : " ";
  }
  return text;
}

struct Samples {
  std::string first;
  std::string second;
  Example example;  // the first as read
};

std::string ReadFile(const char* name) {
  std::ifstream in(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const char* name, const std::string& bytes) {
  std::ofstream(name, std::ios::binary | std::ios::trunc) << bytes;
}

// The example as read by the program, and the same values shifted.
Samples MakeSamples() {
  Unit2::SampleState read;
  Unit2::ReadSample(read);
  const Example example{read.HeadValue1, read.HeadValue2, read.RawGrid};
  return {ReadFile("dann.txt"), ShiftedSample(example, AlternateShift), example};
}

// The distinct points each series holds once the given samples have each
// been through the chart, tables and charts window commands, summed over
// the series (the polygon is held twice, by its series and by its copy).
std::size_t DistinctPoints(const std::vector<const std::string*>& samples) {
  using PointSet = std::set<std::pair<double, double>>;
  PointSet steps, curve, polygon, histogram;
  const auto add = [](PointSet& set, const Unit2::PointList& points) {
    for (const Unit2::Point& point : points) set.emplace(point.x, point.y);
  };
  for (const std::string* sample : samples) {
    WriteFile("dann.txt", *sample);
    Unit2::SampleState state;
    Unit2::ReadSample(state);
    Unit2::SortSample(state);
    Unit2::BuildIntervals(state);
    const Unit2::DistributionPoints distribution = Unit2::BuildDistributionPoints(state.SortedGrid);
    const Unit2::PolygonAndHistogramPoints polygonPoints =
        Unit2::BuildPolygonAndHistogramPoints(state.SortedGrid[0][0], state.IntervalTable);
    add(steps, distribution.StepPoints);
    add(curve, distribution.CurvePoints);
    add(polygon, polygonPoints.PolygonPoints);
    add(histogram, polygonPoints.HistogramPoints);
  }
  return steps.size() + curve.size() + 2 * polygon.size() + histogram.size();
}

// Hides the tables and the chart, as the last two commands of a round do,
// so that every measured round starts from what a fresh program shows.
void BackToStartOfRound(BenchProgram& program) {
  const auto& round = RoundOfCommands();
  program.Click(round[CommandCount - 2]);
  program.Click(round[CommandCount - 1]);
  QCoreApplication::processEvents();
}

// Runs of the chart and charts window commands, with the tables panel (and
// so the charts window's button) shown, as a user would click them.
void Accumulate(BenchProgram& program, int runs) {
  program.Click(TablesCommand());
  for (int run = 1; run <= runs; ++run) {
    program.Click(ChartCommand());
    program.Click(ChartsWindowCommand());
    if (run % RunsBetweenEventLoops == 0) QCoreApplication::processEvents();
  }
  BackToStartOfRound(program);
}

// The first and third runs in fresh programs, half of them on each sample.
void FirstRuns(const Samples& samples) {
  Timings first, third;
  for (int program = 0; program <= FreshPrograms; ++program) {
    WriteFile("dann.txt", program % 2 == 0 ? samples.first : samples.second);
    BenchProgram fresh;
    Timings discarded;
    MeasureRound(fresh, program == 0 ? discarded : first);
    MeasureRound(fresh, discarded);
    MeasureRound(fresh, program == 0 ? discarded : third);
  }
  Print("first", first);
  Print("third", third);
}

void FirstClicksInAFreshProcess() {
  BenchProgram program(BenchProgram::Start::AsAUserFindsIt);
  Timings timings;
  MeasureRound(program, timings);
  Print("fresh", timings);
}

// One program, one sample: the chart and charts window commands run again
// and again, with a measured round at each mark.
void AccumulatedRuns(const Samples& samples) {
  WriteFile("dann.txt", samples.first);
  BenchProgram program;
  Timings untimed;
  MeasureRound(program, untimed);  // groups the sample and leaves the panel's buttons as a user finds them
  int accumulated = 1;
  for (const auto& [mark, scenario] : {std::pair{FirstMark, "after1000"}, std::pair{SecondMark, "after10000"}}) {
    Accumulate(program, mark - accumulated);
    accumulated = mark;
    Timings timings;
    for (int round = 0; round < RoundsMeasured; ++round) MeasureRound(program, timings);
    accumulated += RoundsMeasured;
    Print(scenario, timings);
  }
}

// Runs `from` to `to` (not included) of the chart, tables and charts window
// commands, each run on the sample that `sampleOfRun` gives it.
template <class SampleOfRun>
void RunOnChangingSamples(BenchProgram& program, const SampleOfRun& sampleOfRun, int from, int to) {
  for (int run = from; run < to; ++run) {
    WriteFile("dann.txt", sampleOfRun(run));
    program.Click(ChartCommand());
    program.Click(TablesCommand());
    program.Click(ChartsWindowCommand());
    if (run % RunsBetweenEventLoops == 0) QCoreApplication::processEvents();
  }
}

// One program whose sample changes before every run.
void AlternatingRunsOfTwoSamples(const Samples& samples) {
  BenchProgram program;
  const auto sampleOfRun = [&](int run) -> const std::string& { return run % 2 == 0 ? samples.first : samples.second; };
  RunOnChangingSamples(program, sampleOfRun, 0, AlternatingRuns);
  BackToStartOfRound(program);
  Timings timings;
  for (int round = 0; round < RoundsMeasured; ++round) {
    WriteFile("dann.txt", sampleOfRun(AlternatingRuns + round));
    MeasureRound(program, timings);
  }
  Print("alternating", timings);
}

// A line of /proc/self/status, in KiB.
double StatusKiB(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const std::string prefix = std::string(field) + ":";
  while (std::getline(status, line)) {
    if (line.rfind(prefix, 0) == 0) return std::stod(line.substr(prefix.size()));
  }
  throw std::runtime_error(std::string("no ") + field + " in /proc/self/status");
}

double PointsKiB(const ProgramWindows& windows) {
  std::int64_t points = 0;
  const TForm1& form1 = *windows.Form1;
  const TForm3& form3 = *windows.Form3;
  for (const TChartSeries* series : std::initializer_list<const TChartSeries*>{
           form1.Series1, form1.Series2, form3.Series1, form3.Series2, form3.Series3}) {
    points += series->Count();
  }
  return static_cast<double>(points) * sizeof(SeriesPoint) / KiB;
}

void ChangingSamples(const Samples& samples) {
  const auto sampleOfRun = [&](int run) { return ShiftedSample(samples.example, run); };
  BenchProgram program;
  const double startKiB = StatusKiB("VmRSS");
  int run = 0;
  for (const int mark : ChangingMarks) {
    RunOnChangingSamples(program, sampleOfRun, run, mark);
    run = mark;
    BackToStartOfRound(program);
    Timings timings;
    for (int round = 0; round < RoundsMeasured; ++round, ++run) {
      WriteFile("dann.txt", sampleOfRun(run));
      timings["chart"].push_back(program.ClickToPaintMillis(ChartCommand()));
      timings["tables"].push_back(program.ClickToPaintMillis(TablesCommand()));
      timings["charts-window"].push_back(program.ClickToPaintMillis(ChartsWindowCommand()));
    }
    const std::string scenario = "changing" + std::to_string(mark);
    for (const char* command : {"chart", "charts-window"})
      std::printf("click %s %s %.4f\n", scenario.c_str(), command, Median(timings.at(command)));
    std::fflush(stdout);
  }
  std::printf("memory changing %.0f %.0f %.0f\n", startKiB, StatusKiB("VmHWM"), PointsKiB(program.Windows()));
}

// An error box would wait for a click that never comes: a command failed,
// and the figures would mean nothing.
void StopAtAnyErrorBox(QObject* owner) {
  auto* watchdog = new QTimer(owner);
  QObject::connect(watchdog, &QTimer::timeout, [] {
    if (QApplication::activeModalWidget() == nullptr) return;
    std::fprintf(stderr, "descstat_click_bench: a command showed an error box\n");
    _exit(1);
  });
  watchdog->start(WatchdogMillis);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc == 3 ? argv[2] : "";
  if (argc < 2 || argc > 3 || (argc == 3 && mode != "changing" && mode != "fresh")) {
    std::fprintf(stderr, "usage: %s SAMPLE [changing|fresh]\n", argv[0]);
    return 2;
  }
  const std::filesystem::path sample = std::filesystem::absolute(argv[1]);
  QApplication qt(argc, argv);
  StopAtAnyErrorBox(&qt);
  try {
    // The benchmarks work on a copy of the sample, in a folder of their own.
    ScratchFolder folder("descstat-bench");
    std::filesystem::copy_file(sample, folder.Path() / "dann.txt");
    folder.Enter();
    if (mode == "fresh") {
      FirstClicksInAFreshProcess();
      return 0;
    }
    const Samples samples = MakeSamples();
    if (mode == "changing") {
      ChangingSamples(samples);
      return 0;
    }
    std::printf("points first %zu\n", DistinctPoints({&samples.first}));
    std::printf("points alternating %zu\n", DistinctPoints({&samples.first, &samples.second}));

    FirstRuns(samples);
    AccumulatedRuns(samples);
    AlternatingRunsOfTwoSamples(samples);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "descstat_click_bench: %s\n", error.what());
    return 1;
  }
  return 0;
}
