// One student's folder of a class: its sample through the four commands on
// the program's windows started afresh (no chart keeps points of an
// earlier folder), its results exported as --export would, and its row.
#pragma once

#include "export/ClassRow.h"
#include "export/ClassRun.h"
#include "export/StudentFolders.h"

class Program;

// Exports into request.OutFolder/<student's name>/ unless the request
// writes no results. Never throws: a failure is the row's status.
ClassRow MarkStudent(Program& program, const StudentFolder& student, const ClassRequest& request);
