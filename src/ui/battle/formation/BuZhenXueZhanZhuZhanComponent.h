#pragma once
// The weekly arena's assist strip on the formation screen: the assist slots, how many hold a
// hero, the power they add to formation 320 and how many battles open the next slot. Redrawn on
// every weekly-arena reply.

#include <cstdint>
#include <vector>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

class Payload;
class XueZhanZhuZhanCell;

class BuZhenXueZhanZhuZhanComponent : public Engine::Behaviour {
 public:
  static constexpr int32_t kSlots = 5;
  static constexpr int32_t kFormation = 320;  // the stored weekly-arena formation

  // ---- Authored.
  std::vector<Engine::Ref<XueZhanZhuZhanCell>> cells;
  Engine::Ref<Ui::Label> txtUpNum;
  Engine::Ref<Ui::Label> txtZhanLi;
  Engine::Ref<Engine::GameObject> objOpen;
  Engine::Ref<Ui::Label> txtOpen;
  Engine::Ref<Engine::GameObject> btnZhuZhan;

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  void ShowView(const Payload& payload);
  void ShowCell();
  void BtnClick(Engine::GameObject* button);

 private:
  bool listening_ = false;
};

}  // namespace Veyrun
