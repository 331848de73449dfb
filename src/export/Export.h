// The exercise without windows: the chart, tables, charts window and
// moments commands run once, in that order, on the real windows created
// hidden on a platform that needs no display; their texts and charts are
// written into a folder.
#pragma once

#include <future>
#include <string>
#include <vector>

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QtGlobal>

#include "kit/chart/ChartImage.h"

class Program;
struct ResultTexts;

struct ExportRequest {
  // Paths as the file system takes them, byte for byte as the user gave them.
  std::string Folder;        // of "dann.txt" and "dann.rez", absolute; empty: the current one
  std::string ExportFolder;  // where the results go, absolute
  std::vector<ChartImageFormat> Formats;
  bool Report = true;  // "report.pdf" too
};

// Returns the exit status: 0 done, 1 a file step failed or "dann.txt"
// changed between the commands (the message is on stderr, after
// "descstat: ", and the export folder keeps its old results).
// Warnings go to stderr too; nothing goes to stdout.
// `argc` and `argv` are the toolkit's: the program's name alone.
int RunExport(int& argc, char** argv, const ExportRequest& request);

// The export of one folder on `program`'s windows, as RunExport does it:
// the four commands on request.Folder's sample, then the result files into
// request.ExportFolder. Returns what the windows show; prints nothing.
// Throws EInOutError when a file step of the commands fails, std::exception
// when "dann.txt" changed between them or the results cannot be written.
ResultTexts ExportSample(Program& program, const ExportRequest& request);

// Its steps, for a caller that spreads the last one over threads: the four
// commands on `folder`'s sample and the texts they leave (throws as above);
// the result files drawn from the windows, a PNG as its image still (on the
// windows' thread); and the files encoded and placed in the folder, all or
// nothing (on any thread, one folder per thread).
ResultTexts RunSample(Program& program, const std::string& folder);
struct DrawnFile {
  QString Name;
  QByteArray Bytes;
  QImage Image;                      // a PNG's, to encode; null for the others
  std::future<QByteArray> Encoding;  // a PNG's bytes, where its encoding started when it was drawn
};
using DrawnResults = std::vector<DrawnFile>;
// How the files are drawn: the charts one after another on the windows'
// thread, each PNG encoded when the files are placed; or each chart on a
// thread of its own (the windows' thread only fits their ranges first),
// each PNG encoded on a thread of its own as soon as it is drawn; the PNG
// images take turns, the largest alone, so that not all are alive at once.
enum class DrawingPace { OneByOne, AtOnce };
// With `report`, report.pdf too, drawn from the same charts.
DrawnResults DrawResults(const ResultTexts& texts, Program& program, const std::vector<ChartImageFormat>& formats,
                         bool report, DrawingPace pace = DrawingPace::OneByOne);
void PlaceDrawnResults(const std::string& folder, DrawnResults drawn);

// Messages that a successful run does not print: only Qt's critical and
// fatal ones reach stderr, and a fatal one ends the run with status 1.
void KeepOnlyCriticalMessages(QtMsgType type, const QMessageLogContext& context, const QString& message);
