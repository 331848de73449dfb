// File descriptors held from start-up for the error box. When every
// descriptor is in use, "Too many open files" still has to be shown, and
// under X11 building the box needs descriptors of its own: the icon theme's
// cache, which Qt keeps open once read, the image format plugins' folder,
// and the shared memory segment of the box's backing store, which the X
// server passes as a descriptor. When that one cannot be received, the
// connection to the X server breaks and the program waits inside the box for
// ever. The reserve is released while the box is built and shown, and taken
// back after.
#pragma once

#include <array>

class DescriptorReserve {
 public:
  DescriptorReserve();  // takes the descriptors
  ~DescriptorReserve();
  DescriptorReserve(const DescriptorReserve&) = delete;
  DescriptorReserve& operator=(const DescriptorReserve&) = delete;

  // The reserve released for as long as this lives, then taken back.
  class Lent {
   public:
    explicit Lent(DescriptorReserve& reserve);
    ~Lent();
    Lent(const Lent&) = delete;
    Lent& operator=(const Lent&) = delete;

   private:
    DescriptorReserve& reserve_;
  };
  Lent Lend() { return Lent(*this); }

  // The first box holds three at once (the icon cache, the plugin folder,
  // the shared memory); one more leaves room for a platform that opens one
  // more on the way.
  static constexpr int Size = 4;

 private:
  // Takes every descriptor not held. Those that are not free (the box was
  // closed while descriptors were still short) are tried again after the
  // next box.
  void Take();
  void Release();

  static constexpr int None = -1;
  std::array<int, Size> descriptors_;
};
