// The report page, read back as a reader of the PDF would: its text as
// pdftotext extracts it holds the sorted sample, the intervals with their
// ends, the tables with their sums, the working of the moments and the
// notices, every number as the windows show it; it is one page, its fonts
// are embedded; the windows' menu saves and prints the same page.
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include "export/ExerciseResults.h"
#include "export/FolderReport.h"
#include "export/ReportLayout.h"
#include "export/ReportPage.h"
#include "export/ResultTexts.h"
#include "kit/Controls.h"
#include "kit/chart/Chart.h"
#include "kit/chart/Series.h"
#include "tests/windows/DescstatProcess.h"
#include "tests/windows/ProgramFixture.h"
#include "windows/FreshWindows.h"
#include "windows/Unit1.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"

namespace {

// Started in `folder`, as ExportTest runs it.
ProcessRun Descstat(const QString& folder, const QStringList& arguments) {
  return RunDescstat(arguments, {.folder = folder, .asNobody = false, .timeoutMs = 60000});
}

ProcessRun RunTool(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  process.waitForFinished(60000);
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

bool HavePoppler() { return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(); }

// The PDF's text as pdftotext lays it out, every run of blanks one blank,
// pages separated by form feeds.
QString PdfText(const QString& path) {
  const ProcessRun run = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
  EXPECT_EQ(run.status, 0) << run.err.toStdString();
  QString text = run.out;
  text.replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
  return text;
}

int PageCount(const QString& path) {
  const ProcessRun run = RunTool(QStringLiteral("pdfinfo"), {path});
  const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(run.out);
  return pages.hasMatch() ? pages.captured(1).toInt() : -1;
}

QStringList Strings(const QJsonValue& value) {
  QStringList strings;
  for (const QJsonValue& item : value.toArray()) strings << item.toString();
  return strings;
}

// The checks a reader redoes by hand, worked out here from "dann.rez".
struct Working {
  std::vector<std::int64_t> values;
  QString sum, sumOfSquares, squaredDeviations;
};

Working WorkingOf(const QByteArray& rez) {
  Working working;
  for (const QByteArray& token : rez.simplified().split(' ')) working.values.push_back(token.toLongLong());
  const std::int64_t sum = std::accumulate(working.values.begin(), working.values.end(), std::int64_t{0});
  std::int64_t squares = 0;
  for (const std::int64_t x : working.values) squares += x * x;
  const std::int64_t hundredths = 100 * squares - sum * sum;  // 100 Σ(x − x̄)²
  working.sum = QString::number(sum);
  working.sumOfSquares = QString::number(squares);
  working.squaredDeviations =
      QStringLiteral("%1.%2").arg(hundredths / 100).arg(hundredths % 100, 2, 10, QLatin1Char('0'));
  return working;
}

// "[280; 320], (320; 360], ..." for the smallest value.
QStringList IntervalsWithEnds(std::int64_t smallest) {
  QStringList intervals;
  for (int k = 0; k < 6; ++k) {
    const std::int64_t lower = smallest + 40 * k;
    intervals << QStringLiteral("%1%2; %3]").arg(k == 0 ? "[" : "(").arg(lower).arg(lower + 40);
  }
  return intervals;
}

struct ReportCase {
  const char* name;
  QString sample;  // the "dann.txt" copied in
  QString folder;  // made in the test's folder
  QString notice;  // part of a notice the page must give, empty for none
};

const ReportCase ReportCases[] = {
    {"example", QStringLiteral(DESCSTAT_EXAMPLE_SAMPLE), QStringLiteral("sample"), QString()},
    {"short file", QStringLiteral(DESCSTAT_FIXTURES "/short-file/dann.txt"), QStringLiteral("short"),
     QStringLiteral("только 62 числа из 102")},
    {"Cyrillic and quotes in the folder's name", QStringLiteral(DESCSTAT_EXAMPLE_SAMPLE),
     QStringLiteral("Иванов «Петя» \"группа 1\" 'б'"), QString()},
};

class Report : public ProgramFixture {
 protected:
  // The program's folder as Qt names it, and a path in it.
  QString FolderPath() const { return QFile::decodeName(Folder().c_str()); }
  QString InFolder(const QString& name) const { return QDir(FolderPath()).filePath(name); }
  ProcessRun Run(const QStringList& arguments) const { return Descstat(FolderPath(), arguments); }
};

// Each sample is exported, and its page read back against the export's
// own texts (which the export tests hold equal to the windows') and
// against the working redone from "dann.rez".
TEST_F(Report, ThePageHoldsEveryNumberAndTheWorking) {
  if (!HavePoppler()) GTEST_SKIP() << "pdftotext is not installed";
  for (const ReportCase& sample : ReportCases) {
    SCOPED_TRACE(sample.name);
    const QString folder = InFolder(sample.folder);
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QFile::copy(sample.sample, folder + QStringLiteral("/dann.txt")));
    QTemporaryDir out;
    const ProcessRun run = Run({QStringLiteral("--export"), out.path(), folder});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();

    const QString pdf = out.filePath(QStringLiteral("report.pdf"));
    EXPECT_EQ(PageCount(pdf), 1);
    const QString text = PdfText(pdf);
    const QJsonObject summary =
        QJsonDocument::fromJson(FileBytes(out.filePath(QStringLiteral("summary.json")))).object();
    const auto has = [&text](const QString& part) {
      EXPECT_TRUE(text.contains(part)) << part.toStdString() << "\nnot in\n" << text.toStdString();
    };
    // Paragraphs wrap: read as one line.
    const QString flat = text.simplified();
    const auto says = [&flat](const QString& part) {
      EXPECT_TRUE(flat.contains(part)) << part.toStdString() << "\nnot in\n" << flat.toStdString();
    };

    says(QStringLiteral("Папка: ") + folder);
    // Every notice of the sample, as the export and the windows word it.
    const QStringList notices = Strings(summary["warnings"]);
    EXPECT_EQ(notices.isEmpty(), sample.notice.isEmpty());
    if (!sample.notice.isEmpty()) {
      EXPECT_TRUE(notices.join(' ').contains(sample.notice));
    }
    for (const QString& notice : notices) says(notice);

    // The sorted sample row for row as "dann.rez" holds it, and its ends.
    const QByteArray rez = FileBytes(folder + QStringLiteral("/dann.rez"));
    for (const QByteArray& line : rez.split('\n')) {
      if (!line.trimmed().isEmpty()) has(QString::fromLatin1(line.trimmed()));
    }
    const Working working = WorkingOf(rez);
    const QString smallest = QString::number(working.values.front());
    const QString largest = QString::number(working.values.back());
    has(QStringLiteral("n = 100"));
    has(QStringLiteral("R = x max − x min = %1 − %2 = %3").arg(largest, smallest, summary["range"].toString()));

    // The intervals with their ends, and the convention in words.
    const QStringList intervals = IntervalsWithEnds(working.values.front());
    has(intervals.join(QStringLiteral(", ")));
    has(QStringLiteral("ширины h = 40"));
    has(QStringLiteral("первый закрыт с обоих концов, остальные открыты"));

    // The three tables, each with its sum.
    const QStringList nj = Strings(summary["nj"]);
    int total = 0;
    for (const QString& count : nj) total += count.toInt();
    const QString totalText = QString::number(total);
    has(intervals.join(' '));
    has(QStringLiteral("nj %1 Σnj = %2").arg(nj.join(' '), totalText));
    has(QStringLiteral("p*j %1 Σp*j = %2.%3")
            .arg(Strings(summary["pj"]).join(' '))
            .arg(total / 100)
            .arg(total % 100, 2, 10, QLatin1Char('0')));
    has(QStringLiteral("f*(xi) %1 Σf*(xi)·h = %2").arg(Strings(summary["fj"]).join(' '), totalText));

    // The moments from the exact sums, the variance over 99.
    const QString mean = summary["mean"].toString(), variance = summary["variance"].toString();
    has(QStringLiteral("Σx = %1; Σx² = %2").arg(working.sum, working.sumOfSquares));
    has(QStringLiteral("x̄ = Σx / n = %1 / 100 = %2").arg(working.sum, mean));
    has(QStringLiteral("Σ(x − x̄)² = Σx² − (Σx)² / n = %1 − ").arg(working.sumOfSquares));
    has(QStringLiteral("= %1\n").arg(working.squaredDeviations));
    has(QStringLiteral("s² = Σ(x − x̄)² / (n − 1) = %1 / 99 = %2").arg(working.squaredDeviations, variance));
    has(QStringLiteral("s = √s² = √%1 = %2").arg(variance, summary["sd"].toString()));
    has(QStringLiteral("descstat " DESCSTAT_VERSION));
  }
}

// Searchable and copyable anywhere: every font is embedded and maps its
// glyphs back to Unicode.
TEST_F(Report, EveryFontIsEmbeddedWithItsUnicode) {
  if (!HavePoppler()) GTEST_SKIP() << "pdftotext is not installed";
  ASSERT_TRUE(QFile::copy(QStringLiteral(DESCSTAT_EXAMPLE_SAMPLE), InFolder(QStringLiteral("dann.txt"))));
  QTemporaryDir out;
  ASSERT_EQ(Run({QStringLiteral("--export"), out.path(), QStringLiteral("--format=report"), FolderPath()}).status, 0);
  const ProcessRun fonts = RunTool(QStringLiteral("pdffonts"), {out.filePath(QStringLiteral("report.pdf"))});
  QStringList lines = fonts.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);  // below the headings
  ASSERT_FALSE(lines.isEmpty()) << fonts.out.toStdString();
  for (const QString& line : lines) {
    // name, type (two words), encoding, then emb, sub, uni
    const QStringList columns = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    ASSERT_GE(columns.size(), 7) << line.toStdString();
    EXPECT_EQ(columns[4], QStringLiteral("yes")) << line.toStdString();  // embedded
    EXPECT_EQ(columns[6], QStringLiteral("yes")) << line.toStdString();  // Unicode map
  }
}

// "report" is a format word beside the chart formats: alone it writes the
// page and the texts, without it there is no page.
TEST_F(Report, TheFormatWordReport) {
  ASSERT_TRUE(QFile::copy(QStringLiteral(DESCSTAT_EXAMPLE_SAMPLE), InFolder(QStringLiteral("dann.txt"))));
  const std::pair<QString, QStringList> cases[] = {
      {QStringLiteral("report"), {"report.pdf", "summary.json", "tables.csv"}},
      {QStringLiteral("svg,REPORT"),
       {"distribution.svg", "histogram.svg", "polygon.svg", "report.pdf", "summary.json", "tables.csv"}},
      {QStringLiteral("svg"), {"distribution.svg", "histogram.svg", "polygon.svg", "summary.json", "tables.csv"}},
  };
  for (const auto& [formats, files] : cases) {
    SCOPED_TRACE(formats.toStdString());
    QTemporaryDir out;
    ASSERT_EQ(Run({QStringLiteral("--export"), out.path(), QStringLiteral("--format"), formats, FolderPath()}).status,
              0);
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files, QDir::Name), files);
  }
}

// Answers the next file dialog with `path`.
void AnswerFileDialog(const QString& path, bool& answered) {
  auto* timer = new QTimer();
  QObject::connect(timer, &QTimer::timeout, [timer, path, &answered] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    timer->stop();
    timer->deleteLater();
    answered = true;
    dialog->selectFile(path);
    QMetaObject::invokeMethod(dialog, "accept");
  });
  timer->start(5);
}

QAction* MenuItem(TForm1& form, const QString& caption) {
  for (QAction* action : form.actions()) {
    if (action->text() == caption) return action;
  }
  return nullptr;
}

// The page the windows save is the page the export writes, made on windows
// of its own: the user's windows show what they showed before.
TEST_F(Report, TheMenuSavesTheExportsPageAndLeavesTheWindowsAlone) {
  if (!HavePoppler()) GTEST_SKIP() << "pdftotext is not installed";
  FolderReport maker;
  Form1->SetReportMaker(&maker);
  ASSERT_TRUE(QFile::copy(QStringLiteral(DESCSTAT_EXAMPLE_SAMPLE), InFolder(QStringLiteral("dann.txt"))));
  QAction* save = MenuItem(*Form1, QStringLiteral("Сохранить отчёт…"));
  ASSERT_NE(save, nullptr);
  EXPECT_EQ(save->shortcut().toString(), QStringLiteral("Ctrl+S"));
  ASSERT_NE(MenuItem(*Form1, QStringLiteral("Печать…")), nullptr);

  bool answered = false;
  AnswerFileDialog(InFolder(QStringLiteral("отчёт «1»")), answered);
  save->trigger();
  ASSERT_TRUE(answered);
  const QString saved = InFolder(QStringLiteral("отчёт «1».pdf"));  // the suffix added
  ASSERT_TRUE(QFile::exists(saved));
  EXPECT_FALSE(Form1->Chart1->isVisible());
  EXPECT_EQ(Form1->Series1->Count(), 0);
  EXPECT_EQ(Form1->Edit1->text(), QStringLiteral("Edit1"));
  EXPECT_FALSE(Form3->isVisible());
  EXPECT_FALSE(Form4->isVisible());

  QTemporaryDir out;
  ASSERT_EQ(Run({QStringLiteral("--export"), out.path(), FolderPath()}).status, 0);
  EXPECT_EQ(PdfText(saved), PdfText(out.filePath(QStringLiteral("report.pdf"))));

  // Printing paints the same page on the printer.
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(InFolder(QStringLiteral("printed.pdf")));
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setFullPage(true);
  maker.Print(Form1->Folder(), printer);
  EXPECT_EQ(PdfText(InFolder(QStringLiteral("printed.pdf"))), PdfText(saved));
}

// The notices come before the sorted sample; when they leave no room for
// the rest, the blocks that do not fit go to a second page.
TEST(ReportPages, ASecondPageOnlyWhenTheNoticesNeedRoom) {
  QTemporaryDir folder;
  ASSERT_TRUE(QFile::copy(QStringLiteral(DESCSTAT_EXAMPLE_SAMPLE), folder.filePath(QStringLiteral("dann.txt"))));
  const FreshWindows fresh;
  TForm1& form1 = *fresh.Windows().Form1;
  TForm3& form3 = *fresh.Windows().Form3;
  form1.SetFolder(folder.path());
  ResultTexts texts = RunExercise(fresh.Windows(), fresh.Sample());
  const ReportLayout layout = LoadReportLayout();
  const auto pages = [&] {
    QPdfWriter writer(folder.filePath(QStringLiteral("pages.pdf")));
    writer.setPageLayout(QPageLayout(layout.PageSize, QPageLayout::Portrait, QMarginsF()));
    return PaintReport(writer, layout, {texts, {form1.Chart1, form3.Chart1, form3.Chart2}, ReportDate()});
  };
  EXPECT_EQ(pages(), 1);
  texts.Warnings << QStringLiteral("a notice");
  EXPECT_EQ(pages(), 1);
  for (int i = 0; i < 20; ++i) texts.Warnings << QStringLiteral("one of many notices, number %1").arg(i);
  EXPECT_EQ(pages(), 2);
}

// A book of reports: each report's pages after the ones before, in the
// order added, painted from the windows as they were at the time.
TEST(ReportPages, ABookHoldsEveryReportInTheOrderAdded) {
  if (!HavePoppler()) GTEST_SKIP() << "pdftotext is not installed";
  QTemporaryDir folder;
  const QString bookPath = folder.filePath(QStringLiteral("book.pdf"));
  QFile file(bookPath);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ReportBook book(file, LoadReportLayout(), QStringLiteral("class"));
  const QString samples[] = {QStringLiteral(DESCSTAT_EXAMPLE_SAMPLE),
                             QStringLiteral(DESCSTAT_FIXTURES "/short-file/dann.txt")};
  QStringList folders;
  for (const QString& sample : samples) {
    const QString student = folder.filePath(QStringLiteral("student%1").arg(folders.size() + 1));
    ASSERT_TRUE(QDir().mkpath(student));
    ASSERT_TRUE(QFile::copy(sample, student + QStringLiteral("/dann.txt")));
    const FreshWindows fresh;
    TForm1& form1 = *fresh.Windows().Form1;
    TForm3& form3 = *fresh.Windows().Form3;
    form1.SetFolder(student);
    const ResultTexts texts = RunExercise(fresh.Windows(), fresh.Sample());
    book.Add({texts, {form1.Chart1, form3.Chart1, form3.Chart2}, ReportDate()});
    folders << student;
  }
  book.Finish();
  file.close();
  EXPECT_EQ(book.Pages(), 2);
  EXPECT_EQ(PageCount(bookPath), 2);
  const QStringList pages = PdfText(bookPath).split(QLatin1Char('\f'));
  ASSERT_GE(pages.size(), 2);
  EXPECT_TRUE(pages[0].contains(QStringLiteral("Папка: ") + folders[0]));
  EXPECT_TRUE(pages[1].contains(QStringLiteral("Папка: ") + folders[1]));
  EXPECT_TRUE(pages[1].contains(QStringLiteral("Σnj = 40")));
}

// A class: each student's folder gets its report.pdf, and class.pdf holds
// every student's page in folder order (natural: student2 before
// student10); a folder that fails has no page. Without the word "report",
// or with --format none, there are no pages.
TEST_F(Report, AClassGetsEveryStudentsPageInOrder) {
  if (!HavePoppler()) GTEST_SKIP() << "pdftotext is not installed";
  const QString classFolder = InFolder(QStringLiteral("class"));
  for (const char* student : {"student1", "student2", "student10"}) {
    ASSERT_TRUE(QDir().mkpath(classFolder + QLatin1Char('/') + QLatin1String(student)));
    ASSERT_TRUE(QFile::copy(QStringLiteral(DESCSTAT_EXAMPLE_SAMPLE),
                            classFolder + QLatin1Char('/') + QLatin1String(student) + QStringLiteral("/dann.txt")));
  }
  ASSERT_TRUE(QDir().mkpath(classFolder + QStringLiteral("/student3")));  // no "dann.txt": an error, no page
  const QString out = InFolder(QStringLiteral("out"));
  ASSERT_EQ(Run({QStringLiteral("--class"), classFolder, QStringLiteral("--out"), out}).status, 0);

  const QString pdf = out + QStringLiteral("/class.pdf");
  EXPECT_EQ(PageCount(pdf), 3);
  const QStringList pages = PdfText(pdf).split(QLatin1Char('\f'));
  ASSERT_GE(pages.size(), 3);
  const char* const inOrder[] = {"student1", "student2", "student10"};
  for (int page = 0; page < 3; ++page) {
    const QString folder = classFolder + QLatin1Char('/') + QLatin1String(inOrder[page]);
    EXPECT_TRUE(pages[page].contains(QStringLiteral("Папка: ") + folder + QLatin1Char('\n'))) << inOrder[page];
    EXPECT_EQ(PageCount(out + QLatin1Char('/') + QLatin1String(inOrder[page]) + QStringLiteral("/report.pdf")), 1);
  }
  EXPECT_FALSE(QFile::exists(out + QStringLiteral("/student3/report.pdf")));

  for (const char* formats : {"png", "none"}) {
    SCOPED_TRACE(formats);
    const QString other = InFolder(QStringLiteral("out-") + QLatin1String(formats));
    ASSERT_EQ(Run({QStringLiteral("--class"), classFolder, QStringLiteral("--out"), other, QStringLiteral("--format"),
                   QLatin1String(formats)})
                  .status,
              0);
    EXPECT_TRUE(QFile::exists(other + QStringLiteral("/class.csv")));
    EXPECT_FALSE(QFile::exists(other + QStringLiteral("/class.pdf")));
    EXPECT_FALSE(QFile::exists(other + QStringLiteral("/student1/report.pdf")));
  }
}

}  // namespace
