// A virtual X server of the test's own, on a display number that the server
// picks itself among the free ones, so that tests run side by side. It ends
// with the object.
#pragma once

#include <string>
#include <sys/types.h>

class VirtualXServer {
 public:
  VirtualXServer();
  ~VirtualXServer();
  VirtualXServer(const VirtualXServer&) = delete;
  VirtualXServer& operator=(const VirtualXServer&) = delete;

  // ":N" once the server accepts clients; empty when it could not start.
  const std::string& Display() const { return display_; }
  // Why it did not start: no Xvfb installed, or how it failed.
  const std::string& Problem() const { return problem_; }
  bool Installed() const { return installed_; }

 private:
  pid_t server_ = -1;
  bool installed_ = false;
  std::string display_;
  std::string problem_;
};

// Runs `program` in `folder` with DISPLAY set to `display` and the xcb
// platform, and returns what it printed. A program still running after
// `patienceSeconds` is killed, and the note "(still running: killed)" ends
// the output.
std::string RunOnDisplay(const std::string& program, const std::string& folder, const std::string& display,
                         int patienceSeconds);
