/*
 * Joins the texts that explain a failed or warned folder into one reason, parted by single spaces;
 * without warnings, WarningReason gives an empty string.
 */
#include "export/ClassReasons.h"

#include "kit/application/Application.h"
#include "kit/application/ErrorLine.h"

namespace {

constexpr QLatin1StringView ReasonSeparator(" ");

}  // namespace

QString ErrorReason(const std::exception& error, const QStringList& details) {
  return (QStringList{TApplication::ErrorBoxText(QString::fromUtf8(UserMessage(error)))} + details)
      .join(ReasonSeparator);
}

QString WarningReason(const ResultTexts& texts) { return texts.Warnings.join(ReasonSeparator); }
