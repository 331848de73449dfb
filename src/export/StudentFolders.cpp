#include "export/StudentFolders.h"

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The piece of `text` that starts at `at`: a run of digits or a run of
// anything else.
QStringView Piece(const QString& text, qsizetype at) {
  const bool digits = text[at].isDigit();
  qsizetype end = at;
  while (end < text.size() && text[end].isDigit() == digits) ++end;
  return QStringView(text).mid(at, end - at);
}

// Two runs of digits by their numbers: without leading zeros, the longer
// is larger, and runs of one length compare digit by digit.
int CompareNumbers(QStringView a, QStringView b) {
  const auto significant = [](QStringView digits) {
    qsizetype zeros = 0;
    while (zeros + 1 < digits.size() && digits[zeros] == QLatin1Char('0')) ++zeros;
    return digits.mid(zeros);
  };
  const QStringView x = significant(a), y = significant(b);
  if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
  return x.compare(y);
}

}  // namespace

bool NaturalLess(const QString& a, const QString& b) {
  qsizetype i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    const QStringView x = Piece(a, i), y = Piece(b, j);
    const bool numbers = x.front().isDigit() && y.front().isDigit();
    const int order = numbers ? CompareNumbers(x, y) : x.compare(y, Qt::CaseInsensitive);
    if (order != 0) return order < 0;
    i += x.size();
    j += y.size();
  }
  if ((i < a.size()) != (j < b.size())) return j < b.size();  // a prefix comes first
  return a < b;
}

std::vector<StudentFolder> StudentFolders(const std::string& classFolder) {
  std::vector<StudentFolder> students;
  const QFileInfoList entries =
      QDir(QFile::decodeName(classFolder.c_str())).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort);
  for (const QFileInfo& entry : entries)
    students.push_back({entry.fileName(), classFolder + '/' + QFile::encodeName(entry.fileName()).toStdString()});
  std::sort(students.begin(), students.end(),
            [](const StudentFolder& x, const StudentFolder& y) { return NaturalLess(x.Name, y.Name); });
  return students;
}
