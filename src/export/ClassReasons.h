// The class table's reasons: why a folder is not simply "ok", in the
// windows' own words (NoticeTexts, through the notice line).
#pragma once

#include <exception>

#include <QString>
#include <QStringList>

#include "export/ResultTexts.h"

// A failed folder: the error box's text, then the detail of it in the
// windows' words (the folder searched; for a number that is not one its
// line, position, token and likely cause).
QString ErrorReason(const std::exception& error, const QStringList& details);

// A folder whose results rest on something the user should know: the
// notices of its commands, as the export's warnings hold them.
QString WarningReason(const ResultTexts& texts);
