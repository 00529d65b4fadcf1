/*
 * Shows one tier step of a skill, comparing the step's own level with the skill's current level.
 * Create stores both and draws through ShowView; PlayEft is a separate call, so a redraw does not
 * start the effect, and it does nothing before Create.
 */
#include "ui/hero/mainskill/MainSkillLevelUpCell.h"

#include <string>
#include <string_view>

#include "base/HotFix.h"
#include "framework/prefab/Prefab.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {
namespace {

using C = MainSkillLevelUpCell;

void Paint(const Engine::Ref<Ui::Label>& label, std::string text, const Engine::Color& color) {
  if (Ui::Label* l = label.Get()) {
    l->text = std::move(text);
    l->color = color;
  }
}

}  // namespace

Prefab::Node MainSkillLevelUpCell::Describe() {
  VEYRUN_HOTFIX(&MainSkillLevelUpCell::Describe);
  using namespace Prefab;
  return Node("MainSkillLevelUpCell")
      .Add(Script<C>())
      .Children({
          Node("objJiHuo").At(-160, 0).Add(Sprite().Size(30, 30)).Bind(&C::objJiHuo),
          Node("objWeiJiHuo").At(-160, 0).Add(Sprite().Size(30, 30)).Bind(&C::objWeiJiHuo),
          Node("txtJie").At(-100, 0).Add(Prefab::Label().Size(120, 30).Pivot(Ui::Pivot::Left), &C::txtJie),
          Node("txtAdd").At(40, 0).Add(Prefab::Label().Size(200, 30).Pivot(Ui::Pivot::Left), &C::txtAdd),
          Node("tsEft").Bind(&C::tsEft),
      });
}

void MainSkillLevelUpCell::Create(int32_t level, const StaticMainSkillCostVo& row) {
  VEYRUN_HOTFIX(&MainSkillLevelUpCell::Create, this, level, row);
  nowLevel = level;
  // The row is stored by value, so the cell does not depend on the caller's object afterwards.
  staticMainSkillCostVo = row;
  ShowView();
}

void MainSkillLevelUpCell::ShowView() {
  VEYRUN_HOTFIX(&MainSkillLevelUpCell::ShowView, this);
  if (!staticMainSkillCostVo) return;
  const std::string_view desc = staticMainSkillCostVo->desc;
  // A desc of "A#B#C" gives the label "A" and the addition "B#C", as only the first mark splits.
  // Without a mark the whole desc is the label and the addition is empty.
  const size_t cut = desc.find('#');
  const std::string jie(desc.substr(0, cut));
  const std::string add = cut == std::string_view::npos ? std::string() : std::string(desc.substr(cut + 1));
  // Strictly below: with the skill at level 5, step 4 is reached while steps 5 and 6 are drawn
  // inactive.
  const bool reached = staticMainSkillCostVo->level < nowLevel;
  ShowObject(objJiHuo, reached);
  ShowObject(objWeiJiHuo, !reached);
  const Engine::Color& color = reached ? colorActive : colorInactive;
  Paint(txtJie, jie, color);
  Paint(txtAdd, add, color);
}

void MainSkillLevelUpCell::PlayEft() {
  VEYRUN_HOTFIX(&MainSkillLevelUpCell::PlayEft, this);
  // At level 5 only the step of level 5 plays the effect, the one ShowView still draws as not
  // reached.
  if (!staticMainSkillCostVo || nowLevel != staticMainSkillCostVo->level) return;
  assetHandles.Instantiate(kEffectPrefix + eftName, tsEft.Get(), [](Engine::GameObject*) {});
}

}  // namespace Veyrun
