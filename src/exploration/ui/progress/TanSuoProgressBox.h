#pragma once
// One milestone box of the progress panel: claimable once the map's claimed points reach its
// first parameter; below them a tap shows the reward's details.

#include <cstdint>
#include <memory>

#include "framework/prefab/Prefab.h"
#include "models/exploration/TanSuoMapVo.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun {

class DropItem;

class TanSuoProgressBox : public Engine::Behaviour {
 public:
  static constexpr const char* kClaimed = "奖励已领取。";

  Engine::Ref<DropItem> dropItem;
  Engine::Ref<Engine::GameObject> btnLingQu;
  Engine::Ref<Engine::GameObject> btnYiLingQu;
  Engine::Ref<Engine::GameObject> btnRenWuZhong;
  TanSuoProgressVo tanSuoProgressVo;
  std::shared_ptr<TanSuoMapVo> tanSuoMapVo;
  int32_t totalJiFen = 0;

  // The box's subtree, named `name`.
  static Prefab::Node Describe(const std::string& name);

  void Start() override;
  void Create(const TanSuoProgressVo& vo, std::shared_ptr<TanSuoMapVo> map, int32_t claimedPoints);
  void ShowView();
  void BtnClick(Engine::GameObject* clicked);

 private:
  // The points needed; 0 (logged) for a row without parameters.
  int32_t Needed() const;
  bool Claimed() const;
};

}  // namespace Veyrun
