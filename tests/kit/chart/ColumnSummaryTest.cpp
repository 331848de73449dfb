// The thinned line kept between drawings against the line thinned from
// scratch: after every batch of appended points, and across a change of
// the axes' ranges or of the plot's size, the same vertices in the same
// order, with the same indices (so the same colours).
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

#include "kit/chart/ColumnSummary.h"

namespace {

void ExpectSameVertices(const std::vector<PlotVertex>& kept, const std::vector<PlotVertex>& fresh,
                        const std::string& where) {
  ASSERT_EQ(kept.size(), fresh.size()) << where;
  for (std::size_t i = 0; i < fresh.size(); ++i) {
    // Bit for bit: QPointF's own == allows a small difference.
    ASSERT_EQ(kept[i].pixel.x(), fresh[i].pixel.x()) << where << ", vertex " << i;
    ASSERT_EQ(kept[i].pixel.y(), fresh[i].pixel.y()) << where << ", vertex " << i;
    ASSERT_EQ(kept[i].index, fresh[i].index) << where << ", vertex " << i;
    ASSERT_EQ(kept[i].point, fresh[i].point) << where << ", vertex " << i;
  }
}

using Batch = std::vector<SeriesPoint>;

// What each kind of series gets appended, batch by batch.
struct Feed {
  const char* name;
  Batch (*batch)(std::mt19937& random, int run);
};

// A distribution-like step set of a sample shifted by the run: most points
// new, some off the plot to the right, pairs of one x.
Batch ShiftedSteps(std::mt19937& random, int run) {
  std::uniform_int_distribution<int> value(0, 60);
  Batch batch;
  for (int i = 0; i < 40; ++i) {
    const double x = value(random) + run * 0.7;
    batch.push_back({x, double(i)});
    batch.push_back({x, double(i + 1)});
  }
  return batch;
}

// The same set again and again (folded into runs), now and then another.
Batch Repeats(std::mt19937& random, int run) {
  const int set = run % 5 == 4 ? run : 0;
  std::mt19937 fixed(static_cast<unsigned>(set));
  Batch batch = ShiftedSteps(fixed, set);
  if (random() % 3 == 0) batch.push_back({batch.front().x, -1});
  return batch;
}

// Few columns, many points each, at random heights, including below and
// above the plot: the first, lowest, highest and last of each in turn.
Batch Crowded(std::mt19937& random, int) {
  std::uniform_int_distribution<int> x(-3, 12);
  std::uniform_real_distribution<double> y(-20, 120);
  Batch batch;
  for (int i = 0; i < 60; ++i) batch.push_back({x(random) * 0.45, y(random)});
  return batch;
}

const Feed Feeds[] = {{"shifted steps", ShiftedSteps}, {"repeats", Repeats}, {"crowded", Crowded}};

TEST(ColumnSummary, KeptLineIsTheLineThinnedFromScratch) {
  for (const Feed& feed : Feeds) {
    for (const unsigned seed : {1u, 2u, 3u}) {
      std::mt19937 random(seed);
      SeriesModel model;
      ColumnSummary summary;
      LinearAxisMap key{true, 0, 100, 240, 40};
      LinearAxisMap value{false, 0, 100, 180, 200};
      for (int run = 0; run < 60; ++run) {
        for (const SeriesPoint& point : feed.batch(random, run)) model.Add(point);
        if (run == 20) value.size = 140;  // a fitted maximum moves
        if (run == 35) key.length = 300;  // the plot is resized
        if (run == 36) key.lower = -10;   // the bottom axis moves
        const std::string where =
            std::string(feed.name) + ", seed " + std::to_string(seed) + ", run " + std::to_string(run);
        std::vector<PlotVertex> fresh;
        ThinDrawPath(model, key, value, fresh);
        ExpectSameVertices(summary.Update(model, key, value), fresh, where);
      }
    }
  }
}

// Read through a window of pixel columns, the kept line is the stretch of
// the full thinned line over the window with one vertex on each side, and
// the unthinned draw path's stretch is read the same way: for windows
// inside, across either end of, and wholly past the points, changed
// between drawings too.
TEST(ColumnSummary, WindowedLineIsTheStretchOfTheFullLine) {
  const struct {
    const char* name;
    ColumnWindow window;
  } windows[] = {
      {"whole", {}},
      {"inside", {70, 140}},
      {"one column", {100, 100}},
      {"across the left end", {-50, 60}},
      {"across the right end", {200, 400}},
      {"left of every point", {-300, -200}},
      {"right of every point", {5000, 6000}},
  };
  for (const Feed& feed : Feeds) {
    std::mt19937 random(5);
    SeriesModel model;
    ColumnSummary summary;
    const LinearAxisMap key{true, 0, 100, 240, 40};
    const LinearAxisMap value{false, 0, 100, 180, 200};
    for (int run = 0; run < 40; ++run) {
      for (const SeriesPoint& point : feed.batch(random, run)) model.Add(point);
      // Each window for a few drawings running, then the next.
      const auto& [name, window] = windows[(run / 3) % std::size(windows)];
      const std::string where = std::string(feed.name) + ", " + name + ", run " + std::to_string(run);
      std::vector<PlotVertex> fresh;
      ThinDrawPath(model, key, value, fresh);
      ExpectSameVertices(summary.Update(model, key, value, window), PathInWindow(fresh, window), where);

      std::vector<PlotVertex> path, read;
      const auto vertex = [&](const SeriesPoint& point, std::int64_t index) {
        return PlotVertex{QPointF(key(point.x), value(point.y)), index, true};
      };
      model.VisitDrawPath([&](const SeriesPoint& point, std::int64_t index) { path.push_back(vertex(point, index)); });
      VisitDrawPathWindow(model, key, window,
                          [&](const SeriesPoint& point, std::int64_t index) { read.push_back(vertex(point, index)); });
      ExpectSameVertices(read, PathInWindow(path, window), where + ", unthinned");
    }
  }
}

// More points between two drawings than the model records: the summary
// starts over and still matches; and a drawing with nothing appended
// keeps the same line.
TEST(ColumnSummary, StartsOverWhenTheRecordOfAppendedPointsIsGone) {
  std::mt19937 random(7);
  SeriesModel model;
  ColumnSummary summary;
  const LinearAxisMap key{true, 0, 100, 240, 40};
  const LinearAxisMap value{false, 0, 100, 180, 200};
  for (const int batches : {1, 400, 0, 2}) {
    for (int run = 0; run < batches; ++run) {
      for (const SeriesPoint& point : ShiftedSteps(random, run)) model.Add(point);
    }
    std::vector<PlotVertex> fresh;
    ThinDrawPath(model, key, value, fresh);
    ExpectSameVertices(summary.Update(model, key, value), fresh, std::to_string(batches) + " batches");
  }
}

// A model cleared and filled again with more points than before: the
// summary's mark from before the clear must not pass for a mark in the new
// points, so the summary starts over and matches the fresh line.
TEST(ColumnSummary, StartsOverAfterTheModelIsCleared) {
  std::mt19937 random(11);
  SeriesModel model;
  ColumnSummary summary;
  const LinearAxisMap key{true, 0, 100, 240, 40};
  const LinearAxisMap value{false, 0, 100, 180, 200};
  for (int run = 0; run < 3; ++run)
    for (const SeriesPoint& point : ShiftedSteps(random, run)) model.Add(point);
  summary.Update(model, key, value);
  model.Clear();
  EXPECT_TRUE(model.Empty());
  for (int run = 0; run < 5; ++run)
    for (const SeriesPoint& point : ShiftedSteps(random, run + 10)) model.Add(point);
  std::vector<PlotVertex> fresh;
  ThinDrawPath(model, key, value, fresh);
  ExpectSameVertices(summary.Update(model, key, value), fresh, "after the clear");
}

}  // namespace
