#pragma once
// What the coaches read of the screens and the models, through their own fields, keeping no
// copies.

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/ui/UIManager.h"
#include "tutorial/coaching/BattleFailGuide.h"

namespace Veyrun::Engine {
class GameObject;
class Transform;
}  // namespace Veyrun::Engine

namespace Veyrun {

class BasePanel;
class HeroVo;

namespace CoachReads {

// The main screen's tabs.
enum MainTab : int32_t { kMainCharacter = 0, kHomeCity = 1, kExploration = 2, kHeroes = 3 };
// Guide-target ids the coaches ask the target lookup for.
enum Target : int32_t {
  kHomeCityTab = 0,
  kHeroesTab = 3,
  kMainCharacterTab = 18,
  kExplorationTab = 33,
  kDefeatHeroButton = 66,
};
constexpr float kLongDelay = 1.1f;

// The main screen's tab; -1 without a main screen.
int32_t MainTabNow();
bool Open(int32_t panelId);
// The panel's component of that type, when the panel is open.
template <class T>
T* PanelOf(int32_t panelId) {
  const UIManager* ui = UIManager::Instance();
  return ui ? ui->GetPanelComponentById<T>(panelId) : nullptr;
}
Engine::GameObject* PanelObject(int32_t panelId);
// The most recent open panel with a close background; none.
BasePanel* TopPanel();
// The first close background of that panel (of the open panel of that id).
Engine::GameObject* FirstClose(const BasePanel* panel);
Engine::GameObject* FirstCloseOf(int32_t panelId);
// The object of a control field (an object, or a component on one); none when it is gone.
template <class T>
Engine::GameObject* ObjectOf(const Engine::Ref<T>& ref) {
  T* value = ref.Get();
  if constexpr (std::is_same_v<T, Engine::GameObject>)
    return value;
  else
    return value ? value->gameObject() : nullptr;
}

bool Shown(const Engine::GameObject* go);
bool ShownInHierarchy(const Engine::GameObject* go);

// A step at that control (none when the control is gone).
CoachStep At(Engine::GameObject* go, std::string desc);
// A step at a guide target.
CoachStep AtTarget(int32_t targetId, std::string desc);
// A long-press step: waits for FailGuideEventCommon, the tip with its background.
CoachStep LongPress(Engine::GameObject* go, std::string desc);
CoachStep WithDelay(CoachStep step, float delay);
// The top panel's first close background, "点击关闭"; none without a top panel.
CoachStep CloseStep();
// With no top panel, the guide target; else the close step.
CoachStep TargetOrClose(int32_t targetId, std::string desc);

// The owned heroes placed in the default main formation, in the order of the owned list.
std::vector<std::shared_ptr<HeroVo>> FormationHeroes();
// The feature of that panel is open for the player (true without the model).
bool SystemOpen(int32_t panelId);

}  // namespace CoachReads
}  // namespace Veyrun
