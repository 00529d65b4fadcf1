#pragma once
// The sound effects played from now on, recorded as "name#channel" by an audio manager whose
// effect call is replaced; the slot is cleared with the others in a test's TearDown
// (HotFix::Registry::ClearAll).

#include <string>
#include <vector>

#include "base/HotFix.h"
#include "framework/audio/AudioManager.h"
#include "platform/engine/objects/GameObject.h"

namespace Veyrun::Testing {

inline void RecordSoundEffects(std::vector<std::string>& into) {
  Engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
  using Play = Engine::AudioSource* (AudioManager::*)(const std::string&, int32_t);
  VEYRUN_HOTFIX_SLOT_(static_cast<Play>(&AudioManager::PlayYinXiao))
      .Fill([&into](AudioManager*, const std::string& name, int32_t channel) -> Engine::AudioSource* {
        into.push_back(name + "#" + std::to_string(channel));
        return nullptr;
      });
}

}  // namespace Veyrun::Testing
