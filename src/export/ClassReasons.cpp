#include "export/ClassReasons.h"

#include "kit/application/Application.h"

QString ErrorReason(const std::exception& error) { return TApplication::ErrorBoxText(QString::fromUtf8(error.what())); }

QStringList WarningReasons(const ResultTexts& texts, const Unit2::SampleState& sample) {
  QStringList reasons = texts.Warnings;
  if (texts.Numbers.CountSum >= Unit2::SampleSize) return reasons;
  // The sorted sample is ascending: the values left out are its last ones.
  const std::int64_t lastBound =
      std::int64_t{Unit2::At(sample.SortedGrid, 1)} + Unit2::IntervalCount * Unit2::IntervalWidth;
  QStringList beyond;
  for (int q = 1; q <= Unit2::SampleSize; ++q) {
    const std::int32_t value = Unit2::At(sample.SortedGrid, q);
    if (value > lastBound) beyond << QString::number(value);
  }
  reasons << QStringLiteral("значений за последним интервалом: %1 (%2); таблицы их не учитывают, Σnj = %3")
                 .arg(beyond.size())
                 .arg(beyond.join(QStringLiteral(", ")))
                 .arg(texts.Numbers.CountSum);
  return reasons;
}
