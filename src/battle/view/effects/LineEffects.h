#pragma once
// Link effects drawn between fighters: the chain from a caster through its target, the devour
// link and the fan of lines to a list of targets. `Create` takes the fighters, held weakly.

#include <memory>
#include <vector>

#include "platform/engine/Component.h"

namespace Veyrun {

class BaseActive;

class LineEffect : public Engine::Behaviour {
 public:
  std::weak_ptr<BaseActive> startGameObject;
  std::weak_ptr<BaseActive> target;

  virtual void Create(std::weak_ptr<BaseActive> startGo, std::weak_ptr<BaseActive> endGo);
};

class LineTunShiEffect : public Engine::Behaviour {
 public:
  std::weak_ptr<BaseActive> startGameObject;
  std::weak_ptr<BaseActive> target;

  // Also called again by the skill view whenever the target changes.
  virtual void Create(std::weak_ptr<BaseActive> startGo, std::weak_ptr<BaseActive> endGo);
};

class LineShaShaEffect : public Engine::Behaviour {
 public:
  std::weak_ptr<BaseActive> startGameObject;
  std::vector<std::weak_ptr<BaseActive>> targetList;

  // Called by the skill view on every change of its targets.
  virtual void Create(std::weak_ptr<BaseActive> startGo, std::vector<std::weak_ptr<BaseActive>> endList);
};

}  // namespace Veyrun
