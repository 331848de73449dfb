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
  // No thread beyond the first: the user's limit of processes set to none
  // (root passes that limit, so with asNobody only, where the tests run as
  // root), as on a shared machine whose user has used up the limit.
  bool noThreads = false;
};

ProcessRun RunDescstat(const QStringList& arguments, const ProcessStart& start = {});
// The same for a copy of the program at `program`.
ProcessRun RunProgramCopy(const QString& program, const QStringList& arguments, const ProcessStart& start = {});

// A file's bytes; empty when it cannot be read.
QByteArray FileBytes(const QString& path);

// The same with a PDF's creation time taken out (a result file otherwise
// as it was): two runs a second apart write PDFs that differ in it alone.
QByteArray ResultBytes(const QString& path);
