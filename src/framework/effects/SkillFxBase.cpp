#include "framework/effects/SkillFxBase.h"

#include <algorithm>

#include "base/HotFix.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Playback.h"

namespace Veyrun {

void SkillFxBase::ChangeAniAndFxSpeed(float speed) {
  VEYRUN_HOTFIX(&SkillFxBase::ChangeAniAndFxSpeed, this, speed);
  nowUseSpeed = std::max(speed, 0.0f);
}

void SkillFxBase::HandReset() {
  VEYRUN_HOTFIX(&SkillFxBase::HandReset, this);
  playableDirectors.clear();
  for (Engine::PlayableDirector* director : gameObject()->GetComponentsInChildren<Engine::PlayableDirector>(true))
    playableDirectors.emplace_back(director);
}

void SkillFxBase::AdvanceDirectors(float seconds) {
  VEYRUN_HOTFIX(&SkillFxBase::AdvanceDirectors, this, seconds);
  for (const Engine::Ref<Engine::PlayableDirector>& ref : playableDirectors)
    if (Engine::PlayableDirector* director = ref.Get()) {
      director->time += seconds;
      director->Evaluate();
    }
}

}  // namespace Veyrun
