// The moments command: shows the moments window, then reads and sorts the
// sample afresh and writes its mean, variance and standard deviation.
#include <QString>

#include "core/Moments.h"
#include "core/ShownFormats.h"
#include "core/Unit2.h"
#include "kit/Controls.h"
#include "windows/Unit1.h"
#include "windows/Unit4.h"

// The window is shown before the sample is read: a failing file step leaves
// it shown with the numbers of the last run that completed.
void TForm1::Button1Click(QObject* /*Sender*/) {
  TForm4& Form4 = *windows_.Form4;
  const bool wasShown = Form4.isVisible();
  Form4.Show();
  ReadAndSortSample();
  const Unit2::Moments moments = Unit2::ComputeMoments(sample_.SortedGrid);
  const auto text = [](double value, Unit2::ShownFormat format) {
    return QString::fromStdString(Unit2::FormatShown(value, format));
  };
  // Focus goes to the first moment, so that a screen reader says it (before
  // the texts change: see the chart command); a window that was shown
  // already is not brought to the front for it.
  Form4.Edit1->setFocus(Qt::OtherFocusReason);
  if (!wasShown) Form4.activateWindow();
  Form4.Edit1->setText(text(moments.Mean, Unit2::MeanFormat));
  Form4.Edit2->setText(text(moments.Variance, Unit2::SpreadFormat));
  Form4.Edit3->setText(text(moments.StdDev, Unit2::SpreadFormat));
  results_.Moments = moments;
  SayMomentsFindings();
  RefreshResults();
}
