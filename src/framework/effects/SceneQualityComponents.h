#pragma once
// Scene objects that follow the graphics settings when they come into being: a planar reflection
// renderer takes the reflection factor on its first frame (as stored: the settings' own setter is
// the one that clamps), and an effect drops its parts as the effect level asks when it is created.
// Later changes of the effect level reach only effects created afterwards. Main thread only.

#include <vector>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Object.h"

namespace Veyrun::Engine {
class GameObject;
class PlanarReflectionRenderer;
}  // namespace Veyrun::Engine

namespace Veyrun {

class ReflectionConfigComponent : public Engine::Behaviour {
 public:
  // Set in the scene asset; left empty, the renderer on this object.
  Engine::Ref<Engine::PlanarReflectionRenderer> reflectionRenderer;

  void Awake() override;
  void Start() override;
  // Factor 0: the renderer off. Otherwise on, at the factor.
  void ChangeConfig();
};

class EftQualityComponent : public Engine::Behaviour {
 public:
  // The effect ignores the effect level.
  bool forceShow = false;
  // The parts hidden at effect level 1.
  std::vector<Engine::Ref<Engine::GameObject>> lowEfts;

  void Awake() override;
  // Level 0: the whole effect hidden; 1: the low parts; 2 or any other: nothing.
  void CheckQuality();
};

}  // namespace Veyrun
