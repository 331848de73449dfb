// Work that must end well when the system refuses what it usually gives:
// a painter whose ending throws (a PDF written out under a memory limit),
// and tasks that find no thread to run on.
#include <chrono>
#include <cstdlib>
#include <future>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <new>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include <QColor>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>

#include "kit/PaintingEnd.h"
#include "kit/TaskThreads.h"
#include "kit/chart/PngWriter.h"

namespace {

// A device whose engine counts its ends, and throws from the first as a
// PDF's end does when the memory for the document runs out.
class FailingEnd : public QPaintEngine {
 public:
  bool throwAtEnd = true;
  int ends = 0;
  bool begin(QPaintDevice*) override { return true; }
  bool end() override {
    ++ends;
    if (throwAtEnd) throw std::bad_alloc();
    return true;
  }
  void updateState(const QPaintEngineState&) override {}
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  Type type() const override { return User; }
};

class Device : public QPaintDevice {
 public:
  FailingEnd engine;
  QPaintEngine* paintEngine() const override { return const_cast<FailingEnd*>(&engine); }

 protected:
  int metric(PaintDeviceMetric metric) const override {
    switch (metric) {
      case PdmWidth:
      case PdmHeight:
        return 100;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY:
        return 96;
      case PdmDevicePixelRatioScaled:
        return static_cast<int>(devicePixelRatioFScale());
      default:
        return 1;
    }
  }
};

// Each way out of a painting: ending well, an end that throws, and a
// drawing that throws before the end. None may end the engine twice or
// abort the program as the painter goes.
TEST(PaintingEnd, NoEndIsTriedTwiceHoweverThePaintingGoes) {
  struct Case {
    const char* name;
    bool throwAtEnd;
    bool drawingThrows;
    int ends;
    bool failed;
  };
  const Case cases[] = {
      {"ends well", false, false, 1, false},
      {"the end throws", true, false, 1, true},
      {"the drawing throws", true, true, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Device device;
    device.engine.throwAtEnd = c.throwAtEnd;
    bool failed = false;
    try {
      QPainter painter;
      ASSERT_TRUE(painter.begin(&device));
      PaintingEnd ending(painter);
      if (c.drawingThrows) throw std::runtime_error("drawing failed");
      ending.End();
      EXPECT_FALSE(painter.isActive());
    } catch (const std::exception&) {
      failed = true;
    }
    EXPECT_EQ(failed, c.failed);
    EXPECT_EQ(device.engine.ends, c.ends);
  }
}

// Far more than the child below takes; its end if it waits for ever.
constexpr unsigned ChildSeconds = 60;

// A task holding what it needs, here a string it owns.
struct OwnedText {
  std::unique_ptr<std::string> text = std::make_unique<std::string>("kept");
  std::string operator()() { return text ? *text : std::string("moved away"); }
};

TEST(TaskThreads, ATaskRunsWithWhatItHoldsOnAThreadOrHere) {
  EXPECT_EQ(StartOnThread(OwnedText{}).get(), "kept");
  EXPECT_EQ(StartOnThread(OwnedText{}, RunHere::AtOnce).get(), "kept");
  std::vector<int> done;
  {
    TaskThreads threads(2);  // as many as the system gives, up to two
    std::mutex mutex;
    for (int i = 0; i < 20; ++i) {
      threads.Run([&, i] {
        const std::lock_guard<std::mutex> lock(mutex);
        done.push_back(i);
      });
    }
  }  // every task given is done before the threads end
  EXPECT_EQ(done.size(), 20u);
}

// Where the system gives no thread at all (over the user's limit of
// processes), every task still runs, once, with what it holds, and on the
// caller's thread, and a PNG is still encoded. In a child process, which ends with 0 when all went so,
// so that the limit stays there; root passes a process limit, so the child
// first becomes a plain user.
[[noreturn]] void RunTasksWithoutThreads() {
  ::alarm(ChildSeconds);  // a task waiting for ever for a thread fails the test, not the run
  const rlimit none{0, 0};
  if (::geteuid() == 0 && ::setuid(65534) != 0) std::_Exit(3);
  if (::setrlimit(RLIMIT_NPROC, &none) != 0) std::_Exit(4);
  std::future<std::string> later = StartOnThread(OwnedText{});
  std::future<std::string> now = StartOnThread(OwnedText{}, RunHere::AtOnce);
  if (now.wait_for(std::chrono::seconds(0)) != std::future_status::ready) std::_Exit(5);
  if (later.get() != "kept" || now.get() != "kept") std::_Exit(6);
  int runs = 0;
  const std::thread::id here = std::this_thread::get_id();
  {
    TaskThreads threads(2);
    if (threads.Started() != 0) std::_Exit(7);
    for (int i = 0; i < 3; ++i) threads.Run([&] { runs += std::this_thread::get_id() == here ? 1 : 100; });
  }
  if (runs != 3) std::_Exit(8);
  // A chart's PNG with a translucent background, as large as the export's
  // largest: its rows are converted without Qt's thread pool, which would
  // wait for ever for its threads here.
  QImage translucent(1298, 994, QImage::Format_ARGB32_Premultiplied);
  translucent.fill(QColor(0, 128, 0, 90));
  std::_Exit(EncodePng(translucent).isEmpty() ? 9 : 0);
}

TEST(TaskThreads, WithoutThreadsEveryTaskRunsHere) {
  EXPECT_EXIT(RunTasksWithoutThreads(), testing::ExitedWithCode(0), "");
}

}  // namespace
