// The core of every command against the bare file round trip of the same
// bytes: read "dann.txt", write the sorted sample to a new file, flush it to
// the disk and rename it over "dann.rez", with plain system calls. Each command that reads the sample must do at least
// that much, so the round trip is the floor its core is measured against.
//
// A second round trip adds the system calls that the program's safety asks
// for (SafetyStepsRoundTrip): the floor the commands can reach without
// giving one up.
//
// Run in a scratch folder seeded with the example sample (first argument
// after Google Benchmark's own flags).
#include <array>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "bench/common/BenchmarksOnSample.h"
#include "core/DistributionPoints.h"
#include "core/FormatInt.h"
#include "core/IntervalHeading.h"
#include "core/Moments.h"
#include "core/PolygonAndHistogramPoints.h"
#include "core/ShownFormats.h"
#include "core/Unit2.h"

namespace {

// Large enough for the whole sample file in one read, as the core's reader.
constexpr std::size_t ReadBufferSize = 4096;
constexpr mode_t NewFileMode = 0666;
constexpr const char* NewRezName = ".dann.rez.bench";
constexpr mode_t PermissionBits = S_IRWXU | S_IRWXG | S_IRWXO;
// Names that change each time, as the program's do: a serial number spread
// over a million names.
constexpr std::size_t NewRezNameSize = 32;
constexpr unsigned NameStride = 2654435761u;
constexpr unsigned NameCount = 1000000;

// The example as the commands leave it: read, sorted and grouped once, in
// the scratch folder, before any timing.
const Unit2::SampleState& Example() {
  static const Unit2::SampleState example = [] {
    Unit2::SampleState sample;
    Unit2::ReadSample(sample);
    Unit2::SortSample(sample);
    Unit2::BuildIntervals(sample);
    return sample;
  }();
  return example;
}

// The bytes "dann.rez" holds after SortSample, read back once before timing.
std::string SortedFileBytes() {
  (void)Example();
  std::array<char, ReadBufferSize> buffer{};
  std::FILE* file = std::fopen("dann.rez", "rb");
  if (file == nullptr) return {};
  const std::size_t size = std::fread(buffer.data(), 1, buffer.size(), file);
  std::fclose(file);
  return std::string(buffer.data(), size);
}

// The floor: one read of the sample file, and the sorted file replaced as
// SortSample replaces it: written to a new file, flushed, renamed.
void BareFileRoundTrip(benchmark::State& state) {
  const std::string sorted = SortedFileBytes();
  std::array<unsigned char, ReadBufferSize> buffer{};
  for (auto _ : state) {
    const int in = ::open("dann.txt", O_RDONLY | O_CLOEXEC);
    const ssize_t got = ::read(in, buffer.data(), buffer.size());
    const int inClosed = ::close(in);
    const int out = ::open(NewRezName, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, NewFileMode);
    const ssize_t put = ::write(out, sorted.data(), sorted.size());
    const int flushed = ::fsync(out);
    const int outClosed = ::close(out);
    const int renamed = ::rename(NewRezName, "dann.rez");
    if (in < 0 || got <= 0 || inClosed != 0 || out < 0 || put != static_cast<ssize_t>(sorted.size()) || flushed != 0 ||
        outClosed != 0 || renamed != 0) {
      state.SkipWithError("a file step of the round trip failed");
      break;
    }
    benchmark::DoNotOptimize(buffer.data());
  }
}

// The same round trip with every step that the program's own safety adds,
// as plain system calls: the sample opened without blocking (a FIFO must not
// hang the open) and checked on its descriptor to be a regular file (a
// device must not be read); the name "dann.rez" looked at, not followed,
// for what stands there and its permission bits, and for the user's right
// to write it (a read-only file is not replaced); the temporary file under
// a new name each time, as unforeseeable names are, never through a link,
// given the old file's bits; flushed by O_SYNC on its one write, as the
// program flushes it. What a command costs beyond this is its own work.
void SafetyStepsRoundTrip(benchmark::State& state) {
  const std::string sorted = SortedFileBytes();
  std::array<unsigned char, ReadBufferSize> buffer{};
  std::array<char, NewRezNameSize> name{};
  unsigned serial = 0;
  for (auto _ : state) {
    const int in = ::open("dann.txt", O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    struct stat read {};
    const int readChecked = ::fstat(in, &read);
    const ssize_t got = ::read(in, buffer.data(), buffer.size());
    const int inClosed = ::close(in);
    struct stat old {};
    const int oldChecked = ::fstatat(AT_FDCWD, "dann.rez", &old, AT_SYMLINK_NOFOLLOW);
    const int mayWrite = ::faccessat(AT_FDCWD, "dann.rez", W_OK, AT_EACCESS);
    std::snprintf(name.data(), name.size(), "%s.%06u", NewRezName, serial++ * NameStride % NameCount);
    const int out = ::open(name.data(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW | O_SYNC, NewFileMode);
    const int moded = ::fchmod(out, old.st_mode & PermissionBits);
    const ssize_t put = ::write(out, sorted.data(), sorted.size());
    const int outClosed = ::close(out);
    const int renamed = ::rename(name.data(), "dann.rez");
    if (in < 0 || readChecked != 0 || !S_ISREG(read.st_mode) || got <= 0 || inClosed != 0 || oldChecked != 0 ||
        mayWrite != 0 || out < 0 || moded != 0 || put != static_cast<ssize_t>(sorted.size()) || outClosed != 0 ||
        renamed != 0) {
      state.SkipWithError("a file step of the round trip failed");
      break;
    }
    benchmark::DoNotOptimize(buffer.data());
  }
}

// --- The pieces that the commands are made of -------------------------------

void ReadAndSort(benchmark::State& state) {
  Unit2::SampleState sample;
  for (auto _ : state) {
    Unit2::ReadSample(sample);
    Unit2::SortSample(sample);
    benchmark::DoNotOptimize(sample.SortedGrid);
  }
}

void Grouping(benchmark::State& state) {
  Unit2::SampleState sample = Example();
  for (auto _ : state) {
    Unit2::BuildIntervals(sample);
    benchmark::DoNotOptimize(sample.IntervalTable);
  }
}

void DistributionPointLists(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Unit2::BuildDistributionPoints(Example().SortedGrid));
}

void PolygonPointLists(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(
        Unit2::BuildPolygonAndHistogramPoints(Example().SortedGrid[0][0], Example().IntervalTable));
}

void SampleMoments(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Unit2::ComputeMoments(Example().SortedGrid));
}

// The texts of the tables: six headings and three rows of six values.
void TableTexts(const Unit2::SampleState& sample) {
  const Unit2::TIntervalTable& table = sample.IntervalTable;
  for (int k = 1; k <= Unit2::IntervalCount; ++k) {
    benchmark::DoNotOptimize(Unit2::IntervalHeading(sample.SortedGrid[0][0], k));
    benchmark::DoNotOptimize(Unit2::FormatShown(table.Counts[k - 1], Unit2::CountFormat));
    benchmark::DoNotOptimize(Unit2::FormatShown(table.RelFreqs[k - 1], Unit2::RelFreqFormat));
    benchmark::DoNotOptimize(Unit2::FormatShown(table.Densities[k - 1], Unit2::DensityFormat));
  }
}

void MomentTexts(const Unit2::Moments& moments) {
  benchmark::DoNotOptimize(Unit2::FormatShown(moments.Mean, Unit2::MeanFormat));
  benchmark::DoNotOptimize(Unit2::FormatShown(moments.Variance, Unit2::SpreadFormat));
  benchmark::DoNotOptimize(Unit2::FormatShown(moments.StdDev, Unit2::SpreadFormat));
}

// Every text the commands write: the range, the tables, the moments.
void Texts(benchmark::State& state) {
  const Unit2::Moments moments = Unit2::ComputeMoments(Example().SortedGrid);
  const std::int64_t range = Unit2::BuildDistributionPoints(Example().SortedGrid).RangeValue;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Unit2::FormatInt(range));
    TableTexts(Example());
    MomentTexts(moments);
  }
}

// --- The core of each command ----------------------------------------------

void ChartCommandCore(benchmark::State& state) {
  Unit2::SampleState sample;
  for (auto _ : state) {
    Unit2::ReadSample(sample);
    Unit2::SortSample(sample);
    const Unit2::DistributionPoints points = Unit2::BuildDistributionPoints(sample.SortedGrid);
    benchmark::DoNotOptimize(Unit2::FormatInt(points.RangeValue));
    benchmark::DoNotOptimize(points);
  }
}

void TablesCommandCore(benchmark::State& state) {
  Unit2::SampleState sample;
  for (auto _ : state) {
    Unit2::ReadSample(sample);
    Unit2::SortSample(sample);
    Unit2::BuildIntervals(sample);
    TableTexts(sample);
  }
}

void ChartsWindowCommandCore(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(
        Unit2::BuildPolygonAndHistogramPoints(Example().SortedGrid[0][0], Example().IntervalTable));
}

void MomentsCommandCore(benchmark::State& state) {
  Unit2::SampleState sample;
  for (auto _ : state) {
    Unit2::ReadSample(sample);
    Unit2::SortSample(sample);
    MomentTexts(Unit2::ComputeMoments(sample.SortedGrid));
  }
}

// Wall time: the file steps wait on the kernel, which CPU time would hide.
BENCHMARK(BareFileRoundTrip)->UseRealTime();
BENCHMARK(SafetyStepsRoundTrip)->UseRealTime();
BENCHMARK(ReadAndSort)->UseRealTime();
BENCHMARK(Grouping)->UseRealTime();
BENCHMARK(DistributionPointLists)->UseRealTime();
BENCHMARK(PolygonPointLists)->UseRealTime();
BENCHMARK(SampleMoments)->UseRealTime();
BENCHMARK(Texts)->UseRealTime();
BENCHMARK(ChartCommandCore)->UseRealTime();
BENCHMARK(TablesCommandCore)->UseRealTime();
BENCHMARK(ChartsWindowCommandCore)->UseRealTime();
BENCHMARK(MomentsCommandCore)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  return RunBenchmarksOnSample(argc, argv, [] { (void)Example(); });
}
