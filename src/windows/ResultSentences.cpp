#include "windows/ResultSentences.h"

#include <QString>

#include "kit/Controls.h"
#include "kit/StringGrid.h"
#include "kit/chart/Series.h"
#include "windows/TablesGrid.h"
#include "windows/Unit1.h"
#include "windows/Unit4.h"

namespace {

QString NotYet(const QString& what, const QPushButton& button) {
  return QStringLiteral("%1 ещё не найдены: их даёт кнопка «%2».").arg(what, button.text());
}

// "Интервал [280..320]: nj 8, p*j 0.08, f*(xi) 0.200."
QString IntervalSentence(const TForm1& form1, int col) {
  QStringList values;
  for (const TStringGrid* grid : {form1.StringGrid1, form1.StringGrid2, form1.StringGrid3}) {
    values << grid->Cell(TablesGrid::LabelColumn, TablesGrid::ValueRow) + QLatin1Char(' ') +
                  grid->Cell(col, TablesGrid::ValueRow);
  }
  return QStringLiteral("Интервал %1: %2.")
      .arg(form1.StringGrid1->Cell(col, TablesGrid::HeadingRow), values.join(QStringLiteral(", ")));
}

}  // namespace

QStringList ResultSentences(const TForm1& form1, const TForm4& form4) {
  QStringList lines;
  // The range box shows a range once a chart command has drawn its points.
  if (form1.Series1->Count() > 0)
    lines << QStringLiteral("Размах %1.").arg(form1.Edit1->text());
  else
    lines << QStringLiteral("Размах ещё не найден: его даёт кнопка «%1».").arg(form1.BitBtn1->text());

  // The tables command writes the row labels last.
  if (form1.StringGrid1->Cell(TablesGrid::LabelColumn, TablesGrid::ValueRow).isEmpty()) {
    lines << NotYet(QStringLiteral("Таблицы частот"), *form1.BitBtn3);
  } else {
    for (int col = TablesGrid::LabelColumn + 1; col < form1.StringGrid1->ColCount(); ++col)
      lines << IntervalSentence(form1, col);
  }

  if (form4.Edit1->text().isEmpty() && form4.Edit2->text().isEmpty() && form4.Edit3->text().isEmpty()) {
    lines << NotYet(QStringLiteral("Моменты выборки"), *form1.Button1);
  } else {
    lines << QStringLiteral("Математическое ожидание %1.").arg(form4.Edit1->text())
          << QStringLiteral("Дисперсия %1.").arg(form4.Edit2->text())
          << QStringLiteral("Среднее квадратическое отклонение q*x %1.").arg(form4.Edit3->text());
  }
  return lines;
}
