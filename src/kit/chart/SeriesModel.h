// The ordered point list of a chart series, with no widgets.
//
// A series is never cleared: every command appends another full set of
// points. The list is kept compressed so that a repeated set costs almost
// nothing more however often it has been appended before:
//
//  * With ascending x, the list is the stable sort of the appended points by
//    x, so it is held as one group per distinct x, in ascending x, each group
//    holding its points in append order. An appended point goes to the end of
//    its x's group, which is "after every point whose x is <= its own".
//  * A group (and, in append order, the whole list) is a sequence of
//    segments, each a pattern repeated: P P ... P followed by a prefix of P.
//    A point that continues the pattern costs O(1); so a run of coincident
//    points, or a set like (x, 0), (x, 1) appended again and again at one x,
//    stays one segment however long it grows.
//  * A point whose x is new and lies inside the list waits in a small
//    pending buffer and is merged in linearly on the next read or when the
//    buffer fills, so a changed sample never costs a quadratic insert.
//
// Counts and indices are 64-bit; Count() is the expanded number of points.
#pragma once

#include <cstddef>
#include <cstdint>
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

class SeriesModel {
 public:
  enum class Order { Ascending, AppendOrder };

  explicit SeriesModel(Order order = Order::Ascending);

  // The order can only change while the list is empty.
  void SetOrder(Order order);
  Order GetOrder() const { return order_; }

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

  // The points a line through the list must visit to look exactly like the
  // line through every point: each segment's pattern once (twice where a
  // repeat returns from its end to its start), with the index of the last
  // point drawn at that place. Its length is bounded by the distinct
  // content of the list, not by how often a set was appended.
  const std::vector<IndexedPoint>& DrawPath() const;

  // The number of stored segments, a measure of the model's size.
  std::size_t SegmentCount() const;

 private:
  struct Segment {
    std::vector<SeriesPoint> pattern;
    std::int64_t repeats = 1;   // full copies of pattern
    std::size_t partial = 0;    // then pattern[0, partial)
    std::int64_t Size() const;
    SeriesPoint At(std::int64_t offset) const;
    SeriesPoint Last() const;
  };
  struct Group {
    double x = 0;
    std::int64_t count = 0;
    std::vector<Segment> segments;
    void Append(SeriesPoint point);
  };

  // Fenwick tree over the groups' counts: prefix sums in O(log n).
  class CountTree {
   public:
    void Rebuild(const std::vector<Group>& groups);
    void PushBack(std::int64_t count);
    void Add(std::size_t group, std::int64_t delta);
    std::int64_t Prefix(std::size_t groups) const;  // sum of the first `groups`
    // The group holding expanded index `index` and the index's offset in it.
    std::size_t Find(std::int64_t index, std::int64_t& offset) const;

   private:
    std::vector<std::int64_t> tree_;  // 1-based
  };

  static constexpr std::size_t MinPendingCapacity = 256;

  std::int64_t AddAscending(SeriesPoint point);
  std::size_t PendingCapacity() const;
  void MergePending() const;

  Order order_;
  std::int64_t count_ = 0;
  SeriesBounds bounds_;
  // Mutable: reads merge the pending points and cache the draw path; the
  // list they describe does not change.
  mutable std::vector<Group> groups_;  // by ascending x; one group in append order
  mutable CountTree tree_;
  mutable std::vector<SeriesPoint> pending_;  // new x inside the list, append order
  mutable std::vector<IndexedPoint> drawPath_;
  mutable bool drawPathValid_ = false;
};
