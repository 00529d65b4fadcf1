#pragma once
// A plain scaled hp bar with level text, a tick every 5000 hp and an anger fill.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun::Ui {
class Label;
class Sprite;
}  // namespace Veyrun::Ui

namespace Veyrun::Engine {
class GameObject;
}

namespace Veyrun {

class BattleRoleVo;

class HpBar : public Engine::Behaviour {
 public:
  static constexpr int32_t kHpPerTick = 5000;
  static constexpr int32_t kTickWidth = 80;
  static constexpr int32_t kNuQiMax = 120;

  static Prefab::Node Describe();

  Engine::Ref<Engine::GameObject> goAttack;
  Engine::Ref<Engine::GameObject> goAttackSpeed;
  Engine::Ref<Engine::GameObject> goHp;
  Engine::Ref<Engine::GameObject> goFangShang;
  Engine::Ref<Ui::Sprite> hp;
  Engine::Ref<Ui::Sprite> hpGenSui;
  std::vector<Engine::Ref<Engine::GameObject>> hpsutiaos;
  Engine::Ref<Ui::Label> txtLevel;
  Engine::Ref<Ui::Sprite> nuQi;

  // Run when the bar starts; nothing here.
  virtual void initStart();
  void Start() override;

  // The hp sprite's name.
  void Create(const std::string& cl);
  void SetHp(int32_t nowHp, int32_t maxHp, int32_t lv);
  void UpdateView(float rate, int32_t lv);
  void nowSetNuQi(int32_t nowNq);
  void ChengMo();
  void UpdateBattelRole(const BattleRoleVo& battleRole);
};

}  // namespace Veyrun
