/*
 * Asks the kernel how much the process has read and which descriptor is free, leaving no
 * descriptor open itself. The byte count is corrected by a running total kept between calls.
 */
#include "fuzz/ProcessProbe.h"

#include <array>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr const char* IoCountersPath = "/proc/self/io";
constexpr const char* ReadCounterName = "rchar:";
constexpr std::size_t IoCountersCapacity = 512;
constexpr std::uint64_t DecimalBase = 10;

// Every read of the counters adds its own length to them.
std::uint64_t probeBytes = 0;

}  // namespace

std::optional<std::uint64_t> BytesReadSoFar() {
  const int descriptor = ::open(IoCountersPath, O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return std::nullopt;
  std::array<char, IoCountersCapacity> text{};
  // One byte stays unread, so the zeroed array always ends in the 0 that strstr needs.
  const ssize_t length = ::read(descriptor, text.data(), text.size() - 1);
  ::close(descriptor);
  if (length <= 0) return std::nullopt;

  const char* counter = std::strstr(text.data(), ReadCounterName);
  if (counter == nullptr) return std::nullopt;
  std::uint64_t value = 0;
  const char* digit = counter + std::strlen(ReadCounterName);
  while (*digit == ' ') ++digit;
  for (; *digit >= '0' && *digit <= '9'; ++digit)
    value = value * DecimalBase + static_cast<std::uint64_t>(*digit - '0');

  // The text was made before this read was counted, so only earlier probes are subtracted: with
  // 200 bytes probed before, 1200 gives 1000.
  const std::uint64_t result = value - probeBytes;
  probeBytes += static_cast<std::uint64_t>(length);
  return result;
}

int LowestFreeDescriptor() {
  const int descriptor = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  if (descriptor >= 0) ::close(descriptor);
  return descriptor;
}
