#include "tests/core/faults/Descriptors.h"

#include <fcntl.h>

namespace {

// Far above anything a test opens; the scan is cheap.
constexpr int HighestDescriptorChecked = 4096;

}  // namespace

int OpenDescriptorCount() {
  int count = 0;
  for (int descriptor = 0; descriptor <= HighestDescriptorChecked; ++descriptor)
    if (::fcntl(descriptor, F_GETFD) != -1) ++count;
  return count;
}
