// The main window: the chart of the empirical distribution function with
// the range of the sample, the tables panel, and the buttons of all six
// commands. Every command of the program is a click handler of this class.
#pragma once

#include <QString>
#include <QStringList>

#include "core/EInOutError.h"
#include "core/SampleFacts.h"
#include "core/SampleFolder.h"
#include "core/Unit2.h"
#include "kit/Form.h"
#include "windows/ProgramWindows.h"
#include "windows/ResultSentences.h"

class QObject;
class ReportMaker;
class TAreaSeries;
class TBitBtn;
class TButton;
class TChart;
class TEdit;
class TFastLineSeries;
class TLabel;
class TNoticeLine;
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
  // The tables panel. Its contents (StringGrid1 to StringGrid3, Label2 to
  // Label4, BitBtn4 and BitBtn5) are made at its first show, not at
  // start-up: until then, or until MakeTablesPanel, their fields are null.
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

  // Makes the tables panel's contents if they are not made yet, hidden as
  // the panel is; every use of them that may come before the panel's first
  // show goes through it.
  void MakeTablesPanel();
  bool TablesPanelMade() const;

  // The folder whose "dann.txt" the commands read and whose "dann.rez" they
  // write: the current directory unless the command line or the folder
  // command chose another. Only SetFolder changes it.
  const Unit2::SampleFolder& Folder() const { return folder_; }
  // Sets Folder to `path`, named as the file system names it; an empty path
  // is the current directory.
  void SetFolder(const QString& path);
  void SetFolder(const Unit2::SampleFolder& folder) { folder_ = folder; }
  // The folder command (Ctrl+O, or the background's right-click menu): a
  // folder dialog titled with the menu item's caption; the next command
  // reads the chosen folder's sample.
  void OpenFolderClick(QObject* Sender);
  // What the folder command does with the chosen folder: every chart, grid
  // and box as at start-up, then Folder is `path`.
  void OpenFolder(const QString& path);
  // "Начать заново" in the same menu: every chart, grid and box as at
  // start-up, on the same folder. The folder command starts so too.
  void StartAgainClick(QObject* Sender);
  // What a program started afresh shows: no point, no text, no window but
  // this; the sample state zero. Also what a class run does between folders.
  void StartClean();
  // "Открыть пример": a copy of the installed example sample in a folder of
  // the user's (ExampleFolder; an earlier copy is kept as the user left it),
  // opened as the folder command opens one.
  void OpenExampleClick(QObject* Sender);

  // The notice line: what the last command found about the sample its
  // numbers rest on, or where and why its file step failed. Hidden while
  // there is nothing to say. Placed, and its buttons given, by the layout.
  TNoticeLine* NoticeLine = nullptr;
  QStringList Notices() const;
  // Says so on the notice line when the folder holds no "dann.txt", with
  // the ways to get one; clears the line otherwise.
  void LookForSample();

  // Where "Открыть пример" looks for the installed example, first found
  // first, and the folder it copies it into.
  QStringList ExampleSamples;
  QString ExampleFolder;

  // The checking command (Ctrl+K, or the background's right-click menu):
  // shows the checking window on this folder's sample.
  void CheckAnswersClick(QObject* Sender);
  // The all-results command (Ctrl+T, or the background's menu): every
  // result as plain sentences in the results window.
  void AllResultsClick(QObject* Sender);
  // The results text, from what the commands completed; the results window
  // shows it and the commands refresh it there while the window is open.
  QStringList ResultTexts() const;

  // The report commands of the main window's menu: "Сохранить отчёт…"
  // asks where to save the page (a PDF) and "Печать…" prints it through the
  // system's print dialog, both for the folder's sample. They do nothing
  // until a maker is handed in; it must outlive the window.
  void SetReportMaker(ReportMaker* maker) { reportMaker_ = maker; }
  void SaveReportClick(QObject* Sender);
  void PrintReportClick(QObject* Sender);

 protected:
  QString LayoutResource() const override;
  void Bind(FormBinding& binding) override;
  void Loaded() override;

 private:
  Unit2::SampleFolder folder_;
  // ReadSample and SortSample on Folder; a failing step is said on the
  // notice line (where and why), and its error goes on to the error box.
  void ReadAndSortSample();
  void Say(const Unit2::SampleFindings& findings);
  // What each command found, said after its last step; the chart command
  // and the charts window command count the sample whose points they added.
  void SayChartFindings();
  void SayTablesFindings();
  void SayChartsWindowFindings();
  void SayMomentsFindings();
  void SayReadFault(const Unit2::EInOutError& error);
  // The results window, when it is open, shows what the last command left.
  void RefreshResults();
  QString FolderPath() const;

  Unit2::SampleState& sample_;
  const ProgramWindows& windows_;
  ReportMaker* reportMaker_ = nullptr;
  QString startEdit1_;  // Edit1's text at start-up
  // The samples each chart's points come from.
  Unit2::ChartSampleCount distributionSamples_;
  Unit2::ChartSampleCount chartsWindowSamples_;
  // What each command left at its last completed run: the results text is
  // made from these, never from the boxes, which a student can type into.
  CompletedResults results_;
};
