#include "CommandLine.h"

#include <algorithm>
#include <iterator>

#include <QCommandLineParser>
#include <QFileInfo>

#include "config/descstat_config.h"

namespace {

const QString ProgramName = QStringLiteral("descstat");
// The format word of report.pdf, beside the chart formats.
const QString ReportFormatName = QStringLiteral("report");

struct Options {
  QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help and exit.")};
  QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                             QStringLiteral("Show the version and exit.")};
  QCommandLineOption exportTo{
      QStringLiteral("export"),
      QStringLiteral("Open no window: run the chart, tables, charts window and moments "
                     "commands once on FOLDER's sample and write the results into DIR "
                     "(created if missing): summary.json, tables.csv, the three charts and report.pdf."),
      QStringLiteral("DIR")};
  QCommandLineOption format{QStringLiteral("format"),
                            QStringLiteral("With --export: a comma-separated list of the chart formats png, svg "
                                           "and pdf, and report (one page with the working shown); "
                                           "default: all four."),
                            QStringLiteral("LIST")};
};

void Declare(QCommandLineParser& parser, const Options& options) {
  parser.setApplicationDescription(
      QStringLiteral("A first exercise in descriptive statistics: reads 100 integers from FOLDER/dann.txt, writes "
                     "them sorted to FOLDER/dann.rez, and shows the distribution function, the interval tables, "
                     "the polygon and histogram, and the moments."));
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  for (const QCommandLineOption* option : {&options.help, &options.version, &options.exportTo, &options.format}) {
    parser.addOption(*option);
  }
  parser.addPositionalArgument(QStringLiteral("FOLDER"),
                               QStringLiteral("The folder of dann.txt and dann.rez (default: the current folder)."),
                               QStringLiteral("[FOLDER]"));
}

QString Help(const QCommandLineParser& parser) {
  QString text = parser.helpText();
  // Read before the application object exists, the parser cannot know the
  // program's name.
  text.replace(QStringLiteral("<executable_name>"), ProgramName);
  const QString exitStatus = QStringLiteral(
      "\nExit status: 0 done; 1 a file step failed (the message is on stderr);\n"
      "2 a usage error.\n");
  return text + exitStatus;
}

CommandLine Error(const QString& message) {
  CommandLine line;
  line.What = CommandLine::Action::UsageError;
  line.Message = message;
  return line;
}

}  // namespace

QString UsageText() {
  return QStringLiteral(
             "Usage: %1 [FOLDER]\n       %1 --export DIR [--format LIST] [FOLDER]\n       %1 --help | --version\n")
      .arg(ProgramName);
}

CommandLine ParseCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  const Options options;
  Declare(parser, options);
  if (!parser.parse(arguments)) return Error(parser.errorText());

  CommandLine line;
  if (parser.isSet(options.help)) {
    line.What = CommandLine::Action::Help;
    line.Message = Help(parser);
    return line;
  }
  if (parser.isSet(options.version)) {
    line.What = CommandLine::Action::Version;
    line.Message = QStringLiteral("%1 %2\n").arg(ProgramName, QStringLiteral(DESCSTAT_VERSION));
    return line;
  }
  for (const QCommandLineOption* once : {&options.exportTo, &options.format}) {
    if (parser.values(*once).size() > 1)
      return Error(QStringLiteral("--%1 is given more than once.").arg(once->names().back()));
  }

  const QStringList positional = parser.positionalArguments();
  if (positional.size() > 1) return Error(QStringLiteral("Only one FOLDER may be given."));
  if (!positional.isEmpty()) {
    const QString& folder = positional.front();
    const QFileInfo info(folder);
    if (folder.isEmpty() || !info.exists()) return Error(QStringLiteral("The folder '%1' does not exist.").arg(folder));
    if (!info.isDir()) return Error(QStringLiteral("'%1' is not a folder.").arg(folder));
    if (!info.isReadable() || !info.isExecutable())
      return Error(QStringLiteral("The folder '%1' cannot be read.").arg(folder));
    line.Folder = info.absoluteFilePath();
  }

  if (parser.isSet(options.format) && !parser.isSet(options.exportTo)) {
    return Error(QStringLiteral("--format is only for --export."));
  }
  if (!parser.isSet(options.exportTo)) return line;

  line.What = CommandLine::Action::Export;
  const QString exportFolder = parser.value(options.exportTo);
  if (exportFolder.isEmpty()) return Error(QStringLiteral("--export needs a folder."));
  line.ExportFolder = QFileInfo(exportFolder).absoluteFilePath();
  if (!parser.isSet(options.format)) {
    line.Formats.assign(std::begin(AllChartImageFormats), std::end(AllChartImageFormats));
    return line;
  }
  line.Report = false;
  for (const QString& name : parser.value(options.format).split(QLatin1Char(','))) {
    if (name.trimmed().compare(ReportFormatName, Qt::CaseInsensitive) == 0) {
      line.Report = true;
      continue;
    }
    const auto format = ChartImageFormatNamed(name.trimmed());
    if (!format) return Error(QStringLiteral("Unknown format '%1': use png, svg, pdf or report.").arg(name));
    if (std::find(line.Formats.begin(), line.Formats.end(), *format) == line.Formats.end())
      line.Formats.push_back(*format);
  }
  return line;
}
