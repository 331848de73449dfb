// The report's layout file is read strictly, like the windows' layouts: a
// misspelt or unknown entry stops the program with the file, the entry and
// what is wrong, instead of a page that silently lacks a part.
#include <functional>
#include <gtest/gtest.h>
#include <string>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "export/ReportLayout.h"
#include "export/ReportTexts.h"
#include "export/ResultTexts.h"
#include "kit/layout/LayoutError.h"

namespace {

// Checks that loading a report layout rejects a damaged file with an exact message, and that
// result names in braces are filled into text. The layout compiled into the program's Qt resources
// is the starting point for each damaged one: a table row changes one thing in a fresh copy, the
// copy is written to a temporary file, and the loader's error is compared with the row's text. The
// later tests need no file: they set result strings by hand, turn them into names and compare the
// filled pattern.
QJsonObject ShippedLayout() {
  QFile file(QStringLiteral(":/layouts/Report.json"));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  return QJsonDocument::fromJson(file.readAll()).object();
}

// Block `index` of the layout, changed by `change`.
QJsonObject WithBlock(QJsonObject layout, int index, const std::function<void(QJsonObject&)>& change) {
  // The JSON getters return copies, so the changed block must go back into the array and the array
  // back into the layout, or the change would be lost.
  QJsonArray blocks = layout[QStringLiteral("Blocks")].toArray();
  QJsonObject block = blocks[index].toObject();
  change(block);
  blocks[index] = block;
  layout[QStringLiteral("Blocks")] = blocks;
  return layout;
}

// Returns the first match, or -1 if there is none. Callers pass the result straight to WithBlock
// as an index, so the shipped layout must contain the kind they ask for.
int BlockOfKind(const QJsonObject& layout, const QString& kind) {
  const QJsonArray blocks = layout[QStringLiteral("Blocks")].toArray();
  for (int i = 0; i < blocks.size(); ++i) {
    if (blocks[i].toObject()[QStringLiteral("Kind")].toString() == kind) return i;
  }
  return -1;
}

struct BrokenLayout {
  const char* name;
  std::function<QJsonObject(QJsonObject)> breakIt;
  std::string message;  // how the error ends: the entry (when it names one at a fixed place) and what is wrong
};

// Messages that start with a closing quote belong to blocks found by kind: their index depends on
// the shipped layout, so only the text after it is fixed.
const BrokenLayout BrokenLayouts[] = {
    {"unknown kind",
     [](QJsonObject layout) { return WithBlock(layout, 0, [](QJsonObject& b) { b[QStringLiteral("Kind")] = "Pie"; }); },
     "entry \"Blocks[0]\": unknown kind \"Pie\""},
    {"misspelt property",
     [](QJsonObject layout) {
       return WithBlock(layout, 0, [](QJsonObject& b) { b[QStringLiteral("Captoin")] = "x"; });
     },
     "entry \"Blocks[0]\": unknown property \"Captoin\""},
    {"unknown chart",
     [](QJsonObject layout) {
       return WithBlock(layout, BlockOfKind(layout, "Charts"), [](QJsonObject& b) {
         // Replaces the whole list with one entry, so the error's index is Charts[0] however many
         // charts were shipped.
         b[QStringLiteral("Charts")] = QJsonArray{QJsonObject{{"Chart", "pie"}, {"Share", 1}}};
       });
     },
     "\": property \"Charts[0].Chart\": unknown chart \"pie\""},
    {"unknown table row",
     [](QJsonObject layout) {
       return WithBlock(layout, BlockOfKind(layout, "Table"),
                        [](QJsonObject& b) { b[QStringLiteral("Row")] = "Sums"; });
     },
     "\": property \"Row\": unknown row \"Sums\""},
    {"page size",
     [](QJsonObject layout) {
       QJsonObject page = layout[QStringLiteral("Page")].toObject();
       page[QStringLiteral("Size")] = "A5";
       layout[QStringLiteral("Page")] = page;
       return layout;
     },
     "entry \"Page\": property \"Size\": unknown page size \"A5\""},
    {"font without a size",
     [](QJsonObject layout) {
       QJsonObject page = layout[QStringLiteral("Page")].toObject();
       // Replaces the whole font object, which drops any shipped size along with the rest.
       page[QStringLiteral("Font")] = QJsonObject{{"Name", "Sans Serif"}};
       layout[QStringLiteral("Page")] = page;
       return layout;
     },
     "entry \"Page\": missing property \"Font.Size\""},
};

TEST(ReportLayout, AWrongEntryStopsWithWhereAndWhat) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("Report.json"));
  for (const BrokenLayout& broken : BrokenLayouts) {
    SCOPED_TRACE(broken.name);
    QFile file(path);
    // Every case reuses one path, so truncating keeps a longer earlier layout from leaving its
    // tail behind.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QJsonDocument(broken.breakIt(ShippedLayout())).toJson());
    // Closing flushes the buffered JSON before the loader opens the same path.
    file.close();
    try {
      LoadReportLayout(path);
      // Reached only if the load did not throw; the failure is not fatal, so the remaining cases
      // still run.
      ADD_FAILURE() << "no error";
    } catch (const LayoutError& error) {
      const std::string what = error.what();
      const std::string file = "layout \"" + path.toStdString() + "\", ";
      EXPECT_EQ(what.substr(0, file.size()), file) << what;
      // Only the start and end are compared, which leaves a block's index in between open.
      EXPECT_TRUE(what.ends_with(broken.message)) << what;
    }
  }
  EXPECT_NO_THROW(LoadReportLayout());
}

TEST(ReportLayout, TextsNameResultsInBraces) {
  ResultTexts texts;
  texts.Mean = QStringLiteral("392.310");
  texts.SumOfValues = QStringLiteral("39231");
  const ReportNames names = NamesOf(texts, QStringLiteral("31.12.2026"));
  EXPECT_EQ(FillNames(QStringLiteral("x̄ = {sum_x} / 100 = {mean}; {date}"), names, QStringLiteral("f")),
            QStringLiteral("x̄ = 39231 / 100 = 392.310; 31.12.2026"));
  // Braces around text with spaces are kept as they stand, whereas {meen} looks like a name and
  // throws because it is unknown.
  EXPECT_EQ(FillNames(QStringLiteral("{ no name }"), names, QStringLiteral("f")), QStringLiteral("{ no name }"));
  EXPECT_THROW(FillNames(QStringLiteral("{meen}"), names, QStringLiteral("f")), LayoutError);
}

// A negative number that a formula subtracts or squares is bracketed: the
// working of a sample below zero reads as it is worked, the example's as
// before.
TEST(ReportLayout, NegativeOperandsAreBracketed) {
  // Only the _operand names take brackets: with a largest value of -244 and a smallest of -46202,
  // {max} stays bare and {min_operand} becomes (-46202).
  const QString pattern = QStringLiteral("{max} − {min_operand} = {range}; {sum_x_operand}² / {n}");
  const struct {
    const char *min, *max, *range, *sum;
    const char16_t* filled;
  } cases[] = {
      {"280", "520", "240", "39231", u"520 − 280 = 240; 39231² / 100"},
      {"-46202", "-244", "45958", "-50", u"-244 − (-46202) = 45958; (-50)² / 100"},
  };
  for (const auto& c : cases) {
    ResultTexts texts;
    texts.SampleSize = QStringLiteral("100");
    texts.Smallest = QLatin1String(c.min);
    texts.Largest = QLatin1String(c.max);
    texts.Range = QLatin1String(c.range);
    texts.SumOfValues = QLatin1String(c.sum);
    EXPECT_EQ(FillNames(pattern, NamesOf(texts, QString()), QStringLiteral("f")), QString::fromUtf16(c.filled));
  }
}

}  // namespace
