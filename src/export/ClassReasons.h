// The class table's reasons: why a folder is not simply "ok". One place, so
// that the notices' formatter of the windows can take over these texts.
#pragma once

#include <exception>

#include <QString>
#include <QStringList>

#include "core/Unit2.h"
#include "export/ResultTexts.h"

// A failed folder: the error's text as the error box shows it.
QString ErrorReason(const std::exception& error);

// A folder whose results rest on something the user should know: the
// export's warnings, and values beyond the last interval, which the tables
// leave out.
QStringList WarningReasons(const ResultTexts& texts, const Unit2::SampleState& sample);
