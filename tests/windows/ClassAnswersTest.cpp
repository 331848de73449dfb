// descstat --class DIR --answers ANSWERS as a whole process: a teacher's
// answers file in a spreadsheet's semicolon form, with a row for a folder
// the class lacks, an unknown column and an unreadable number; marks.csv
// read back, its right texts equal to class.csv's, and the score column.
#include <grp.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "tests/support/CsvReader.h"
#include "tests/windows/DescstatProcess.h"
#include "tests/windows/ProgramFixture.h"

namespace {

// The class run as another user than root, as a teacher runs it.
ProcessRun Descstat(const QStringList& arguments) {
  return RunDescstat(arguments, {.folder = {}, .asNobody = true, .timeoutMs = 120000});
}

void OpenToAll(const QString& path, mode_t mode = 0777) { ::chmod(QFile::encodeName(path).constData(), mode); }

// A table read back: its records by their first field, each as column -> text.
using Table = std::vector<std::map<QString, QString>>;
Table ReadTable(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  const QByteArray bytes = file.readAll();
  EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF")) << "no byte-order mark in " << path.toStdString();
  const std::vector<QStringList> records = ReadCsv(QString::fromUtf8(bytes.mid(3)));
  Table table;
  for (std::size_t r = 1; r < records.size(); ++r) {
    std::map<QString, QString> row;
    for (qsizetype c = 0; c < records[0].size(); ++c) row[records[0][c]] = records[r].value(c);
    table.push_back(row);
  }
  return table;
}

TEST(ClassAnswers, MarksEveryReadableAnswerAndNamesEachProblemByRowAndColumn) {
  QTemporaryDir scratch;
  const QString classFolder = scratch.filePath(QStringLiteral("class"));
  const QString out = scratch.filePath(QStringLiteral("out"));
  OpenToAll(scratch.path());
  // student1 is the example sample; student10 holds an invalid token.
  for (const char* student : {"student1", "student10"}) {
    const QString to = QDir(classFolder).filePath(QLatin1String(student));
    QDir().mkpath(to);
    QFile::copy(
        QDir(QStringLiteral(DESCSTAT_CLASS_FIXTURE)).filePath(QLatin1String(student) + QStringLiteral("/dann.txt")),
        to + QStringLiteral("/dann.txt"));
    OpenToAll(to);
    OpenToAll(to + QStringLiteral("/dann.txt"), 0666);
  }
  OpenToAll(classFolder);
  // Each typical mistake on the example, a right answer, one that is no
  // number, an unknown column, and a row for a folder the class lacks.
  const QString answers = scratch.filePath(QStringLiteral("answers.csv"));
  {
    QFile file(answers);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        "folder;range;nj1;nj2;nj3;p1;p3;f1;mean;variance;sd;meen\r\n"
        "student1;241;8x;28;28;8;0,75;0,002;390,8;2571,0139;50,7052;1\r\n"
        "student9;240\r\n"
        "student10;240;;;;;;;392,31\r\n"
        "\"student1\";240\r\n");
  }
  OpenToAll(answers, 0644);

  const ProcessRun run =
      Descstat({QStringLiteral("--class"), classFolder, QStringLiteral("--out"), out, QStringLiteral("--format"),
                QStringLiteral("none"), QStringLiteral("--answers"), answers});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  for (const char* problem :
       {"answers.csv: row 1, column 12 \"meen\": not a column of class.csv; it is not marked",
        "answers.csv: row 5, column folder: \"student1\" has its answers in row 2 already; this row is not marked",
        "answers.csv: row 3, column folder: the class has no folder \"student9\"; the row is not marked",
        "answers.csv: row 2, column nj1: \"8x\" is not a number; marked unreadable", "marks.csv (folders marked: 1)"}) {
    EXPECT_TRUE(run.err.contains(QString::fromUtf8(problem))) << problem << " not in\n" << run.err.toStdString();
  }

  const Table marks = ReadTable(QDir(out).filePath(QStringLiteral("marks.csv")));
  const Table table = ReadTable(QDir(out).filePath(QStringLiteral("class.csv")));
  ASSERT_EQ(table.size(), 2u);
  const std::map<QString, QString>& student1 = table[0];
  QStringList verdicts;
  for (const auto& mark : marks) {
    verdicts << QStringLiteral("%1 %2 %3").arg(mark.at("folder"), mark.at("field"), mark.at("verdict"));
    // The right texts are the class table's, which are the windows'.
    if (mark.at("folder") == QStringLiteral("student1")) {
      EXPECT_EQ(mark.at("correct"), student1.at(mark.at("field"))) << mark.at("field").toStdString();
    }
    if (mark.at("verdict") == QStringLiteral("wrong")) {
      EXPECT_FALSE(mark.at("mistake").isEmpty()) << mark.at("field").toStdString();
    }
  }
  EXPECT_EQ(verdicts.join(QLatin1Char('\n')).toStdString(),
            "student1 range wrong\nstudent1 nj1 unreadable\nstudent1 nj2 wrong\nstudent1 nj3 wrong\nstudent1 p1 "
            "wrong\nstudent1 p3 wrong\n"
            "student1 f1 wrong\nstudent1 mean wrong\nstudent1 variance wrong\nstudent1 sd wrong\n"
            "student10 range no_sample\nstudent10 mean no_sample");
  EXPECT_EQ(marks[0].at("mistake"), QStringLiteral("Размах вычислен как max − min + 1; размах — это max − min."));
  EXPECT_EQ(student1.at("score"), QStringLiteral("0"));
  EXPECT_EQ(table[1].at("folder"), QStringLiteral("student10"));
  EXPECT_EQ(table[1].at("score"), QString());
}

TEST(ClassAnswers, AFileWithoutAFolderColumnStopsTheRun) {
  QTemporaryDir scratch;
  OpenToAll(scratch.path());
  const QString classFolder = scratch.filePath(QStringLiteral("class"));
  QDir().mkpath(classFolder + QStringLiteral("/student1"));
  OpenToAll(classFolder);
  const QString answers = scratch.filePath(QStringLiteral("answers.csv"));
  {
    QFile file(answers);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("student,mean\nstudent1,392.31\n");
  }
  OpenToAll(answers, 0644);
  const ProcessRun run = Descstat({QStringLiteral("--class"), classFolder, QStringLiteral("--format"),
                                   QStringLiteral("none"), QStringLiteral("--answers"), answers});
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.err.contains(QStringLiteral("answers.csv: row 1: no column \"folder\"; no row can be marked")))
      << run.err.toStdString();
  EXPECT_FALSE(QFile::exists(classFolder + QStringLiteral("-results/class.csv")));

  const ProcessRun missing = Descstat({QStringLiteral("--class"), classFolder, QStringLiteral("--answers"),
                                       scratch.filePath(QStringLiteral("none.csv"))});
  EXPECT_EQ(missing.status, 2);
  EXPECT_TRUE(missing.err.contains(QStringLiteral("does not exist"))) << missing.err.toStdString();
}

}  // namespace
