// descstat --export as a whole process: the texts it writes are the texts
// the windows show for the same sample, its files are what they claim to
// be, and a failing file step or a wrong command line leaves no results.
#include <sys/stat.h>

#include <QAbstractButton>
#include <QByteArray>
#include <QByteArrayView>
#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "kit/Controls.h"
#include "kit/StringGrid.h"
#include "kit/chart/Chart.h"
#include "kit/chart/ChartImage.h"
#include "tests/windows/DescstatProcess.h"
#include "tests/windows/ProgramFixture.h"
#include "windows/Unit1.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"

namespace {

// Started in `folder`, as from a shell there.
ProcessRun Descstat(const QString& folder, const QStringList& arguments) {
  return RunDescstat(arguments, {.folder = folder, .asNobody = false, .timeoutMs = 60000});
}

QStringList Strings(const QJsonValue& value) {
  QStringList strings;
  for (const QJsonValue& item : value.toArray()) strings << item.toString();
  return strings;
}

QStringList Values(const TStringGrid& grid, int row) {
  QStringList cells;
  for (int col = 1; col < grid.ColCount(); ++col) cells << grid.Cell(col, row);
  return cells;
}

QStringList Files(const QString& folder) { return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

bool WriteFileAt(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

class Export : public ProgramFixture {
 protected:
  // The program's folder as Qt names it, and a path in it.
  QString FolderPath() const { return QFile::decodeName(Folder().c_str()); }
  QString InFolder(const QString& name) const { return QDir(FolderPath()).filePath(name); }
  // descstat started in the program's folder.
  ProcessRun Run(const QStringList& arguments) const { return Descstat(FolderPath(), arguments); }
};

struct SampleCase {
  const char* name;
  std::string text;      // "dann.txt"
  QStringList warnings;  // among the warnings; none at all for a sample the windows' charts and tables fit
  bool quiet;
  // What summary.json's numbers add: numbers read, smallest, largest, sum of nj.
  int numbersRead, smallest, largest, countSum;
};

std::string SampleText(const std::vector<std::int32_t>& values) {
  std::string text = "100 40\n";
  for (const std::int32_t value : values) text += std::to_string(value) + " ";
  return text;
}

const SampleCase SampleCases[] = {
    {"example", FileBytes(QStringLiteral(DESCSTAT_EXAMPLE_SAMPLE)).toStdString(), {}, true, 102, 280, 520, 100},
    {"smallest value 283",
     SampleText(Runs({{283, 10}, {300, 40}, {390, 30}, {500, 20}})),
     {},
     true,
     102,
     283,
     500,
     100},
    {"negative values", SampleText(Runs({{-50, 25}, {-13, 25}, {0, 25}, {7, 25}})), {}, false, 102, -50, 7, 100},
    // The 40 zeros come first; the values from 300 on lie beyond the last interval.
    {"ends after 60 sample values",
     SampleText(Range(300, 359)),
     {QStringLiteral("В «dann.txt» только 62 числа из 102: последние 40 значений выборки прочитаны как 0.")},
     false,
     62,
     0,
     359,
     40},
    {"empty",
     "",
     {QStringLiteral("В «dann.txt» нет ни одного числа: все 100 значений выборки прочитаны как 0.")},
     false,
     0,
     0,
     0,
     100},
};

// Each sample is exported by the program, then shown by the windows of
// this process, command after command, on the same folder.
TEST_F(Export, WritesTheWindowsTextsForEverySample) {
  const QString folder = FolderPath();
  for (const SampleCase& sample : SampleCases) {
    SCOPED_TRACE(sample.name);
    WriteFile("dann.txt", sample.text);
    QTemporaryDir out;
    const ProcessRun run = Run({QStringLiteral("--export"), out.path(), folder});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, QString());
    const QByteArray rez = RezBytes().value_or("").c_str();

    const QJsonObject summary =
        QJsonDocument::fromJson(FileBytes(out.filePath(QStringLiteral("summary.json")))).object();
    EXPECT_EQ(summary.keys().size(), 11);
    EXPECT_EQ(summary[QStringLiteral("folder")].toString(), folder);
    const QStringList warnings = Strings(summary[QStringLiteral("warnings")]);
    EXPECT_EQ(warnings.isEmpty(), sample.quiet) << warnings.join('\n').toStdString();
    for (const QString& warning : sample.warnings) EXPECT_TRUE(warnings.contains(warning)) << warning.toStdString();
    // Nothing but the warnings, one line each.
    QString printed;
    for (const QString& warning : warnings) printed += QStringLiteral("descstat: ") + warning + QLatin1Char('\n');
    EXPECT_EQ(run.err, printed);

    RemoveSample();
    QFile::remove(InFolder(QStringLiteral("dann.rez")));
    WriteFile("dann.txt", sample.text);
    Form1->StartAgainClick(nullptr);
    // The warnings are what the notice line said after each command, each once.
    QStringList said;
    Form1->MakeTablesPanel();  // the charts window button lies on it
    for (QAbstractButton* button :
         std::initializer_list<QAbstractButton*>{Form1->BitBtn1, Form1->BitBtn3, Form1->BitBtn5, Form1->Button1}) {
      ClickOk(button);
      for (const QString& notice : Form1->Notices()) {
        if (!said.contains(notice)) said << notice;
      }
    }
    EXPECT_EQ(warnings, said);
    EXPECT_EQ(RezBytes().value_or("").c_str(), rez);  // the export wrote dann.rez as the windows do

    EXPECT_EQ(summary[QStringLiteral("range")].toString(), Form1->Edit1->text());
    EXPECT_EQ(Strings(summary[QStringLiteral("intervals")]), Values(*Form1->StringGrid1, 0));
    EXPECT_EQ(Strings(summary[QStringLiteral("nj")]), Values(*Form1->StringGrid1, 1));
    EXPECT_EQ(Strings(summary[QStringLiteral("pj")]), Values(*Form1->StringGrid2, 1));
    EXPECT_EQ(Strings(summary[QStringLiteral("fj")]), Values(*Form1->StringGrid3, 1));
    EXPECT_EQ(summary[QStringLiteral("mean")].toString(), Form4->Edit1->text());
    EXPECT_EQ(summary[QStringLiteral("variance")].toString(), Form4->Edit2->text());
    EXPECT_EQ(summary[QStringLiteral("sd")].toString(), Form4->Edit3->text());

    // The same as numbers: integers for counts, the texts' own digits for the rest.
    const QJsonObject numbers = summary[QStringLiteral("numbers")].toObject();
    EXPECT_EQ(numbers[QStringLiteral("numbers_read")].toInt(-1), sample.numbersRead);
    EXPECT_EQ(numbers[QStringLiteral("min")].toInt(-1), sample.smallest);
    EXPECT_EQ(numbers[QStringLiteral("max")].toInt(-1), sample.largest);
    EXPECT_EQ(numbers[QStringLiteral("sum_nj")].toInt(-1), sample.countSum);
    EXPECT_EQ(numbers[QStringLiteral("range")].toInt(-1), Form1->Edit1->text().toInt());
    const std::pair<const char*, const TStringGrid*> rows[] = {
        {"nj", Form1->StringGrid1}, {"pj", Form1->StringGrid2}, {"fj", Form1->StringGrid3}};
    for (const auto& [key, grid] : rows) {
      const QJsonArray values = numbers[QLatin1String(key)].toArray();
      ASSERT_EQ(values.size(), 6) << key;
      for (int k = 0; k < 6; ++k) EXPECT_EQ(values[k].toDouble(-1), grid->Cell(k + 1, 1).toDouble()) << key << k;
    }
    const std::pair<const char*, const TEdit*> moments[] = {
        {"mean", Form4->Edit1}, {"variance", Form4->Edit2}, {"sd", Form4->Edit3}};
    for (const auto& [key, edit] : moments)
      EXPECT_EQ(numbers[QLatin1String(key)].toDouble(-1), edit->text().toDouble()) << key;

    const QString csv = QStringLiteral(",%1\r\nnj,%2\r\np*j,%3\r\nf*(xi),%4\r\n")
                            .arg(Values(*Form1->StringGrid1, 0).join(','), Values(*Form1->StringGrid1, 1).join(','),
                                 Values(*Form1->StringGrid2, 1).join(','), Values(*Form1->StringGrid3, 1).join(','));
    EXPECT_EQ(QString::fromUtf8(FileBytes(out.filePath(QStringLiteral("tables.csv")))), csv);

    // The PNG files hold the windows' charts, pixel for pixel. Only for the
    // first sample: the windows' series keep the points of every run, the
    // export's fresh process only those of its own.
    if (&sample != &SampleCases[0]) continue;
    const std::pair<const char*, TChart*> charts[] = {
        {"distribution.png", Form1->Chart1}, {"polygon.png", Form3->Chart1}, {"histogram.png", Form3->Chart2}};
    for (const auto& [name, chart] : charts) {
      const QImage png(out.filePath(QLatin1String(name)), "PNG");
      const QImage shown = ChartImage(*chart, PngScale).convertToFormat(png.format());
      EXPECT_TRUE(png == shown) << name;
    }
  }
}

// Numbers are written with the digits the windows show: 0.20 stays 0.20.
// The folder is named without a trailing slash, however it was given.
TEST_F(Export, NumbersKeepTheShownDigitsAndTheFolderNoTrailingSlash) {
  WriteFile("dann.txt", FileBytes(QStringLiteral(DESCSTAT_EXAMPLE_SAMPLE)).toStdString());
  QTemporaryDir out;
  ASSERT_EQ(Run({QStringLiteral("--export"), out.path(), QStringLiteral("--format"), QStringLiteral("svg"),
                 FolderPath() + QLatin1Char('/')})
                .status,
            0);
  const QByteArray json = FileBytes(out.filePath(QStringLiteral("summary.json")));
  EXPECT_TRUE(json.contains("\"pj\": [0.08, 0.20, 0.30, 0.24, 0.15, 0.03]")) << json.toStdString();
  EXPECT_TRUE(json.contains("\"mean\": 392.310,")) << json.toStdString();
  EXPECT_EQ(QJsonDocument::fromJson(json).object()[QStringLiteral("folder")].toString(), FolderPath());
}

// The example's PNG files keep the pixels they have always had, however
// the writer compresses them.
TEST_F(Export, TheExamplesPngsKeepTheirPixels) {
  WriteFile("dann.txt", FileBytes(QStringLiteral(DESCSTAT_EXAMPLE_SAMPLE)).toStdString());
  QTemporaryDir out;
  const ProcessRun run =
      Run({QStringLiteral("--export"), out.path(), QStringLiteral("--format"), QStringLiteral("png"), FolderPath()});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  const QString fixture = QStringLiteral(DESCSTAT_FIXTURES "/example-export/png-pixels.txt");
  const QList<QByteArray> lines = FileBytes(fixture).split('\n');
  int checked = 0;
  for (const QByteArray& line : lines) {
    if (line.isEmpty() || line.startsWith('#')) continue;
    const QList<QByteArray> fields = line.split(' ');
    ASSERT_EQ(fields.size(), 4) << line.toStdString();
    SCOPED_TRACE(fields[0].toStdString());
    const QImage image =
        QImage(out.filePath(QString::fromLatin1(fields[0])), "PNG").convertToFormat(QImage::Format_RGB888);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(fields[1].toInt(), fields[2].toInt()));
    QCryptographicHash pixels(QCryptographicHash::Sha256);
    for (int y = 0; y < image.height(); ++y) {
      pixels.addData(
          QByteArrayView(reinterpret_cast<const char*>(image.constScanLine(y)), qsizetype(image.width()) * 3));
    }
    EXPECT_EQ(pixels.result().toHex(), fields[3]);
    ++checked;
  }
  EXPECT_EQ(checked, 3) << fixture.toStdString();
}

TEST_F(Export, ChartsInEachFormatAreWhatTheyClaim) {
  WriteSample(Range(280, 379));
  QTemporaryDir out;
  ASSERT_EQ(
      Run({QStringLiteral("--export"), out.path(), QStringLiteral("--format"), QStringLiteral("png"), FolderPath()})
          .status,
      0);
  EXPECT_EQ(Files(out.path()),
            QStringList({"distribution.png", "histogram.png", "polygon.png", "summary.json", "tables.csv"}));

  // PNG at twice the pixels of each chart's designed size.
  const std::pair<const char*, QSize> pngs[] = {
      {"distribution.png", {649, 497}}, {"polygon.png", {353, 449}}, {"histogram.png", {377, 449}}};
  for (const auto& [name, size] : pngs) {
    const QImage image(out.filePath(QLatin1String(name)));
    EXPECT_EQ(image.size(), size * 2) << name;
  }

  QTemporaryDir vectors;
  ASSERT_EQ(Run({QStringLiteral("--export"), vectors.path(), QStringLiteral("--format=svg,pdf"), FolderPath()}).status,
            0);
  const std::pair<const char*, QString> titled[] = {
      {"distribution", QStringLiteral("Эмпирическая функция распределения")},
      {"polygon", QStringLiteral("Полигон частот")},
      {"histogram", QStringLiteral("Гистограмма")}};
  for (const auto& [name, title] : titled) {
    SCOPED_TRACE(name);
    const QByteArray svg = FileBytes(vectors.filePath(QLatin1String(name) + QStringLiteral(".svg")));
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) xml.readNext();
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_TRUE(QString::fromUtf8(svg).contains(title));
    EXPECT_TRUE(FileBytes(vectors.filePath(QLatin1String(name) + QStringLiteral(".pdf"))).startsWith("%PDF-"));
    EXPECT_FALSE(QFile::exists(vectors.filePath(QLatin1String(name) + QStringLiteral(".png"))));
  }
}

// A failing file step: the error box's text on stderr, exit 1, and nothing
// in the export folder, not even a temporary file.
TEST_F(Export, AFailedFileStepLeavesNoResults) {
  const QString folder = FolderPath();
  QTemporaryDir out;
  const QString into = out.filePath(QStringLiteral("results"));

  WriteFile("dann.txt", "100 40 1.5\n");
  ProcessRun run = Run({QStringLiteral("--export"), into, folder});
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.err.endsWith(QStringLiteral("descstat: Invalid numeric input.\n"))) << run.err.toStdString();
  EXPECT_EQ(run.out, QString());
  EXPECT_FALSE(QFile::exists(into));

  RemoveSample();
  run = Run({QStringLiteral("--export"), into, folder});
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.err.endsWith(QStringLiteral("descstat: File not found.\n"))) << run.err.toStdString();

  // The export folder cannot be made: a file stands in its place.
  WriteSample(Range(280, 379));
  QFile blocker(into);
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  run = Run({QStringLiteral("--export"), into + QStringLiteral("/inner"), folder});
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.err.contains(QStringLiteral("descstat: Cannot create the folder"))) << run.err.toStdString();
  EXPECT_EQ(Files(out.path()), QStringList({"results"}));
}

// An export folder that came with a link under a result's name: the link is
// replaced by the result, and the file it named keeps what it held.
TEST_F(Export, ALinkUnderAResultsNameIsReplacedNotWrittenThrough) {
  WriteSample(Range(280, 379));
  QTemporaryDir out;
  const QString victim = out.filePath(QStringLiteral("victim"));
  WriteFile(victim.toLocal8Bit().constData(), "keep me\n");
  ASSERT_TRUE(QFile::link(victim, out.filePath(QStringLiteral("summary.json"))));
  ASSERT_EQ(
      Run({QStringLiteral("--export"), out.path(), QStringLiteral("--format"), QStringLiteral("png"), FolderPath()})
          .status,
      0);
  EXPECT_EQ(FileBytes(victim), QByteArray("keep me\n"));
  EXPECT_FALSE(QFileInfo(out.filePath(QStringLiteral("summary.json"))).isSymLink());
  EXPECT_TRUE(QJsonDocument::fromJson(FileBytes(out.filePath(QStringLiteral("summary.json")))).isObject());
}

TEST_F(Export, UsageErrorsExitTwoWithTheUsage) {
  WriteSample(Range(280, 379));
  WriteFile("notes.txt", "not a sample");
  const QStringList usageErrors[] = {
      {"--bogus"},
      {"--export"},
      {"--format", "png"},
      {"--export", "out", "--format", "gif"},
      {"--export", "out", "--format", ""},
      {"no such folder"},
      {"notes.txt"},  // a file, neither a folder nor a dann.txt
      {".", "."},
  };
  for (const QStringList& arguments : usageErrors) {
    SCOPED_TRACE(arguments.join(' ').toStdString());
    const ProcessRun run = Run(arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.err.contains(QStringLiteral("Usage: descstat"))) << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(InFolder(QStringLiteral("out"))));
    EXPECT_FALSE(RezBytes().has_value());
  }

  const ProcessRun help = Run({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(help.out.contains(QStringLiteral("--export <DIR>")));
  EXPECT_TRUE(help.out.contains(QStringLiteral("--format <LIST>")));
  const ProcessRun version = Run({"-v"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, QStringLiteral("descstat " DESCSTAT_VERSION "\n"));
}

// Where the user may start no more threads, the export draws and encodes
// everything on its one thread, into the very files of an export with
// threads. It used to fail with "No image to encode as PNG" (the fallback
// from a thread ran a copy the image had been moved out of), and report.pdf
// lost its date the same way.
TEST_F(Export, WithoutThreadsTheResultsAreTheSame) {
  WriteFile("dann.txt", FileBytes(QStringLiteral(DESCSTAT_EXAMPLE_SAMPLE)).toStdString());
  QTemporaryDir alone, threaded;
  // Open to the other user the program runs as when the tests run as root;
  // it runs first, so that "dann.rez" is its own.
  for (const QString& folder : {FolderPath(), alone.path()}) ::chmod(QFile::encodeName(folder).constData(), 0777);
  const QDate day = QDate::currentDate();
  const ProcessRun run = RunDescstat({QStringLiteral("--export"), alone.path(), FolderPath()},
                                     {.folder = FolderPath(), .asNobody = true, .timeoutMs = 60000, .noThreads = true});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  ASSERT_EQ(Run({QStringLiteral("--export"), threaded.path(), FolderPath()}).status, 0);
  if (QDate::currentDate() != day) GTEST_SKIP() << "midnight passed between the runs: report.pdf's dates differ";
  const QStringList results = Files(threaded.path());
  EXPECT_EQ(results.size(), 12);
  EXPECT_EQ(Files(alone.path()), results);
  for (const QString& name : results) {
    EXPECT_EQ(ResultBytes(alone.filePath(name)), ResultBytes(threaded.filePath(name))) << name.toStdString();
  }
}

// The SVG writer is a module that the program loads from
// ../lib/descstat/modules/ beside its own folder at the first SVG, so that
// no start-up maps the toolkit's SVG library. A program copied to a prefix
// of its own still starts and writes PNGs without the module; while the
// module is missing or is no library, an export or a class run asking for
// SVGs stops before its first folder, saying which file failed, and leaves
// no results; with the module beside it, the copy writes the built
// program's SVGs.
TEST_F(Export, SvgWritingLoadsItsModuleBesideTheProgram) {
  QProcess ldd;
  ldd.start(QStringLiteral("ldd"), {QStringLiteral(DESCSTAT_PROGRAM)});
  ASSERT_TRUE(ldd.waitForFinished());
  const QString linked = QString::fromLocal8Bit(ldd.readAllStandardOutput());
  ASSERT_TRUE(linked.contains(QLatin1String("libQt6Widgets"))) << linked.toStdString();
  EXPECT_FALSE(linked.contains(QLatin1String("libQt6Svg"))) << linked.toStdString();

  WriteFile("dann.txt", FileBytes(QStringLiteral(DESCSTAT_EXAMPLE_SAMPLE)).toStdString());
  QTemporaryDir prefix, results;
  ASSERT_TRUE(QDir(prefix.path()).mkpath(QStringLiteral("bin")));
  ASSERT_TRUE(QDir(prefix.path()).mkpath(QStringLiteral("lib/descstat/modules")));
  const QString copy = prefix.filePath(QStringLiteral("bin/descstat"));
  ASSERT_TRUE(QFile::copy(QStringLiteral(DESCSTAT_PROGRAM), copy));
  const QString module = prefix.filePath(QStringLiteral("lib/descstat/modules/")) +
                         QFileInfo(QStringLiteral(DESCSTAT_SVG_MODULE_FILE)).fileName();
  const auto runCopy = [&](const QStringList& arguments) {
    return RunProgramCopy(copy, arguments, {.folder = FolderPath(), .asNobody = false, .timeoutMs = 60000});
  };
  const auto exportCopy = [&](const QString& out, const QString& formats) {
    return runCopy({QStringLiteral("--export"), out, QStringLiteral("--format"), formats, FolderPath()});
  };
  ASSERT_EQ(exportCopy(results.filePath(QStringLiteral("png")), QStringLiteral("png")).status, 0);
  EXPECT_EQ(Files(results.filePath(QStringLiteral("png"))).size(), 5);

  // A class of one student, for the class run.
  const QString classFolder = results.filePath(QStringLiteral("class"));
  ASSERT_TRUE(QDir().mkpath(classFolder + QStringLiteral("/A")));
  ASSERT_TRUE(QFile::copy(QStringLiteral(DESCSTAT_EXAMPLE_SAMPLE), classFolder + QStringLiteral("/A/dann.txt")));
  const struct {
    const char* state;
    QByteArray bytes;  // the file at the module's place; null: none
  } brokenModules[] = {{"missing", QByteArray()}, {"not a library", QByteArrayLiteral("not a library\n")}};
  for (const auto& broken : brokenModules) {
    SCOPED_TRACE(broken.state);
    QFile::remove(module);
    if (!broken.bytes.isNull()) {
      ASSERT_TRUE(WriteFileAt(module, broken.bytes));
    }
    const ProcessRun exported = exportCopy(results.filePath(QStringLiteral("none")), QStringLiteral("png,svg"));
    EXPECT_EQ(exported.status, 1);
    EXPECT_TRUE(
        exported.err.startsWith(QLatin1String("descstat: The chart could not be drawn as SVG: its module ") + module))
        << exported.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(results.filePath(QStringLiteral("none"))));
    const ProcessRun marked =
        runCopy({QStringLiteral("--class"), classFolder, QStringLiteral("--out"),
                 results.filePath(QStringLiteral("marked")), QStringLiteral("--format"), QStringLiteral("svg")});
    EXPECT_EQ(marked.status, 1);
    EXPECT_TRUE(marked.err.contains(module)) << marked.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(results.filePath(QStringLiteral("marked"))));
  }

  QFile::remove(module);
  ASSERT_TRUE(QFile::copy(QStringLiteral(DESCSTAT_SVG_MODULE_FILE), module));
  ASSERT_EQ(exportCopy(results.filePath(QStringLiteral("copy")), QStringLiteral("svg")).status, 0);
  ASSERT_EQ(Run({QStringLiteral("--export"), results.filePath(QStringLiteral("built")), QStringLiteral("--format"),
                 QStringLiteral("svg"), FolderPath()})
                .status,
            0);
  for (const char* name : {"distribution.svg", "histogram.svg", "polygon.svg"}) {
    const QString file = QString::fromLatin1(name);
    const QByteArray svg = FileBytes(results.filePath(QStringLiteral("copy/")) + file);
    EXPECT_FALSE(svg.isEmpty()) << name;
    EXPECT_EQ(svg, FileBytes(results.filePath(QStringLiteral("built/")) + file)) << name;
  }
}

// The program and its SVG module look for the libraries they need in the
// system's folders alone: files named like them in the folder the program
// runs in (a student's) are never loaded. The build's program used to take
// them from there, through the empty entries of its run-time search path.
TEST_F(Export, NoLibraryIsTakenFromTheFolderItRunsIn) {
  WriteFile("dann.txt", FileBytes(QStringLiteral(DESCSTAT_EXAMPLE_SAMPLE)).toStdString());
  for (const char* name : {"libQt6Core.so.6", "libQt6Svg.so.6", "libQCustomPlotQt6.so.2.1"})
    WriteFile(name, "not a library\n");
  QTemporaryDir out;
  const ProcessRun run = Run({QStringLiteral("--export"), out.filePath(QStringLiteral("svg")),
                              QStringLiteral("--format"), QStringLiteral("png,svg"), FolderPath()});
  EXPECT_EQ(run.status, 0) << run.err.toStdString();
  EXPECT_EQ(Files(out.filePath(QStringLiteral("svg"))).size(), 8);
}

// Under umask 022 every result and "dann.rez" are 0644 when new; a replaced
// result keeps the bits it had; under 077 new files are the owner's only.
TEST_F(Export, ResultsGetTheModesThatDannRezGets) {
  WriteSample(Range(280, 379));
  const mode_t previous = ::umask(022);
  QTemporaryDir out;
  ASSERT_EQ(Run({QStringLiteral("--export"), out.path(), FolderPath()}).status, 0);
  const auto mode = [](const QString& path) {
    struct stat status {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0) << path.toStdString();
    return status.st_mode & 07777;
  };
  const QStringList results = Files(out.path());
  EXPECT_EQ(results.size(), 12);  // with report.pdf
  for (const QString& name : results) EXPECT_EQ(mode(out.filePath(name)), 0644u) << name.toStdString();
  EXPECT_EQ(mode(InFolder(QStringLiteral("dann.rez"))), 0644u);

  ASSERT_EQ(::chmod(QFile::encodeName(out.filePath(QStringLiteral("tables.csv"))).constData(), 0640), 0);
  ::umask(077);
  ASSERT_EQ(Run({QStringLiteral("--export"), out.path(), FolderPath()}).status, 0);
  EXPECT_EQ(mode(out.filePath(QStringLiteral("tables.csv"))), 0640u);
  EXPECT_EQ(mode(out.filePath(QStringLiteral("summary.json"))), 0644u);
  QTemporaryDir fresh;
  ASSERT_EQ(Run({QStringLiteral("--export"), fresh.path(), FolderPath()}).status, 0);
  EXPECT_EQ(mode(fresh.filePath(QStringLiteral("summary.json"))), 0600u);
  ::umask(previous);
}

// A relative FOLDER means what the user typed, from where the program was
// started.
TEST_F(Export, RelativeFoldersAreTheUsersCurrentOnes) {
  ASSERT_TRUE(QDir(FolderPath()).mkpath(QStringLiteral("class/student1")));
  QFile::copy(QStringLiteral(DESCSTAT_EXAMPLE_SAMPLE), InFolder(QStringLiteral("class/student1/dann.txt")));
  const ProcessRun run = Run({QStringLiteral("--export"), QStringLiteral("out"), QStringLiteral("class/student1")});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  EXPECT_TRUE(QFile::exists(InFolder(QStringLiteral("class/student1/dann.rez"))));
  EXPECT_FALSE(RezBytes().has_value());
  const QJsonObject summary = QJsonDocument::fromJson(FileBytes(InFolder(QStringLiteral("out/summary.json")))).object();
  EXPECT_EQ(summary[QStringLiteral("folder")].toString(), InFolder(QStringLiteral("class/student1")));
  EXPECT_EQ(summary[QStringLiteral("mean")].toString(), QStringLiteral("392.310"));
}

}  // namespace
