/*
 * Turns the program's arguments into one CommandLine: an action with its settings, or a usage
 * error with its message. ArgumentsAsText first makes text of the raw bytes without losing any;
 * ParseCommandLine works on that text, taking the exact bytes back through ArgumentBytes for
 * system calls and a readable form through ShownArgument for messages. Help, version and repeated
 * options are settled first, then --make-samples and --class go to parsers of their own, and the
 * rest is the FOLDER and --export case. The file system is only looked at here, never changed.
 */
#include "CommandLine.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <memory>
#include <optional>
#include <string_view>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include <QCommandLineParser>

#include "config/descstat_config.h"
#include "core/SampleFileNames.h"

namespace {

const QString ProgramName = QStringLiteral("descstat");
// The format word of report.pdf, beside the chart formats.
const QString ReportFormatName = QStringLiteral("report");

// The same objects are registered by Declare and later used as keys for isSet and value. A new
// option needs a member here and an entry in Declare's list, and one that takes a value also
// belongs in ParseCommandLine's check for repeats.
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
                            QStringLiteral("With --export or --class: a comma-separated list of the chart "
                                           "formats png, svg and pdf, and report (one page with the working "
                                           "shown; default: all four); with --class, none writes class.csv "
                                           "alone."),
                            QStringLiteral("LIST")};
  QCommandLineOption classOf{QStringLiteral("class"),
                             QStringLiteral("Open no window: mark a class. Every subfolder of DIR is one student's "
                                            "folder; each is exported into OUT/<folder>/ as --export would, and "
                                            "OUT/class.csv gets one row per folder."),
                             QStringLiteral("DIR")};
  QCommandLineOption out{QStringLiteral("out"),
                         QStringLiteral("With --class: where the results go (default: DIR-results beside DIR)."),
                         QStringLiteral("OUT")};
  QCommandLineOption answers{QStringLiteral("answers"),
                             QStringLiteral("With --class: the students' own answers, a CSV file with a folder "
                                            "column and any of class.csv's answer columns (range, nj1..nj6, "
                                            "p1..p6, f1..f6, mean, variance, sd). Each answer is marked against "
                                            "its folder's sample into OUT/marks.csv, and class.csv gets a score "
                                            "column."),
                             QStringLiteral("ANSWERS")};
  QCommandLineOption fewerDecimals{QStringLiteral("fewer-decimals"),
                                   QStringLiteral("With --answers: an answer with fewer decimals than the program "
                                                  "shows is right when it is the program's value rounded to them.")};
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
  // Makes "-export" mean --export instead of the single letters e, x, p and so on.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  for (const QCommandLineOption* option :
       {&options.help, &options.version, &options.exportTo, &options.format, &options.classOf, &options.out,
        &options.answers, &options.fewerDecimals, &options.makeSamples, &options.seed}) {
    parser.addOption(*option);
  }
  parser.addPositionalArgument(
      QStringLiteral("FOLDER"),
      QStringLiteral("The folder of dann.txt and dann.rez, or that dann.txt itself (default: the current folder)."),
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

// Starts from a fresh CommandLine, so settings gathered before the problem was found do not reach
// the caller.
CommandLine Error(const QString& message) {
  CommandLine line;
  line.What = CommandLine::Action::UsageError;
  line.Message = message;
  return line;
}

// An Error that also tells the kind of problem and the path as shown, so a caller need not take
// them out of the message. Only the checks of the FOLDER argument use it.
CommandLine PathError(CommandLine::PathProblem problem, const QString& path, const QString& message) {
  CommandLine line = Error(message);
  line.Problem = problem;
  line.Path = path;
  return line;
}

// The folder of a path that names a "dann.txt" (what a file manager's "Open
// With" passes for one), or nothing for any other name.
std::optional<std::string> SampleFileFolder(const std::string& path) {
  // "a/b/dann.txt" gives "a/b", "/dann.txt" gives "/" and a bare "dann.txt" gives ".". Only the
  // name is compared; whether the file exists is for the caller to find out.
  const std::size_t slash = path.rfind('/');
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  if (name != Unit2::SampleFileName) return std::nullopt;
  if (slash == std::string::npos) return std::string(".");
  return slash == 0 ? std::string("/") : path.substr(0, slash);
}

// Resolved against the current directory as the system resolves it, with
// no trailing "/" (the root aside).
std::string Absolute(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  // front() needs a path that is not empty; the callers turn empty arguments into errors before
  // they come here.
  if (path.front() == '/') return path;
  // Given no buffer, getcwd allocates one of the right size with malloc, hence free as the
  // deleter.
  const std::unique_ptr<char, void (*)(void*)> current(::getcwd(nullptr, 0), &::free);
  if (!current) return path;  // a folder gone from under us: the name as given
  std::string absolute = current.get();
  if (absolute.back() != '/') absolute += '/';
  return absolute + path;
}

// An absolute path with its "." and ".." taken away as written.
std::string WithoutDots(const std::string& absolute) {
  // Works on the text alone and follows no links. "/a/b/.." becomes "/a/", whose slash the loop
  // below takes off.
  std::string path = std::filesystem::path(absolute).lexically_normal().native();
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// An absolute path as the system will reach it once its missing folders
// are made: step by step, each part that exists with its links resolved,
// and ".." after a missing part back to where that part will be made (a
// new folder is no link). "new/../link" reaches what "link" points to.
std::string AsReached(const std::string& absolute) {
  std::filesystem::path reached = "/";
  for (const std::filesystem::path& part : std::filesystem::path(absolute).relative_path()) {
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      // `reached` has its links resolved already, so this is the parent of a link's target and not
      // of the link, as the system has it. The parent of "/" is "/" again.
      reached = reached.parent_path();
      continue;
    }
    reached /= part;
    // A part that does not exist makes canonical fail, which is expected: the part then stays as
    // written. If "/d/new" is missing and "/d/link" points to "/srv/c", then "/d/new/../link/x"
    // goes through "/d/new", "/d" and "/srv/c" to "/srv/c/x".
    std::error_code missing;
    if (std::filesystem::path resolved = std::filesystem::canonical(reached, missing); !missing)
      reached = std::move(resolved);
  }
  return WithoutDots(reached.native());
}

// Whether `path` is `folder` or lies inside it, both as AsReached gives them.
bool WithinFolder(const std::string& path, const std::string& folder) {
  // The added slash keeps out neighbours that merely begin alike: "/a/class-results" is not inside
  // "/a/class". The root ends in its slash already, and a second one would match nothing.
  return path == folder || path.starts_with(folder == "/" ? folder : folder + '/');
}

// The byte 0xE9 becomes the unit 0xDCE9. These units are low surrogates, which valid UTF-8 never
// gives on their own, so an escape can be told from real text and turned back.
constexpr char16_t EscapeBase = 0xDC00;  // + the byte, for 0x80 .. 0xFF
constexpr char32_t Replacement = 0xFFFD;

// The length of the valid UTF-8 sequence at `at` (as strict as the
// standard: no overlong forms, no surrogates, nothing past U+10FFFF), 0 if
// none starts there; its code point in `point`.
std::size_t Utf8Sequence(std::string_view bytes, std::size_t at, char32_t& point) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) {
    point = lead;
    return 1;
  }
  std::size_t length;
  char32_t least;
  // The lead byte fixes the length and gives the top bits of the code point. `least` is the
  // smallest code point that needs that length, so that overlong forms can be refused below: C0 80
  // decodes to 0, less than 0x80.
  if ((lead & 0xE0) == 0xC0) {
    length = 2, least = 0x80, point = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, least = 0x800, point = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, least = 0x10000, point = lead & 0x07;
  } else {
    return 0;
  }
  // Comes before the loop, which reads up to `length` bytes without a check of its own; a sequence
  // cut off by the end of the argument is no sequence.
  if (at + length > bytes.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return 0;
    // Each further byte adds six bits: E2 82 AC goes from 0x2 through 0x82 to 0x20AC.
    point = (point << 6) | (byte(at + i) & 0x3F);
  }
  // Refusing surrogates also keeps the escapes unambiguous. ED B3 A9 would decode to U+DCE9, the
  // very unit that stands for the byte 0xE9; refused, its three bytes are escaped one by one and
  // come back unchanged.
  if (point < least || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return 0;
  return length;
}

// An escaped byte at `i`: a lone surrogate of the escapes' range. The same
// unit after a high surrogate is the second half of a character beyond
// U+FFFF, which valid UTF-8 gives too.
bool IsEscapeAt(const QString& text, qsizetype i) {
  const char16_t unit = text[i].unicode();
  // U+1F480 is held as D83D DC80, and without the look at the unit before, its second half would
  // pass for the byte 0x80.
  return unit >= EscapeBase + 0x80 && unit <= EscapeBase + 0xFF && !(i > 0 && text[i - 1].isHighSurrogate());
}

// An existing folder that can be listed, or the message why not.
std::optional<QString> FolderProblem(const std::string& folder, const QString& shown) {
  struct stat status {};
  if (folder.empty() || ::stat(folder.c_str(), &status) != 0)
    return QStringLiteral("The folder '%1' does not exist.").arg(shown);
  if (!S_ISDIR(status.st_mode)) return QStringLiteral("'%1' is not a folder.").arg(shown);
  // Reading lists the names in the folder, searching reaches the files behind them; both are
  // needed.
  if (::access(folder.c_str(), R_OK | X_OK) != 0) return QStringLiteral("The folder '%1' cannot be read.").arg(shown);
  return std::nullopt;
}

// Why a FOLDER/dann.txt that names no file cannot be opened: its folder is
// missing, is no folder, or holds no "dann.txt". `shown` is the path as
// given, `folder` its folder's bytes.
QString MissingSampleFile(const QString& shown, const std::string& folder) {
  // Splits the shown text just as SampleFileFolder splits the bytes, so the folder named in the
  // message is the one that stat looks at below.
  const qsizetype slash = shown.lastIndexOf(QLatin1Char('/'));
  const QString shownFolder = slash < 0 ? QStringLiteral(".") : slash == 0 ? QStringLiteral("/") : shown.left(slash);
  struct stat status {};
  if (::stat(folder.c_str(), &status) != 0) return QStringLiteral("The folder '%1' does not exist.").arg(shownFolder);
  if (!S_ISDIR(status.st_mode)) return QStringLiteral("'%1' is not a folder.").arg(shownFolder);
  return QStringLiteral("The file '%1' does not exist: the folder '%2' holds no %3.")
      .arg(shown, shownFolder, QLatin1String(Unit2::SampleFileName));
}

// --format's list: every format once, in the order given; with --class,
// `none` alone means no result files but the class table.
std::optional<QString> ParseFormats(const QCommandLineParser& parser, const Options& options, bool noneAllowed,
                                    CommandLine& line) {
  if (!parser.isSet(options.format)) {
    // With no list given, Report is not touched and keeps the value the CommandLine came with.
    line.Formats.assign(std::begin(AllChartImageFormats), std::end(AllChartImageFormats));
    return std::nullopt;
  }
  const QString list = parser.value(options.format);
  // Only the whole value counts as `none`. Inside a list, or where it is not allowed, it goes
  // through the loop below like any other name.
  if (noneAllowed && list.trimmed() == QLatin1String("none")) {
    line.WriteResults = false;
    line.Report = false;
    return std::nullopt;
  }
  const QString allowed = noneAllowed ? QStringLiteral("png, svg, pdf and report, or none alone")
                                      : QStringLiteral("png, svg, pdf or report");
  // A list stands for just what it names, so the report is off until its word turns up.
  line.Report = false;
  for (const QString& name : list.split(QLatin1Char(','))) {
    // Two commas in a row, a comma at either end and an empty list all give an empty item here.
    if (name.trimmed().isEmpty())
      return QStringLiteral("--format has an empty item: name %1, separated by commas.").arg(allowed);
    if (name.trimmed().compare(ReportFormatName, Qt::CaseInsensitive) == 0) {
      line.Report = true;
      continue;
    }
    const auto format = ChartImageFormatNamed(name.trimmed());
    if (!format) return QStringLiteral("Unknown format '%1': use %2.").arg(ShownArgument(name), allowed);
    // A repeated format is dropped without an error: "svg,png,svg" gives svg, then png.
    if (std::find(line.Formats.begin(), line.Formats.end(), *format) == line.Formats.end())
      line.Formats.push_back(*format);
  }
  return std::nullopt;
}

// Results beside the class: DIR-results in DIR's parent folder.
constexpr const char* DefaultOutSuffix = "-results";

// Checks the class folder first, then the place of the results, the formats and the answers, and
// returns the first problem met. `line` is filled on the way but handed out only when every check
// has passed.
CommandLine ParseClass(const QCommandLineParser& parser, const Options& options) {
  if (parser.isSet(options.exportTo)) return Error(QStringLiteral("--class and --export cannot be given together."));
  if (!parser.positionalArguments().isEmpty())
    return Error(QStringLiteral("--class takes no FOLDER: every subfolder of DIR is one."));
  const std::string folder = ArgumentBytes(parser.value(options.classOf));
  if (const auto problem = FolderProblem(folder, ShownArgument(parser.value(options.classOf)))) return Error(*problem);
  CommandLine line;
  line.What = CommandLine::Action::Class;
  line.ClassFolder = Absolute(folder);
  // The folder is kept in two forms: as written in the result, and with its links resolved only
  // for the comparison with the output folder.
  const std::string classFolder = AsReached(line.ClassFolder);
  if (parser.isSet(options.out)) {
    const std::string out = ArgumentBytes(parser.value(options.out));
    if (out.empty()) return Error(QStringLiteral("--out needs a folder."));
    line.OutFolder = Absolute(out);
  } else {
    // Named after the folder as written, less its "." and "..": "." would
    // put the results inside the class as ".-results".
    const std::string named = WithoutDots(line.ClassFolder);
    // "/-results" would lie inside the class and be refused further down, with a message about an
    // --out that nobody gave.
    if (named == "/") return Error(QStringLiteral("The class folder is /: give --out."));
    line.OutFolder = named + DefaultOutSuffix;
  }
  // The results must not land among the students' folders, where the next
  // run would take them for a student, or inside one of them, however the
  // two paths are spelt.
  if (WithinFolder(AsReached(line.OutFolder), classFolder))
    return Error(QStringLiteral("--out must lie outside the class folder."));
  if (const auto problem = ParseFormats(parser, options, true, line)) return Error(*problem);
  if (parser.isSet(options.answers)) {
    const std::string answers = ArgumentBytes(parser.value(options.answers));
    const QString shown = ShownArgument(parser.value(options.answers));
    // With an error_code the two checks answer false instead of throwing, so a path that cannot be
    // examined ends in a usage error too.
    std::error_code error;
    if (answers.empty() || !std::filesystem::exists(answers, error))
      return Error(QStringLiteral("The answers file '%1' does not exist.").arg(shown));
    if (!std::filesystem::is_regular_file(answers, error))
      return Error(QStringLiteral("'%1' is not a file.").arg(shown));
    line.AnswersFile = Absolute(answers);
    line.FewerDecimals = parser.isSet(options.fewerDecimals);
  } else if (parser.isSet(options.fewerDecimals)) {
    return Error(QStringLiteral("--fewer-decimals is only for --answers."));
  }
  return line;
}

constexpr int MostSamples = 10000;

CommandLine ParseMakeSamples(const QCommandLineParser& parser, const Options& options) {
  // --seed is not in this list because it is required below; --help and --version were dealt with
  // before this is called.
  for (const QCommandLineOption* other :
       {&options.exportTo, &options.classOf, &options.out, &options.format, &options.answers, &options.fewerDecimals}) {
    if (parser.isSet(*other))
      return Error(QStringLiteral("--make-samples cannot be given with --%1.").arg(other->names().back()));
  }
  CommandLine line;
  line.What = CommandLine::Action::MakeSamples;
  bool ok = false;
  line.SampleCount = parser.value(options.makeSamples).toInt(&ok);
  // `ok` is false for text that is no number and for one too large for an int, so both get the
  // same message as a count out of range.
  if (!ok || line.SampleCount < 1 || line.SampleCount > MostSamples)
    return Error(QStringLiteral("--make-samples needs a number of students from 1 to %1.").arg(MostSamples));
  if (!parser.isSet(options.seed))
    return Error(QStringLiteral("--make-samples needs --seed S: the same seed gives the same samples."));
  const QString seed = parser.value(options.seed);
  line.Seed = seed.toULongLong(&ok);
  // Signs are refused by a test of their own and not left to the conversion, so "+5" is an error
  // just as "-5" is.
  if (!ok || seed.startsWith(QLatin1Char('-')) || seed.startsWith(QLatin1Char('+')))
    return Error(QStringLiteral("--seed needs a whole number from 0 to 18446744073709551615."));
  // The positional argument, elsewhere the folder to read from, is here the folder to write into,
  // so it is not checked for existence.
  const QStringList positional = parser.positionalArguments();
  if (positional.size() != 1 || positional.front().isEmpty())
    return Error(QStringLiteral("--make-samples needs one folder OUT to write the students' folders into."));
  line.OutFolder = Absolute(ArgumentBytes(positional.front()));
  return line;
}

}  // namespace

// ArgumentBytes undoes this exactly, so a file name that is not valid UTF-8 still reaches the
// system byte for byte.
QStringList ArgumentsAsText(int argc, const char* const* argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) {
    const std::string_view bytes = argv[i];
    QString text;
    for (std::size_t at = 0; at < bytes.size();) {
      char32_t point = 0;
      const std::size_t length = Utf8Sequence(bytes, at, point);
      // Only one byte is escaped before decoding is tried again, so good text right after a bad
      // byte survives: FF 41 gives the unit 0xDCFF and then "A".
      if (length == 0) {
        text += QChar(static_cast<char16_t>(EscapeBase + static_cast<unsigned char>(bytes[at])));
        ++at;
      } else {
        // Above U+FFFF this adds two units, a surrogate pair, which IsEscapeAt has to tell from an
        // escape.
        text += QString::fromUcs4(&point, 1);
        at += length;
      }
    }
    arguments << text;
  }
  return arguments;
}

std::string ArgumentBytes(const QString& text) {
  std::string bytes;
  QString run;  // characters between escapes, encoded together
  // Encodes the gathered characters in one go: the two halves of a surrogate pair encoded apart
  // would not give the character's bytes. It must run before each escaped byte, to keep the order,
  // and once more after the loop for the last run.
  const auto flush = [&] {
    bytes += run.toStdString();
    run.clear();
  };
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (IsEscapeAt(text, i)) {
      flush();
      bytes += static_cast<char>(text[i].unicode() - EscapeBase);
    } else {
      run += text[i];
    }
  }
  flush();
  return bytes;
}

// For messages only, since the replaced bytes cannot be had back. One unit replaces one unit, so
// the indices of `text` and `shown` stay the same, and the test reads the unchanged `text`.
QString ShownArgument(const QString& text) {
  QString shown = text;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (IsEscapeAt(text, i)) shown[i] = QChar(static_cast<char16_t>(Replacement));
  }
  return shown;
}

// Written by hand and not drawn from Options, so a change of the options has to be made here as
// well.
QString UsageText() {
  return QStringLiteral(
             "Usage: %1 [FOLDER | FOLDER/dann.txt]\n       %1 --export DIR [--format LIST] [FOLDER]\n"
             "       %1 --class DIR [--out OUT] [--format LIST|none] [--answers ANSWERS [--fewer-decimals]]\n"
             "       %1 --make-samples N --seed S OUT\n"
             "       %1 --help | --version\n")
      .arg(ProgramName);
}

// `arguments` must begin with the program's name, which the parser skips. The order of the checks
// below decides which problem is reported when there are several.
CommandLine ParseCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  const Options options;
  Declare(parser, options);
  // parse() only reports a failure, where process() would print the message and end the program
  // itself.
  if (!parser.parse(arguments)) return Error(parser.errorText());

  CommandLine line;
  // Help and version come before the checks of combinations, so "--help --seed 1" shows the help.
  // An unknown option has already failed above.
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
  // value() would quietly take the last of several values, so repeats are refused here.
  // --fewer-decimals is a plain switch, and giving it twice changes nothing.
  for (const QCommandLineOption* once : {&options.exportTo, &options.format, &options.classOf, &options.out,
                                         &options.answers, &options.makeSamples, &options.seed}) {
    if (parser.values(*once).size() > 1)
      return Error(QStringLiteral("--%1 is given more than once.").arg(once->names().back()));
  }
  // Each mode is taken before the options that belong to it alone are refused, so past these lines
  // only --export, --format and the FOLDER can still be set.
  if (parser.isSet(options.makeSamples)) return ParseMakeSamples(parser, options);
  if (parser.isSet(options.seed)) return Error(QStringLiteral("--seed is only for --make-samples."));
  if (parser.isSet(options.classOf)) return ParseClass(parser, options);
  if (parser.isSet(options.out)) return Error(QStringLiteral("--out is only for --class."));
  if (parser.isSet(options.answers)) return Error(QStringLiteral("--answers is only for --class."));
  if (parser.isSet(options.fewerDecimals)) return Error(QStringLiteral("--fewer-decimals is only for --answers."));

  const QStringList positional = parser.positionalArguments();
  if (positional.size() > 1) return Error(QStringLiteral("Only one FOLDER may be given."));
  if (!positional.isEmpty()) {
    const QString shown = ShownArgument(positional.front());
    std::string folder = ArgumentBytes(positional.front());
    struct stat status {};
    if (folder.empty() || ::stat(folder.c_str(), &status) != 0) {
      // The missing path may itself end in the sample's name; the message then tells whether the
      // folder or only the file in it is missing.
      const auto sampleFolder = SampleFileFolder(folder);
      return PathError(CommandLine::PathProblem::Missing, shown,
                       sampleFolder ? MissingSampleFile(shown, *sampleFolder)
                                    : QStringLiteral("The folder '%1' does not exist.").arg(shown));
    }
    // A folder that happens to be called "dann.txt" is still taken as a folder; only something
    // else of that name is replaced by the folder it lies in.
    if (const auto sampleFolder = SampleFileFolder(folder); !S_ISDIR(status.st_mode) && sampleFolder) {
      folder = *sampleFolder;
      // `status` must now describe the containing folder. If that cannot be examined, the zeroed
      // mode is no folder's and the next check reports the path.
      if (::stat(folder.c_str(), &status) != 0) status = {};
    }
    if (!S_ISDIR(status.st_mode)) {
      return PathError(
          CommandLine::PathProblem::NotASample, shown,
          QStringLiteral("'%1' is neither a folder nor a %2.").arg(shown, QLatin1String(Unit2::SampleFileName)));
    }
    if (::access(folder.c_str(), R_OK | X_OK) != 0) {
      return PathError(CommandLine::PathProblem::Unreadable, shown,
                       QStringLiteral("The folder '%1' cannot be read.").arg(shown));
    }
    // In "/home/a", a bare "dann.txt" became ".", then "/home/a/.", and is cut to "/home/a" below.
    // In the root the result "/." is left alone, as cutting it would leave nothing.
    line.Folder = Absolute(folder);
    // "dann.txt" alone names the current folder, "." after Absolute.
    if (line.Folder.size() > 2 && line.Folder.ends_with("/.")) line.Folder.resize(line.Folder.size() - 2);
  }

  // With --class the function has returned already, so a --format still seen here needs --export.
  if (parser.isSet(options.format) && !parser.isSet(options.exportTo)) {
    return Error(QStringLiteral("--format is only for --export and --class."));
  }
  if (!parser.isSet(options.exportTo)) return line;

  line.What = CommandLine::Action::Export;
  const std::string exportFolder = ArgumentBytes(parser.value(options.exportTo));
  if (exportFolder.empty()) return Error(QStringLiteral("--export needs a folder."));
  // The folder need not exist yet, so only an empty name is refused here.
  line.ExportFolder = Absolute(exportFolder);
  if (const auto problem = ParseFormats(parser, options, false, line)) return Error(*problem);
  return line;
}
