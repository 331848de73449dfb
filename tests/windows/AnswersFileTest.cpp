// The answers file as teachers' spreadsheets save it, its problems named by
// row and column, and marks.csv for a student's answers on the example.
#include <algorithm>
#include <gtest/gtest.h>
#include <string>

#include <QDir>
#include <QFileInfo>

#include "core/AnswerCheck.h"
#include "core/SampleFolder.h"
#include "core/Unit2.h"
#include "export/AnswersCsv.h"
#include "export/Marks.h"

namespace {

// A list becomes one string, so a failed comparison prints readable text. An empty list and a list
// holding one empty string both give "".
std::string Utf8(const QStringList& list) { return list.join(QLatin1Char('|')).toStdString(); }

// Each row as "folder: column=given, ...".
QStringList Rows(const AnswersFile& file) {
  // Answers come out in the header's order, not the fields' own: "folder,mean,nj1" gives
  // "mean=392.31, nj1=8". An answer left empty has no entry.
  QStringList rows;
  for (const AnswerRow& row : file.Rows) {
    QStringList given;
    for (const auto& [field, text] : row.Given)
      given << QStringLiteral("%1=%2").arg(QString::fromStdString(Unit2::ColumnName(field)), text);
    // All three texts go into one arg() call, which replaces the markers in a single pass. Chained
    // calls would search the inserted folder name again, and "b%2x" would lose its "%2" to the row
    // number.
    rows << QStringLiteral("%1 (row %2): %3")
                .arg(row.Folder, QString::number(row.Row), given.join(QStringLiteral(", ")));
  }
  return rows;
}

// The bytes are a C string and end at the first zero byte, so files holding zero bytes need a test
// of their own below.
struct FileCase {
  const char* name;
  const char* bytes;
  QStringList rows;
  QStringList problems;
};

// A reported problem costs at most its own column, row or field, or what follows an unclosed
// quote; the file stays usable and the other rows are still read.
TEST(AnswersFile, ReadAsSpreadsheetsSaveIt) {
  // The byte-order mark is a literal of its own because a hex escape takes every hex digit after
  // it, and the "f" of "folder" is one. Rows are counted by record, not by line: the folder
  // "two\nlines" spans two lines but is row 3. In the code page case each of the four bytes turns
  // into one replacement character, EF BF BD.
  const FileCase cases[] = {
      {"comma, byte-order mark, CR LF; an unknown column named",
       "\xEF\xBB\xBF"
       "folder,mean,nj1,meen\r\nstudent1,392.31,8,x\r\nstudent2,,9\r\n",
       {"student1 (row 2): mean=392.31, nj1=8", "student2 (row 3): nj1=9"},
       {"row 1, column 4 \"meen\": not a column of class.csv; it is not marked"}},
      {"semicolons and decimal commas, LF, no final line end",
       "folder;mean;p1\nstudent1;392,31;0,08",
       {"student1 (row 2): mean=392,31, p1=0,08"},
       {}},
      {"quoted fields with separators, quotes and a line break",
       "folder,mean\n\"a,\"\"b\"\"\",\"392,31\"\n\"two\nlines\",1\n",
       {"a,\"b\" (row 2): mean=392,31", "two\nlines (row 3): mean=1"},
       {}},
      {"class.csv's own columns are known and not marked",
       "folder,status,min,range\nstudent1,ok,280,240\n",
       {"student1 (row 2): range=240"},
       {"row 1: the columns status, min hold no answers; they are not marked"}},
      {"an empty folder, a folder twice, a field beyond the header",
       "folder,range\n,240\nstudent1,240\nstudent1,241\nstudent2,240,7\n\n",
       {"student1 (row 3): range=240", "student2 (row 5): range=240"},
       {"row 2, column folder: empty; the row is not marked",
        "row 4, column folder: \"student1\" has its answers in row 3 already; this row is not marked",
        "row 5, column 3: beyond the header's last column; not marked"}},
      {"a folder twice whose name looks like a placeholder",
       "folder,range\nb%2x,240\nb%2x,241\n",
       {"b%2x (row 2): range=240"},
       {"row 3, column folder: \"b%2x\" has its answers in row 2 already; this row is not marked"}},
      {"a code page's letters, not UTF-8: named, the rest marked",
       "folder,mean\n\xC8\xE2\xE0\xED,1\nstudent1,392.31\n",
       {"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD (row 2): mean=1", "student1 (row 3): mean=392.31"},
       {"the file is not UTF-8 text: its letters beyond Latin ones are not read as written; save it as CSV UTF-8"}},
      {"a quote never closed ends the reading",
       "folder,mean\nstudent1,392.31\nstudent2,\"392.31\n",
       {"student1 (row 2): mean=392.31"},
       {"row 3: a quoted field is not closed; the rest of the file is not read"}},
  };
  for (const FileCase& c : cases) {
    const AnswersFile file = ReadAnswersCsv(QByteArray(c.bytes));
    EXPECT_TRUE(file.Usable) << c.name;
    EXPECT_EQ(Utf8(Rows(file)), Utf8(c.rows)) << c.name;
    EXPECT_EQ(Utf8(file.Problems), Utf8(c.problems)) << c.name;
  }
}

// The size 6 is passed because a QByteArray made from a plain C string would stop at the first
// zero byte. The first input has a UTF-16 byte-order mark; the second has none and is known only
// by its zero bytes.
TEST(AnswersFile, Utf16IsNamedAndNothingIsMarked) {
  for (const QByteArray& bytes : {QByteArray("\xFF\xFE"
                                             "f\0o\0",
                                             6),
                                  QByteArray("f\0o\0l\0", 6)}) {
    const AnswersFile file = ReadAnswersCsv(bytes);
    EXPECT_FALSE(file.Usable);
    EXPECT_EQ(Utf8(file.Problems),
              "the file is not UTF-8 text (it is UTF-16, or holds zero bytes); save it as CSV UTF-8");
  }
}

TEST(AnswersFile, WithoutAFolderColumnNothingIsMarked) {
  const AnswersFile file = ReadAnswersCsv("student,mean\nstudent1,392.31\n");
  EXPECT_FALSE(file.Usable);
  EXPECT_TRUE(file.Rows.empty());
  // Only the last problem is compared, since the unknown column "student" may be reported before
  // it.
  EXPECT_EQ(file.Problems.back(), QStringLiteral("row 1: no column \"folder\"; no row can be marked"));
  EXPECT_FALSE(ReadAnswersCsv("").Usable);
}

// Builds the answer key straight from the example sample, with no window involved. SampleFolder
// takes a folder, so absolutePath() drops the file's name.
Unit2::AnswerKey ExampleKey() {
  Unit2::SampleState state;
  Unit2::ReadSample(
      state, Unit2::SampleFolder(QFileInfo(QStringLiteral(DESCSTAT_EXAMPLE_SAMPLE)).absolutePath().toStdString()));
  Unit2::Grid sorted = state.RawGrid;
  // Sorts the whole grid as one run of SampleSize values, across its row ends; sorting row by row
  // would not put the smallest and largest values at the two ends.
  std::sort(&sorted[0][0], &sorted[0][0] + Unit2::SampleSize);
  return Unit2::AnswerKey(sorted);
}

// One answer for each outcome: 240 is right, 8 is 0.08 given in percent, 39x.31 is no number, and
// 50.7052 is the root of 2596.9837 * 99 / 100, the variance divided by n. Only the first counts in
// Right.
TEST(AnswersFile, MarksNameTheVerdictAndTheMistake) {
  // The comma in the folder's name forces quotes here, and the records written below must quote it
  // again.
  const AnswersFile file = ReadAnswersCsv("folder,range,p1,mean,sd\n\"Иванов, И.\",240,8,39x.31,50.7052\n");
  ASSERT_EQ(file.Rows.size(), 1u);
  const StudentMarks marks = MarkAnswers(ExampleKey(), file.Rows.front(), {});
  EXPECT_EQ(marks.Right, 1);
  EXPECT_EQ(UnreadableProblems(marks, file.Rows.front()),
            QStringList({QStringLiteral("row 2, column mean: \"39x.31\" is not a number; marked unreadable")}));
  const QByteArray csv = MarksCsvHead() + MarksCsvRecords(marks);
  // The byte-order mark is joined as raw bytes. Inside the QStringLiteral its three escapes would
  // be three characters, and toUtf8() would write two bytes for each.
  const QByteArray expected =
      QByteArrayLiteral("\xEF\xBB\xBF") +
      QStringLiteral(
          "folder,field,given,correct,verdict,mistake\r\n"
          "\"Иванов, И.\",range,240,240,right,\r\n"
          "\"Иванов, И.\",p1,8,0.08,wrong,\"Относительная частота дана в процентах; p*j — доля: nj/100, например 0.08, "
          "а "
          "не 8.\"\r\n"
          "\"Иванов, И.\",mean,39x.31,392.310,unreadable,\"Не число: запишите цифры, при необходимости знак «-» и "
          "десятичную точку или запятую.\"\r\n"
          "\"Иванов, И.\",sd,50.7052,50.9606,wrong,\"Отклонение взято из дисперсии, разделённой на n = 100; нужен "
          "корень "
          "из исправленной дисперсии (деление на n − 1 = 99).\"\r\n")
          .toUtf8();
  EXPECT_EQ(csv.toStdString(), expected.toStdString());

  // Without a sample the given answer is kept, while the correct value and the mistake stay empty.
  // These are records alone, with no byte-order mark or header before them, so the text starts
  // with the folder.
  const QString unmarked = QString::fromUtf8(MarksCsvRecords(UnmarkedAnswers(file.Rows.front())));
  EXPECT_TRUE(unmarked.startsWith(QStringLiteral("\"Иванов, И.\",range,240,,no_sample,\r\n")))
      << unmarked.toStdString();
}

}  // namespace
