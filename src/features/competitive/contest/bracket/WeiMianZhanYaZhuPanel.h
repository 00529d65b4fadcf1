#pragma once
// Support for one peak-bracket match from the round of 32 on: both players with their three
// teams and supporter shares, three diamond stakes of the match's round, the checks (side,
// open support window of the cell's round, no earlier support, diamonds), a confirm and the
// stake request. The side is fixed when the press passes the checks and travels with the
// dialog, so a refresh meanwhile cannot change or clear it. A match whose round has no stake
// row offers nothing and sends nothing.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Payload.h"
#include "features/competitive/CompetitiveParts.h"
#include "framework/ui/BasePanel.h"
#include "tables/competitive/CompetitiveTables.h"
#include "ui/common/items/CellAssets.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Texture;
}  // namespace Veyrun::Ui

namespace Veyrun {

class HeroVo;
class SelectGroup;
class SkillMainLevelVo;
class WeiMianZhanBiWuRoleVo;
class WeiMianZhanBiWuVo;
class WeiMianZhanCommonTeamBar;
class WeiMianZhanModel;

class WeiMianZhanYaZhuPanel : public BasePanel {
 public:
  static constexpr const char* kNoSide = CompetitiveParts::kNoSide;
  static constexpr const char* kNotOpen = CompetitiveParts::kNotOpen;
  static constexpr const char* kSupported = CompetitiveParts::kSupported;
  static constexpr const char* kNoDiamonds = CompetitiveParts::kNoDiamonds;

  // What a confirmed dialog sends: fixed when the press passed the checks.
  struct Stake {
    int32_t camp = 0;
    int32_t rmb = 0;
  };

  // Shared by every opening for the life of the process.
  static int32_t chooseCamp;  // 0 none, 1 the first player, 2 the second
  static int32_t lastChoose;  // 0 price1, 1 price2, 2 price3

  std::shared_ptr<WeiMianZhanBiWuVo> weiMianZhanBiWuVo;
  int32_t rank = 0;
  std::optional<StaticWeiMianZhanYaZhuVo> staticYaZhuVo;

  Engine::Ref<Engine::GameObject> group, btnSupport, btnYiZhiChi, btnInfo;
  Engine::Ref<Ui::Label> txtName0, txtName1, txtYaZhu0, txtYaZhu1, txtPrice0, txtPrice1, txtPrice2;
  Engine::Ref<Ui::Texture> imgIcon0, imgIcon1;
  Engine::Ref<WeiMianZhanCommonTeamBar> bar0_1, bar1_1, bar2_1, bar0_2, bar1_2, bar2_2;
  Engine::Ref<SelectGroup> selectGroupCamp, selectGroup;
  CellAssets assetHandles;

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
