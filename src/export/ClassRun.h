// A class marked in one run: every student's folder exported as --export
// would do it, each on a fresh program's windows, and "class.csv" with one
// row per folder. The run loops over the folders (ClassRun.cpp); what one
// student's folder gives is MarkStudent's (Student.h).
#pragma once

#include <string>
#include <vector>

#include <QString>

#include "kit/chart/ChartImage.h"

struct ClassRequest {
  // Paths as the file system takes them, absolute.
  std::string ClassFolder;  // its subfolders are the students'
  std::string OutFolder;    // class.csv and a results folder per student
  std::vector<ChartImageFormat> Formats;
  bool WriteResults = true;    // false: class.csv alone
  bool Report = true;          // each student's report.pdf, and class.pdf with every page
  std::string AnswersFile{};   // the students' answers, absolute; empty: none
  bool FewerDecimals = false;  // the answers' fewer decimals allowed
};

// Makes `folder` and the folders above it that are missing; empty when
// done, else the message that names the folder and the system's reason.
QString MadeFolder(const std::string& folder);

// The class table's name in the results folder.
inline constexpr const char* ClassTableName = "class.csv";
// The answers' marks beside it, with --answers.
inline constexpr const char* MarksTableName = "marks.csv";

// Returns the exit status: 0 when class.csv was written (each folder's
// fate is in its row), 1 when it could not be (the reason on stderr).
// Progress goes to stderr when it is a terminal, and a summary line always.
int RunClass(int& argc, char** argv, const ClassRequest& request);
