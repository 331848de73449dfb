#include "export/ClassReasons.h"

#include "kit/application/Application.h"

namespace {

constexpr QLatin1StringView ReasonSeparator(" ");

}  // namespace

QString ErrorReason(const std::exception& error, const QStringList& details) {
  return (QStringList{TApplication::ErrorBoxText(QString::fromUtf8(error.what()))} + details).join(ReasonSeparator);
}

QString WarningReason(const ResultTexts& texts) { return texts.Warnings.join(ReasonSeparator); }
