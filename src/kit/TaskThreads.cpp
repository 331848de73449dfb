#include "kit/TaskThreads.h"

#include <new>
#include <utility>

bool NoThreadToBeHad(const std::system_error& error) {
  return error.code() == std::errc::resource_unavailable_try_again;
}

TaskThreads::TaskThreads(unsigned count) {
  threads_.reserve(count);
  for (unsigned i = 0; i < count; ++i) {
    try {
      threads_.emplace_back([this] { Work(); });
    } catch (const std::system_error& error) {
      if (NoThreadToBeHad(error)) break;  // those started do the work
      // No destructor runs for an object never made: the threads that
      // started are this constructor's to end.
      EndThreads();
      throw;
    } catch (const std::bad_alloc&) {
      break;  // no memory for one more thread's state: as for no thread
    }
  }
}

TaskThreads::~TaskThreads() { EndThreads(); }

void TaskThreads::EndThreads() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    closing_ = true;
  }
  given_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

void TaskThreads::Run(std::function<void()> task) {
  if (threads_.empty()) {
    task();
    return;
  }
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    tasks_.push_back(std::move(task));
  }
  given_.notify_one();
}

// Each thread takes the oldest task until the queue is empty and this is
// closing, so that every task given is done before the threads end.
void TaskThreads::Work() {
  for (;;) {
    std::function<void()> task;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      given_.wait(lock, [this] { return closing_ || !tasks_.empty(); });
      if (tasks_.empty()) return;
      task = std::move(tasks_.front());
      tasks_.pop_front();
    }
    task();
  }
}
