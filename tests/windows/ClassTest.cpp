// descstat --class and --make-samples as whole processes: a class of
// folders covering every fate, its class.csv read back by a strict CSV
// reader and checked against the windows' texts; each folder done as by a
// fresh program; the generated samples the same on every run, with a key
// that the class run reproduces.
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "kit/Controls.h"
#include "kit/StringGrid.h"
#include "tests/support/CsvReader.h"
#include "tests/windows/DescstatProcess.h"
#include "tests/windows/ProgramFixture.h"
#include "windows/Unit1.h"
#include "windows/Unit4.h"

namespace {

// Run as nobody when the tests run as root: root reads every folder, so an
// unreadable folder is only unreadable to another user.
ProcessRun Descstat(const QStringList& arguments) {
  return RunDescstat(arguments, {.folder = {}, .asNobody = true, .timeoutMs = 120000});
}

void Copy(const QString& from, const QString& to) {
  QDir().mkpath(to);
  for (const QString& name : QDir(from).entryList(QDir::Files))
    QFile::copy(QDir(from).filePath(name), QDir(to).filePath(name));
}

// Open to the other user the program may run as.
void OpenToAll(const QString& path) { ::chmod(QFile::encodeName(path).constData(), 0777); }

QStringList Files(const QString& folder) { return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

std::vector<QStringList> ReadClassCsv(const QString& path) {
  const QByteArray bytes = FileBytes(path);
  EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF")) << "no byte-order mark";
  return ReadCsv(QString::fromUtf8(bytes.mid(3)));
}

// The class: the fixture's folders, and two made here that git should not
// carry: one nobody may read, and one whose name holds a comma, quotes and
// Cyrillic.
const QString OddName = QStringLiteral("Иванов, \"Петя\"");

class Class : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    ASSERT_TRUE(scratch_.isValid());
    OpenToAll(scratch_.path());
    classFolder_ = scratch_.filePath(QStringLiteral("class"));
    for (const QString& student :
         QDir(QStringLiteral(DESCSTAT_CLASS_FIXTURE)).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
      Copy(QDir(QStringLiteral(DESCSTAT_CLASS_FIXTURE)).filePath(student), Student(student));
    Copy(QDir(QStringLiteral(DESCSTAT_CLASS_FIXTURE)).filePath(QStringLiteral("student1")), Student(OddName));
    QDir().mkpath(Student(QStringLiteral("student5")));
    OpenToAll(classFolder_);
    for (const QString& student : QDir(classFolder_).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
      OpenToAll(Student(student));
    ::chmod(QFile::encodeName(Student(QStringLiteral("student5"))).constData(), 0);
  }
  void TearDown() override {
    ::chmod(QFile::encodeName(Student(QStringLiteral("student5"))).constData(), 0700);
    ProgramFixture::TearDown();
  }

  QString Student(const QString& name) const { return QDir(classFolder_).filePath(name); }
  QString Out() const { return scratch_.filePath(QStringLiteral("results")); }

  // The windows' texts for a folder's sample, command after command, in
  // this process: what the class table must say.
  QStringList WindowsRow(const QString& folder) {
    Form1->SetFolder(folder);
    ClickOk(Form1->BitBtn1);
    ClickOk(Form1->BitBtn3);
    ClickOk(Form1->BitBtn5);
    ClickOk(Form1->Button1);
    QStringList row{Form1->Edit1->text()};
    for (int row_ = 0; row_ <= 1; ++row_) {
      for (int c = 1; c <= 6; ++c) row << Form1->StringGrid1->Cell(c, row_);
    }
    for (const TStringGrid* grid : {Form1->StringGrid2, Form1->StringGrid3})
      for (int c = 1; c <= 6; ++c) row << grid->Cell(c, 1);
    return row;
  }

  QTemporaryDir scratch_;
  QString classFolder_;
};

// Columns of class.csv.
enum Column {
  FolderName,
  Status,
  Reason,
  NumbersRead,
  Min,
  Max,
  Range,
  FirstHeading = 7,
  SumNj = 31,
  Mean,
  Variance,
  Sd
};

TEST_F(Class, OneRowPerFolderWithItsFateAndTheWindowsTexts) {
  const ProcessRun run = Descstat({QStringLiteral("--class"), classFolder_, QStringLiteral("--out"), Out(),
                                   QStringLiteral("--format"), QStringLiteral("png")});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  EXPECT_EQ(run.out, QString());
  // Not a terminal: no progress, only the summary.
  EXPECT_EQ(run.err,
            QStringLiteral("descstat: 7 folders: 2 ok, 2 with warnings, 3 with errors; the class table is %1\n")
                .arg(QDir(Out()).filePath(QStringLiteral("class.csv"))));

  const std::vector<QStringList> csv = ReadClassCsv(QDir(Out()).filePath(QStringLiteral("class.csv")));
  ASSERT_EQ(csv.size(), 8u);
  EXPECT_EQ(csv[0].join(','),
            "folder,status,reason,numbers_read,min,max,range,interval1,interval2,interval3,interval4,interval5,"
            "interval6,nj1,nj2,nj3,nj4,nj5,nj6,p1,p2,p3,p4,p5,p6,f1,f2,f3,f4,f5,f6,sum_nj,mean,variance,sd");
  for (const QStringList& row : csv) EXPECT_EQ(row.size(), 35) << row.join(',').toStdString();

  struct Expected {
    QString folder, status, reasonHolds, numbersRead, min, max, sumNj;
  };
  const Expected rows[] = {
      {"student1", "ok", "", "102", "280", "520", "100"},
      {"student2", "warning", "62", "62", "0", "514", "40"},
      {"student3", "warning", "700", "102", "283", "700", "99"},
      {"student4", "error", "File not found. «dann.txt» не найден в папке", "", "", "", ""},
      {"student5", "error", "File access denied.", "", "", "", ""},
      {"student10", "error", "Invalid numeric input. «dann.txt» в папке", "", "", "", ""},
      {OddName, "ok", "", "102", "280", "520", "100"},
  };
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    const Expected& expected = rows[i];
    const QStringList& row = csv[i + 1];
    SCOPED_TRACE(expected.folder.toStdString());
    EXPECT_EQ(row[FolderName], expected.folder);
    EXPECT_EQ(row[Status], expected.status);
    if (expected.reasonHolds.isEmpty()) {
      EXPECT_EQ(row[Reason], QString());
    } else {
      EXPECT_TRUE(row[Reason].contains(expected.reasonHolds)) << row[Reason].toStdString();
    }
    EXPECT_EQ(row[NumbersRead], expected.numbersRead);
    EXPECT_EQ(row[Min], expected.min);
    EXPECT_EQ(row[Max], expected.max);
    EXPECT_EQ(row[SumNj], expected.sumNj);
    const bool failed = expected.status == QLatin1String("error");
    // A failed folder gets no results, an exported one the export's files.
    EXPECT_EQ(QDir(QDir(Out()).filePath(expected.folder)).exists(), !failed);
    if (failed) {
      for (int column = NumbersRead; column < row.size(); ++column) EXPECT_EQ(row[column], QString()) << column;
      continue;
    }
    EXPECT_EQ(Files(QDir(Out()).filePath(expected.folder)),
              QStringList({"distribution.png", "histogram.png", "polygon.png", "summary.json", "tables.csv"}));
    // The student's folder gets its dann.rez and nothing else.
    EXPECT_EQ(Files(Student(expected.folder)), QStringList({"dann.rez", "dann.txt"}));
    QStringList shown = row.mid(Range, 1 + 24);
    shown << row[Mean] << row[Variance] << row[Sd];
    QStringList windows = WindowsRow(Student(expected.folder));
    windows << Form4->Edit1->text() << Form4->Edit2->text() << Form4->Edit3->text();
    EXPECT_EQ(shown, windows);
  }
  // An error's reason says where and what: the line, the number, the token.
  for (const QString& part : {QStringLiteral("строка 3"), QStringLiteral("число 16"), QStringLiteral("«366,5»")})
    EXPECT_TRUE(csv[6][Reason].contains(part)) << csv[6][Reason].toStdString();
  EXPECT_TRUE(csv[4][Reason].contains(QStringLiteral("«dann.txt.txt»"))) << csv[4][Reason].toStdString();
  // The first row in full, as the example's numbers read.
  EXPECT_EQ(csv[1].mid(Range).join(','),
            "240,[280..320],[320..360],[360..400],[400..440],[440..480],[480..520],8,20,30,24,15,3,0.08,0.20,0.30,0.24,"
            "0.15,0.03,0.200,0.500,0.750,0.600,0.375,0.075,100,392.310,2596.9837,50.9606");
  // The raw file keeps the field with the comma and quotes quoted.
  EXPECT_TRUE(
      FileBytes(QDir(Out()).filePath(QStringLiteral("class.csv"))).contains("\r\n\"Иванов, \"\"Петя\"\"\",ok,"));
}

// The last folder's charts are those of a program started on it alone: no
// chart keeps the points of the folders before it.
TEST_F(Class, EachFolderIsDoneAsByAFreshProgram) {
  ASSERT_EQ(Descstat({QStringLiteral("--class"), classFolder_, QStringLiteral("--out"), Out(),
                      QStringLiteral("--format"), QStringLiteral("png,svg")})
                .status,
            0);
  const QString alone = scratch_.filePath(QStringLiteral("alone"));
  ASSERT_EQ(Descstat({QStringLiteral("--export"), alone, QStringLiteral("--format"), QStringLiteral("png,svg"),
                      Student(OddName)})
                .status,
            0);
  for (const QString& file : Files(alone)) {
    if (file == QLatin1String("summary.json")) continue;  // names its folder
    EXPECT_EQ(FileBytes(QDir(QDir(Out()).filePath(OddName)).filePath(file)), FileBytes(QDir(alone).filePath(file)))
        << file.toStdString();
  }
  const QJsonObject summary =
      QJsonDocument::fromJson(FileBytes(QDir(QDir(Out()).filePath(OddName)).filePath(QStringLiteral("summary.json"))))
          .object();
  EXPECT_EQ(summary[QStringLiteral("folder")].toString(), Student(OddName));
}

TEST_F(Class, FormatNoneWritesTheTableAloneBesideTheClassByDefault) {
  const ProcessRun run = Descstat(
      {QStringLiteral("--class"), classFolder_ + QLatin1Char('/'), QStringLiteral("--format"), QStringLiteral("none")});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  EXPECT_EQ(QDir(classFolder_ + QStringLiteral("-results")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
            QStringList({"class.csv"}));
}

// On a terminal, a counter with the folder being done, each over the last
// (script(1) gives the run a terminal); the summary stays.
TEST_F(Class, ProgressOnATerminal) {
  const QString script = QStandardPaths::findExecutable(QStringLiteral("script"));
  if (script.isEmpty()) GTEST_SKIP() << "no script(1) to give the run a terminal";
  QProcess process;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove(QStringLiteral("DISPLAY"));
  process.setProcessEnvironment(env);
  const QString command = QStringLiteral("'%1' --class '%2' --out '%3' --format none")
                              .arg(QStringLiteral(DESCSTAT_PROGRAM), classFolder_, Out());
  process.start(script, {QStringLiteral("-qec"), command, QStringLiteral("/dev/null")});
  process.closeWriteChannel();
  ASSERT_TRUE(process.waitForFinished(60000));
  const QString shown = QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
  EXPECT_TRUE(shown.contains(QStringLiteral("\r\x1b[K[1/7] student1"))) << shown.toStdString();
  EXPECT_TRUE(shown.contains(QStringLiteral("\r\x1b[K[7/7] ") + OddName)) << shown.toStdString();
  EXPECT_TRUE(shown.contains(QStringLiteral("\r\x1b[Kdescstat: 7 folders:"))) << shown.toStdString();
}

// Where the user may start no more threads (a shared machine's limit of
// processes used up), the run still ends, with the very table and files of
// a run with threads; it used to wait for ever for folders handed to
// threads that never started.
TEST_F(Class, WithoutThreadsTheRunEndsWithTheSameResults) {
  const QString alone = scratch_.filePath(QStringLiteral("alone"));
  const QDate day = QDate::currentDate();
  const ProcessRun run = RunDescstat({QStringLiteral("--class"), classFolder_, QStringLiteral("--out"), alone},
                                     {.folder = {}, .asNobody = true, .timeoutMs = 120000, .noThreads = true});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  ASSERT_EQ(Descstat({QStringLiteral("--class"), classFolder_, QStringLiteral("--out"), Out()}).status, 0);
  if (QDate::currentDate() != day) GTEST_SKIP() << "midnight passed between the runs: the reports' dates differ";
  int compared = 0;
  for (QDirIterator file(Out(), QDir::Files, QDirIterator::Subdirectories); file.hasNext();) {
    const QString path = file.next();
    const QString name = QDir(Out()).relativeFilePath(path);
    EXPECT_EQ(ResultBytes(QDir(alone).filePath(name)), ResultBytes(path)) << name.toStdString();
    ++compared;
  }
  EXPECT_GT(compared, 12);  // the table, the pages and a folder's results at least
}

// Exit statuses: 2 for a usage error, 1 when class.csv cannot be written.
TEST_F(Class, UsageErrorsAndAnUnwritableTable) {
  QFile blocker(scratch_.filePath(QStringLiteral("file")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  const QString link = scratch_.filePath(QStringLiteral("link"));
  ASSERT_TRUE(QFile::link(classFolder_, link));
  const struct {
    const char* name;
    QStringList arguments;
    int status;
    const char* says;
  } cases[] = {
      {"missing class folder", {"--class", scratch_.filePath("none")}, 2, "does not exist"},
      {"class folder is a file", {"--class", blocker.fileName()}, 2, "is not a folder"},
      {"out inside the class", {"--class", classFolder_, "--out", Student("results")}, 2, "outside the class folder"},
      {"out inside, spelt with a dot", {"--class", classFolder_, "--out", classFolder_ + "/./results"}, 2, "outside"},
      {"out inside, through a link", {"--class", classFolder_, "--out", link + "/results"}, 2, "outside"},
      {"out inside, through a missing folder's ..",
       {"--class", classFolder_, "--out", scratch_.filePath("new/../link/results")},
       2,
       "outside"},
      {"out the class, the class a link", {"--class", link, "--out", classFolder_}, 2, "outside"},
      {"none among formats", {"--class", classFolder_, "--format", "png,none"}, 2, "Unknown format"},
      {"none for --export", {"--export", Out(), "--format", "none", classFolder_}, 2, "Unknown format"},
      {"a FOLDER too", {"--class", classFolder_, Student("student1")}, 2, "takes no FOLDER"},
      {"no seed", {"--make-samples", "3", scratch_.filePath("gen")}, 2, "--seed"},
      {"no students", {"--make-samples", "0", "--seed", "1", scratch_.filePath("gen")}, 2, "from 1 to"},
      {"negative seed", {"--make-samples", "3", "--seed", "-1", scratch_.filePath("gen")}, 2, "--seed needs"},
      {"samples with answers",
       {"--make-samples", "3", "--seed", "1", "--fewer-decimals", scratch_.filePath("gen")},
       2,
       "cannot be given with --fewer-decimals"},
      {"samples into a full folder", {"--make-samples", "3", "--seed", "1", classFolder_}, 1, "is not empty"},
      {"out is a file", {"--class", classFolder_, "--out", blocker.fileName(), "--format", "none"}, 1, "Cannot create"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    const ProcessRun run = Descstat(test.arguments);
    EXPECT_EQ(run.status, test.status);
    EXPECT_TRUE(run.err.contains(QLatin1String(test.says))) << run.err.toStdString();
  }
}

// "--class ." names its results after the folder itself, beside it, not
// ".-results" among the students.
TEST_F(Class, TheDefaultResultsOfDotLieBesideTheClass) {
  const ProcessRun run =
      RunDescstat({QStringLiteral("--class"), QStringLiteral("."), QStringLiteral("--format"), QStringLiteral("none")},
                  {.folder = classFolder_, .asNobody = true, .timeoutMs = 120000});
  EXPECT_EQ(run.status, 0) << run.err.toStdString();
  EXPECT_TRUE(QFile::exists(classFolder_ + QStringLiteral("-results/class.csv")));
  EXPECT_FALSE(QFile::exists(Student(QStringLiteral(".-results"))));
}

// Two runs with one seed give the same files byte for byte; the key is
// what the class run gives for them, and the folders hold the sample alone.
TEST_F(Class, GeneratedSamplesAreTheSameEveryRunAndTheKeyIsTheirClassTable) {
  const QString first = scratch_.filePath(QStringLiteral("first")),
                second = scratch_.filePath(QStringLiteral("second"));
  for (const QString& out : {first, second}) {
    const ProcessRun run = Descstat(
        {QStringLiteral("--make-samples"), QStringLiteral("30"), QStringLiteral("--seed"), QStringLiteral("7"), out});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
  }
  QStringList files;
  for (QDirIterator it(first, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();)
    files << QDir(first).relativeFilePath(it.next());
  files.sort();
  ASSERT_EQ(files.size(), 31);
  EXPECT_EQ(files.front(), QStringLiteral("key.csv"));
  EXPECT_EQ(files[1], QStringLiteral("student01/dann.txt"));
  EXPECT_EQ(files.back(), QStringLiteral("student30/dann.txt"));
  for (const QString& file : files)
    EXPECT_EQ(FileBytes(QDir(first).filePath(file)), FileBytes(QDir(second).filePath(file))) << file.toStdString();

  const ProcessRun marked =
      Descstat({QStringLiteral("--class"), first, QStringLiteral("--format"), QStringLiteral("none")});
  ASSERT_EQ(marked.status, 0) << marked.err.toStdString();
  EXPECT_TRUE(marked.err.contains(QLatin1String("30 folders: 30 ok"))) << marked.err.toStdString();
  EXPECT_EQ(FileBytes(first + QStringLiteral("-results/class.csv")),
            FileBytes(QDir(first).filePath(QStringLiteral("key.csv"))));
  // Distinct samples, all 100 values in the six intervals.
  const std::vector<QStringList> key = ReadClassCsv(QDir(first).filePath(QStringLiteral("key.csv")));
  ASSERT_EQ(key.size(), 31u);
  QSet<QString> means;
  for (std::size_t i = 1; i < key.size(); ++i) {
    EXPECT_EQ(key[i][SumNj], QStringLiteral("100"));
    means.insert(key[i][Mean] + key[i][Variance]);
  }
  EXPECT_EQ(means.size(), 30);
}

}  // namespace
