// The moments command: shows the moments window, then reads and sorts the
// sample afresh and writes its mean, variance and standard deviation.
#include <QString>

#include "kit/Controls.h"
#include "core/FormatFixed.h"
#include "core/Moments.h"
#include "windows/Unit1.h"
#include "core/Unit2.h"
#include "windows/Unit4.h"

namespace {

// Width 3 never pads: every text has a digit, the point and the decimals.
constexpr int MomentWidth = 3;
constexpr int MeanDecimals = 3;
constexpr int SpreadDecimals = 4;  // variance and standard deviation

}  // namespace

// The window is shown before the sample is read: a failing file step leaves
// it shown with the numbers of the last run that completed.
void TForm1::Button1Click(QObject* /*Sender*/) {
  TForm4& Form4 = *windows_.Form4;
  Form4.Show();
  Unit2::ReadSample(sample_, Folder);
  Unit2::SortSample(sample_, Folder);
  const Moments moments = ComputeMoments(sample_.SortedGrid);
  Form4.Edit1->setText(QString::fromStdString(FormatFixed(moments.Mean, MomentWidth, MeanDecimals)));
  Form4.Edit2->setText(QString::fromStdString(FormatFixed(moments.Variance, MomentWidth, SpreadDecimals)));
  Form4.Edit3->setText(QString::fromStdString(FormatFixed(moments.StdDev, MomentWidth, SpreadDecimals)));
}
