// The main window: the chart of the empirical distribution function with
// the range of the sample, the tables panel, and the buttons of all six
// commands. Every command of the program is a click handler of this class.
#pragma once

#include <QString>

#include "core/SampleFolder.h"
#include "core/Unit2.h"
#include "kit/Form.h"
#include "windows/ProgramWindows.h"

class QObject;
class ReportMaker;
class TAreaSeries;
class TBitBtn;
class TButton;
class TChart;
class TEdit;
class TFastLineSeries;
class TLabel;
class TPanel;
class TStringGrid;

class TForm1 : public TForm {
  Q_OBJECT
 public:
  // The commands act on the sample state and on the other two windows,
  // which are created after this one; both outlive it.
  TForm1(Unit2::SampleState& sample, const ProgramWindows& windows);

  TBitBtn* BitBtn1 = nullptr;
  TChart* Chart1 = nullptr;
  TAreaSeries* Series1 = nullptr;
  TLabel* Label1 = nullptr;
  TEdit* Edit1 = nullptr;
  TBitBtn* BitBtn2 = nullptr;
  TFastLineSeries* Series2 = nullptr;
  TPanel* Panel1 = nullptr;
  TStringGrid* StringGrid1 = nullptr;
  TStringGrid* StringGrid2 = nullptr;
  TStringGrid* StringGrid3 = nullptr;
  TBitBtn* BitBtn3 = nullptr;
  TLabel* Label2 = nullptr;
  TLabel* Label3 = nullptr;
  TLabel* Label4 = nullptr;
  TBitBtn* BitBtn4 = nullptr;
  TBitBtn* BitBtn5 = nullptr;
  TButton* Button1 = nullptr;

  void BitBtn1Click(QObject* Sender);  // chart command
  void BitBtn2Click(QObject* Sender);  // hide chart command
  void BitBtn3Click(QObject* Sender);  // tables command
  void BitBtn4Click(QObject* Sender);  // hide tables command
  void BitBtn5Click(QObject* Sender);  // charts window command
  void Button1Click(QObject* Sender);  // moments command

  // The folder whose "dann.txt" the commands read and whose "dann.rez" they
  // write: the current directory unless the command line or the folder
  // command chose another.
  Unit2::SampleFolder Folder;
  // Sets Folder to `path`, named as the file system names it; an empty path
  // is the current directory.
  void SetFolder(const QString& path);
  // The folder command (Ctrl+O, or the background's right-click menu): a
  // folder dialog titled with the menu item's caption; the next command
  // reads the chosen folder's sample.
  void OpenFolderClick(QObject* Sender);

  // The report commands of the main window's menu: "Сохранить отчёт…"
  // asks where to save the page (a PDF) and "Печать…" prints it through the
  // system's print dialog, both for the folder's sample. They do nothing
  // until a maker is handed in; it must outlive the window.
  void SetReportMaker(ReportMaker* maker) { reportMaker_ = maker; }
  void SaveReportClick(QObject* Sender);
  void PrintReportClick(QObject* Sender);

  // The sample state the commands work on, for what writes their results out.
  const Unit2::SampleState& Sample() const { return sample_; }

 protected:
  QString LayoutResource() const override;
  void Bind(FormBinding& binding) override;

 private:
  Unit2::SampleState& sample_;
  const ProgramWindows& windows_;
  ReportMaker* reportMaker_ = nullptr;
};
