#pragma once
// What the guessing event's screens share: the server clock, the first stake row, the two
// sides of an offered battle as the betting and result screens draw them, and labels.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/items/CellAssets.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Texture;
}  // namespace Veyrun::Ui

namespace Veyrun {

class BattleVideoModel;
class BatVideoRoleVo;
class DravikCCCModel;
class HeroIcon;
class HeroVo;
class RoleVo;
struct StaticCaiCaiYaZhuVo;
struct StaticSkillVo;

namespace DravikCCCParts {

// Formation slots per side, main-skill textures per side and stake buttons of the layouts.
inline constexpr int kSlots = 10;
inline constexpr int kSkills = 4;
inline constexpr int kStakes = 4;

int64_t ServerNow();
DravikCCCModel* Model();
RoleVo* Role();
// The first row of the stake table with at least one option; null (the caller logs) otherwise.
const StaticCaiCaiYaZhuVo* StakeRow();
// The minimum stake, or no value when there is no 1142 yet or no usable stake row.
bool MinStake(int32_t& minStake);
void SetText(const Engine::Ref<Ui::Label>& label, const std::string& text);
// The main-skill row of a side's skill at `i`; null beyond the list or without a row.
const StaticSkillVo* MainSkillRow(const BatVideoRoleVo* side, size_t i);
// The hero record of a fighter at a side's slot (x + 5 × (y − rowBase)), null for an empty slot.
std::shared_ptr<HeroVo> SlotHero(const BatVideoRoleVo* side, int slot, int rowBase);

}  // namespace DravikCCCParts

// The two sides of an offered battle: formations, names, portraits, main skills and power.
class DravikCCCSidesPanel : public BasePanel {
 public:
  std::vector<Engine::Ref<HeroIcon>> heroIconBuZhen1, heroIconBuZhen2;
  std::vector<Engine::Ref<Ui::Texture>> imgSkills1, imgSkills2;
  Engine::Ref<Ui::Label> txtName0, txtName1, txtZhanLi0, txtZhanLi1;
  Engine::Ref<Ui::Texture> imgIcon0, imgIcon1;
  Engine::Ref<Engine::GameObject> groupBuZhen1, groupBuZhen2;
  // The records the formation icons show, by slot; null for an empty slot.
  std::vector<std::shared_ptr<HeroVo>> heros1, heros2;

  // The nodes of both sides, bound to these fields.
  static std::vector<Prefab::Node> SidesNodes();
  void ShowSides(const BattleVideoModel& battle);

 protected:
  CellAssets textures_;

 private:
  void ShowSide(const BatVideoRoleVo* side, int camp);
};

}  // namespace Veyrun
