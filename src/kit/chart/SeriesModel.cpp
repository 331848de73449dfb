#include "kit/chart/SeriesModel.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <stdexcept>

namespace {

std::size_t LowBit(std::size_t i) { return i & (0 - i); }

}  // namespace

bool SamePoint(const SeriesPoint& a, const SeriesPoint& b) {
  return std::bit_cast<std::uint64_t>(a.x) == std::bit_cast<std::uint64_t>(b.x) &&
         std::bit_cast<std::uint64_t>(a.y) == std::bit_cast<std::uint64_t>(b.y);
}

// --- Segment ---------------------------------------------------------------

std::int64_t SeriesModel::Segment::Size() const {
  return repeats * static_cast<std::int64_t>(pattern.size()) + static_cast<std::int64_t>(partial);
}

SeriesPoint SeriesModel::Segment::At(std::int64_t offset) const {
  const auto length = static_cast<std::int64_t>(pattern.size());
  const std::int64_t full = repeats * length;
  return offset < full ? pattern[static_cast<std::size_t>(offset % length)]
                       : pattern[static_cast<std::size_t>(offset - full)];
}

SeriesPoint SeriesModel::Segment::Last() const {
  return partial > 0 ? pattern[partial - 1] : pattern.back();
}

// A point that continues the last segment's pattern only advances it. One
// that does not either extends the pattern (while it has been laid down
// once, the whole segment so far becomes the new pattern) or, after real
// repeats, opens a new segment.
void SeriesModel::Group::Append(SeriesPoint point) {
  if (!segments.empty()) {
    Segment& last = segments.back();
    if (SamePoint(last.pattern[last.partial], point)) {
      if (++last.partial == last.pattern.size()) {
        ++last.repeats;
        last.partial = 0;
      }
      return;
    }
    if (last.repeats == 1) {
      last.pattern.reserve(last.pattern.size() + last.partial + 1);
      for (std::size_t i = 0; i < last.partial; ++i) last.pattern.push_back(last.pattern[i]);
      last.pattern.push_back(point);
      last.partial = 0;
      return;
    }
  }
  segments.push_back(Segment{{point}, 1, 0});
}

// --- CountTree -------------------------------------------------------------

void SeriesModel::CountTree::Rebuild(const std::vector<Group>& groups) {
  const std::size_t n = groups.size();
  tree_.assign(n + 1, 0);
  for (std::size_t i = 1; i <= n; ++i) {
    tree_[i] += groups[i - 1].count;
    const std::size_t parent = i + LowBit(i);
    if (parent <= n) tree_[parent] += tree_[i];
  }
}

void SeriesModel::CountTree::PushBack(std::int64_t count) {
  if (tree_.empty()) tree_.push_back(0);
  const std::size_t i = tree_.size();
  // Node i covers the groups (i - LowBit(i), i].
  const std::int64_t covered = Prefix(i - 1) - Prefix(i - LowBit(i));
  tree_.push_back(count + covered);
}

void SeriesModel::CountTree::Add(std::size_t group, std::int64_t delta) {
  for (std::size_t i = group + 1; i < tree_.size(); i += LowBit(i)) tree_[i] += delta;
}

std::int64_t SeriesModel::CountTree::Prefix(std::size_t groups) const {
  std::int64_t sum = 0;
  for (std::size_t i = groups; i > 0; i -= LowBit(i)) sum += tree_[i];
  return sum;
}

std::size_t SeriesModel::CountTree::Find(std::int64_t index, std::int64_t& offset) const {
  const std::size_t n = tree_.empty() ? 0 : tree_.size() - 1;
  std::size_t position = 0;
  std::int64_t rest = index;
  for (std::size_t step = std::bit_floor(n); step > 0; step >>= 1) {
    if (position + step <= n && tree_[position + step] <= rest) {
      position += step;
      rest -= tree_[position];
    }
  }
  offset = rest;
  return position;
}

// --- SeriesModel -----------------------------------------------------------

SeriesModel::SeriesModel(Order order) : order_(order) {}

void SeriesModel::SetOrder(Order order) {
  if (order == order_) return;
  if (!Empty()) throw std::logic_error("the order of a series can only change while it is empty");
  order_ = order;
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
  drawPathValid_ = false;
  if (order_ == Order::Ascending) {
    const std::int64_t index = AddAscending(point);
    ++count_;
    return index;
  }
  if (groups_.empty()) groups_.push_back(Group{point.x, 0, {}});
  groups_.front().Append(point);
  ++groups_.front().count;
  return count_++;
}

std::int64_t SeriesModel::AddAscending(SeriesPoint point) {
  const auto at = std::lower_bound(groups_.begin(), groups_.end(), point.x,
                                   [](const Group& group, double x) { return group.x < x; });
  const auto group = static_cast<std::size_t>(at - groups_.begin());

  // Pending points never share an x with a stored group.
  std::int64_t pendingBefore = 0;
  bool pendingSameX = false;
  for (const SeriesPoint& waiting : pending_) {
    if (waiting.x <= point.x) ++pendingBefore;
    if (waiting.x == point.x) pendingSameX = true;
  }

  if (at != groups_.end() && at->x == point.x) {
    at->Append(point);
    ++at->count;
    tree_.Add(group, 1);
    return tree_.Prefix(group + 1) - 1 + pendingBefore;
  }
  const std::int64_t index = tree_.Prefix(group) + pendingBefore;
  if (at == groups_.end() && !pendingSameX) {
    groups_.push_back(Group{point.x, 1, {}});
    groups_.back().Append(point);
    tree_.PushBack(1);
  } else {
    pending_.push_back(point);
    if (pending_.size() >= PendingCapacity()) MergePending();
  }
  return index;
}

// Merging costs O(groups); a capacity of about sqrt(groups) balances it
// against the scan of the pending points that every append makes.
std::size_t SeriesModel::PendingCapacity() const {
  const auto root = static_cast<std::size_t>(std::sqrt(static_cast<double>(groups_.size())));
  return std::max(MinPendingCapacity, root);
}

void SeriesModel::MergePending() const {
  if (pending_.empty()) return;
  // Stable: points of one x keep their append order.
  std::stable_sort(pending_.begin(), pending_.end(),
                   [](const SeriesPoint& a, const SeriesPoint& b) { return a.x < b.x; });
  std::vector<Group> merged;
  merged.reserve(groups_.size() + pending_.size());
  std::size_t stored = 0;
  auto waiting = pending_.begin();
  while (stored < groups_.size() || waiting != pending_.end()) {
    if (waiting == pending_.end() || (stored < groups_.size() && groups_[stored].x < waiting->x)) {
      merged.push_back(std::move(groups_[stored++]));
      continue;
    }
    Group group{waiting->x, 0, {}};
    for (; waiting != pending_.end() && waiting->x == group.x; ++waiting) {
      group.Append(*waiting);
      ++group.count;
    }
    merged.push_back(std::move(group));
  }
  groups_ = std::move(merged);
  pending_.clear();
  tree_.Rebuild(groups_);
}

SeriesPoint SeriesModel::At(std::int64_t index) const {
  if (index < 0 || index >= count_) throw std::out_of_range("chart point index out of range");
  MergePending();
  std::int64_t offset = index;
  const Group& group = order_ == Order::Ascending ? groups_[tree_.Find(index, offset)] : groups_.front();
  for (const Segment& segment : group.segments) {
    const std::int64_t size = segment.Size();
    if (offset < size) return segment.At(offset);
    offset -= size;
  }
  throw std::logic_error("chart series counts out of step");  // unreachable
}

SeriesPoint SeriesModel::Last() const {
  if (Empty()) throw std::out_of_range("the chart series is empty");
  MergePending();
  return groups_.back().segments.back().Last();
}

std::vector<SeriesPoint> SeriesModel::Expanded() const {
  MergePending();
  std::vector<SeriesPoint> points;
  points.reserve(static_cast<std::size_t>(count_));
  for (const Group& group : groups_) {
    for (const Segment& segment : group.segments) {
      for (std::int64_t copy = 0; copy < segment.repeats; ++copy) {
        points.insert(points.end(), segment.pattern.begin(), segment.pattern.end());
      }
      points.insert(points.end(), segment.pattern.begin(),
                    segment.pattern.begin() + static_cast<std::ptrdiff_t>(segment.partial));
    }
  }
  return points;
}

const std::vector<IndexedPoint>& SeriesModel::DrawPath() const {
  if (drawPathValid_) return drawPath_;
  MergePending();
  drawPath_.clear();
  std::int64_t start = 0;
  for (const Group& group : groups_) {
    for (const Segment& segment : group.segments) {
      // The segment's tail: its last copy and partial copy, and one copy
      // more when it repeats a pattern of several points, for the line from
      // the pattern's end back to its start. Earlier copies retrace exactly
      // the same lines.
      const auto length = static_cast<std::int64_t>(segment.pattern.size());
      const std::int64_t size = segment.Size();
      const bool wraps = segment.repeats >= 2 && length >= 2;
      const std::int64_t tail =
          std::min(size, (wraps ? 2 * length : length) + static_cast<std::int64_t>(segment.partial));
      for (std::int64_t offset = size - tail; offset < size; ++offset) {
        drawPath_.push_back({segment.At(offset), start + offset});
      }
      start += size;
    }
  }
  drawPathValid_ = true;
  return drawPath_;
}

std::size_t SeriesModel::SegmentCount() const {
  std::size_t segments = pending_.size();
  for (const Group& group : groups_) segments += group.segments.size();
  return segments;
}
