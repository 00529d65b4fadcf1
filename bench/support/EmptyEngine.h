#pragma once
// What every benchmark world over the engine starts from and ends with: the engine reset with one
// empty active scene and the journal off (its lines would be timed), then reset again with the
// journal back on for whatever runs next.

#include "platform/engine/Journal.h"
#include "platform/engine/objects/Scene.h"
#include "platform/engine/time/Player.h"

namespace Veyrun::Bench {

inline void StartEmptyEngine() {
  Engine::Player::ResetEngine();
  Engine::Journal::SetEnabled(false);
  Engine::SceneManager::RegisterScene("BenchScene", [](Engine::Scene&) {});
  Engine::SceneManager::LoadSceneNow("BenchScene");
}

inline void StopEngine() {
  Engine::Player::ResetEngine();
  Engine::Journal::SetEnabled(true);
}

}  // namespace Veyrun::Bench
