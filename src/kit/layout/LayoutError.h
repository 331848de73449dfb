// The error a wrong layout file raises: it names the file, the entry (the
// component's designer name, or "Form" for the form's own properties) and
// what is wrong, e.g.
//   layout ":/layouts/Unit1.json", entry "BitBtn1": unknown property "Captoin"
// A fault of the file as a whole (unreadable, not JSON) has no entry.
#pragma once

#include <stdexcept>

#include <QString>

class LayoutError : public std::runtime_error {
 public:
  LayoutError(const QString& file, const QString& entry, const QString& problem)
      : std::runtime_error(Compose(file, entry, problem).toStdString()),
        file_(file),
        entry_(entry),
        problem_(problem) {}

  const QString& File() const { return file_; }
  const QString& Entry() const { return entry_; }
  const QString& Problem() const { return problem_; }

 private:
  static QString Compose(const QString& file, const QString& entry, const QString& problem) {
    if (entry.isEmpty()) return QStringLiteral("layout \"%1\": %2").arg(file, problem);
    return QStringLiteral("layout \"%1\", entry \"%2\": %3").arg(file, entry, problem);
  }

  QString file_;
  QString entry_;
  QString problem_;
};
