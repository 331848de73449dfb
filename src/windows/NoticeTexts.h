// The program's notices in words, in Russian: what a command found about
// the sample its numbers rest on, and where and why a read of "dann.txt"
// failed. The one place these texts are made: the main window's notice
// line, the export (summary.json's "warnings" and stderr) and every other
// report that states them take them from here.
#pragma once

#include <QString>
#include <QStringList>

#include "core/SampleFacts.h"

namespace NoticeTexts {

// One text for each finding, in the order of SampleFindings.
QStringList Findings(const Unit2::SampleFindings& findings);

// The detail beside the error box's text: the folder searched and, for a
// number that is not one, its line, its position, the token itself and the
// usual cause.
QString ReadFault(const Unit2::ReadFaultFacts& facts);

// The folder holds no "dann.txt": where to get one.
QString NoSample(const QString& folder);
// "Открыть пример": the example was copied to (or is already in) `folder`.
QString ExampleOpened(const QString& folder);
// "Открыть пример" found no installed example, or could not copy it.
QString ExampleNotOpened(const QString& reason);
QString ExampleNotInstalled();
QString ExampleNotCopied(const QString& copy, const QString& reason);

// The program was given a path it cannot work on: missing, or neither a
// folder nor a "dann.txt" (or a folder it may not read).
enum class PathFault { Missing, NotASample, Unreadable };
QString PathNotOpened(const QString& path, PathFault fault);

// The menu items the notices name, as the main window's menu shows them.
QString StartAgainCaption();   // "Начать заново"
QString OpenExampleCaption();  // "Открыть пример"
QString OpenFolderCaption();   // "Открыть папку…", the folder command (Ctrl+O)

// Russian plural of a count: 1 число, 2 числа, 5 чисел (and 11 чисел, 21 число).
QString Plural(long long n, const QString& one, const QString& few, const QString& many);

}  // namespace NoticeTexts
