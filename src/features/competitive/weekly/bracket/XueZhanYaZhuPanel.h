#pragma once
// Support for one weekly peak match, in the form of every match support screen: both line-ups
// with assist heroes, power and weakening, and the stakes of the round's row. The match is looked
// up again by round and index at every redraw, so a bracket answer that replaces the records
// never leaves the screen on a stale one; a match no longer held closes it.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/Payload.h"
#include "features/competitive/bracket/MatchSupportPanel.h"
#include "tables/competitive/CompetitiveTables.h"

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
class XueZhanBiWuPacket;
class XueZhanBiWuRoleVo;
class XueZhanBiWuVo;

class XueZhanYaZhuPanel : public MatchSupportPanel<XueZhanYaZhuPanel, StaticXueZhanYaZhuVo, XueZhanBiWuPacket> {
 public:
  static constexpr int kFormationCells = 20;
  static constexpr int kAssists = 5;
  static constexpr int kSkills = 3;

  std::shared_ptr<XueZhanBiWuVo> xuezhanVo;

  Engine::Ref<Engine::GameObject> groupBuff0, groupBuff1, groupBuZhen1, groupBuZhen2, groupZhuZhan1, groupZhuZhan2;
  Engine::Ref<Ui::Label> txtBuff0, txtBuff1, txtZhanLi0, txtZhanLi1, txtZhanLiAdd0, txtZhanLiAdd1;
  Engine::Ref<Ui::Label> txtZhuZhanAdd0, txtZhuZhanAdd1;
  std::vector<Engine::Ref<HeroIcon>> heroIconBuZhen1, heroIconBuZhen2, heroIconZhuZhan1, heroIconZhuZhan2;
  std::vector<Engine::Ref<Ui::Texture>> imgSkills1, imgSkills2;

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
