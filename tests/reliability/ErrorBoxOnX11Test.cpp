// The error box on a real X display when every descriptor is in use: under
// X11 the box needs a descriptor of its own, which the offscreen platform
// does not, so only a real display shows whether the box can appear. The
// program runs as a process of its own (probe/ErrorBoxProbe.cpp) on a
// virtual X server of the test's own.
#include <gtest/gtest.h>
#include <string>

#include "tests/core/ScratchDirectory.h"
#include "tests/reliability/VirtualXServer.h"

namespace {

// The probe ends in about a second; long past that it is waiting inside the
// box, and is stopped.
constexpr int ProbePatienceSeconds = 20;

class ErrorBoxOnX11 : public ScratchDirectoryTest {};

TEST_F(ErrorBoxOnX11, TooManyOpenFilesIsShownAndTheProgramGoesOn) {
  const VirtualXServer server;
  if (!server.Installed()) GTEST_SKIP() << server.Problem();
  ASSERT_FALSE(server.Display().empty()) << server.Problem();
  std::string sample = "100 40\n";
  for (int v = 301; v <= 400; ++v) sample += std::to_string(v) + (v % 10 == 0 ? "\n" : " ");
  WriteFile("dann.txt", sample);

  const std::string seen =
      RunOnDisplay(DESCSTAT_ERROR_BOX_PROBE, Directory().string(), server.Display(), ProbePatienceSeconds);
  EXPECT_EQ(seen,
            "box: Too many open files.\n"
            "again: none\n"
            "range: 99\n");
}

}  // namespace
