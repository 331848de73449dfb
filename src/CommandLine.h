// The program's command line: what to do, read before any window exists,
// so that an export can choose a platform that needs no display.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <QString>
#include <QStringList>

#include "kit/chart/ChartImageFormat.h"

struct CommandLine {
  enum class Action { Windows, Export, Class, MakeSamples, Help, Version, UsageError };

  Action What = Action::Windows;
  // The folder of "dann.txt" and "dann.rez", absolute: a relative one is
  // resolved against the current directory at start. Empty when none is
  // given: the files are then opened by their bare names, as they always were.
  // Both paths are bytes, exactly as given (made absolute), whatever their
  // encoding: the files go where the user named.
  std::string Folder;
  std::string ExportFolder;               // --export DIR, absolute
  std::vector<ChartImageFormat> Formats;  // --format, in the order given
  // --class DIR and --out OUT, absolute and without a trailing slash, as
  // bytes too; OUT is also --make-samples' folder.
  std::string ClassFolder, OutFolder;
  bool WriteResults = true;    // false for --format none: class.csv alone
  std::string AnswersFile;     // --answers ANSWERS, absolute bytes; empty when not given
  bool FewerDecimals = false;  // --fewer-decimals
  int SampleCount = 0;         // --make-samples N
  std::uint64_t Seed = 0;      // --seed S
  bool Report = true;          // --format's "report": report.pdf (and class.pdf)
  QString Message;             // the usage error, or the help or version text
  // A usage error in FOLDER: what is wrong with it, and the path as given.
  // Started from a desktop, the user sees no stderr: the windows say it.
  enum class PathProblem { None, Missing, NotASample, Unreadable };
  PathProblem Problem = PathProblem::None;
  QString Path;
};

// The arguments as text that keeps every byte: valid UTF-8 as its
// characters, any other byte b as the lone surrogate U+DC00 + b, which no
// text of its own holds. ArgumentBytes turns such a text back into the
// very bytes; ShownArgument shows the surrogates as U+FFFD.
QStringList ArgumentsAsText(int argc, const char* const* argv);
std::string ArgumentBytes(const QString& text);
QString ShownArgument(const QString& text);

// `arguments` holds the program's name first, as argv does, each as
// ArgumentsAsText gives it.
CommandLine ParseCommandLine(const QStringList& arguments);

// The usage lines, for a usage error.
QString UsageText();
