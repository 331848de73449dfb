// What the numbers rest on, said where the student looks: the notice line
// after each command, and the same texts in the export's warnings and on
// its stderr; a clean start on another folder; the paths the program is
// given on its command line.
#include <QAbstractButton>
#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include "core/DistributionPoints.h"
#include "core/PolygonAndHistogramPoints.h"
#include "core/Unit2.h"
#include "kit/Controls.h"
#include "kit/NoticeLine.h"
#include "kit/StringGrid.h"
#include "kit/chart/Chart.h"
#include "kit/chart/Series.h"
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

class Notices : public ProgramFixture {
 protected:
  QString FolderPath() const { return QFile::decodeName(Folder().c_str()); }
  QString InFolder(const QString& name) const { return QDir(FolderPath()).filePath(name); }
};

QJsonObject Summary(const QString& folder) {
  QFile file(QDir(folder).filePath(QStringLiteral("summary.json")));
  return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

QStringList Strings(const QJsonValue& value) {
  QStringList strings;
  for (const QJsonValue& item : value.toArray()) strings << item.toString();
  return strings;
}

std::string SampleText(const std::vector<std::int32_t>& values) {
  std::string text = "100 40\n";
  for (const std::int32_t value : values) text += std::to_string(value) + " ";
  return text;
}

struct Fixture {
  const char* name;
  const char* file;  // the name the sample is saved under
  std::string text;
  QString says;  // a part of the notice
  bool fails;    // the commands end with the error box
};

const Fixture Fixtures[] = {
    {"short file", "dann.txt", SampleText(Range(300, 359)), QStringLiteral("только 62 числа из 102: последние 40"),
     false},
    {"value beyond the last interval", "dann.txt",
     SampleText(Runs({{283, 10}, {300, 40}, {390, 30}, {500, 19}, {700, 1}})),
     QStringLiteral("1 значение больше 523, верхней границы последнего интервала: 700. Оно не вошло в таблицы, "
                    "полигон и гистограмму (Σnj = 99 < 100)."),
     false},
    {"data beyond the axes", "dann.txt", SampleText(Runs({{336, 10}, {400, 40}, {450, 30}, {560, 20}})),
     QStringLiteral("интервал 6 [536..576]"), false},
    {"decimal comma", "dann.txt", "100 40\n300 310 320\n366,5 400\n",
     QStringLiteral("строка 3, число 6 (значение выборки 4): «366,5» — не целое число. Выборка состоит из целых чисел: "
                    "десятичная запятая"),
     true},
    {"byte-order mark", "dann.txt", "\xEF\xBB\xBF" + SampleText(Range(300, 399)),
     QStringLiteral("строка 1, число 1 (одно из двух начальных): «<U+FEFF>100» — не целое число. Файл начинается с "
                    "метки порядка байтов (BOM)"),
     true},
    {"a number beyond 32 bits", "dann.txt", "100 40\n300 2147483648 5\n",
     QStringLiteral("строка 2, число 4 (значение выборки 2): «2147483648» — число вне допустимых пределов. Значения "
                    "выборки — целые числа от -2147483648 до 2147483647."),
     true},
    {"dann.txt.txt", "dann.txt.txt", SampleText(Range(300, 399)),
     QStringLiteral("В ней есть «dann.txt.txt»: переименуйте его в «dann.txt»."), true},
};

// Each fixture through the four commands of the export, in the windows
// and in the export itself: the same texts in the same order.
TEST_F(Notices, EachFixtureIsSaidInTheWindowsTheExportAndOnStderr) {
  const QString folder = FolderPath();
  for (const Fixture& fixture : Fixtures) {
    SCOPED_TRACE(fixture.name);
    for (const char* name : {"dann.txt", "dann.txt.txt", "dann.rez"}) QFile::remove(InFolder(QLatin1String(name)));
    WriteFile(fixture.file, fixture.text);
    Form1->StartAgainClick(nullptr);

    QStringList said;
    Form1->MakeTablesPanel();  // the charts window button lies on it
    for (QAbstractButton* button :
         {static_cast<QAbstractButton*>(Form1->BitBtn1), static_cast<QAbstractButton*>(Form1->BitBtn3),
          static_cast<QAbstractButton*>(Form1->BitBtn5), static_cast<QAbstractButton*>(Form1->Button1)}) {
      if (!button->isVisible()) continue;  // the charts window button is on the panel
      const std::optional<ErrorBoxSeen> box = Click(button);
      EXPECT_EQ(box.has_value(), fixture.fails && button != Form1->BitBtn5);  // which reads no file
      for (const QString& notice : Form1->Notices()) {
        if (!said.contains(notice)) said << notice;
      }
      // A command that finds nothing clears the line.
      EXPECT_EQ(Form1->NoticeLine->isVisible(), !Form1->Notices().isEmpty());
      EXPECT_EQ(Form1->NoticeLine->accessibleDescription(), Form1->NoticeLine->Text());
    }
    EXPECT_TRUE(said.join('\n').contains(fixture.says)) << said.join('\n').toStdString();

    QTemporaryDir out;
    const ProcessRun run = Descstat(folder, {QStringLiteral("--export"), out.path(), folder});
    EXPECT_EQ(run.status, fixture.fails ? 1 : 0);
    EXPECT_TRUE(run.err.contains(fixture.says)) << run.err.toStdString();
    if (fixture.fails) {
      EXPECT_TRUE(run.err.contains(folder)) << "the folder searched";
      continue;
    }
    EXPECT_EQ(Strings(Summary(out.path())[QStringLiteral("warnings")]), said);
    QString printed;
    for (const QString& warning : said) printed += QStringLiteral("descstat: ") + warning + QLatin1Char('\n');
    EXPECT_EQ(run.err, printed);
  }
}

// The example says nothing, and the line takes no room.
TEST_F(Notices, TheExampleSaysNothing) {
  ASSERT_TRUE(QFile::copy(QStringLiteral(DESCSTAT_EXAMPLE_SAMPLE), InFolder(QStringLiteral("dann.txt"))));
  Form1->LookForSample();
  Form1->MakeTablesPanel();  // the charts window button lies on it
  for (QAbstractButton* button :
       {static_cast<QAbstractButton*>(Form1->BitBtn1), static_cast<QAbstractButton*>(Form1->BitBtn3),
        static_cast<QAbstractButton*>(Form1->BitBtn5), static_cast<QAbstractButton*>(Form1->Button1)}) {
    ClickOk(button);
    EXPECT_EQ(Form1->Notices(), QStringList());
    EXPECT_FALSE(Form1->NoticeLine->isVisible());
  }
  // Pressing the buttons again on the same sample adds points, not samples.
  ClickOk(Form1->BitBtn1);
  ClickOk(Form1->BitBtn5);
  EXPECT_EQ(Form1->Notices(), QStringList());
}

// The Parts' accumulation, within one folder: said, and ended by "Начать заново".
TEST_F(Notices, AnEditedSampleOnTheSameChartsIsSaid) {
  WriteSample(Range(280, 379));
  ClickOk(Form1->BitBtn1);
  ClickOk(Form1->BitBtn3);
  ClickOk(Form1->BitBtn5);
  WriteSample(Runs({{300, 50}, {400, 50}}));
  ClickOk(Form1->BitBtn1);
  EXPECT_TRUE(Form1->Notices().join('\n').contains(
      QStringLiteral("На графике «Эмпирическая функция распределения» точки 2 выборок сразу")))
      << Form1->Notices().join('\n').toStdString();
  EXPECT_TRUE(Form1->Notices().join('\n').contains(QStringLiteral("«Начать заново»")));

  // The charts window without a new grouping: the table is the old sample's.
  ClickOk(Form1->BitBtn5);
  const QString notices = Form1->Notices().join('\n');
  EXPECT_TRUE(notices.contains(QStringLiteral("Таблицы составлены по другой выборке"))) << notices.toStdString();
  EXPECT_TRUE(notices.contains(QStringLiteral("На графиках «Полигон частот» и «Гистограмма» точки 2 выборок сразу")))
      << notices.toStdString();

  Form1->StartAgainClick(nullptr);
  EXPECT_EQ(Form1->Series1->Count(), 0);
  EXPECT_FALSE(Form1->NoticeLine->isVisible());
  ClickOk(Form1->BitBtn1);
  EXPECT_EQ(Form1->Notices(), QStringList());
}

// After the folder command to B, the windows are those of a program started
// in B: nothing of A's sample is left in any chart, grid or box.
TEST_F(Notices, AnotherFolderStartsAsAFreshProgram) {
  WriteSample(Range(280, 379));
  QTemporaryDir b;
  ASSERT_TRUE(QFile::copy(QStringLiteral(DESCSTAT_EXAMPLE_SAMPLE), b.filePath(QStringLiteral("dann.txt"))));
  Form1->MakeTablesPanel();  // the charts window button lies on it
  for (QAbstractButton* button :
       {static_cast<QAbstractButton*>(Form1->BitBtn1), static_cast<QAbstractButton*>(Form1->BitBtn3),
        static_cast<QAbstractButton*>(Form1->BitBtn5), static_cast<QAbstractButton*>(Form1->Button1)}) {
    ClickOk(button);
  }

  Form1->OpenFolder(b.path());
  // As at start-up.
  EXPECT_FALSE(Form1->Chart1->isVisible());
  EXPECT_FALSE(Form1->Panel1->isVisible());
  EXPECT_FALSE(Form1->BitBtn2->isEnabled());
  EXPECT_EQ(Form1->Edit1->text(), QStringLiteral("Edit1"));
  EXPECT_EQ(Form1->StringGrid1->Cell(1, 0), QString());
  EXPECT_FALSE(Form3->isVisible());
  EXPECT_FALSE(Form4->isVisible());
  EXPECT_EQ(Form4->Edit1->text(), QString());
  for (const TChartSeries* series :
       {static_cast<const TChartSeries*>(Form1->Series1), static_cast<const TChartSeries*>(Form1->Series2),
        static_cast<const TChartSeries*>(Form3->Series1), static_cast<const TChartSeries*>(Form3->Series2),
        static_cast<const TChartSeries*>(Form3->Series3)}) {
    EXPECT_EQ(series->Count(), 0);
  }

  ClickOk(Form1->BitBtn1);
  ClickOk(Form1->BitBtn3);
  ClickOk(Form1->BitBtn5);
  // What a program started in B draws: the lists of B's sample, once.
  Unit2::SampleState fresh;
  Unit2::ReadSample(fresh, Unit2::SampleFolder(QFile::encodeName(b.path()).toStdString()));
  Unit2::SortSample(fresh, Unit2::SampleFolder(QFile::encodeName(b.path()).toStdString()));
  Unit2::BuildIntervals(fresh);
  const Unit2::DistributionPoints distribution = Unit2::BuildDistributionPoints(fresh.SortedGrid);
  const Unit2::PolygonAndHistogramPoints charts =
      Unit2::BuildPolygonAndHistogramPoints(fresh.SortedGrid[0][0], fresh.IntervalTable);
  EXPECT_EQ(PointsOf(*Form1->Series1), distribution.StepPoints);
  EXPECT_EQ(PointsOf(*Form1->Series2), distribution.CurvePoints);
  EXPECT_EQ(PointsOf(*Form3->Series1), PlacedInAscendingX({charts.PolygonPoints}));
  EXPECT_EQ(PointsOf(*Form3->Series2), PlacedInAscendingX({charts.PolygonPoints}));
  EXPECT_EQ(PointsOf(*Form3->Series3), PlacedInAscendingX({charts.HistogramPoints}));
  EXPECT_EQ(Form1->Notices(), QStringList());
}

TEST_F(Notices, AFolderWithoutASampleOffersTheExample) {
  Form1->LookForSample();
  ASSERT_TRUE(Form1->NoticeLine->isVisible());
  EXPECT_TRUE(Form1->Notices().join('\n').contains(QStringLiteral("нет «dann.txt»")));
  EXPECT_EQ(Form1->NoticeLine->ActionCaptions(),
            QStringList({QStringLiteral("Открыть пример"), QStringLiteral("Открыть папку…")}));
  // Assistive technology gets it as an alert, its text as the description.
  QAccessibleInterface* notice = QAccessible::queryAccessibleInterface(Form1->NoticeLine);
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->role(), QAccessible::AlertMessage);
  EXPECT_EQ(notice->text(QAccessible::Name), QStringLiteral("Уведомление"));
  EXPECT_EQ(notice->text(QAccessible::Description), Form1->Notices().join('\n'));

  QTemporaryDir home;
  Form1->ExampleSamples = {QStringLiteral("/nonexistent/dann.txt"), QStringLiteral(DESCSTAT_EXAMPLE_SAMPLE)};
  Form1->ExampleFolder = home.filePath(QStringLiteral("descstat-example"));
  ASSERT_TRUE(Form1->NoticeLine->Press(QStringLiteral("Открыть пример")));
  const QString copy = home.filePath(QStringLiteral("descstat-example/dann.txt"));
  ASSERT_TRUE(QFile::exists(copy));
  EXPECT_TRUE(QFileInfo(copy).isWritable());
  EXPECT_TRUE(Form1->Notices().join('\n').contains(QStringLiteral("Открыт пример")));
  ClickOk(Form1->BitBtn1);
  EXPECT_EQ(Form1->Edit1->text(), QStringLiteral("240"));  // the example's range
  EXPECT_TRUE(QFile::exists(home.filePath(QStringLiteral("descstat-example/dann.rez"))));

  // An edited copy is the user's: opened again, it is kept.
  QFile edited(copy);
  ASSERT_TRUE(edited.open(QIODevice::WriteOnly | QIODevice::Truncate));
  edited.write(SampleText(Range(300, 399)).c_str());
  edited.close();
  Form1->OpenExampleClick(nullptr);
  ClickOk(Form1->BitBtn1);
  EXPECT_EQ(Form1->Edit1->text(), QStringLiteral("99"));

  Form1->ExampleSamples = {QStringLiteral("/nonexistent/dann.txt")};
  Form1->OpenExampleClick(nullptr);
  EXPECT_TRUE(Form1->Notices().join('\n').contains(QStringLiteral("Пример не открыт")));
}

// The command line's paths: which folder is used, or the usage error.
TEST_F(Notices, ThePathGivenNamesTheFolder) {
  WriteSample(Range(280, 379));
  WriteFile("notes.txt", "not a sample");
  const QString folder = FolderPath();
  const struct {
    QString path;
    int status;
    QString err;  // a part of stderr
  } cases[] = {
      {folder, 0, {}},
      {folder + QStringLiteral("/"), 0, {}},
      {folder + QStringLiteral("/dann.txt"), 0, {}},
      {QStringLiteral("dann.txt"), 0, {}},
      {folder + QStringLiteral("/notes.txt"), 2, QStringLiteral("is neither a folder nor a dann.txt")},
      {folder + QStringLiteral("/missing"), 2, QStringLiteral("does not exist")},
      {folder + QStringLiteral("/missing/dann.txt"), 2,
       QStringLiteral("The folder '%1/missing' does not exist.").arg(folder)},
      {folder + QStringLiteral("/empty/dann.txt"), 2,
       QStringLiteral("The file '%1/empty/dann.txt' does not exist: the folder '%1/empty' holds no dann.txt.")
           .arg(folder)},
  };
  ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("empty")));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    QTemporaryDir out;
    const ProcessRun run = Descstat(folder, {QStringLiteral("--export"), out.path(), c.path});
    EXPECT_EQ(run.status, c.status) << run.err.toStdString();
    if (c.status == 0) {
      EXPECT_EQ(Summary(out.path())[QStringLiteral("folder")].toString(), folder);
    } else {
      EXPECT_TRUE(run.err.contains(c.err)) << run.err.toStdString();
    }
  }
  // The windows need a display: without one, a message instead of Qt's abort.
  const ProcessRun windows = Descstat(folder, {folder});
  EXPECT_EQ(windows.status, 1);
  EXPECT_TRUE(windows.err.startsWith(QStringLiteral("descstat: no display to show the windows on")))
      << windows.err.toStdString();
}

}  // namespace
