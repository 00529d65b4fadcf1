#pragma once
// What the smithing screen asks of scene 24 once it has opened it by id: a new game with the
// chosen multiplier, the controller of the current game, and where the bonus round is announced.
// The scene's component implements it.

#include <cstdint>
#include <functional>
#include <memory>

namespace Veyrun {

class DaTieController;
class HappyTimeController;

class IDaTieSceneTarget {
 public:
  virtual ~IDaTieSceneTarget() = default;
  // Replaces the scene's controller with a new one and starts its game.
  virtual void StartGame(int32_t bonus) = 0;
  // The current game's controller; null before the first game.
  virtual std::shared_ptr<DaTieController> daTieController() = 0;

  std::function<void(HappyTimeController&)> enterHappyTimeCallBack;
  std::function<void()> endHappyTimeCallBack;
};

}  // namespace Veyrun
