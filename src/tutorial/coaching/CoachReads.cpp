/*
 * Answers the coaches' questions about the current screen and builds the steps they return. Each
 * read starts again from the live managers and models, and a missing one yields a neutral answer
 * instead of a failure. The step builders pass a missing control on as "no step", which the
 * coaching panel takes as the end of that coach.
 */
#include "tutorial/coaching/CoachReads.h"

#include <utility>

#include "framework/ui/BasePanel.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneManagers.h"
#include "models/ModelSet.h"
#include "models/formation/BuZhenModel.h"
#include "models/formation/BuZhenVo.h"
#include "models/hero/HeroModel.h"
#include "models/hero/HeroVo.h"
#include "models/role/SystemOpenModel.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "ui/main/MainPanel.h"

namespace Veyrun::CoachReads {

int32_t MainTabNow() {
  MainSceneManager* scene = MainSceneManager::mainSceneInstance.Get();
  // A main panel of another type fails the cast and counts as no main screen.
  const auto* main = scene ? dynamic_cast<const MainPanel*>(scene->mainPanel.Get()) : nullptr;
  return main ? main->nowPage : -1;
}

Engine::GameObject* PanelObject(int32_t panelId) {
  const UIManager* ui = UIManager::Instance();
  return ui ? ui->GetPanelByIntId(panelId) : nullptr;
}

bool Open(int32_t panelId) { return PanelObject(panelId) != nullptr; }

BasePanel* TopPanel() {
  const UIManager* ui = UIManager::Instance();
  return ui ? ui->GetAllTopPanel() : nullptr;
}

Engine::GameObject* FirstClose(const BasePanel* panel) {
  if (!panel || panel->btnCloseBgs.empty()) return nullptr;
  // Only the first entry is tried; if its object is gone the result is null, even when later
  // entries still exist.
  return panel->btnCloseBgs.front().Get();
}

Engine::GameObject* FirstCloseOf(int32_t panelId) { return FirstClose(PanelOf<BasePanel>(panelId)); }

bool Shown(const Engine::GameObject* go) { return go && go->activeSelf(); }

bool ShownInHierarchy(const Engine::GameObject* go) { return go && go->activeInHierarchy(); }

CoachStep At(Engine::GameObject* go, std::string desc) {
  if (!go) return std::nullopt;
  return BattleFailGuideInfo(go->transform(), std::move(desc));
}

CoachStep AtTarget(int32_t targetId, std::string desc) { return BattleFailGuideInfo(targetId, std::move(desc)); }

// The flag stops a tap on the control from advancing the coaching, so the step lasts until the
// event arrives.
CoachStep LongPress(Engine::GameObject* go, std::string desc) {
  CoachStep step = At(go, std::move(desc));
  if (step) {
    step->checkEventCommon = true;
    step->hideBg = false;
  }
  return step;
}

CoachStep WithDelay(CoachStep step, float delay) {
  if (step) step->delay = delay;
  return step;
}

CoachStep CloseStep() { return At(FirstClose(TopPanel()), "点击关闭"); }

CoachStep TargetOrClose(int32_t targetId, std::string desc) {
  if (!TopPanel()) return AtTarget(targetId, std::move(desc));
  return CloseStep();
}

std::vector<std::shared_ptr<HeroVo>> FormationHeroes() {
  std::vector<std::shared_ptr<HeroVo>> found;
  HeroModel* heroes = ModelOf(&ModelSet::heroModel);
  BuZhenModel* formations = ModelOf(&ModelSet::buZhenModel);
  if (!heroes || !formations) return found;
  const std::shared_ptr<BuZhenVo> formation = formations->GetBuZhenVo(formations->defaultMainIndex);
  if (!formation) return found;
  // Walking the owned heroes on the outside gives the result their order. The `break` keeps a hero
  // from being listed twice when two positions carry the same index, and positions that match no
  // owned hero add nothing.
  for (const std::shared_ptr<HeroVo>& hero : heroes->heros) {
    if (!hero) continue;
    for (const BuZhenPosVo& pos : formation->poses) {
      if (pos.heroIndex == hero->index) {
        found.push_back(hero);
        break;
      }
    }
  }
  return found;
}

bool SystemOpen(int32_t panelId) {
  const SystemOpenModel* model = ModelOf(&ModelSet::systemOpenModel);
  return !model || model->CheckOpen(static_cast<Panels::PANEL_ID>(panelId));
}

}  // namespace Veyrun::CoachReads
