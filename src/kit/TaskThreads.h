// Work handed to other threads where the system starts them, and done on
// the calling thread where it does not. A limit on a user's processes or on
// a process's address space makes a thread's start fail with EAGAIN; the
// work must then still be done, once, with everything it holds.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <type_traits>
#include <vector>

// Whether a thread failed to start because the system had none to give,
// the one failure that the work answers by running where it is.
bool NoThreadToBeHad(const std::system_error& error);

// Where a task runs that found no thread: when its future is first waited
// for, or before StartOnThread returns (for a task that holds something
// others wait for).
enum class RunHere { AtFirstWait, AtOnce };

// Starts `task` on a thread of its own, or else runs it here, as `here`
// says. The task is held apart from the callable that std::async takes:
// std::async's own fallback from a thread to deferred running would run a
// moved-from copy, without the image or text the task was given.
template <class Task>
std::future<std::invoke_result_t<Task&>> StartOnThread(Task task, RunHere here = RunHere::AtFirstWait) {
  const auto held = std::make_shared<Task>(std::move(task));
  const auto run = [held] { return (*held)(); };
  try {
    return std::async(std::launch::async, run);
  } catch (const std::system_error& error) {
    if (!NoThreadToBeHad(error)) throw;
  }
  std::future<std::invoke_result_t<Task&>> result = std::async(std::launch::deferred, run);
  if (here == RunHere::AtOnce) result.wait();
  return result;
}

// A few threads that live as long as this, taking the tasks given to Run
// in their order: their memory serves task after task instead of being
// taken afresh by new threads. Those threads that could be started (for
// want of a thread or of memory for one, fewer than asked) share the
// tasks; where none could, Run runs each task itself. A task catches
// its own failures: one that escapes a thread ends the program.
class TaskThreads {
 public:
  explicit TaskThreads(unsigned count);
  // Waits for every task given, then for the threads.
  ~TaskThreads();
  TaskThreads(const TaskThreads&) = delete;
  TaskThreads& operator=(const TaskThreads&) = delete;

  void Run(std::function<void()> task);
  // How many threads were started.
  std::size_t Started() const { return threads_.size(); }

 private:
  void Work();
  // Lets the threads finish the tasks given, then waits for them.
  void EndThreads();

  std::mutex mutex_;
  std::condition_variable given_;
  std::deque<std::function<void()>> tasks_;
  bool closing_ = false;
  std::vector<std::thread> threads_;
};
