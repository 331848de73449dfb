// One student's folder of a class: its sample through the four commands on
// the program's windows started afresh (no chart keeps points of an
// earlier folder), its row, and its results as --export writes them.
#pragma once

#include "export/ClassRow.h"
#include "export/ClassRun.h"
#include "export/Export.h"
#include "export/StudentFolders.h"

class Program;

// What the windows give for a student: the row, and the result files
// drawn but not yet encoded and placed (none when the request writes no
// results or a file step failed).
struct StudentWork {
  ClassRow Row;
  std::string ResultsFolder;  // request.OutFolder/<student's name>
  DrawnResults Results;
};

// On the windows' thread. Never throws: a failure is the row's status.
StudentWork MarkStudent(Program& program, const StudentFolder& student, const ClassRequest& request);

// Encodes and places the results, on any thread; when they cannot be
// written, the row becomes an error that says why. Returns the row.
ClassRow FinishStudent(StudentWork work);
