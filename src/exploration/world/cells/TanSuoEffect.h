#pragma once
// Scene decorations of the exploration map that switch themselves off while off the screen; a
// group hands the open exploration scene to its effects on its first frame.

#include <vector>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun {

class TanSuo3DScene;

class TanSuoEffect : public Engine::Behaviour {
 public:
  // Screen-test extents along the object's own axes.
  float leftX = -50;
  float rightX = 50;
  float upY = 50;
  float downY = -50;
  Engine::Ref<TanSuo3DScene> tansuoMap;

  // Keeps the scene and checks the screen every rendered frame from now on.
  void Init(TanSuo3DScene* tansuoMap);
  bool CheckInScreen();
  void OnDestroy() override;

 private:
  void OnFrame();
};

class TanSuoEffectGroup : public Engine::Behaviour {
 public:
  std::vector<Engine::Ref<TanSuoEffect>> effects;  // template

  void Init(TanSuo3DScene* tansuoMap);
  void Start() override;
};

}  // namespace Veyrun
