#pragma once
// The settings the volumes in effect give the camera being rendered: every enabled volume on an
// active object of the loaded scenes (kept objects included), its profile's settings in order.
// A setting of a kind reads as the first active one, else the first inactive one.

#include <memory>
#include <vector>

#include "platform/engine/media/PostProcessing.h"

namespace Veyrun::Engine {

class VolumeStack {
 public:
  // The stack of the volumes now in effect.
  static VolumeStack Current();

  template <class T>
  std::shared_ptr<T> GetComponent() const {
    std::shared_ptr<T> inactive;
    for (const std::shared_ptr<VolumeComponent>& setting : settings_)
      if (auto found = std::dynamic_pointer_cast<T>(setting)) {
        if (found->active) return found;
        if (!inactive) inactive = found;
      }
    return inactive;
  }

 private:
  std::vector<std::shared_ptr<VolumeComponent>> settings_;
};

}  // namespace Veyrun::Engine
