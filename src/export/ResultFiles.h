// Placing a set of result files in a folder so that the folder holds the
// old results or the new, never half of them: every file is written in
// full to a temporary name in the folder first, and only when all of them
// are written are they renamed into place.
#pragma once

#include <stdexcept>
#include <vector>

#include <QByteArray>
#include <QString>

struct ResultFile {
  QString Name;  // in the folder
  QByteArray Bytes;
};

class ResultFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Creates `folder` when it is missing. Throws ResultFileError naming the
// file or folder that failed; the temporary files are gone by then.
void PlaceResultFiles(const QString& folder, const std::vector<ResultFile>& files);
