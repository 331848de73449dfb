/*
 * Stops a painter's engine at destruction if End() was skipped or threw.
 */
#include "kit/PaintingEnd.h"

#include <QPaintEngine>
#include <QPainter>

PaintingEnd::~PaintingEnd() {
  if (!painter_.isActive()) return;  // ended, or never begun
  if (QPaintEngine* engine = painter_.paintEngine()) engine->setActive(false);
}

void PaintingEnd::End() { painter_.end(); }
