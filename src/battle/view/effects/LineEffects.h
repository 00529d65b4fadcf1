#pragma once
// Link effects drawn between fighters on the line renderers their asset carries: the chain from
// a caster through its target to further fighters of the target's camp, the fan of lines to a
// list of targets, the devour link with its ground marker, and the lightning chain. They redraw
// every rendered frame from the fighters' current anchors, so lines follow moving models; the
// fighters are held weakly and never dropped by the links, so a dead fighter stays linked at
// its logic position. An asset without line renderers configures nothing (logged). Also the
// run-loop spawner of running models and the empty link holder.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class GameObject;
class LineRenderer;
}  // namespace Veyrun::Engine

namespace Veyrun {

class BaseActive;
class BaseAnimation;

using LineRenderers = std::vector<Engine::Ref<Engine::LineRenderer>>;

class LineEffect : public Engine::Behaviour {
 public:
  // Asset: line i joins chain element i-1 (the caster for i = 0) to chain element i.
  LineRenderers lines;
  // Asset: the marker placed at each chained fighter's feet.
  Engine::Ref<Engine::GameObject> lineInflectionObject;
  // Asset: extra links after the first target.
  int32_t eWaiLianJie = 0;
  std::weak_ptr<BaseActive> startGameObject;
  std::weak_ptr<BaseActive> target;
  Engine::Vector3 v3;  // not used
  // The chain, first target first.
  std::vector<std::weak_ptr<BaseActive>> fxTargets;
  std::vector<Engine::Ref<Engine::GameObject>> bdFxObjList;

  virtual void Create(std::weak_ptr<BaseActive> startGo, std::weak_ptr<BaseActive> endGo);
  // The first target's battle index; -1 without one.
  int32_t GetEndIndex() const;
  // The whole chain on one renderer with several points.
  void ShowLineView(Engine::LineRenderer* t_line);
  void Update() override;
  void OnDestroy() override;

 private:
  bool configured_ = false;
};

class LineShaShaEffect : public Engine::Behaviour {
 public:
  LineRenderers lines;                                   // asset
  Engine::Ref<Engine::GameObject> lineInflectionObject;  // asset
  std::weak_ptr<BaseActive> startGameObject;
  std::vector<std::weak_ptr<BaseActive>> targetList;
  // The caster's muzzle, fixed when configured.
  Engine::Vector3 startPosV3;
  // The last target point drawn.
  Engine::Vector3 bdFxPosV3;
  bool ifWorking = false;

  // Called by the skill view on every change of its targets; each call adds new markers.
  virtual void Create(std::weak_ptr<BaseActive> startGo, std::vector<std::weak_ptr<BaseActive>> endList);
  void Update() override;
};

class LineTunShiEffect : public Engine::Behaviour {
 public:
  LineRenderers lines;                                   // asset
  Engine::Ref<Engine::GameObject> lineInflectionObject;  // asset
  // Asset: the roar variant, which starts at the weapon and moves its one marker.
  bool IfLongHouFx = false;
  std::weak_ptr<BaseActive> startGameObject;
  std::weak_ptr<BaseActive> target;
  Engine::Ref<Engine::GameObject> bdFxObj;
  Engine::Vector3 startPosV3;
  Engine::Vector3 bdFxPosV3;
  Engine::Vector3 bdFxLookV3;
  bool ifWorking = false;

  // Also called again by the skill view whenever the target changes.
  virtual void Create(std::weak_ptr<BaseActive> startGo, std::weak_ptr<BaseActive> endGo);
  int32_t GetEndIndex() const;
  void Update() override;
  void OnDestroy() override;
};

class ShanDianEffect : public Engine::Behaviour {
 public:
  LineRenderers lines;  // asset
  // Asset: extra links.
  int32_t humLianJie = 0;
  std::weak_ptr<BaseActive> startGameObject;
  std::weak_ptr<BaseActive> target;
  std::vector<std::weak_ptr<BaseActive>> fxTargets;
  bool ifWorking = false;

  // `wtTime` is not used.
  virtual void Create(std::weak_ptr<BaseActive> startGo, std::weak_ptr<BaseActive> qiDian, float wtTime);
  void Update() override;
};

// Spawns one effect per loop of the model's run animation, at frame `creatTime` of the loop.
class ShootEffect : public Engine::Behaviour {
 public:
  Engine::Ref<BaseAnimation> baseAnimation;  // asset
  int32_t creatTime = 0;                     // asset
  int32_t totalFrame = 0;                    // asset: frames in one run loop
  // Spawned in this loop.
  bool create = false;
  std::string eftUrl;  // asset
  bool open = true;
  float nowFrame = 0;

  void Update() override;
};

// An empty link holder.
class LeqySkill {
 public:
  std::vector<Engine::Ref<LineEffect>> lines;

  void Create(BaseActive* startAct, BaseActive* endAct);
  void CheckLine(BaseActive* startAct, const std::vector<BaseActive*>& ends);
};

}  // namespace Veyrun
