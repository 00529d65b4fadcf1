/*
 * Connects the coaching screen to the rest of the game through a scope. Other layers reach the
 * screen by a seam whose methods take a panel object and find the coaching component on it. Taps
 * come in through a hook in the UI toolkit, and scripts get the area mask's class.
 */
#include "tutorial/coaching/CoachingInstall.h"

#include <memory>
#include <string>
#include <utility>

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "framework/lua/XluaCallCsTool.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/jump/IBattleCoachSetUp.h"
#include "framework/ui/PanelCatalogue.h"
#include "framework/ui/PanelId.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "tutorial/coaching/GuideAreaMask.h"
#include "tutorial/coaching/GuideBattleFailPanel.h"
#include "tutorial/coaching/MainCoaches.h"
#include "ui/common/toolkit/UiToolkit.h"

namespace Veyrun::Tutorial {

namespace {

// A null panel and a panel without the component end the same way: an error naming the operation,
// and null, on which the callers do nothing.
GuideBattleFailPanel* CoachingOf(Engine::GameObject* panel, const char* operation) {
  GuideBattleFailPanel* coaching = panel ? panel->GetComponent<GuideBattleFailPanel>() : nullptr;
  if (!coaching)
    Engine::Debug::LogError(std::string("Tutorial: ") + operation + " was given no coaching screen; it is ignored");
  return coaching;
}

// What the defeat panel, the jump tool and the guide engine hand the coaching they open.
class CoachSetUp final : public IBattleCoachSetUp {
 public:
  void InitFuBen(Engine::GameObject* panel, int32_t fuBenType) override {
    if (GuideBattleFailPanel* coaching = CoachingOf(panel, "InitFuBen"))
      coaching->Init(std::make_shared<BFGFuBen>(fuBenType));
  }
  void SetBattleType(Engine::GameObject* panel, int32_t battleType) override {
    if (GuideBattleFailPanel* coaching = CoachingOf(panel, "SetBattleType")) coaching->SetBattleType(battleType);
  }
  void Init(Engine::GameObject* panel, int32_t type) override {
    if (GuideBattleFailPanel* coaching = CoachingOf(panel, "Init")) coaching->Init(type);
  }
};

}  // namespace

void InstallCoaching(InstallScope& scope) {
  VEYRUN_HOTFIX(&InstallCoaching, scope);
  // The seam is given a pointer, so the object is static and outlives any scope that installs it.
  static CoachSetUp setUp;
  scope.Set<BattleCoachSetUpSeam>(&setUp);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::GuideBattleFailPanel),
                   GuideBattleFailPanel::Describe);
  // The check that was there before is kept and put back when the scope ends. The new one captures
  // no panel: CheckClick looks up the current one itself, so the hook can stay in place while no
  // coaching is open.
  auto previous = std::exchange(UiToolkit::checks().guideBattleFail,
                                [](Engine::Transform* clicked) { GuideBattleFailPanel::CheckClick(clicked); });
  scope.OnEnd([previous = std::move(previous)] { UiToolkit::checks().guideBattleFail = previous; });
  AddScriptClasses(scope, &GuideAreaMask::RegisterScripts);
}

}  // namespace Veyrun::Tutorial
