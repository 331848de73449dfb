// A painter's work ended through End() alone. Ending a PDF writes the whole
// document out, and under a tight memory limit that can throw; a QPainter
// whose end threw is still active, and a painter destroyed while active
// ends its engine in its destructor, where a second throw would abort the
// program. So should the drawing or End() throw, this stops the painter's
// engine unended as it goes, before the painter does, and the painter's
// destructor finds nothing left to end: the failure reaches the caller as
// the exception it is. The device stays marked as being painted, so it is
// not to be painted again: the half-drawn image or document is thrown away
// with the failure (Qt warns of it as it goes).
#pragma once

class QPainter;

class PaintingEnd {
 public:
  // Declared after `painter`, so that it goes first.
  explicit PaintingEnd(QPainter& painter) : painter_(painter) {}
  ~PaintingEnd();
  PaintingEnd(const PaintingEnd&) = delete;
  PaintingEnd& operator=(const PaintingEnd&) = delete;

  // Ends the painting; throws what ending it throws.
  void End();

 private:
  QPainter& painter_;
};
