/*
 * Runs a one-way sequence: Start launches loadScene, which moves the bar by way of ShowProgress,
 * waits for the held load and hands over to the battle scene. The field `progress` is both what
 * the bar shows and the loop's counter.
 */
#include "account/loading/LoadingBattlePanel.h"

#include <string>

#include "account/loading/HeldSceneLoad.h"
#include "account/loading/LoadingBar.h"
#include "base/HotFix.h"
#include "core/GameMain.h"
#include "framework/pools/ActivePool.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/DisplayComponents.h"
#include "platform/engine/Debug.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Widget.h"

namespace Veyrun {

// The constructor and destructor are defined here because the header only forward-declares
// HeldSceneLoad, and the unique_ptr `op` needs the full type to delete it.
LoadingBattlePanel::LoadingBattlePanel() = default;

LoadingBattlePanel::~LoadingBattlePanel() = default;

void LoadingBattlePanel::Start() {
  VEYRUN_HOTFIX(&LoadingBattlePanel::Start, this);
  ShowProgress(0);
  StartCoroutine(loadScene());
}

void LoadingBattlePanel::ShowProgress(int32_t value) {
  VEYRUN_HOTFIX(&LoadingBattlePanel::ShowProgress, this, value);
  progress = value;
  if (RateBar* bar = rateBar.Get()) bar->UpdateViewNow(progress, 100);
}

Engine::Routine LoadingBattlePanel::loadScene() {
  Engine::Debug::Log("time:" + std::to_string(Engine::Time::time()));
  op = HeldSceneLoad::Begin(GameMain::CurLoadLevelName);
  while (true) {
    // The load is first asked once the bar is full: at 0.9 it passes at once, while one reporting
    // 0.5 keeps the bar at 100 until it reaches 0.8.
    if (progress < 100) {
      ShowProgress(progress + 1);
    } else if (op->progress() >= kActivationProgress) {
      break;
    }
    co_await Engine::NextFrame{};
  }
  op->AllowActivation();
  if (ActivePool* pools = ActivePool::instance) pools->ClearRes(false);
  if (GameMain* main = GameMain::instance.Get()) main->forceOut = false;
}

Prefab::Node LoadingBattlePanel::Describe() {
  VEYRUN_HOTFIX(&LoadingBattlePanel::Describe);
  using namespace Prefab;
  return Node("LoadingBattlePanel")
      .Add(Panel(0))
      .Add(Script<LoadingBattlePanel>())
      .Children({
          Account::LoadingBar(&LoadingBattlePanel::rateBar),
          Node("txtTip").At(0, -450).Add(Label(), &LoadingBattlePanel::txtTip),
      });
}

}  // namespace Veyrun
