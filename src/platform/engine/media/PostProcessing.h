#pragma once
// Post-processing volumes as state records: a volume holds a profile, the profile its settings
// in order. Nothing is rendered; what the game sets is kept for the code and the tests to read.
// Each built object gets a profile of its own (no shared profile asset), so one scene's fade
// never reaches another's. Main thread only.

#include <memory>
#include <vector>

#include "platform/engine/objects/Component.h"

namespace Veyrun::Engine {

// One setting of a profile.
class VolumeComponent {
 public:
  virtual ~VolumeComponent() = default;
  bool active = true;
};

// Glow around bright parts of the picture.
class Bloom final : public VolumeComponent {
 public:
  float intensity = 0;
};

// Exposure, contrast and saturation of the whole picture.
class ColorAdjustments final : public VolumeComponent {
 public:
  float postExposure = 0;
};

// How high-range colours are brought into the screen's range.
class Tonemapping final : public VolumeComponent {};

// Darkens the picture's edges; 0 shows nothing, 1 is the strongest.
class Vignette final : public VolumeComponent {
 public:
  float intensity = 0;
};

// Splits the colour channels apart towards the picture's edges; 0 shows nothing, 1 is the strongest.
class ChromaticAberration final : public VolumeComponent {
 public:
  float intensity = 0;
};

// Bends the picture like a lens; 0 shows nothing, positive bulges out, negative pinches in.
class LensDistortion final : public VolumeComponent {
 public:
  float intensity = 0;
};

class VolumeProfile {
 public:
  // Settings in the order they were added; a profile may hold none.
  std::vector<std::shared_ptr<VolumeComponent>> components;

  template <class T>
  std::shared_ptr<T> Add() {
    auto setting = std::make_shared<T>();
    components.push_back(setting);
    return setting;
  }
  // The first setting of that kind, or null.
  template <class T>
  std::shared_ptr<T> Find() const {
    for (const std::shared_ptr<VolumeComponent>& setting : components)
      if (auto found = std::dynamic_pointer_cast<T>(setting)) return found;
    return nullptr;
  }
};

class Volume final : public Behaviour {
 public:
  bool isGlobal = true;
  // Null: the volume applies nothing.
  std::shared_ptr<VolumeProfile> profile;
};

}  // namespace Veyrun::Engine
