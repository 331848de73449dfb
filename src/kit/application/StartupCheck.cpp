#include "kit/application/StartupCheck.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include "kit/application/ErrorLine.h"

namespace {

constexpr int FatalToolkitStatus = 1;

// Counts free descriptors by taking them, up to `wanted`, and gives them back.
int FreeDescriptors(int wanted) {
  std::vector<int> taken;
  for (int fd; static_cast<int>(taken.size()) < wanted && (fd = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) >= 0;) {
    taken.push_back(fd);
  }
  // stderr itself may be closed: any descriptor will do for the count.
  if (taken.empty()) {
    for (int fd; static_cast<int>(taken.size()) < wanted && (fd = ::open("/", O_RDONLY | O_CLOEXEC)) >= 0;) {
      taken.push_back(fd);
    }
  }
  for (const int fd : taken) ::close(fd);
  return static_cast<int>(taken.size());
}

bool UsesX11() {
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if (!platform.isEmpty()) return platform.startsWith("xcb");
  // Unset, the toolkit takes Wayland where a Wayland display is named.
  return qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

std::optional<std::string> DisplayProblem() {
  if (!UsesX11()) return std::nullopt;
  const QByteArray display = qgetenv("DISPLAY");
  if (display.isEmpty()) {
    return std::string(
        "no display to show the windows on (DISPLAY is not set); "
        "--export DIR writes the results without windows");
  }
  xcb_connection_t* connection = ::xcb_connect(nullptr, nullptr);
  const bool failed = ::xcb_connection_has_error(connection) != 0;
  ::xcb_disconnect(connection);
  if (!failed) return std::nullopt;
  return "cannot open the display " + display.toStdString() + "; --export DIR writes the results without windows";
}

// The toolkit's own way of printing, for every message but a fatal one.
void FatalEndsWithStatusOne(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type != QtFatalMsg) {
    std::fprintf(stderr, "%s\n", qFormatLogMessage(type, context, message).toLocal8Bit().constData());
    return;
  }
  PrintErrorLine(message);
  std::_Exit(FatalToolkitStatus);
}

}  // namespace

std::optional<std::string> StartupProblem(bool needsDisplay) {
  const int free = FreeDescriptors(StartupDescriptors);
  if (free < StartupDescriptors) {
    return "too many open files: " + std::to_string(free) + " descriptors are free, and the program needs " +
           std::to_string(StartupDescriptors) + " (see ulimit -n)";
  }
  if (needsDisplay) return DisplayProblem();
  return std::nullopt;
}

void EndFatalToolkitErrorsWithStatusOne() { qInstallMessageHandler(FatalEndsWithStatusOne); }
