#pragma once
// Sits on a post-processing volume of a 3D scene and switches its profile's overrides from the
// graphics settings: bloom, colour adjustments, vignette and the scene blur each by their own
// switch, everything else by the "other" switch. An override the scene's author left inactive is
// never turned on: what each was at creation is kept for the life of the component. The blur
// also needs this volume's own flag, which scenes set while a panel should blur the world.
// Main thread only.

#include <map>
#include <memory>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Object.h"

namespace Veyrun::Engine {
class GameObject;
class Volume;
class VolumeComponent;
}  // namespace Veyrun::Engine

namespace Veyrun {

class VolumeConfigComponent : public Engine::Behaviour {
 public:
  bool checkGuassianBlur = false;
  // Set in the scene asset; left empty, the volume on this object.
  Engine::Ref<Engine::Volume> volume;
  // Each override of the profile and whether its author made it active.
  std::map<std::shared_ptr<Engine::VolumeComponent>, bool> originConfig;

  void Awake() override;
  void Start() override;

  // Records the authored state of every override (once, at creation).
  void Init();
  // Sets every override's active flag from the settings as they are now.
  void ChangeConfig();

  // ChangeConfig on every volume component under `root`, inactive ones included.
  static void ChangeConfigUnder(Engine::GameObject* root);
};

}  // namespace Veyrun
