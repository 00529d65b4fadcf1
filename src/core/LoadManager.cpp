/*
 * Switches scenes in two hops: a shared helper records the target's name, then loads one of two
 * loading scenes, which are all that tells the entry points apart.
 */
#include "core/LoadManager.h"

#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "core/GameMain.h"
#include "core/SceneName.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Scene.h"

namespace Veyrun {
namespace {

void LoadThrough(std::string_view loadingScene, std::string_view scName) {
  // Cleared before the switch, so calls delayed in the old scene do not fire in the next.
  if (TimeLine* frameQueue = TimeLine::GetInstance()) frameQueue->Clear();
  GameMain::CurLoadLevelName = std::string(scName);
  Engine::SceneManager::LoadScene(loadingScene);
}

}  // namespace

void LoadManager::LoadSceen(std::string_view scName) {
  VEYRUN_HOTFIX(&LoadManager::LoadSceen, scName);
  LoadThrough(SceneName::PreLoadScene, scName);
}

void LoadManager::LoadBattleSceen(std::string_view scName) {
  VEYRUN_HOTFIX(&LoadManager::LoadBattleSceen, scName);
  LoadThrough(SceneName::BattleLoadScene, scName);
}

}  // namespace Veyrun
