/*
 * Holds the one painter in use, with a silent one standing in for null.
 */
#include "linkpuzzle/play_painter.h"

namespace conduo {

namespace {
PlayPainter g_silentPainter;
PlayPainter* g_painter = &g_silentPainter;
}  // namespace

PlayPainter& Painter() { return *g_painter; }

PlayPainter* SetPainter(PlayPainter* painter) {
  // The silent painter is reported as null, so the result can be handed back to SetPainter to
  // restore it.
  PlayPainter* previous = g_painter == &g_silentPainter ? nullptr : g_painter;
  g_painter = painter != nullptr ? painter : &g_silentPainter;
  return previous;
}

}  // namespace conduo
