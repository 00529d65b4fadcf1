#pragma once
// The formation screen's power display: the summed power of the edited formation (raised by the
// assist bonus in the weekly arena, plus the battle's fixed allies) against the enemy's or the
// opponent's. The total is recomputed from the models on every formation event; nothing is kept.

#include <cstdint>
#include <memory>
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

class BuZhenVo;
class HeroVo;
class Payload;
class PVPRoleVo;
struct StaticBattleEnemyVo;

class BuZhenZhanLiComponent : public Engine::Behaviour {
 public:
  static constexpr int32_t kWeeklyArena = 11;

  // ---- Authored.
  Engine::Ref<Engine::GameObject> groupZhanLiMe;
  Engine::Ref<Engine::GameObject> groupZhanLiEnemy;
  Engine::Ref<Ui::Label> txtZhanLiMe1;
  Engine::Ref<Ui::Label> txtZhanLiMe2;
  Engine::Ref<Ui::Label> txtZhanLiEnemy;
  Engine::Ref<Engine::GameObject> btnZhanLi;
  Engine::Ref<Engine::GameObject> groupZhanLiTip;
  Engine::Ref<Engine::GameObject> btnCloseZhanLiTip;

  // ---- Given by Create.
  int32_t battleType = 0;
  std::shared_ptr<const StaticBattleEnemyVo> enemy;
  std::shared_ptr<PVPRoleVo> opponent;
  // Set only in the modes whose heroes are not the owned ones; empty means the hero model.
  std::vector<std::shared_ptr<HeroVo>> heroList;
  // The last total shown.
  int64_t total = 0;

  static Prefab::Node Describe();

  void Create(int32_t type, std::shared_ptr<const StaticBattleEnemyVo> enemy,
              const std::vector<std::shared_ptr<HeroVo>>& heroList);
  void Create(std::shared_ptr<PVPRoleVo> opponent);
  void OnUpdateZhanLi(const Payload& obj);
  void BtnClick(Engine::GameObject* clicked);

  // The power of `vo`'s heroes with the weekly-arena assist bonus when `type` is 11 and the
  // allies' power; `listed` (when not empty) replaces the hero model.
  static int64_t Total(const BuZhenVo& vo, int32_t type, const std::vector<std::shared_ptr<HeroVo>>& listed);
  // The assist bonus in percent: the summed `add` of the assist heroes' bonus rows.
  static float ZhuZhanBonus();

  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  bool stale = false;
  const BuZhenVo* counted = nullptr;  // the edited formation last counted
  void Listen(bool on);
  void ShowEnemyGroup(bool shown);
};

}  // namespace Veyrun
