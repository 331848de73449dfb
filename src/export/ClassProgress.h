// The progress of a class run on stderr, when stderr is a terminal: one
// line, rewritten for each folder, with a counter and the folder's name.
// Nothing at all when stderr goes to a file or a pipe.
#pragma once

#include <cstddef>

#include <QString>

class ClassProgress {
 public:
  explicit ClassProgress(std::size_t folders);
  ~ClassProgress();  // clears the line
  ClassProgress(const ClassProgress&) = delete;
  ClassProgress& operator=(const ClassProgress&) = delete;

  // Folder `index` (from 0) is being done.
  void Show(std::size_t index, const QString& name);

 private:
  std::size_t folders_;
  bool shown_;
};
