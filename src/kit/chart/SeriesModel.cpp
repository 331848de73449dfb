#include "kit/chart/SeriesModel.h"

#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>

namespace {

bool XBefore(double x, const SeriesPoint& point) { return x < point.x; }
bool BeforeX(const SeriesPoint& point, double x) { return point.x < x; }

}  // namespace

bool SamePoint(const SeriesPoint& a, const SeriesPoint& b) {
  return std::bit_cast<std::uint64_t>(a.x) == std::bit_cast<std::uint64_t>(b.x) &&
         std::bit_cast<std::uint64_t>(a.y) == std::bit_cast<std::uint64_t>(b.y);
}

// --- PointArray ------------------------------------------------------------

PointArray::~PointArray() { std::free(data_); }

void PointArray::Reserve(std::size_t capacity) {
  if (capacity <= capacity_) return;
  void* grown = std::realloc(data_, capacity * sizeof(SeriesPoint));
  if (!grown) throw std::bad_alloc();
  data_ = static_cast<SeriesPoint*>(grown);
  capacity_ = capacity;
}

// Doubling keeps appends amortised O(1); the pages beyond the size are
// never touched, so they take no memory.
void PointArray::Resize(std::size_t size) {
  if (size > capacity_) Reserve(std::max(size, 2 * capacity_));
  size_ = size;
}

void PointArray::PushBack(SeriesPoint point) {
  Resize(size_ + 1);
  data_[size_ - 1] = point;
}

// --- Run -------------------------------------------------------------------

SeriesPoint SeriesModel::Run::At(const PointArray& points, std::int64_t offset) const {
  const auto pattern = static_cast<std::int64_t>(length);
  const std::int64_t full = repeats * pattern;
  const std::int64_t inPattern = offset < full ? offset % pattern : offset - full;
  return points[at + static_cast<std::size_t>(inPattern)];
}

// --- SeriesModel -----------------------------------------------------------

SeriesModel::SeriesModel(Order order) : order_(order) {}

void SeriesModel::SetOrder(Order order) {
  if (order == order_) return;
  if (!Empty()) throw std::logic_error("the order of a series can only change while it is empty");
  order_ = order;
}

void SeriesModel::Clear() {
  count_ = 0;
  bounds_ = {};
  points_.Resize(0);
  runs_.clear();
  pending_.clear();
  appendTail_ = {};
  appendedX_.clear();
  appendedFrom_ = 0;
  ++cleared_;
}

std::int64_t SeriesModel::Add(SeriesPoint point) {
  if (!std::isfinite(point.x) || !std::isfinite(point.y)) {
    throw std::domain_error("a chart point must have finite coordinates");
  }
  if (Empty()) {
    bounds_ = {point.x, point.x, point.y, point.y};
  } else {
    bounds_.minX = std::min(bounds_.minX, point.x);
    bounds_.maxX = std::max(bounds_.maxX, point.x);
    bounds_.minY = std::min(bounds_.minY, point.y);
    bounds_.maxY = std::max(bounds_.maxY, point.y);
  }
  if (order_ == Order::AppendOrder) {
    std::size_t end = points_.Size();
    AppendToGroup(appendTail_, point, points_, end, runs_);
    points_.Resize(end);
    return count_++;
  }
  const SeriesPoint* stored = points_.Data();
  const auto after =
      static_cast<std::size_t>(std::upper_bound(stored, stored + points_.Size(), point.x, XBefore) - stored);
  std::int64_t index = ExpandedBefore(after);
  for (const SeriesPoint& waiting : pending_) index += waiting.x <= point.x ? 1 : 0;
  pending_.push_back(point);
  if (appendedX_.size() >= std::max(MinAppendedRecord, static_cast<std::size_t>(count_ / AppendedShare))) {
    const std::size_t forgotten = appendedX_.size() / 2;
    appendedX_.erase(appendedX_.begin(), appendedX_.begin() + static_cast<std::ptrdiff_t>(forgotten));
    appendedFrom_ += static_cast<std::int64_t>(forgotten);
  }
  appendedX_.push_back(point.x);
  ++count_;
  if (pending_.size() >= PendingCapacity()) MergePending();
  return index;
}

// A point that continues the tail's pattern only advances it: in a run it
// counts, in plain points it is stored until a whole second copy is there,
// which then folds into a run of two. A point that does not continue a run
// opens new plain points; one that breaks a plain pattern makes everything
// so far the pattern.
void SeriesModel::AppendToGroup(Tail& tail, SeriesPoint point, PointArray& points, std::size_t& end,
                                std::vector<Run>& runs) {
  if (tail.inRun) {
    Run& run = runs.back();
    if (SamePoint(points[run.at + run.partial], point)) {
      if (++run.partial == run.length) {
        ++run.repeats;
        run.partial = 0;
      }
      return;
    }
    tail = Tail{false, end, 0, 0};
  }
  if (tail.length > 0 && SamePoint(points[tail.start + tail.partial], point)) {
    if (tail.partial + 1 == tail.length) {
      end = tail.start + tail.length;  // the second copy folds into the run
      Run run{tail.start, tail.length, 0, 2, static_cast<std::int64_t>(tail.start)};
      if (!runs.empty()) {
        const Run& before = runs.back();
        run.first = before.first + before.Size() + static_cast<std::int64_t>(run.at - before.at - before.length);
      }
      runs.push_back(run);
      tail = Tail{true, 0, 0, 0};
      return;
    }
    ++tail.partial;
  } else {
    tail.length += tail.partial + 1;
    tail.partial = 0;
  }
  if (end == points.Size()) {
    points.PushBack(point);
  } else {
    points[end] = point;
  }
  ++end;
}

// Replays the appending rule over the group's plain points after its last
// run, which gives the pattern they hold and how far it has repeated.
SeriesModel::Tail SeriesModel::TailOf(const PointArray& points, std::size_t groupStart, std::size_t groupEnd,
                                      const std::vector<Run>& runs) {
  std::size_t start = groupStart;
  if (!runs.empty() && runs.back().at >= groupStart) {
    const Run& last = runs.back();
    if (last.at + last.length == groupEnd) return Tail{true, 0, 0, 0};
    start = last.at + last.length;
  }
  Tail tail{false, start, 0, 0};
  for (std::size_t i = start; i < groupEnd; ++i) {
    if (tail.length > 0 && tail.partial + 1 < tail.length && SamePoint(points[start + tail.partial], points[i])) {
      ++tail.partial;
    } else {
      tail.length += tail.partial + 1;
      tail.partial = 0;
    }
  }
  return tail;
}

std::vector<SeriesModel::Run>::iterator SeriesModel::FirstRunFrom(std::size_t position) const {
  return std::lower_bound(runs_.begin(), runs_.end(), position,
                          [](const Run& run, std::size_t at) { return run.at < at; });
}

std::int64_t SeriesModel::ExpandedBefore(std::size_t position) const {
  const auto after = FirstRunFrom(position);
  if (after == runs_.begin()) return static_cast<std::int64_t>(position);
  const Run& run = *(after - 1);
  return run.first + run.Size() + static_cast<std::int64_t>(position - run.at - run.length);
}

// A merge costs O(stored points after the first new x); a capacity of about
// their square root balances it against the scan of the pending points that
// every append makes.
std::size_t SeriesModel::PendingCapacity() const {
  const auto root = static_cast<std::size_t>(std::sqrt(static_cast<double>(points_.Size())));
  return std::max(MinPendingCapacity, root);
}

// One pass, in place: the stored points from the first new x's group on
// move up by the number of pending points, then are copied down again in
// stretches, each followed by the new points of its x. The write position
// never passes the read position, so nothing is overwritten before it is
// read, and the array grows by at most the pending points.
void SeriesModel::MergePending() const {
  if (pending_.empty()) return;
  // Stable: points of one x keep their append order.
  std::stable_sort(pending_.begin(), pending_.end(),
                   [](const SeriesPoint& a, const SeriesPoint& b) { return a.x < b.x; });
  const std::size_t gap = pending_.size();
  const std::size_t oldSize = points_.Size();
  const std::size_t from = static_cast<std::size_t>(
      std::lower_bound(points_.Data(), points_.Data() + oldSize, pending_.front().x, BeforeX) - points_.Data());
  points_.Resize(oldSize + gap);
  SeriesPoint* const data = points_.Data();
  std::memmove(data + from + gap, data + from, (oldSize - from) * sizeof(SeriesPoint));

  const auto firstMoved = FirstRunFrom(from);
  std::vector<Run> movedRuns(firstMoved, runs_.end());
  runs_.erase(firstMoved, runs_.end());
  std::size_t nextMovedRun = 0;

  std::size_t read = from + gap;
  const std::size_t readEnd = oldSize + gap;
  std::size_t write = from;
  const auto copyStoredUpTo = [&](std::size_t upTo) {
    std::memmove(data + write, data + read, (upTo - read) * sizeof(SeriesPoint));
    for (; nextMovedRun < movedRuns.size() && movedRuns[nextMovedRun].at + gap < upTo; ++nextMovedRun) {
      Run run = movedRuns[nextMovedRun];
      run.at = run.at + gap - read + write;
      runs_.push_back(run);
    }
    write += upTo - read;
    read = upTo;
  };

  for (auto waiting = pending_.begin(); waiting != pending_.end();) {
    const double x = waiting->x;
    copyStoredUpTo(static_cast<std::size_t>(std::lower_bound(data + read, data + readEnd, x, BeforeX) - data));
    const std::size_t groupStart = write;
    copyStoredUpTo(static_cast<std::size_t>(std::upper_bound(data + read, data + readEnd, x, XBefore) - data));
    Tail tail = TailOf(points_, groupStart, write, runs_);
    for (; waiting != pending_.end() && waiting->x == x; ++waiting) {
      AppendToGroup(tail, *waiting, points_, write, runs_);
    }
  }
  copyStoredUpTo(readEnd);
  points_.Resize(write);
  pending_.clear();
  RenumberRuns();
}

void SeriesModel::RenumberRuns() const {
  std::int64_t extra = 0;  // points the runs before this one hold beyond their patterns
  for (Run& run : runs_) {
    run.first = static_cast<std::int64_t>(run.at) + extra;
    extra += run.Size() - static_cast<std::int64_t>(run.length);
  }
}

SeriesPoint SeriesModel::At(std::int64_t index) const {
  if (index < 0 || index >= count_) throw std::out_of_range("chart point index out of range");
  MergePending();
  const auto after =
      std::upper_bound(runs_.begin(), runs_.end(), index, [](std::int64_t i, const Run& run) { return i < run.first; });
  if (after == runs_.begin()) return points_[static_cast<std::size_t>(index)];
  const Run& run = *(after - 1);
  const std::int64_t offset = index - run.first;
  if (offset < run.Size()) return run.At(points_, offset);
  return points_[run.at + run.length + static_cast<std::size_t>(offset - run.Size())];
}

SeriesPoint SeriesModel::Last() const {
  if (Empty()) throw std::out_of_range("the chart series is empty");
  MergePending();
  if (!runs_.empty()) {
    const Run& run = runs_.back();
    if (run.at + run.length == points_.Size())
      return points_[run.at + (run.partial > 0 ? run.partial : run.length) - 1];
  }
  return points_[points_.Size() - 1];
}

std::vector<SeriesPoint> SeriesModel::Expanded() const {
  MergePending();
  std::vector<SeriesPoint> points;
  points.reserve(static_cast<std::size_t>(count_));
  const SeriesPoint* data = points_.Data();
  std::size_t position = 0;
  for (const Run& run : runs_) {
    points.insert(points.end(), data + position, data + run.at);
    for (std::int64_t copy = 0; copy < run.repeats; ++copy) {
      points.insert(points.end(), data + run.at, data + run.at + run.length);
    }
    points.insert(points.end(), data + run.at, data + run.at + run.partial);
    position = run.at + run.length;
  }
  points.insert(points.end(), data + position, data + points_.Size());
  return points;
}

// A run never crosses a group boundary, so the point before one is either
// a plain point or the last point of a run that ends there.
std::optional<IndexedPoint> SeriesModel::DrawPathPointBefore(std::size_t position) const {
  MergePending();
  if (position == 0 || position > points_.Size()) return std::nullopt;
  const auto after = FirstRunFrom(position);
  if (after != runs_.begin()) {
    const Run& run = *(after - 1);
    if (run.at + run.length == position) {
      const std::int64_t last = run.Size() - 1;
      return IndexedPoint{run.At(points_, last), run.first + last};
    }
  }
  return IndexedPoint{points_[position - 1], ExpandedBefore(position - 1)};
}

std::optional<IndexedPoint> SeriesModel::DrawPathPointFrom(std::size_t position) const {
  MergePending();
  if (position >= points_.Size()) return std::nullopt;
  const auto run = FirstRunFrom(position);
  if (run != runs_.end() && run->at == position) {
    const std::int64_t first = run->Size() - run->DrawnTail();
    return IndexedPoint{run->At(points_, first), run->first + first};
  }
  return IndexedPoint{points_[position], ExpandedBefore(position)};
}

std::span<const SeriesPoint> SeriesModel::Stored() const {
  MergePending();
  return {points_.Data(), points_.Size()};
}

std::optional<std::span<const double>> SeriesModel::AppendedXSince(ChangeMark mark) const {
  if (order_ != Order::Ascending || mark.cleared != cleared_ || mark.appended < appendedFrom_ ||
      mark.appended > count_) {
    return std::nullopt;
  }
  return std::span<const double>(appendedX_).subspan(static_cast<std::size_t>(mark.appended - appendedFrom_));
}

std::vector<IndexedPoint> SeriesModel::DrawPath() const {
  std::vector<IndexedPoint> path;
  VisitDrawPath([&](const SeriesPoint& point, std::int64_t index) { path.push_back({point, index}); });
  return path;
}

std::size_t SeriesModel::DrawPathLength() const {
  MergePending();
  std::size_t length = points_.Size();
  for (const Run& run : runs_) length += static_cast<std::size_t>(run.DrawnTail()) - run.length;
  return length;
}

std::size_t SeriesModel::StoredSize() const {
  MergePending();
  return points_.Size() + runs_.size();
}
