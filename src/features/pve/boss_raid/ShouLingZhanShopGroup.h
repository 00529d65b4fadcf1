#pragma once
// One raid shop ladder: type 1 climbs the rows 1, 2, 3 …, type 2 the rows 6, 7, 8 … of
// "Config/BossRaidShop", one stage per bonus cell laid out. The current stage is the first whose
// bonus is unclaimed (the last when all are); its five items are on sale, and its bonus is
// claimable once all five are bought. Redrawn on every 1147.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Payload.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Engine {
class GameObject;
}
namespace Veyrun::Ui {
class Sprite;
}

namespace Veyrun {

class DropItem;
class ShouLingZhanShopCell;
class ShouLingZhanShopRewardCell;
class ShouLingZhanShopVo;
struct StaticShouLingZhanShopVo;

class ShouLingZhanShopGroup : public Engine::Behaviour {
 public:
  static constexpr int kStages = 3;
  static constexpr int kItems = 5;
  static constexpr const char* kLocked = "购买五件前置商品解锁奖励";

  int32_t type = 1;
  std::vector<Engine::Ref<ShouLingZhanShopRewardCell>> rewardCells;
  std::vector<Engine::Ref<ShouLingZhanShopCell>> shopCells;
  Engine::Ref<Ui::Sprite> imgProgress;
  Engine::Ref<DropItem> dropItem;
  Engine::Ref<Engine::GameObject> btnLingQu, btnWeiLingQu, objYiLingQu;
  std::shared_ptr<const StaticShouLingZhanShopVo> nowStaticShopVo;
  std::shared_ptr<const ShouLingZhanShopVo> nowShopVo;

  static Prefab::Node Describe(const std::string& name);

  void Start() override;
  void OnDestroy() override;

  void Create(int32_t type);
  void ShowView(const Payload& unused = {});
  void BtnClick(Engine::GameObject* button);

  // The table row of stage position k of this ladder.
  int32_t RowIdOf(int32_t k) const;
  // The stage positions shown: the bonus cells up to the first missing table row.
  int32_t StagesPresent() const;

 private:
  void Listen(bool on);
  bool listening_ = false;
};

}  // namespace Veyrun
