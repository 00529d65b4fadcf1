#include "ui/battle/bars/HpBar.h"

#include <algorithm>

#include "base/HotFix.h"
#include "battle/fighter/BattleRoleVo.h"
#include "framework/prefab/Prefab.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "ui/battle/BattlePanel.h"
#include "ui/battle/bars/BarFill.h"

namespace Veyrun {
namespace {

constexpr float kHpTweenTime = 0.1f;
constexpr float kGenSuiTweenTime = 0.8f;
constexpr int kTicks = 4;

}  // namespace

Prefab::Node HpBar::Describe() {
  VEYRUN_HOTFIX(&HpBar::Describe);
  using namespace Prefab;
  const char* atlas = BattlePanel::kAtlas;
  return Node("HpBar")
      .Add(Widget().Size(kTickWidth, 12))
      .Add(Script<HpBar>())
      .Children({
          Node("goAttack").Inactive().Bind(&HpBar::goAttack),
          Node("goAttackSpeed").Inactive().Bind(&HpBar::goAttackSpeed),
          Node("goHp").Inactive().Bind(&HpBar::goHp),
          Node("goFangShang").Inactive().Bind(&HpBar::goFangShang),
          Node("hpGenSui")
              .At(-40, 0)
              .Add(Sprite(atlas, "hpgensui").Size(kTickWidth, 8).Pivot(Ui::Pivot::Left).Depth(1), &HpBar::hpGenSui),
          Node("hp").At(-40, 0).Add(Sprite(atlas, "hp01").Size(kTickWidth, 8).Pivot(Ui::Pivot::Left).Depth(2),
                                    &HpBar::hp),
          Node("hpsutiao")
              .At(-40, 0)
              .Repeat(kTicks)
              .Inactive()
              .Add(Sprite(atlas, "hpsutiao").Size(1, 8).Depth(3))
              .Bind(&HpBar::hpsutiaos),
          Node("txtLevel").At(-52, 0).Add(Label().FontSize(14), &HpBar::txtLevel),
          Node("nuQi").At(-40, -7).Add(Sprite(atlas, "nuqi").Size(kTickWidth, 3).Pivot(Ui::Pivot::Left), &HpBar::nuQi),
      });
}

void HpBar::initStart() { VEYRUN_HOTFIX(&HpBar::initStart, this); }

void HpBar::Start() {
  VEYRUN_HOTFIX(&HpBar::Start, this);
  initStart();
}

void HpBar::Create(const std::string& cl) {
  VEYRUN_HOTFIX(&HpBar::Create, this, cl);
  if (Ui::Sprite* sprite = hp.Get()) sprite->spriteName = cl;
}

void HpBar::SetHp(int32_t nowHp, int32_t maxHp, int32_t lv) {
  VEYRUN_HOTFIX(&HpBar::SetHp, this, nowHp, maxHp, lv);
  if (Ui::Label* label = txtLevel.Get()) label->text = std::to_string(lv);
  maxHp = std::max(maxHp, nowHp);
  if (maxHp < 2) maxHp = 1;
  const int32_t ticks = maxHp / kHpPerTick;
  const int32_t spacing = kTickWidth / (ticks + 1);
  for (size_t i = 0; i < hpsutiaos.size(); ++i) {
    Engine::GameObject* tick = hpsutiaos[i].Get();
    if (!tick) continue;
    const bool shown = static_cast<int64_t>(i) < ticks;
    tick->SetActive(shown);
    if (shown) {
      const Engine::Vector3 at = tick->transform()->localPosition();
      tick->transform()->SetLocalPosition({static_cast<float>(spacing * static_cast<int32_t>(i + 1)), at.y, at.z});
    }
  }
  UpdateView(static_cast<float>(BarFill::Ratio(nowHp, maxHp)), lv);
}

void HpBar::UpdateView(float rate, int32_t lv) {
  VEYRUN_HOTFIX(&HpBar::UpdateView, this, rate, lv);
  if (Ui::Label* label = txtLevel.Get()) label->text = std::to_string(lv > 10 ? lv - 10 : lv);
  rate = rate > 0 ? std::min(rate, 1.0f) : 0.0f;
  BarFill::BeginScaleX(hp.Get(), kHpTweenTime, rate);
  BarFill::BeginScaleX(hpGenSui.Get(), kGenSuiTweenTime, rate);
}

void HpBar::nowSetNuQi(int32_t nowNq) {
  VEYRUN_HOTFIX(&HpBar::nowSetNuQi, this, nowNq);
  if (Ui::Sprite* fill = nuQi.Get()) fill->fillAmount = std::clamp(static_cast<float>(nowNq) / kNuQiMax, 0.0f, 1.0f);
}

void HpBar::ChengMo() { VEYRUN_HOTFIX(&HpBar::ChengMo, this); }

void HpBar::UpdateBattelRole(const BattleRoleVo& battleRole) {
  VEYRUN_HOTFIX(&HpBar::UpdateBattelRole, this, battleRole);
}

}  // namespace Veyrun
