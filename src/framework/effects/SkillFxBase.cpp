#include "framework/effects/SkillFxBase.h"

#include "base/HotFix.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Playback.h"
#include "platform/engine/Rendering.h"
#include "platform/ui/Tween.h"

namespace Veyrun {

namespace {

template <class T>
void Gather(const Engine::GameObject& go, std::vector<Engine::Ref<T>>& into) {
  into.clear();
  for (T* found : go.GetComponentsInChildren<T>(true)) into.emplace_back(found);
}

}  // namespace

void SkillFxBase::ChangeAniAndFxSpeed(float tmpSpeed) {
  VEYRUN_HOTFIX(&SkillFxBase::ChangeAniAndFxSpeed, this, tmpSpeed);
  if (!ifHadReset) HandReset();
  if (tmpSpeed == nowUseSpeed) return;
  nowUseSpeed = tmpSpeed < 0 ? 0.0f : tmpSpeed;
  if (!playableDirectors.empty()) return;
  for (const Engine::Ref<Engine::ParticleSystem>& ref : particles)
    if (Engine::ParticleSystem* particle = ref.Get()) particle->simulationSpeed = nowUseSpeed;
  for (const Engine::Ref<Ui::Tweener>& ref : allTween)
    if (Ui::Tweener* tween = ref.Get()) tween->timeScale = nowUseSpeed;
  for (const Engine::Ref<Engine::Animator>& ref : animators)
    if (Engine::Animator* animator = ref.Get()) animator->speed = nowUseSpeed;
}

void SkillFxBase::HandReset() {
  VEYRUN_HOTFIX(&SkillFxBase::HandReset, this);
  const Engine::GameObject& go = *gameObject();
  Gather(go, particles);
  Gather(go, animators);
  Gather(go, allTween);
  Gather(go, playableDirectors);
  ifHadReset = true;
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
