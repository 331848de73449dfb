// The ordered point list of a chart series, with no widgets.
//
// A series is never cleared: every command appends another full set of
// points. The list is held in one contiguous array of points in series
// order, which the chart draws from in place:
//
//  * With ascending x, the list is the stable sort of the appended points by
//    x: an appended point goes after every point whose x is <= its own.
//    Appended points wait in a pending buffer in append order; a read (or a
//    full buffer) sorts them stably and merges them into the array in one
//    pass, so a command that appends a whole set costs one sorted merge.
//  * Where a run of points repeats a pattern (P P ... P and a prefix of P,
//    within the points of one x, or anywhere in append order), the array
//    holds P once and a small side table of runs records how often it
//    repeats. So a set appended again and again, or a run of coincident
//    points, costs nothing more however often it comes, while points that
//    never repeat cost their own 16 bytes and nothing else.
//
// Counts and indices are 64-bit; Count() is the expanded number of points.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

struct SeriesPoint {
  double x = 0;
  double y = 0;
};

// Same point, bit for bit (so 0.0 and -0.0 differ, as they would on a list).
bool SamePoint(const SeriesPoint& a, const SeriesPoint& b);

// One point to draw, with its index in the expanded list.
struct IndexedPoint {
  SeriesPoint point;
  std::int64_t index = 0;
};

struct SeriesBounds {
  double minX = 0, maxX = 0, minY = 0, maxY = 0;
};

// A growable array of points. It grows with realloc, which for a large
// block remaps its pages instead of copying them, so the array never needs
// its old and its new copy in memory at once.
class PointArray {
 public:
  PointArray() = default;
  PointArray(const PointArray&) = delete;
  PointArray& operator=(const PointArray&) = delete;
  ~PointArray();

  std::size_t Size() const { return size_; }
  SeriesPoint* Data() { return data_; }
  const SeriesPoint* Data() const { return data_; }
  SeriesPoint& operator[](std::size_t i) { return data_[i]; }
  const SeriesPoint& operator[](std::size_t i) const { return data_[i]; }
  void Resize(std::size_t size);  // new points are left unset
  void PushBack(SeriesPoint point);

 private:
  void Reserve(std::size_t capacity);

  SeriesPoint* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

class SeriesModel {
 public:
  enum class Order { Ascending, AppendOrder };

  explicit SeriesModel(Order order = Order::Ascending);

  // The order can only change while the list is empty.
  void SetOrder(Order order);
  Order GetOrder() const { return order_; }

  // Removes every point; the order stays. A reader's mark from before
  // reaches nothing after it.
  void Clear();

  // Appends a finite point and returns its index in the expanded list.
  // Throws std::domain_error for a non-finite coordinate.
  std::int64_t Add(SeriesPoint point);

  std::int64_t Count() const { return count_; }
  bool Empty() const { return count_ == 0; }
  // Throws std::out_of_range outside [0, Count()).
  SeriesPoint At(std::int64_t index) const;
  SeriesPoint Last() const;  // throws std::out_of_range when empty
  std::vector<SeriesPoint> Expanded() const;
  SeriesBounds Bounds() const { return bounds_; }  // meaningless when empty

  // Calls visit(point, index) for the points a line through the list must
  // visit to look exactly like the line through every point, in series
  // order: every stored point, and of a repeated pattern its last copy
  // (and the one before where the line returns from the pattern's end to
  // its start), each with the index of the last point drawn at that place.
  // It reads the stored array in place; its length is bounded by the
  // distinct content of the list, not by how often a set was appended.
  template <class Visit>
  void VisitDrawPath(Visit&& visit) const;
  std::vector<IndexedPoint> DrawPath() const;  // the same, collected
  std::size_t DrawPathLength() const;

  // With ascending x: the draw path's stretch over the stored points
  // [begin, end), each point with its index in the expanded list, as
  // VisitDrawPath gives it. Both ends must lie between groups of one x
  // (a run never crosses them).
  template <class Visit>
  void VisitDrawPathBetween(std::size_t begin, std::size_t end, Visit&& visit) const;
  // With ascending x: the draw path's last point before the stored
  // position, and its first point from it on, as VisitDrawPath gives them;
  // none past either end. The position must lie between groups of one x.
  std::optional<IndexedPoint> DrawPathPointBefore(std::size_t position) const;
  std::optional<IndexedPoint> DrawPathPointFrom(std::size_t position) const;
  // The stored points in series order (each pattern once), pending ones
  // merged; valid until the next Add.
  std::span<const SeriesPoint> Stored() const;
  // The expanded index of the stored point at `position` (not inside a run).
  std::int64_t ExpandedBefore(std::size_t position) const;

  // A reader that keeps something derived from the points (a drawing's
  // summary) updates it from the x of the points appended since it last
  // looked. The record of them is bounded: when full it forgets its older
  // half, and a reader whose mark it no longer reaches starts over.
  struct ChangeMark {
    std::int64_t appended = -1;  // points appended before the mark; -1: no mark
    std::uint64_t cleared = 0;   // the model's clearings before the mark
  };
  ChangeMark Mark() const { return {count_, cleared_}; }
  // With ascending x: the x of every point appended since `mark`, in
  // append order; nothing when the record no longer reaches back to it.
  std::optional<std::span<const double>> AppendedXSince(ChangeMark mark) const;

  // Stored points and runs: the model's size.
  std::size_t StoredSize() const;

 private:
  // points_[at, at + length) repeated `repeats` (>= 2) times, then its
  // first `partial` points; the list's index of its first point is `first`.
  struct Run {
    std::size_t at = 0;
    std::size_t length = 0;
    std::size_t partial = 0;
    std::int64_t repeats = 0;
    std::int64_t first = 0;
    std::int64_t Size() const {
      return repeats * static_cast<std::int64_t>(length) + static_cast<std::int64_t>(partial);
    }
    // The points of the run that the draw path holds: its last copy and
    // partial copy, and one copy more when it repeats a pattern of several
    // points, for the line from the pattern's end back to its start.
    // Earlier copies retrace exactly the same lines.
    std::int64_t DrawnTail() const {
      const auto copy = static_cast<std::int64_t>(length);
      return std::min(Size(), (copy >= 2 ? 2 * copy : copy) + static_cast<std::int64_t>(partial));
    }
    SeriesPoint At(const PointArray& points, std::int64_t offset) const;
  };
  // The first run at or after the stored position.
  std::vector<Run>::iterator FirstRunFrom(std::size_t position) const;
  // The last pattern of a growing group of points: either the last run, or
  // the plain points from `start` on, which hold a pattern of `length`
  // points followed by its first `partial` points again.
  struct Tail {
    bool inRun = false;
    std::size_t start = 0;
    std::size_t length = 0;
    std::size_t partial = 0;
  };

  static constexpr std::size_t MinPendingCapacity = 256;
  // The record of appended x holds at most this many, or one in
  // AppendedShare of the points when that is more: about half a byte a
  // point, and a reader that looks at least every half of it (a drawing
  // every few commands) never finds its mark gone.
  static constexpr std::size_t MinAppendedRecord = 4096;
  static constexpr std::int64_t AppendedShare = 16;

  // Appends a point at `end` (the stored points' end as the merge writes
  // them) to the group whose last pattern is `tail`.
  static void AppendToGroup(Tail& tail, SeriesPoint point, PointArray& points, std::size_t& end,
                            std::vector<Run>& runs);
  // The tail of the group of points_[groupStart, groupEnd), whose runs end
  // with `runs` (the merge's output so far).
  static Tail TailOf(const PointArray& points, std::size_t groupStart, std::size_t groupEnd,
                     const std::vector<Run>& runs);
  std::size_t PendingCapacity() const;
  void MergePending() const;
  void RenumberRuns() const;

  Order order_;
  std::int64_t count_ = 0;
  SeriesBounds bounds_;
  // Mutable: reads merge the pending points; the list they describe does
  // not change.
  mutable PointArray points_;                 // series order, each pattern once
  mutable std::vector<Run> runs_;             // by ascending `at`
  mutable std::vector<SeriesPoint> pending_;  // ascending x only, append order
  Tail appendTail_;                           // append order: the one group's last pattern
  std::vector<double> appendedX_;             // ascending x only: the latest appended points' x
  std::int64_t appendedFrom_ = 0;             // points appended before appendedX_[0]
  std::uint64_t cleared_ = 0;                 // Clear calls so far
};

template <class Visit>
void SeriesModel::VisitDrawPath(Visit&& visit) const {
  MergePending();
  VisitDrawPathBetween(0, points_.Size(), visit);
}

template <class Visit>
void SeriesModel::VisitDrawPathBetween(std::size_t begin, std::size_t end, Visit&& visit) const {
  MergePending();
  std::size_t position = begin;
  std::int64_t index = ExpandedBefore(begin);
  const auto plainUpTo = [&](std::size_t upTo) {
    for (; position < upTo; ++position, ++index) visit(points_[position], index);
  };
  for (auto run = FirstRunFrom(begin); run != runs_.end() && run->at < end; ++run) {
    plainUpTo(run->at);
    const std::int64_t size = run->Size();
    for (std::int64_t offset = size - run->DrawnTail(); offset < size; ++offset) {
      visit(run->At(points_, offset), run->first + offset);
    }
    position = run->at + run->length;
    index = run->first + size;
  }
  plainUpTo(end);
}
