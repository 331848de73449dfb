// The PNG files of the export's three charts, drawn once from the example
// sample: encoding them with the program's fixed-filter writer (each image
// in pieces on several threads, and on one thread), and with Qt's own
// writer (what the program used before), against writing the same bytes to
// new files, flushing and renaming them as the export places its results;
// and drawing the three images, for scale.
//
// Run in a scratch folder seeded with the example sample (first argument
// after Google Benchmark's own flags) under TMPDIR, where the files go.
#include <benchmark/benchmark.h>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include <QApplication>
#include <QBuffer>
#include <QImage>

#include "bench/common/BenchmarksOnSample.h"
#include "kit/chart/ChartImage.h"
#include "kit/chart/PngWriter.h"
#include "windows/Program.h"
#include "windows/Unit1.h"
#include "windows/Unit3.h"

namespace {

constexpr mode_t NewFileMode = 0600;

// The windows after the chart, tables and charts window commands, as the
// export runs them.
struct Charts {
  std::vector<TChart*> charts;
  std::vector<QImage> images;
  std::vector<QByteArray> files;
};

Charts& TheCharts() {
  static Charts charts;
  return charts;
}

void Prepare(const ProgramWindows& windows) {
  windows.Form1->BitBtn1Click(nullptr);
  windows.Form1->BitBtn3Click(nullptr);
  windows.Form1->BitBtn5Click(nullptr);
  Charts& charts = TheCharts();
  charts.charts = {windows.Form1->Chart1, windows.Form3->Chart1, windows.Form3->Chart2};
  for (TChart* chart : charts.charts) {
    charts.images.push_back(ChartImage(*chart, PngScale));
    charts.files.push_back(EncodePng(charts.images.back()));
  }
}

void DrawImages(benchmark::State& state) {
  for (auto _ : state) {
    for (TChart* chart : TheCharts().charts) benchmark::DoNotOptimize(ChartImage(*chart, PngScale));
  }
}

// As the program encodes: each image's rows in pieces on several threads.
void EncodeFixedFilter(benchmark::State& state) {
  for (auto _ : state) {
    for (const QImage& image : TheCharts().images) benchmark::DoNotOptimize(EncodePng(image));
  }
}

// The same pieces and bytes on one thread: what the threads save.
void EncodeFixedFilterOneThread(benchmark::State& state) {
  for (auto _ : state) {
    for (const QImage& image : TheCharts().images) benchmark::DoNotOptimize(EncodePng(image, AutoPngPieces, 1));
  }
}

void EncodeQtWriter(benchmark::State& state) {
  for (auto _ : state) {
    for (const QImage& image : TheCharts().images) {
      QByteArray bytes;
      QBuffer buffer(&bytes);
      buffer.open(QIODevice::WriteOnly);
      if (!image.save(&buffer, "PNG")) state.SkipWithError("Qt's writer failed");
      benchmark::DoNotOptimize(bytes);
    }
  }
}

// The floor: the encoded bytes, each file written new, flushed, renamed.
void WriteSameBytes(benchmark::State& state) {
  for (auto _ : state) {
    int index = 0;
    for (const QByteArray& bytes : TheCharts().files) {
      const std::string name = "chart" + std::to_string(index++) + ".png";
      const std::string temporary = ".chart.png.bench";
      const int out = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, NewFileMode);
      const ssize_t put = ::write(out, bytes.constData(), static_cast<std::size_t>(bytes.size()));
      const int flushed = ::fsync(out);
      const int closed = ::close(out);
      const int renamed = ::rename(temporary.c_str(), name.c_str());
      if (out < 0 || put != bytes.size() || flushed != 0 || closed != 0 || renamed != 0) {
        state.SkipWithError("a file step failed");
        return;
      }
    }
  }
}

BENCHMARK(DrawImages)->UseRealTime();
BENCHMARK(EncodeFixedFilter)->UseRealTime();
BENCHMARK(EncodeFixedFilterOneThread)->UseRealTime();
BENCHMARK(EncodeQtWriter)->UseRealTime();
BENCHMARK(WriteSameBytes)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  // The program's windows live while the benchmarks run, so they are made
  // here and not inside `prepare`.
  std::optional<Program> program;
  return RunBenchmarksOnSample(argc, argv, [&] {
    program.emplace(argc, argv);
    Prepare(program->Windows());
  });
}
