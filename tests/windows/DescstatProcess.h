// descstat started as its own process, as a user starts it from a shell:
// with no display, so that no window can open and the export and the class
// run must choose their own platform.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

struct ProcessRun {
  int status = -1;  // the exit status; -1 when it did not exit by itself in time
  QString out, err;
};

struct ProcessStart {
  QString folder;         // the working folder; empty: the test's own
  bool asNobody = false;  // when the tests run as root, run as "nobody", for whom the mode bits count
  int timeoutMs = 60000;
};

ProcessRun RunDescstat(const QStringList& arguments, const ProcessStart& start = {});

// A file's bytes; empty when it cannot be read.
QByteArray FileBytes(const QString& path);
