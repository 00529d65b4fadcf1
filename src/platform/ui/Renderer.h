#pragma once
// The renderer of a particle or mesh effect shown among UI widgets, as a state record: its
// shared material carries the render queue that sorts it against the widgets' draw calls.
// Nothing is drawn; screens and tests read and write the queue.

#include <memory>

#include "platform/engine/objects/Component.h"

namespace Veyrun::Ui {

// Shared between every renderer that uses it, as engine materials are.
struct Material {
  // -1: the queue of the material's shader.
  int renderQueue = -1;
};

class Renderer : public Engine::Component {
 public:
  Renderer() = default;

  // Empty when the renderer has no material.
  std::shared_ptr<Material> sharedMaterial;
};

}  // namespace Veyrun::Ui
