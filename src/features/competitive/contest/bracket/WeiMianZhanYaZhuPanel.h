#pragma once
// Support for one peak-bracket match from the round of 32 on, in the form of every match
// support screen: both players with their three teams, the stakes of the match's own round, the
// support window of the cell's round, and the lineup screen behind the info button.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "base/Payload.h"
#include "features/competitive/bracket/MatchSupportPanel.h"
#include "tables/competitive/CompetitiveTables.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class HeroVo;
class SkillMainLevelVo;
class WeiMianZhanBiWuPacket;
class WeiMianZhanBiWuRoleVo;
class WeiMianZhanBiWuVo;
class WeiMianZhanCommonTeamBar;
class WeiMianZhanModel;

class WeiMianZhanYaZhuPanel
    : public MatchSupportPanel<WeiMianZhanYaZhuPanel, StaticWeiMianZhanYaZhuVo, WeiMianZhanBiWuPacket> {
 public:
  std::shared_ptr<WeiMianZhanBiWuVo> weiMianZhanBiWuVo;

  Engine::Ref<Engine::GameObject> btnInfo;
  Engine::Ref<WeiMianZhanCommonTeamBar> bar0_1, bar1_1, bar2_1, bar0_2, bar1_2, bar2_2;

  static Prefab::Node Describe();

  // The two shares as whole percentages: both 0 without supporters.
  static std::pair<int32_t, int32_t> Shares(int32_t first, int32_t second);
  // The last of rounds 32, 16, 8, 4, 2 whose support window holds `now` (both ends excluded);
  // 0 for none.
  static int32_t OpenRound(const WeiMianZhanModel* model, int64_t now);
  // The heroes of `card` standing in `cells`, in the card's hero order.
  static std::vector<std::shared_ptr<HeroVo>> TeamHeroes(const WeiMianZhanBiWuRoleVo& card,
                                                         const std::vector<int32_t>& cells);
  static std::vector<std::shared_ptr<SkillMainLevelVo>> Skills(const std::vector<SkillMainLevelVo>& skills);

  void Create(std::shared_ptr<WeiMianZhanBiWuVo> vo, int32_t round);
  void Start() override;
  void RemovePanel() override;
  void OnDestroy() override;
  void OnSelectCamp(int32_t index);
  void OnSelect(int32_t index);
  void Show(const Payload& unused = {});
  void ShowYaZhu();
  void BtnClick(Engine::GameObject* clicked);
  // The dialog's confirm: the Stake fixed at the press.
  void OnConfirm(const Payload& stake);

 private:
  void Listen(bool on);
  bool listening_ = false;
};

}  // namespace Veyrun
