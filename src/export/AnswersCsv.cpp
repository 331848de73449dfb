#include "export/AnswersCsv.h"

#include <QUtf8StringView>
#include <map>
#include <optional>

namespace {

const QString FolderColumn = QStringLiteral("folder");
constexpr QChar ByteOrderMark(0xFEFF);
constexpr QChar Quote = QLatin1Char('"');
constexpr int HeaderRow = 1;

// The class table's columns that are no answer: known, and not marked.
const QStringList NotAnswers{QStringLiteral("status"),    QStringLiteral("reason"),    QStringLiteral("numbers_read"),
                             QStringLiteral("min"),       QStringLiteral("max"),       QStringLiteral("interval1"),
                             QStringLiteral("interval2"), QStringLiteral("interval3"), QStringLiteral("interval4"),
                             QStringLiteral("interval5"), QStringLiteral("interval6"), QStringLiteral("sum_nj"),
                             QStringLiteral("score")};

struct Record {
  int Row = 0;
  QStringList Fields;
};

// Splits the text into records. A quoted field may hold separators, quotes
// (doubled) and line breaks; a record ends at CR LF, LF or the end. Blank
// lines hold no record. Stops at a quoted field that is never closed.
std::vector<Record> Records(const QString& text, QChar separator, QStringList& problems) {
  std::vector<Record> records;
  Record record{HeaderRow, {}};
  QString field;
  bool atFieldStart = true;  // at a record's start or right after a separator
  bool any = false;          // the record holds a character or a separator
  int row = HeaderRow;
  const auto endRecord = [&] {
    if (any) {
      record.Fields << field;
      records.push_back(record);
    }
    field.clear();
    atFieldStart = true;
    any = false;
    ++row;
    record = Record{row, {}};
  };
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c == Quote && atFieldStart) {
      const int opened = row;
      for (++i;; ++i) {
        if (i >= text.size()) {
          problems
              << QStringLiteral("row %1: a quoted field is not closed; the rest of the file is not read").arg(opened);
          return records;
        }
        if (text[i] == Quote) {
          if (i + 1 < text.size() && text[i + 1] == Quote) {
            field += Quote;
            ++i;
            continue;
          }
          break;
        }
        if (text[i] == QLatin1Char('\n')) ++row;
        field += text[i];
      }
      atFieldStart = false;
      any = true;
    } else if (c == separator) {
      record.Fields << field;
      field.clear();
      atFieldStart = true;
      any = true;
    } else if (c == QLatin1Char('\n')) {
      endRecord();
    } else if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) {
      // CR LF: the line feed ends the record
    } else {
      field += c;
      atFieldStart = false;
      any = true;
    }
  }
  endRecord();
  return records;
}

// A semicolon-separated file, as a spreadsheet in a comma-decimal locale
// saves one: its header has semicolons and no comma outside quotes.
QChar Separator(const QString& text) {
  bool quoted = false;
  bool semicolon = false;
  for (const QChar c : text) {
    if (c == Quote) quoted = !quoted;
    if (quoted) continue;
    if (c == QLatin1Char('\n')) break;
    if (c == QLatin1Char(',')) return QLatin1Char(',');
    if (c == QLatin1Char(';')) semicolon = true;
  }
  return semicolon ? QLatin1Char(';') : QLatin1Char(',');
}

}  // namespace

AnswersFile ReadAnswersCsv(const QByteArray& bytes) {
  AnswersFile file;
  // A spreadsheet saves "CSV" in the system's code page, or "Unicode text"
  // in UTF-16, unless told UTF-8: say so rather than match nothing.
  if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF") || bytes.contains('\0')) {
    file.Usable = false;
    file.Problems << QStringLiteral(
        "the file is not UTF-8 text (it is UTF-16, or holds zero bytes); save it as CSV UTF-8");
    return file;
  }
  if (!QUtf8StringView(bytes).isValidUtf8()) {
    file.Problems << QStringLiteral(
        "the file is not UTF-8 text: its letters beyond Latin ones are not read as written; save it as CSV UTF-8");
  }
  // A byte-order mark is no part of the first column's name.
  QString text = QString::fromUtf8(bytes);
  if (text.startsWith(ByteOrderMark)) text.remove(0, 1);
  const std::vector<Record> records = Records(text, Separator(text), file.Problems);
  if (records.empty()) {
    file.Usable = false;
    file.Problems << QStringLiteral("row 1: the file is empty; it needs a header with a \"folder\" column");
    return file;
  }

  // The header: which answer each column holds.
  const QStringList& header = records.front().Fields;
  std::vector<std::optional<Unit2::AnswerField>> fields;
  std::optional<qsizetype> folderColumn;
  QStringList notMarked;
  for (qsizetype c = 0; c < header.size(); ++c) {
    const QString name = header[c].trimmed();
    fields.push_back(Unit2::FieldOfColumn(name.toStdString()));
    if (name == FolderColumn && !folderColumn) {
      folderColumn = c;
    } else if (fields.back()) {
      for (qsizetype earlier = 0; earlier < c; ++earlier) {
        if (fields[static_cast<std::size_t>(earlier)] == fields.back()) {
          file.Problems
              << QStringLiteral("row 1, column %1: a second column of that name; only the first is marked").arg(name);
          fields.back().reset();
          break;
        }
      }
    } else if (NotAnswers.contains(name)) {
      notMarked << name;
    } else {
      file.Problems << QStringLiteral("row 1, %1: not a column of class.csv; it is not marked")
                           .arg(name.isEmpty() ? QStringLiteral("column %1 (no name)").arg(c + 1)
                                               : QStringLiteral("column %1 \"%2\"").arg(c + 1).arg(name));
    }
  }
  if (!notMarked.isEmpty()) {
    file.Problems << QStringLiteral("row 1: the columns %1 hold no answers; they are not marked")
                         .arg(notMarked.join(QStringLiteral(", ")));
  }
  if (!folderColumn) {
    file.Usable = false;
    file.Problems << QStringLiteral("row 1: no column \"folder\"; no row can be marked");
    return file;
  }

  std::map<QString, int> seen;  // folder -> the row that marks it
  for (std::size_t r = 1; r < records.size(); ++r) {
    const Record& record = records[r];
    AnswerRow row;
    row.Row = record.Row;
    row.Folder = record.Fields.value(*folderColumn).trimmed();
    while (row.Folder.size() > 1 && row.Folder.endsWith(QLatin1Char('/'))) row.Folder.chop(1);  // "student1/" too
    if (row.Folder.isEmpty()) {
      file.Problems << QStringLiteral("row %1, column folder: empty; the row is not marked").arg(record.Row);
      continue;
    }
    if (const auto earlier = seen.find(row.Folder); earlier != seen.end()) {
      file.Problems << QStringLiteral(
                           "row %1, column folder: \"%2\" has its answers in row %3 already; "
                           "this row is not marked")
                           .arg(QString::number(record.Row), row.Folder, QString::number(earlier->second));
      continue;
    }
    seen.emplace(row.Folder, record.Row);
    for (qsizetype c = 0; c < record.Fields.size(); ++c) {
      if (c >= header.size()) {
        file.Problems << QStringLiteral("row %1, column %2: beyond the header's last column; not marked")
                             .arg(record.Row)
                             .arg(c + 1);
        break;
      }
      const auto& field = fields[static_cast<std::size_t>(c)];
      if (!field || record.Fields[c].trimmed().isEmpty()) continue;
      row.Given.emplace_back(*field, record.Fields[c]);
    }
    file.Rows.push_back(std::move(row));
  }
  return file;
}

QString MissingFolderProblem(const AnswerRow& row) {
  return QStringLiteral("row %1, column folder: the class has no folder \"%2\"; the row is not marked")
      .arg(row.Row)
      .arg(row.Folder);
}
