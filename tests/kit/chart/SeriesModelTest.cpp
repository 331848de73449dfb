// The series point model against the plain rule it compresses: with
// ascending x, insert after every point whose x is <= the new one's; in
// append order, push at the end.
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <stdexcept>
#include <vector>

#include "kit/chart/SeriesModel.h"

namespace {

struct ReferenceList {
  SeriesModel::Order order;
  std::vector<SeriesPoint> points;

  std::int64_t Add(SeriesPoint p) {
    auto at = points.end();
    if (order == SeriesModel::Order::Ascending) {
      at = std::upper_bound(points.begin(), points.end(), p.x, [](double x, const SeriesPoint& q) { return x < q.x; });
    }
    const auto index = at - points.begin();
    points.insert(at, p);
    return index;
  }
};

void ExpectSameList(const SeriesModel& model, const ReferenceList& reference) {
  ASSERT_EQ(model.Count(), static_cast<std::int64_t>(reference.points.size()));
  const std::vector<SeriesPoint> expanded = model.Expanded();
  for (std::size_t i = 0; i < reference.points.size(); ++i) {
    ASSERT_TRUE(SamePoint(expanded[i], reference.points[i])) << "point " << i;
    ASSERT_TRUE(SamePoint(model.At(static_cast<std::int64_t>(i)), reference.points[i])) << "At " << i;
  }
  if (!reference.points.empty()) {
    EXPECT_TRUE(SamePoint(model.Last(), reference.points.back()));
  }
}

// Appends `points` to both, checking every returned index; reads in between
// only when `readEach` (reads merge the pending points).
void AppendBoth(SeriesModel& model, ReferenceList& reference, const std::vector<SeriesPoint>& points,
                bool readEach = false) {
  for (const SeriesPoint& p : points) {
    ASSERT_EQ(model.Add(p), reference.Add(p)) << "x " << p.x << " y " << p.y;
    if (readEach) {
      ASSERT_TRUE(SamePoint(model.Last(), reference.points.back()));
    }
  }
}

constexpr double Epsilon = 1e-8;

// A step-line set as the distribution chart appends it: two points share
// the first foot's x.
std::vector<SeriesPoint> StepSet(double shift) {
  return {{290 + shift, 0},           {300 - Epsilon + shift, 0}, {300 - Epsilon + shift, 1}, {300 + shift, 1},
          {310 - Epsilon + shift, 1}, {310 + shift, 3},           {320 + shift, 100}};
}

// A histogram set whose closing point (520) falls before the last bound.
std::vector<SeriesPoint> HistogramSet(double y) {
  return {{360, 0.1}, {400, 0.2}, {440, y}, {480, 0.3}, {520, 0.4}, {560, 0.5}, {520, 0.5}};
}

TEST(SeriesModel, EqualXGoesAfterTheOldPointsAndOutOfOrderPointsAreSorted) {
  SeriesModel model;
  ReferenceList reference{SeriesModel::Order::Ascending, {}};
  AppendBoth(model, reference, {{2, 1}, {1, 5}, {2, 2}, {3, 0}, {2, 3}, {0, 9}});
  ExpectSameList(model, reference);
  const std::vector<SeriesPoint> points = model.Expanded();
  EXPECT_EQ(points[2].y, 1);  // (2, 1) first of the x = 2 points, (2, 3) last
  EXPECT_EQ(points[4].y, 3);
}

TEST(SeriesModel, AppendOrderKeepsEveryPointWhereItCame) {
  SeriesModel model(SeriesModel::Order::AppendOrder);
  ReferenceList reference{SeriesModel::Order::AppendOrder, {}};
  for (int run = 0; run < 3; ++run) AppendBoth(model, reference, {{3, 1}, {1, 1}, {1, 1}, {2, 0}});
  AppendBoth(model, reference, {{3, 1}, {5, 5}});
  ExpectSameList(model, reference);
}

TEST(SeriesModel, RepeatedSetsKeepTheModelSizeFixed) {
  struct Case {
    const char* name;
    SeriesModel::Order order;
    std::vector<SeriesPoint> set;
  };
  const Case cases[] = {
      {"steps", SeriesModel::Order::Ascending, StepSet(0)},
      {"histogram", SeriesModel::Order::Ascending, HistogramSet(0.25)},
      {"append order", SeriesModel::Order::AppendOrder, HistogramSet(0.25)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SeriesModel model(c.order);
    ReferenceList reference{c.order, {}};
    AppendBoth(model, reference, c.set);
    AppendBoth(model, reference, c.set);
    const std::size_t stored = model.StoredSize();
    const std::size_t path = model.DrawPath().size();
    for (int run = 0; run < 200; ++run) AppendBoth(model, reference, c.set);
    ExpectSameList(model, reference);
    EXPECT_EQ(model.StoredSize(), stored);
    EXPECT_EQ(model.DrawPath().size(), path);
  }
}

TEST(SeriesModel, ChangedSetsMergeInAscendingXWithTheOldFirst) {
  for (const bool readEach : {false, true}) {
    SCOPED_TRACE(readEach ? "read after every point" : "read at the end");
    SeriesModel model;
    ReferenceList reference{SeriesModel::Order::Ascending, {}};
    for (int run = 0; run < 4; ++run) {
      AppendBoth(model, reference, StepSet(0), readEach);
      AppendBoth(model, reference, StepSet(run * 3.0), readEach);
      AppendBoth(model, reference, HistogramSet(run * 0.01), readEach);
    }
    ExpectSameList(model, reference);
  }
}

// Sets that never repeat are held as their points and nothing more.
TEST(SeriesModel, DistinctPointsAreStoredOnceEach) {
  SeriesModel model;
  ReferenceList reference{SeriesModel::Order::Ascending, {}};
  for (int run = 0; run < 100; ++run) AppendBoth(model, reference, StepSet(run * 0.25 + 0.125));
  ExpectSameList(model, reference);
  EXPECT_EQ(model.StoredSize(), static_cast<std::size_t>(model.Count()));
}

TEST(SeriesModel, MatchesTheReferenceOnRandomAppends) {
  for (const SeriesModel::Order order : {SeriesModel::Order::Ascending, SeriesModel::Order::AppendOrder}) {
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> x(0, 40), y(0, 2), readEach(0, 3);
    SeriesModel model(order);
    ReferenceList reference{order, {}};
    // Enough new x values between reads to fill the pending buffer.
    for (int batch = 0; batch < 12; ++batch) {
      std::vector<SeriesPoint> points;
      for (int i = 0; i < 300; ++i) points.push_back({x(random) * 0.5 + batch * 7, double(y(random))});
      AppendBoth(model, reference, points, readEach(random) == 0);
    }
    ExpectSameList(model, reference);
  }
}

TEST(SeriesModel, DrawPathVisitsEveryDistinctStepInOrderWithLastIndices) {
  SeriesModel model;
  for (int run = 0; run < 3; ++run) {
    model.Add({1, 0});
    model.Add({1, 1});
    model.Add({2, 1});
  }
  // List: (1,0) (1,1) x3 then (2,1) x3; the path keeps one wrap of the
  // x = 1 zigzag and the last copy of (2, 1).
  std::vector<std::int64_t> indices;
  for (const IndexedPoint& p : model.DrawPath()) {
    EXPECT_TRUE(SamePoint(p.point, model.At(p.index)));
    indices.push_back(p.index);
  }
  EXPECT_EQ(indices, (std::vector<std::int64_t>{2, 3, 4, 5, 8}));
}

TEST(SeriesModel, RejectsWhatTheListCannotHold) {
  SeriesModel model;
  EXPECT_THROW(model.Last(), std::out_of_range);
  EXPECT_THROW(model.Add({std::nan(""), 1}), std::domain_error);
  EXPECT_THROW(model.Add({1, std::numeric_limits<double>::infinity()}), std::domain_error);
  model.Add({1, 1});
  EXPECT_THROW(model.At(1), std::out_of_range);
  EXPECT_THROW(model.At(-1), std::out_of_range);
  EXPECT_THROW(model.SetOrder(SeriesModel::Order::AppendOrder), std::logic_error);
  EXPECT_EQ(model.Count(), 1);
}

}  // namespace
