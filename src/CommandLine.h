// The program's command line: what to do, read before any window exists,
// so that an export can choose a platform that needs no display.
#pragma once

#include <cstdint>
#include <vector>

#include <QString>
#include <QStringList>

#include "kit/chart/ChartImage.h"

struct CommandLine {
  enum class Action { Windows, Export, Class, MakeSamples, Help, Version, UsageError };

  Action What = Action::Windows;
  // The folder of "dann.txt" and "dann.rez", absolute: a relative one is
  // resolved against the current directory at start. Empty when none is
  // given: the files are then opened by their bare names, as they always were.
  QString Folder;
  QString ExportFolder;                   // --export DIR, absolute
  std::vector<ChartImageFormat> Formats;  // --format, in the order given
  // --class DIR and --out OUT, absolute and without a trailing slash; OUT is
  // also --make-samples' folder.
  QString ClassFolder, OutFolder;
  bool WriteResults = true;  // false for --format none: class.csv alone
  int SampleCount = 0;       // --make-samples N
  std::uint64_t Seed = 0;    // --seed S
  QString Message;           // the usage error, or the help or version text
};

// `arguments` holds the program's name first, as argv does.
CommandLine ParseCommandLine(const QStringList& arguments);

// The usage lines, for a usage error.
QString UsageText();
