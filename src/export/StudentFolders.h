// The students of a class: the immediate subfolders of the class folder,
// in natural order (student2 before student10).
#pragma once

#include <string>
#include <vector>

#include <QString>

struct StudentFolder {
  QString Name;           // the subfolder's name, as the class table shows it
  std::string Path;       // absolute, as the file system takes it
  std::string NameBytes;  // the subfolder's name, as the file system takes it
};

// Every immediate subfolder of `classFolder`, links to folders included and
// hidden ones (".git", say) left out, sorted by NaturalLess. Unreadable
// subfolders are listed too: their row says why they could not be marked.
std::vector<StudentFolder> StudentFolders(const std::string& classFolder);

// Names compared piece by piece: a run of digits by its number, the rest
// by its characters, ignoring case first; names equal so far are ordered by
// their characters, so the order is total ("a01" before "a1").
bool NaturalLess(const QString& a, const QString& b);
