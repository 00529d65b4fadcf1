/*
 * Shows the MVP of the last battle as a portrait of the player's own hero, beside a button that
 * opens the display setting. Start binds the button and draws once; a later change of the MVP
 * appears only when ShowView is called again.
 */
#include "ui/battle/result/BattleResultMVPComponent.h"

#include <string>

#include "base/HotFix.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "models/ModelSet.h"
#include "models/formation/BattlePlayModel.h"
#include "models/hero/HeroModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "ui/battle/result/BattleResultParts.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/items/HeroIcon.h"

namespace Veyrun {

Prefab::Node BattleResultMVPComponent::Describe() {
  VEYRUN_HOTFIX(&BattleResultMVPComponent::Describe);
  using namespace Prefab;
  using C = BattleResultMVPComponent;
  return Node("BattleResultMVPComponent")
      .Add(Script<C>())
      .Children({
          BattleResultParts::HeroIconNode("heroIconMVP", &C::heroIconMVP),
          Node("btnShowSetting").At(90, 0).Add(Sprite().Size(60, 60)).Add(Button()).Bind(&C::btnShowSetting),
      });
}

void BattleResultMVPComponent::Start() {
  VEYRUN_HOTFIX(&BattleResultMVPComponent::Start, this);
  BindClick(btnShowSetting.Get(), [](Engine::GameObject*) { BattleResultParts::Open(PANEL_ID::BattleMVPSettingPanel); });
  ShowView();
}

void BattleResultMVPComponent::ShowView() {
  VEYRUN_HOTFIX(&BattleResultMVPComponent::ShowView, this);
  HeroIcon* icon = heroIconMVP.Get();
  if (!icon) return;
  const BattlePlayModel* play = ModelOf(&ModelSet::battlePlayModel);
  HeroModel* heroes = ModelOf(&ModelSet::heroModel);
  // A missing play model is treated like "no MVP yet": both give -1, which skips the hero lookup.
  const int32_t templateId = play ? play->battleMvpHeroId : -1;
  HeroVo* hero = heroes && templateId != -1 ? heroes->GetHeroVoByTemplateId(templateId) : nullptr;
  // Two cases end here without a portrait: -1 is normal and stays silent, while a real template id
  // with no matching hero is logged.
  if (!hero) {
    // No battle with models has ended yet, or the hero is no longer owned.
    if (templateId != -1)
      Engine::Debug::LogWarning("BattleResultMVPComponent: MVP template " + std::to_string(templateId) +
                                " is no owned hero; no portrait");
    icon->gameObject()->SetActive(false);
    return;
  }
  // An earlier call may have hidden the icon, so it is switched back on before being filled.
  icon->gameObject()->SetActive(true);
  icon->Create(hero);
}

}  // namespace Veyrun
