#include "export/Export.h"

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <future>
#include <memory>
#include <mutex>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QtGlobal>

#include "core/EInOutError.h"
#include "core/SampleFacts.h"
#include "core/SampleFileNames.h"
#include "core/Unit2.h"
#include "export/ExerciseResults.h"
#include "export/ReportLayout.h"
#include "export/ReportPage.h"
#include "export/ResultFiles.h"
#include "export/ResultTexts.h"
#include "export/SummaryJson.h"
#include "export/TablesCsv.h"
#include "kit/TaskThreads.h"
#include "kit/application/Application.h"
#include "kit/application/ErrorLine.h"
#include "kit/chart/Chart.h"
#include "kit/chart/PngWriter.h"
#include "windows/NoticeTexts.h"
#include "windows/Program.h"
#include "windows/Unit1.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"

namespace {

// What the numbers rest on, for machines: how many numbers the read found,
// and the sample as it was sorted and grouped.
SampleNumbers NumbersOf(const Unit2::SampleState& sample) {
  SampleNumbers numbers;
  const std::optional<Unit2::ShortFileFacts> shortFile = Unit2::ShortFile(sample);
  numbers.NumbersRead = shortFile ? shortFile->NumbersFound : Unit2::NumbersRead;
  numbers.Smallest = Unit2::At(sample.SortedGrid, 1);
  numbers.Largest = Unit2::At(sample.SortedGrid, Unit2::SampleSize);
  for (const double count : sample.IntervalTable.Counts) numbers.CountSum += static_cast<int>(count);
  return numbers;
}

// Ends a run whose files are all placed without tearing the windows down:
// the teardown frees, widget by widget, memory the system takes back at
// once at exit, a few milliseconds of a run that has nothing left to do.
// Builds with AddressSanitizer tear down as usual, so that their leak check
// at exit still sees what the windows own.
#if defined(__SANITIZE_ADDRESS__)
#define DESCSTAT_LEAK_CHECKED_AT_EXIT 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DESCSTAT_LEAK_CHECKED_AT_EXIT 1
#endif
#endif
void EndWithoutTeardown(int status) {
#ifndef DESCSTAT_LEAK_CHECKED_AT_EXIT
  std::fflush(nullptr);
  std::_Exit(status);
#else
  static_cast<void>(status);
#endif
}

}  // namespace

// A run that succeeds prints nothing but its warnings: the platform's notes
// (the offscreen platform's remarks on window hints, say) are dropped, and
// only Qt's critical and fatal messages still reach the standard error.
void KeepOnlyCriticalMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) {
    std::fprintf(stderr, "%s\n", qFormatLogMessage(type, context, message).toLocal8Bit().constData());
  }
  if (type == QtFatalMsg) std::_Exit(1);  // a file step's status, never an abort
}

ResultTexts RunSample(Program& program, const std::string& folder) {
  TForm1& form1 = *program.Windows().Form1;
  form1.SetFolder(Unit2::SampleFolder(folder));
  ResultTexts texts = RunExercise(program.Windows(), program.Sample());
  const SampleSeen read = Seen(form1.Folder(), program.Sample());
  // Shown as text: a name that is no UTF-8 shows U+FFFD where its bytes are.
  texts.Folder = folder.empty() ? QDir::currentPath() : QFile::decodeName(folder.c_str());
  texts.Numbers = NumbersOf(program.Sample());
  CheckSameSample(read, form1.Folder(), program.Sample());
  return texts;
}

namespace {

// Keeps the PNG images of an export from all being alive at once: drawn
// whole at twice the chart's pixels, an image is the largest thing an
// export holds (the distribution's 1298x994 image 5 MiB, the three
// together 10 MiB), and its encoding adds a deflate state per piece. A
// chart's thread takes a turn before it makes its image and gives it back
// once the image is encoded and gone. The largest image takes its turn
// alone; the smaller ones, about as large together, share theirs. The
// turns only order the work: the files are the same.
class PngTurns : public std::enable_shared_from_this<PngTurns> {
 public:
  // Held while an image is drawn and encoded; given back when it goes.
  class Turn {
   public:
    Turn(std::shared_ptr<PngTurns> turns, bool alone) : turns_(std::move(turns)), alone_(alone) {}
    Turn(Turn&&) noexcept = default;
    Turn& operator=(Turn&&) = delete;
    Turn(const Turn&) = delete;
    Turn& operator=(const Turn&) = delete;
    ~Turn() {
      if (turns_) turns_->GiveBack(alone_);
    }

   private:
    std::shared_ptr<PngTurns> turns_;
    bool alone_;
  };

  // Waits until no image has its turn alone, and with `alone` until none
  // has a turn at all.
  Turn Take(bool alone) {
    std::unique_lock<std::mutex> lock(mutex_);
    given_.wait(lock, [&] { return !takenAlone_ && (!alone || shared_ == 0); });
    if (alone) {
      takenAlone_ = true;
    } else {
      ++shared_;
    }
    return Turn(shared_from_this(), alone);
  }

 private:
  void GiveBack(bool alone) {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      if (alone) {
        takenAlone_ = false;
      } else {
        --shared_;
      }
    }
    given_.notify_all();
  }

  std::mutex mutex_;
  std::condition_variable given_;
  bool takenAlone_ = false;
  int shared_ = 0;
};

// The PNG bytes of `image`, on a thread of its own where the system starts
// one (else here and now, so that a turn held is given back); the image's
// memory goes once it is encoded, then the turn, if any, however the
// encoding ends: a chart's thread may be waiting for that turn.
std::future<QByteArray> StartEncoding(QImage image, int threads = AutoPngThreads,
                                      std::optional<PngTurns::Turn> turn = std::nullopt) {
  return StartOnThread(
      [image = std::move(image), threads, turn = std::move(turn)]() mutable {
        const std::optional<PngTurns::Turn> held = std::move(turn);
        const QImage drawn = std::move(image);
        return EncodePng(drawn, AutoPngPieces, threads);
      },
      RunHere::AtOnce);
}

// A chart's files, in the order of `formats`. With DrawingPace::AtOnce a
// PNG is drawn in its turn of `turns` (`largest`: alone) and its encoding
// starts as soon as it is drawn; the largest chart draws its PNG first,
// the others theirs last, so that their vector formats are drawn while the
// largest image is alive.
std::vector<DrawnFile> ChartFiles(const char* name, TChart& chart, const std::vector<ChartImageFormat>& formats,
                                  DrawingPace pace, const std::shared_ptr<PngTurns>& turns = nullptr,
                                  bool largest = false) {
  std::vector<DrawnFile> files(formats.size());
  const auto draw = [&](std::size_t i) {
    const ChartImageFormat& format = formats[i];
    std::optional<PngTurns::Turn> turn;
    if (pace == DrawingPace::AtOnce && turns && format == ChartImageFormat::Png) turn.emplace(turns->Take(largest));
    ChartPicture picture = std::move(DrawPreparedChart(chart, {&format, 1}).front());
    DrawnFile file{QStringLiteral("%1.%2").arg(QLatin1String(name), ChartImageSuffix(format)),
                   std::move(picture.Bytes),
                   std::move(picture.Image),
                   {}};
    if (pace == DrawingPace::AtOnce && !file.Image.isNull()) {
      file.Encoding = StartEncoding(std::move(file.Image), AutoPngThreads, std::move(turn));
    }
    files[i] = std::move(file);
  };
  std::vector<std::size_t> order(formats.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  if (pace == DrawingPace::AtOnce && turns) {
    std::stable_partition(order.begin(), order.end(),
                          [&](std::size_t i) { return (formats[i] == ChartImageFormat::Png) == largest; });
  }
  for (const std::size_t i : order) draw(i);
  return files;
}

// Tells the thread that paints the report when no other thread uses a
// chart any more: each chart once, when its drawing ends, or all that are
// left (FreeAll) before the report is waited for, so that nothing waits for
// ever.
class ChartsFree {
 public:
  explicit ChartsFree(std::size_t count) : promises_(count), freed_(count, false) {
    for (std::promise<void>& promise : promises_) futures_.push_back(promise.get_future().share());
  }
  ChartsFree(const ChartsFree&) = delete;
  ChartsFree& operator=(const ChartsFree&) = delete;
  void FreeAll() {
    for (std::size_t i = 0; i < promises_.size(); ++i) Free(i);
  }
  void Free(std::size_t i) {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (freed_[i]) return;
    freed_[i] = true;
    promises_[i].set_value();
  }
  void Wait(std::size_t i) const { futures_[i].wait(); }

 private:
  std::mutex mutex_;
  std::vector<std::promise<void>> promises_;
  std::vector<std::shared_future<void>> futures_;
  std::vector<bool> freed_;
};

}  // namespace

DrawnResults DrawResults(const ResultTexts& texts, Program& program, const std::vector<ChartImageFormat>& formats,
                         bool report, DrawingPace pace) {
  DrawnResults drawn;
  drawn.push_back({QLatin1String(SummaryResultName), SummaryJson(texts), QImage(), {}});
  drawn.push_back({QLatin1String(TablesResultName), TablesCsv(texts), QImage(), {}});
  const ProgramWindows& windows = program.Windows();
  const std::pair<const char*, TChart*> charts[] = {{ChartResultNames[0], windows.Form1->Chart1},
                                                    {ChartResultNames[1], windows.Form3->Chart1},
                                                    {ChartResultNames[2], windows.Form3->Chart2}};
  // The windows' work on this thread: each chart's ranges and legend.
  for (const auto& [name, chart] : charts) chart->PrepareForPicture();
  const bool atOnce = pace == DrawingPace::AtOnce;
  // The PNG images' turns: the first chart's, the distribution's, the
  // largest, alone.
  const std::shared_ptr<PngTurns> turns = atOnce ? std::make_shared<PngTurns>() : nullptr;
  // The report draws the charts drawn for the pictures; at once, on a
  // thread of its own, painting each chart once its pictures are drawn
  // (the charts come last on its page). What it reads is declared before
  // it, and so outlives it; should this function be left early, every
  // chart is freed first, then the chart threads and the report are waited
  // for as their futures go.
  std::optional<ReportLayout> reportLayout;
  ChartsFree free(std::size(charts));
  ReportCharts reportCharts = ReportChartsOf(windows);
  std::future<QByteArray> reportPdf;
  struct FreeAllWhenLeaving {
    ChartsFree& free;
    ~FreeAllWhenLeaving() { free.FreeAll(); }
  } freeAllWhenLeaving{free};
  if (report) {
    reportLayout = LoadReportLayout();
    if (atOnce) {
      reportCharts.WaitUntilFree = [&](const TChart& chart) {
        for (std::size_t i = 0; i < std::size(charts); ++i) {
          if (charts[i].second == &chart) free.Wait(i);
        }
      };
      reportPdf = StartOnThread([&, date = ReportDate()] {
        return ReportPdf(*reportLayout, {texts, reportCharts, date});
      });
    }
  }
  // Each chart is drawn on a thread of its own, the first (the largest)
  // here, or all here one after another. Every drawing is waited for
  // before the first failure, if any, is passed on; the encodings already
  // started are waited for as their futures go.
  const auto drawChart = [&](std::size_t i) {
    std::vector<DrawnFile> chartFiles = ChartFiles(charts[i].first, *charts[i].second, formats, pace, turns, i == 0);
    free.Free(i);
    return chartFiles;
  };
  std::vector<std::future<std::vector<DrawnFile>>> others;
  for (std::size_t i = 1; atOnce && i < std::size(charts); ++i) {
    others.push_back(StartOnThread([&drawChart, i] { return drawChart(i); }));
  }
  std::vector<std::vector<DrawnFile>> files;
  std::exception_ptr failure;
  for (std::size_t i = 0; i < std::size(charts); ++i) {
    try {
      files.push_back(i == 0 || others.empty() ? drawChart(i) : others[i - 1].get());
    } catch (...) {
      free.Free(i);
      if (!failure) failure = std::current_exception();
    }
  }
  QByteArray reportBytes;
  if (report) {
    try {
      reportBytes = reportPdf.valid() ? reportPdf.get() : ReportPdf(*reportLayout, {texts, reportCharts, ReportDate()});
    } catch (...) {
      if (!failure) failure = std::current_exception();
    }
  }
  if (failure) std::rethrow_exception(failure);
  for (std::vector<DrawnFile>& chartFiles : files) {
    for (DrawnFile& file : chartFiles) drawn.push_back(std::move(file));
  }
  if (report) drawn.push_back({QLatin1String(ReportResultName), std::move(reportBytes), QImage(), {}});
  return drawn;
}

// The PNG files not yet encoding are encoded at once, each on a thread of
// its own: the encoding is libpng and zlib on pixels, most of an export's
// time, and needs no GUI thread. Each on its one thread: files placed
// this way are a class run's, whose folders already keep the machine busy,
// where more threads per image only contend with the windows' drawing (the
// bytes are the same either way). Every encoding is waited for before the
// first failure, if any, is passed on.
void PlaceDrawnResults(const std::string& folder, DrawnResults drawn) {
  constexpr int OneThread = 1;
  for (DrawnFile& file : drawn) {
    if (!file.Image.isNull()) file.Encoding = StartEncoding(std::move(file.Image), OneThread);
  }
  std::vector<ResultFile> files;
  files.reserve(drawn.size());
  std::exception_ptr failure;
  for (DrawnFile& file : drawn) {
    QByteArray bytes = std::move(file.Bytes);
    if (file.Encoding.valid()) {
      try {
        bytes = file.Encoding.get();
      } catch (...) {
        if (!failure) failure = std::current_exception();
      }
    }
    files.push_back({file.Name, std::move(bytes)});
  }
  if (failure) std::rethrow_exception(failure);
  PlaceResultFiles(folder, files);
}

ResultTexts ExportSample(Program& program, const ExportRequest& request) {
  ResultTexts texts = RunSample(program, request.Folder);
  PlaceDrawnResults(request.ExportFolder,
                    DrawResults(texts, program, request.Formats, request.Report, DrawingPace::AtOnce));
  return texts;
}

int RunExport(int& argc, char** argv, const ExportRequest& request) {
  // Before the application object: no window of this run reaches a screen,
  // and no display is needed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(KeepOnlyCriticalMessages);
  Program program(argc, argv);
  try {
    const ResultTexts texts = ExportSample(program, request);
    for (const QString& warning : texts.Warnings) PrintErrorLine(warning);
    EndWithoutTeardown(0);
  } catch (const Unit2::EInOutError& error) {
    // Where and why, with the folder's path, then the error box's text.
    PrintErrorLine(NoticeTexts::ReadFault(Unit2::DescribeReadFault(error, program.Windows().Form1->Folder())));
    PrintErrorLine(TApplication::ErrorBoxText(QString::fromUtf8(error.what())));
    return 1;
  } catch (const std::exception& error) {
    PrintErrorLine(QFile::decodeName(UserMessage(error)));
    return 1;
  }
  return 0;
}
