#include "export/StudentFolders.h"

#include <algorithm>
#include <dirent.h>
#include <memory>
#include <sys/stat.h>

#include <QFile>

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
  // Listed by the bytes of the names, which need not be UTF-8 (a class
  // unpacked from an archive made elsewhere): a name decoded to text and
  // encoded again would name no folder, and its student would be left out.
  const std::unique_ptr<DIR, int (*)(DIR*)> folder(::opendir(classFolder.c_str()), &::closedir);
  if (!folder) return students;
  while (const dirent* entry = ::readdir(folder.get())) {
    const std::string name = entry->d_name;
    if (name.front() == '.') continue;  // ".", ".." and hidden folders
    const std::string path = classFolder + '/' + name;
    // A link counts by what it points to; so does a name whose kind the
    // file system does not tell.
    bool isFolder = entry->d_type == DT_DIR;
    if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
      struct stat status {};
      isFolder = ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
    }
    if (isFolder) students.push_back({QFile::decodeName(name.c_str()), path, name});
  }
  std::sort(students.begin(), students.end(), [](const StudentFolder& x, const StudentFolder& y) {
    // Names that read alike (bytes no text can show) keep one order.
    if (NaturalLess(x.Name, y.Name)) return true;
    if (NaturalLess(y.Name, x.Name)) return false;
    return x.NameBytes < y.NameBytes;
  });
  return students;
}
