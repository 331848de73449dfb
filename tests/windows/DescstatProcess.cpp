/*
 * Starts a program as a child process with a controlled environment, waits for it within a time
 * limit, and returns its exit status and both output streams as text. RunDescstat passes the built
 * program to RunProgramCopy, which does all the work. The file readers are separate and let tests
 * compare what such runs wrote.
 */
#include "tests/windows/DescstatProcess.h"

#include <grp.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

namespace {

// The user and group "nobody" of Debian's base system.
constexpr uid_t Nobody = 65534;
constexpr gid_t NoGroup = 65534;
// The child's status when it could not become nobody.
constexpr int CouldNotSwitchUser = 126;
constexpr int CouldNotLimitThreads = 125;

}  // namespace

ProcessRun RunProgramCopy(const QString& program, const QStringList& arguments, const ProcessStart& start) {
  QProcess process;
  if (!start.folder.isEmpty()) process.setWorkingDirectory(start.folder);
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove(QStringLiteral("DISPLAY"));
  env.remove(QStringLiteral("WAYLAND_DISPLAY"));
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), start.folder.isEmpty() ? QDir::tempPath() : start.folder);
  if (start.noThreads) {
    // A sanitizer build's leak check stops the process from a thread of
    // its own, which a run without threads cannot start.
    const QString sanitizer = env.value(QStringLiteral("ASAN_OPTIONS"));
    // An existing value is kept and extended: "a=1" becomes "a=1:detect_leaks=0".
    env.insert(QStringLiteral("ASAN_OPTIONS"),
               (sanitizer.isEmpty() ? QString() : sanitizer + QLatin1Char(':')) + QStringLiteral("detect_leaks=0"));
  }
  process.setProcessEnvironment(env);
  const bool becomeNobody = start.asNobody && ::geteuid() == 0;
  if (becomeNobody || start.noThreads) {
    // Runs in the child between fork and exec, so the test process keeps its own user and limits.
    process.setChildProcessModifier([becomeNobody, noThreads = start.noThreads] {
      // The user is switched last: after setuid the child would no longer have the right to change
      // its groups.
      if (becomeNobody && (::setgroups(0, nullptr) != 0 || ::setgid(NoGroup) != 0 || ::setuid(Nobody) != 0))
        ::_exit(CouldNotSwitchUser);
      const rlimit none{0, 0};
      if (noThreads && ::setrlimit(RLIMIT_NPROC, &none) != 0) ::_exit(CouldNotLimitThreads);
    });
  }
  process.start(program, arguments);
  const bool ended = process.waitForFinished(start.timeoutMs);
  if (!ended) {  // a run that hangs is stopped, and fails as it would have
    process.kill();
    process.waitForFinished();
  }
  // A crash, a timeout and a failed start all give -1; output written before a kill is still
  // returned.
  return {ended && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          QString::fromLocal8Bit(process.readAllStandardOutput()),
          QString::fromLocal8Bit(process.readAllStandardError())};
}

ProcessRun RunDescstat(const QStringList& arguments, const ProcessStart& start) {
  return RunProgramCopy(QStringLiteral(DESCSTAT_PROGRAM), arguments, start);
}

QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray ResultBytes(const QString& path) {
  QByteArray bytes = FileBytes(path);
  if (!path.endsWith(QLatin1String(".pdf"))) return bytes;
  static const QRegularExpression creation(QStringLiteral("/CreationDate \\(D:[^)]*\\)"));
  // Latin-1 maps each byte to one character and back, so the PDF's binary parts survive the round
  // trip.
  return QString::fromLatin1(bytes).remove(creation).toLatin1();
}
