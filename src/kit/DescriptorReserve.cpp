#include "kit/DescriptorReserve.h"

#include <fcntl.h>
#include <unistd.h>

namespace {

// A file that every system has and that opens without effects.
constexpr const char* ReserveFile = "/dev/null";

}  // namespace

DescriptorReserve::DescriptorReserve() {
  descriptors_.fill(None);
  Take();
}

DescriptorReserve::~DescriptorReserve() { Release(); }

void DescriptorReserve::Take() {
  for (int& descriptor : descriptors_)
    if (descriptor == None) descriptor = ::open(ReserveFile, O_RDONLY | O_CLOEXEC);
}

// Nothing was read or written through them, so a close cannot report a
// lost write; a descriptor is released either way.
void DescriptorReserve::Release() {
  for (int& descriptor : descriptors_) {
    if (descriptor != None) ::close(descriptor);
    descriptor = None;
  }
}

DescriptorReserve::Lent::Lent(DescriptorReserve& reserve) : reserve_(reserve) { reserve_.Release(); }

DescriptorReserve::Lent::~Lent() { reserve_.Take(); }
