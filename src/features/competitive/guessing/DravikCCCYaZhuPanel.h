#pragma once
// The guessing event's betting screen: both sides of the offered battle, a side and a stake to
// pick (stakes open by main-character rank), the guess sent, and on the server's next answer the
// battle replayed in the battle screen. A confirmed guess with no answer is released by the
// server's refusal notice, a lost connection or 10 s, back to picking.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Payload.h"
#include "features/competitive/guessing/DravikCCCParts.h"
#include "tables/competitive/CompetitiveTables.h"

namespace Veyrun {

class SelectGroup;

class DravikCCCYaZhuPanel : public DravikCCCSidesPanel {
 public:
  static constexpr float kAnswerSeconds = 10;

  // The side picked; kept for the rest of the process.
  static int32_t chooseCamp;
  int32_t nowYa = 0;
  StaticCaiCaiYaZhuVo staticYaZhuVo;
  std::shared_ptr<BattleVideoModel> battleVideoModel;
  bool clickable = true;
  bool startbattle = false;

  Engine::Ref<Engine::GameObject> group, btnSupport;
  Engine::Ref<SelectGroup> selectGroupCamp, selectGroup;
  std::vector<Engine::Ref<Ui::Label>> txtPrice, txtPrice1, txtPrice2;

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  void ShowView();
  void BindHeroClicks(const Payload& unused = {});
  void OnCamp(int32_t index);
  void OnStake(int32_t index);
  void OnLockedStake(int32_t index);
  void OnHero(int32_t camp, size_t slot);
  void OnSkill(int32_t camp, size_t slot);
  void BtnClick(Engine::GameObject* clicked);
  void OnConfirm(const Payload& unused = {});
  void OnBattle(const Payload& unused = {});
  // Back to picking when the guess got no answer: a refusal of 322, a lost connection, 10 s.
  void OnNotice(const Payload& unused = {});
  void OnNetDrop(const Payload& unused = {});
  void OnAnswerTimeout(const Payload& unused = {});

 private:
  void Listen(bool on);
  void ShowStakes();
  void SetPickable(bool pickable);
  void Release(const char* why);
  bool listening_ = false;
  bool loggedWide_ = false;
};

}  // namespace Veyrun
