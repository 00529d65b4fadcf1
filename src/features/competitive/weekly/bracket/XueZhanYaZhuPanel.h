#pragma once
// Support for one weekly peak match: both line-ups with assist heroes, power and weakening, the
// supporter shares, three diamond stakes of the round's row, the checks (side, the round's open
// window on the server clock, no earlier support, diamonds), a confirm and the stake request.
// The match is looked up again by round and index at every redraw, so a bracket answer that
// replaces the records never leaves the screen on a stale one; a match no longer held closes
// it. The side and stake are fixed when the press passes the checks and travel with the dialog.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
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

class HeroIcon;
class HeroVo;
class SelectGroup;
class XueZhanBiWuRoleVo;
class XueZhanBiWuVo;

class XueZhanYaZhuPanel : public BasePanel {
 public:
  static constexpr const char* kNoSide = CompetitiveParts::kNoSide;
  static constexpr const char* kNotOpen = CompetitiveParts::kNotOpen;
  static constexpr const char* kSupported = CompetitiveParts::kSupported;
  static constexpr const char* kNoDiamonds = CompetitiveParts::kNoDiamonds;
  static constexpr int kFormationCells = 20;
  static constexpr int kAssists = 5;
  static constexpr int kSkills = 3;

  // What a confirmed dialog sends: fixed when the press passed the checks.
  struct Stake {
    int32_t camp = 0;
    int32_t rmb = 0;
    std::string roleId;
  };

  // Shared by every opening for the life of the process.
  static int32_t chooseCamp;  // 0 none, 1 side 1, 2 side 2
  static int32_t lastChoose;  // 0 price1, 1 price2, 2 price3

  std::shared_ptr<XueZhanBiWuVo> xuezhanVo;
  int32_t rank = 0;
  std::optional<StaticXueZhanYaZhuVo> staticYaZhuVo;

  Engine::Ref<Engine::GameObject> group, btnSupport, btnYiZhiChi;
  Engine::Ref<Engine::GameObject> groupBuff0, groupBuff1, groupBuZhen1, groupBuZhen2, groupZhuZhan1, groupZhuZhan2;
  Engine::Ref<Ui::Label> txtName0, txtName1, txtBuff0, txtBuff1, txtZhanLi0, txtZhanLi1, txtZhanLiAdd0, txtZhanLiAdd1;
  Engine::Ref<Ui::Label> txtZhuZhanAdd0, txtZhuZhanAdd1, txtYaZhu0, txtYaZhu1, txtPrice0, txtPrice1, txtPrice2;
  Engine::Ref<Ui::Texture> imgIcon0, imgIcon1;
  std::vector<Engine::Ref<HeroIcon>> heroIconBuZhen1, heroIconBuZhen2, heroIconZhuZhan1, heroIconZhuZhan2;
  std::vector<Engine::Ref<Ui::Texture>> imgSkills1, imgSkills2;
  Engine::Ref<SelectGroup> selectGroupCamp, selectGroup;
  CellAssets assetHandles;

  static Prefab::Node Describe();

  // A formation's power split by the assist bonus (percent): base and bonus, single precision.
  static std::pair<int64_t, int64_t> SplitPower(int64_t zhanli, float bonusPercent);
  // The sum of the assist heroes' bonuses in percent; a hero without a bonus row adds 0.
  static float AssistBonus(const std::vector<std::shared_ptr<HeroVo>>& heroes);
  // The default text of a float: no trailing zeros, no point for a whole number.
  static std::string FloatText(float value);

  void Create(std::shared_ptr<XueZhanBiWuVo> vo, int32_t round);
  void Start() override;
  void RemovePanel() override;
  void OnDestroy() override;
  void OnSelectCamp(int32_t value);
  void OnSelect(int32_t value);
  void Show(const Payload& unused = {});
  void ShowYaZhu();
  void BtnClick(Engine::GameObject* clicked);
  void SkillClick(Engine::GameObject* icon);
  // The dialog's confirm: the Stake fixed at the press.
  void OnConfirm(const Payload& stake);

 private:
  void Listen(bool on);
  void ShowSide(int side, const XueZhanBiWuRoleVo* card);
  bool listening_ = false;
};

}  // namespace Veyrun
