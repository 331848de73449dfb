#include "CommandLine.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

#include "config/descstat_config.h"

namespace {

const QString ProgramName = QStringLiteral("descstat");

struct Options {
  QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help and exit.")};
  QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                             QStringLiteral("Show the version and exit.")};
  QCommandLineOption exportTo{QStringLiteral("export"),
                              QStringLiteral("Open no window: run the chart, tables, charts window and moments "
                                             "commands once on FOLDER's sample and write the results into DIR "
                                             "(created if missing): summary.json, tables.csv and the three charts."),
                              QStringLiteral("DIR")};
  QCommandLineOption format{QStringLiteral("format"),
                            QStringLiteral("With --export or --class: the chart formats, a comma-separated list of "
                                           "png, svg and pdf (default: all three); with --class, none writes "
                                           "class.csv alone."),
                            QStringLiteral("LIST")};
  QCommandLineOption classOf{QStringLiteral("class"),
                             QStringLiteral("Open no window: mark a class. Every subfolder of DIR is one student's "
                                            "folder; each is exported into OUT/<folder>/ as --export would, and "
                                            "OUT/class.csv gets one row per folder."),
                             QStringLiteral("DIR")};
  QCommandLineOption out{QStringLiteral("out"),
                         QStringLiteral("With --class: where the results go (default: DIR-results beside DIR)."),
                         QStringLiteral("OUT")};
  QCommandLineOption makeSamples{QStringLiteral("make-samples"),
                                 QStringLiteral("Write N students' folders student01... into OUT, each with a "
                                                "dann.txt of its own, and OUT/key.csv, the class table of them."),
                                 QStringLiteral("N")};
  QCommandLineOption seed{QStringLiteral("seed"),
                          QStringLiteral("With --make-samples: any whole number from 0 to 18446744073709551615; "
                                         "the same seed gives the same files on every machine."),
                          QStringLiteral("S")};
};

void Declare(QCommandLineParser& parser, const Options& options) {
  parser.setApplicationDescription(
      QStringLiteral("A first exercise in descriptive statistics: reads 100 integers from FOLDER/dann.txt, writes "
                     "them sorted to FOLDER/dann.rez, and shows the distribution function, the interval tables, "
                     "the polygon and histogram, and the moments."));
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  for (const QCommandLineOption* option : {&options.help, &options.version, &options.exportTo, &options.format,
                                           &options.classOf, &options.out, &options.makeSamples, &options.seed}) {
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
      "2 a usage error. With --class: 0 when class.csv was written, whatever\n"
      "each folder's fate (its row says it); 1 when it could not be.\n");
  return text + exitStatus;
}

CommandLine Error(const QString& message) {
  CommandLine line;
  line.What = CommandLine::Action::UsageError;
  line.Message = message;
  return line;
}

// An existing folder that can be listed, or the message why not.
std::optional<QString> FolderProblem(const QString& folder) {
  const QFileInfo info(folder);
  if (folder.isEmpty() || !info.exists()) return QStringLiteral("The folder '%1' does not exist.").arg(folder);
  if (!info.isDir()) return QStringLiteral("'%1' is not a folder.").arg(folder);
  if (!info.isReadable() || !info.isExecutable()) return QStringLiteral("The folder '%1' cannot be read.").arg(folder);
  return std::nullopt;
}

// An absolute path without a trailing slash, "." or "..".
QString Absolute(const QString& path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }

// --format's list: every format once, in the order given; `none` alone
// (where it is allowed) means no result files but the class table.
std::optional<QString> ParseFormats(const QCommandLineParser& parser, const Options& options, bool noneAllowed,
                                    CommandLine& line) {
  if (!parser.isSet(options.format)) {
    line.Formats.assign(std::begin(AllChartImageFormats), std::end(AllChartImageFormats));
    return std::nullopt;
  }
  const QString list = parser.value(options.format);
  if (noneAllowed && list.trimmed() == QLatin1String("none")) {
    line.WriteResults = false;
    return std::nullopt;
  }
  for (const QString& name : list.split(QLatin1Char(','))) {
    const auto format = ChartImageFormatNamed(name.trimmed());
    if (!format) {
      return noneAllowed ? QStringLiteral("Unknown chart format '%1': use png, svg and pdf, or none alone.").arg(name)
                         : QStringLiteral("Unknown chart format '%1': use png, svg or pdf.").arg(name);
    }
    if (std::find(line.Formats.begin(), line.Formats.end(), *format) == line.Formats.end())
      line.Formats.push_back(*format);
  }
  return std::nullopt;
}

// Results beside the class: DIR-results in DIR's parent folder.
constexpr QLatin1StringView DefaultOutSuffix("-results");

CommandLine ParseClass(const QCommandLineParser& parser, const Options& options) {
  if (parser.isSet(options.exportTo)) return Error(QStringLiteral("--class and --export cannot be given together."));
  if (!parser.positionalArguments().isEmpty())
    return Error(QStringLiteral("--class takes no FOLDER: every subfolder of DIR is one."));
  const QString folder = parser.value(options.classOf);
  if (const auto problem = FolderProblem(folder)) return Error(*problem);
  CommandLine line;
  line.What = CommandLine::Action::Class;
  line.ClassFolder = Absolute(folder);
  if (parser.isSet(options.out)) {
    if (parser.value(options.out).isEmpty()) return Error(QStringLiteral("--out needs a folder."));
    line.OutFolder = Absolute(parser.value(options.out));
  } else {
    if (QDir(line.ClassFolder).isRoot()) return Error(QStringLiteral("The class folder is /: give --out."));
    line.OutFolder = line.ClassFolder + DefaultOutSuffix;
  }
  // The results must not land among the students' folders, where the next
  // run would take them for a student, or inside one of them.
  if (line.OutFolder == line.ClassFolder || line.OutFolder.startsWith(line.ClassFolder + QLatin1Char('/')))
    return Error(QStringLiteral("--out must lie outside the class folder."));
  if (const auto problem = ParseFormats(parser, options, true, line)) return Error(*problem);
  return line;
}

constexpr int MostSamples = 10000;

CommandLine ParseMakeSamples(const QCommandLineParser& parser, const Options& options) {
  for (const QCommandLineOption* other : {&options.exportTo, &options.classOf, &options.out, &options.format}) {
    if (parser.isSet(*other))
      return Error(QStringLiteral("--make-samples cannot be given with --%1.").arg(other->names().back()));
  }
  CommandLine line;
  line.What = CommandLine::Action::MakeSamples;
  bool ok = false;
  line.SampleCount = parser.value(options.makeSamples).toInt(&ok);
  if (!ok || line.SampleCount < 1 || line.SampleCount > MostSamples)
    return Error(QStringLiteral("--make-samples needs a number of students from 1 to %1.").arg(MostSamples));
  if (!parser.isSet(options.seed))
    return Error(QStringLiteral("--make-samples needs --seed S: the same seed gives the same samples."));
  line.Seed = parser.value(options.seed).toULongLong(&ok);
  if (!ok || parser.value(options.seed).startsWith(QLatin1Char('-')) ||
      parser.value(options.seed).startsWith(QLatin1Char('+')))
    return Error(QStringLiteral("--seed needs a whole number from 0 to 18446744073709551615."));
  const QStringList positional = parser.positionalArguments();
  if (positional.size() != 1 || positional.front().isEmpty())
    return Error(QStringLiteral("--make-samples needs one folder OUT to write the students' folders into."));
  line.OutFolder = Absolute(positional.front());
  return line;
}

}  // namespace

QString UsageText() {
  return QStringLiteral(
             "Usage: %1 [FOLDER]\n       %1 --export DIR [--format LIST] [FOLDER]\n"
             "       %1 --class DIR [--out OUT] [--format LIST|none]\n       %1 --make-samples N --seed S OUT\n"
             "       %1 --help | --version\n")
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
  for (const QCommandLineOption* once :
       {&options.exportTo, &options.format, &options.classOf, &options.out, &options.makeSamples, &options.seed}) {
    if (parser.values(*once).size() > 1)
      return Error(QStringLiteral("--%1 is given more than once.").arg(once->names().back()));
  }
  if (parser.isSet(options.makeSamples)) return ParseMakeSamples(parser, options);
  if (parser.isSet(options.seed)) return Error(QStringLiteral("--seed is only for --make-samples."));
  if (parser.isSet(options.classOf)) return ParseClass(parser, options);
  if (parser.isSet(options.out)) return Error(QStringLiteral("--out is only for --class."));

  const QStringList positional = parser.positionalArguments();
  if (positional.size() > 1) return Error(QStringLiteral("Only one FOLDER may be given."));
  if (!positional.isEmpty()) {
    const QString& folder = positional.front();
    if (const auto problem = FolderProblem(folder)) return Error(*problem);
    line.Folder = QFileInfo(folder).absoluteFilePath();
  }

  if (parser.isSet(options.format) && !parser.isSet(options.exportTo)) {
    return Error(QStringLiteral("--format is only for --export and --class."));
  }
  if (!parser.isSet(options.exportTo)) return line;

  line.What = CommandLine::Action::Export;
  const QString exportFolder = parser.value(options.exportTo);
  if (exportFolder.isEmpty()) return Error(QStringLiteral("--export needs a folder."));
  line.ExportFolder = QFileInfo(exportFolder).absoluteFilePath();
  if (const auto problem = ParseFormats(parser, options, false, line)) return Error(*problem);
  return line;
}
