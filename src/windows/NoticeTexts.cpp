/*
 * Puts the facts found about a sample, its charts and a failed read into Russian sentences; it
 * only builds strings and keeps no state. Findings gives a list of them in a fixed order, letting
 * neighbouring charts with equal facts share one, and ReadFault words a read that stopped. Phrases
 * with a count pass through Counted to Plural, which picks the noun's form. The menu captions are
 * functions here, so that messages sending the user to a command quote what StartAgainCaption and
 * OpenExampleCaption return.
 */
#include "windows/NoticeTexts.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

#include <QChar>

#include "core/IntervalHeading.h"
#include "core/SampleFileNames.h"
#include "core/Unit2.h"

namespace NoticeTexts {

namespace {

// A list of values beyond the intervals names at most this many.
constexpr std::size_t ValuesListed = 10;
// Counts that take the "many" form whatever their last digit: 11 .. 14.
constexpr int TeensFrom = 11;
constexpr int TeensTo = 14;
constexpr int Hundred = 100;
constexpr int Ten = 10;
constexpr int FewFrom = 2;
constexpr int FewTo = 4;

QString Quoted(const QString& text) { return QStringLiteral("«%1»").arg(text); }
QString SampleName() { return Quoted(QLatin1String(Unit2::SampleFileName)); }
QString Number(long long n) { return QString::number(n); }
// An axis bound: a whole number as one, anything else as it is.
QString Bound(double v) { return QString::number(v, 'g', 15); }

// The three forms are those for 1, for 2 .. 4 and for 5 up: 21 gives "21 значение", 3 gives "3
// значения", 12 gives "12 значений".
QString Counted(long long n, const QString& one, const QString& few, const QString& many) {
  return Number(n) + QLatin1Char(' ') + Plural(n, one, few, many);
}
QString Values(long long n) {
  return Counted(n, QStringLiteral("значение"), QStringLiteral("значения"), QStringLiteral("значений"));
}

// Needs at least one chart, since takeLast must have a name to take. The words are in the case
// that follows "На", which the callers put before them.
QString ChartNames(const std::vector<std::string>& charts) {
  QStringList names;
  for (const std::string& chart : charts) names << Quoted(QString::fromStdString(chart));
  if (names.size() == 1) return QStringLiteral("графике ") + names.front();
  const QString last = names.takeLast();
  return QStringLiteral("графиках ") + names.join(QStringLiteral(", ")) + QStringLiteral(" и ") + last;
}

// The zeros clause counts sample values, while NumbersFound counts from the start of the file,
// whose leading numbers are not part of the sample. A file holding only those therefore gets the
// "все" form although NumbersFound is not 0.
QString ShortFileText(const Unit2::ShortFileFacts& facts) {
  const QString zeros = facts.ZerosRead >= Unit2::SampleSize
                            ? QStringLiteral("все %1 выборки прочитаны как 0").arg(Values(facts.ZerosRead))
                        : facts.ZerosRead == 1
                            ? QStringLiteral("последнее значение выборки прочитано как 0")
                            : QStringLiteral("последние %1 выборки прочитаны как 0").arg(Values(facts.ZerosRead));
  if (facts.NumbersFound == 0) return QStringLiteral("В %1 нет ни одного числа: %2.").arg(SampleName(), zeros);
  return QStringLiteral("В %1 только %2 из %3: %4.")
      .arg(SampleName(),
           Counted(facts.NumbersFound, QStringLiteral("число"), QStringLiteral("числа"), QStringLiteral("чисел")),
           Number(Unit2::NumbersRead), zeros);
}

QString BeyondText(const Unit2::BeyondIntervalsFacts& facts) {
  QStringList listed;
  // Twelve values list the first 10 and end in "и ещё 2"; with exactly 10 nothing is added.
  for (std::size_t i = 0; i < facts.Values.size() && i < ValuesListed; ++i) listed << Number(facts.Values[i]);
  QString list = listed.join(QStringLiteral(", "));
  if (facts.Values.size() > ValuesListed)
    list += QStringLiteral(" и ещё %1").arg(Number(static_cast<long long>(facts.Values.size() - ValuesListed)));
  // True for a single value only: 21 takes the noun form of one but still needs the plural pronoun
  // and verb.
  const bool one = facts.Values.size() == 1;
  return QStringLiteral(
             "%1 больше %2, верхней границы последнего интервала: %3. %4 таблицы, полигон и гистограмму (Σnj = %5 < "
             "%6).")
      .arg(Values(static_cast<long long>(facts.Values.size())), Number(facts.LastBound), list,
           one ? QStringLiteral("Оно не вошло в") : QStringLiteral("Они не вошли в"), Number(facts.CountedInTables),
           Number(Unit2::SampleSize));
}

// Each side of the axis is mentioned only when it has values off it. At least one of the two
// counts must be above 0, or nothing would follow the colon.
QString ValuesOffText(const Unit2::SampleFindings::OffAxisValues& off) {
  const Unit2::ValuesOffAxisFacts& facts = off.Facts;
  QStringList parts;
  if (facts.BelowCount > 0) {
    parts << QStringLiteral("%1 меньше %2 (наименьшее — %3)")
                 .arg(Values(facts.BelowCount), Bound(facts.Axis.Minimum), Number(facts.Smallest));
  }
  if (facts.AboveCount > 0) {
    parts << QStringLiteral("%1 больше %2 (наибольшее — %3)")
                 .arg(Values(facts.AboveCount), Bound(facts.Axis.Maximum), Number(facts.Largest));
  }
  return QStringLiteral("На %1 ось x идёт от %2 до %3, и точки за её пределами не видны: %4.")
      .arg(ChartNames({off.Chart}), Bound(facts.Axis.Minimum), Bound(facts.Axis.Maximum),
           parts.join(QStringLiteral("; ")));
}

QString IntervalsOffText(const std::vector<std::string>& charts, const Unit2::IntervalsOffAxisFacts& facts) {
  QStringList intervals;
  for (const int k : facts.Intervals) {
    intervals << QStringLiteral("%1 %2").arg(Number(k),
                                             QString::fromStdString(Unit2::IntervalHeading(facts.Smallest, k)));
  }
  const bool one = facts.Intervals.size() == 1;
  return QStringLiteral("На %1 ось x идёт от %2 до %3, и точки за её пределами не видны: %4 %5.")
      .arg(ChartNames(charts), Bound(facts.Axis.Minimum), Bound(facts.Axis.Maximum),
           one ? QStringLiteral("интервал") : QStringLiteral("интервалы"), intervals.join(QStringLiteral(", ")));
}

QString AccumulatedText(const std::vector<std::string>& charts, int samples) {
  // The noun is in the genitive here, so the "one" form is "выборки" (21) and the other two
  // coincide (3, 5).
  return QStringLiteral(
             "На %1 точки %2 сразу: прежние точки не удаляются, и линии соединяют их. "
             "Чистые графики для выборки, прочитанной последней: %3 в меню окна (правая кнопка мыши).")
      .arg(ChartNames(charts),
           Counted(samples, QStringLiteral("выборки"), QStringLiteral("выборок"), QStringLiteral("выборок")),
           Quoted(StartAgainCaption()));
}

QString TableFromOtherSampleText() {
  return QStringLiteral(
      "Таблицы составлены по другой выборке, чем прочитанная последней: полигон и гистограмма "
      "начинаются от её наименьшего значения, а высоты взяты из прежних таблиц. Постройте таблицы "
      "заново, затем графики.");
}

// A token as the user would see it in an editor; what an editor does not
// show (a byte-order mark, control bytes) is named by its code.
QString ShownToken(const std::string& token) {
  // Decoded by hand after a UTF-8 byte-order mark, which decoding would drop.
  constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";
  std::string_view bytes = token;
  QString shown;
  if (bytes.starts_with(Utf8Mark)) {
    shown = QStringLiteral("<U+FEFF>");
    bytes.remove_prefix(Utf8Mark.size());
  }
  // The size is passed so that a zero byte does not end the text; it comes out as <U+0000>. Bytes
  // that are not valid UTF-8 decode to the replacement character and come out as <U+FFFD>.
  for (const QChar c : QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()))) {
    // U+FFFE falls in neither category, so it is tested by value. The halves of a surrogate pair
    // match none of the tests and are appended one after the other, which restores the character.
    const bool invisible = c.category() == QChar::Other_Control || c.category() == QChar::Other_Format ||
                           c == QChar::ReplacementCharacter || c.unicode() == 0xFFFE;
    shown += invisible ? QStringLiteral("<U+%1>").arg(
                             QString::number(c.unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0')))
                       : QString(c);
  }
  return shown;
}

QString CauseText(Unit2::TokenCause cause) {
  // There is no default case, so a compiler can warn of a new cause; Unknown leaves the switch for
  // the general rule below.
  switch (cause) {
    case Unit2::TokenCause::DecimalComma:
      return QStringLiteral("Выборка состоит из целых чисел: десятичная запятая в ней не допускается.");
    case Unit2::TokenCause::DecimalPoint:
      return QStringLiteral("Выборка состоит из целых чисел: десятичная точка в ней не допускается.");
    case Unit2::TokenCause::ByteOrderMark:
      return QStringLiteral("Файл начинается с метки порядка байтов (BOM): сохраните его как обычный текст, без BOM.");
    case Unit2::TokenCause::OutOfRange:
      return QStringLiteral("Значения выборки — целые числа от -2147483648 до 2147483647.");
    case Unit2::TokenCause::Unknown:
      break;
  }
  return QStringLiteral("Число записывается цифрами, со знаком + или - или без него.");
}

}  // namespace

// Goes by the last two digits of the absolute value: 112 gives 12 and takes many, 121 gives 21 and
// takes one, 0 takes many. The teens must be tested before the last digit, or 12 would take few.
QString Plural(long long n, const QString& one, const QString& few, const QString& many) {
  const long long last2 = (n < 0 ? -n : n) % Hundred;
  const long long last = last2 % Ten;
  if (last2 >= TeensFrom && last2 <= TeensTo) return many;
  if (last == 1) return one;
  if (last >= FewFrom && last <= FewTo) return few;
  return many;
}

QStringList Findings(const Unit2::SampleFindings& findings) {
  QStringList texts;
  if (findings.ShortFile) texts << ShortFileText(*findings.ShortFile);
  if (findings.Beyond) texts << BeyondText(*findings.Beyond);
  for (const auto& off : findings.ValuesOff) texts << ValuesOffText(off);
  // Charts off the same axis for the same intervals are named together.
  for (std::size_t i = 0; i < findings.IntervalsOff.size();) {
    std::vector<std::string> charts{findings.IntervalsOff[i].Chart};
    std::size_t j = i + 1;
    while (j < findings.IntervalsOff.size() &&
           findings.IntervalsOff[j].Facts.Intervals == findings.IntervalsOff[i].Facts.Intervals &&
           findings.IntervalsOff[j].Facts.Axis.Minimum == findings.IntervalsOff[i].Facts.Axis.Minimum &&
           findings.IntervalsOff[j].Facts.Axis.Maximum == findings.IntervalsOff[i].Facts.Axis.Maximum) {
      charts.push_back(findings.IntervalsOff[j++].Chart);
    }
    texts << IntervalsOffText(charts, findings.IntervalsOff[i].Facts);
    i = j;
  }
  if (findings.TableFromOtherSample) texts << TableFromOtherSampleText();
  // The same grouping, by sample count: 2, 2, 3 gives two sentences, the first naming two charts.
  for (std::size_t i = 0; i < findings.Accumulated.size();) {
    std::vector<std::string> charts{findings.Accumulated[i].Chart};
    std::size_t j = i + 1;
    while (j < findings.Accumulated.size() && findings.Accumulated[j].Samples == findings.Accumulated[i].Samples) {
      charts.push_back(findings.Accumulated[j++].Chart);
    }
    texts << AccumulatedText(charts, findings.Accumulated[i].Samples);
    i = j;
  }
  return texts;
}

// A bad token is reported first, whatever the error code. Without one, a file not found gets its
// own text, and any other code gets the folder alone.
QString ReadFault(const Unit2::ReadFaultFacts& facts) {
  const QString folder = QString::fromStdString(facts.Folder);
  if (facts.Token) {
    // Number counts from 1 through the file: with two leading values, number 5 is sample value 3.
    const Unit2::BadTokenPlace& place = *facts.Token;
    // The position among the file's numbers, and what that number is for.
    const QString which = place.Number <= Unit2::HeadValueCount
                              ? QStringLiteral("одно из двух начальных")
                              : QStringLiteral("значение выборки %1").arg(Number(place.Number - Unit2::HeadValueCount));
    // A number out of range is still whole, so it gets a verdict of its own.
    const QString verdict = facts.Cause == Unit2::TokenCause::OutOfRange
                                ? QStringLiteral("число вне допустимых пределов")
                                : QStringLiteral("не целое число");
    // One arg call fills all the places in a single pass. Chained calls could also replace a "%1"
    // inside a folder name or a token.
    return QStringLiteral("%1 в папке %2, строка %3, число %4 (%5): %6 — %7. %8")
        .arg(SampleName(), folder, Number(place.Line), Number(place.Number), which, Quoted(ShownToken(place.Token)),
             verdict, CauseText(facts.Cause));
  }
  if (facts.ErrorCode == Unit2::EInOutError::FileNotFound) {
    QString text = QStringLiteral("%1 не найден в папке %2.").arg(SampleName(), folder);
    if (!facts.NameBeside.empty()) {
      text += QStringLiteral(" В ней есть %1: переименуйте его в %2.")
                  .arg(Quoted(QString::fromStdString(facts.NameBeside)), SampleName());
    }
    return text;
  }
  return QStringLiteral("Папка выборки: %1.").arg(folder);
}

// The menu command is quoted through OpenExampleCaption, so a change of the caption reaches this
// text too; the key Ctrl+O is written out here.
QString NoSample(const QString& folder) {
  return QStringLiteral(
             "В папке %1 нет %2. Откройте пример (%3 в меню окна, правая кнопка мыши) или выберите папку "
             "с выборкой (Ctrl+O).")
      .arg(folder, SampleName(), Quoted(OpenExampleCaption()));
}

QString ExampleOpened(const QString& folder) {
  return QStringLiteral("Открыт пример: %1 в папке %2. Его можно править; кнопки читают его заново.")
      .arg(SampleName(), folder);
}

// The reason stands in mid-sentence before a full stop, so it should start in lower case and bring
// no stop of its own, as the two texts below do.
QString ExampleNotOpened(const QString& reason) { return QStringLiteral("Пример не открыт: %1.").arg(reason); }
QString ExampleNotInstalled() { return QStringLiteral("пример выборки не установлен вместе с программой"); }
QString ExampleNotCopied(const QString& copy, const QString& reason) {
  return QStringLiteral("не удалось записать %1 (%2)").arg(copy, reason);
}

QString PathNotOpened(const QString& path, PathFault fault) {
  QString what;
  switch (fault) {
    case PathFault::Missing:
      what = QStringLiteral("%1 не существует.").arg(Quoted(path));
      break;
    case PathFault::NotASample:
      what = QStringLiteral("%1 — не папка и не файл %2.").arg(Quoted(path), SampleName());
      break;
    case PathFault::Unreadable:
      what = QStringLiteral("Папку %1 нельзя прочитать.").arg(Quoted(path));
      break;
  }
  // arg applies to this literal alone, not to what, so a "%1" in the user's path stays as it is.
  // Both places take the same name.
  return what + QStringLiteral(" Программа открывает папку, в которой лежит %1, или сам файл %1.").arg(SampleName());
}

QString StartAgainCaption() { return QStringLiteral("Начать заново"); }
QString OpenExampleCaption() { return QStringLiteral("Открыть пример"); }
QString OpenFolderCaption() { return QStringLiteral("Открыть папку…"); }

}  // namespace NoticeTexts
