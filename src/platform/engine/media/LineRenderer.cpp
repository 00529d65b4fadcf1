/*
 * Keeps the points of a line in a vector that must be sized by the count before a point can be
 * set, since setting one does not grow it. Both accessors check the index against the current
 * count.
 */
#include "platform/engine/media/LineRenderer.h"

#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/Journal.h"
#include "platform/engine/objects/GameObject.h"

namespace Veyrun::Engine {

void LineRenderer::SetPositionCount(int count) { points_.resize(count > 0 ? static_cast<size_t>(count) : 0); }

void LineRenderer::SetPosition(int index, Vector3 position) {
  if (index < 0 || index >= positionCount()) {
    Debug::LogError("LineRenderer.SetPosition: index " + std::to_string(index) + " outside the " +
                    std::to_string(positionCount()) + " points of " + (gameObject() ? gameObject()->name() : name()));
    return;
  }
  points_[static_cast<size_t>(index)] = position;
  // Reached only for a stored point, so refused indices are not counted.
  Journal::NoteLinePoint();
}

Vector3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) return {};
  return points_[static_cast<size_t>(index)];
}

}  // namespace Veyrun::Engine
