/*
 * Gathers the parts of an effect that follow battle speed and passes speed or time on to them. An
 * effect without timeline players gets its speed pushed into particles, tweens and animators; one
 * with players is moved by explicit AdvanceDirectors steps instead. The gathered arrays are the
 * state shared by both paths.
 */
#include "framework/effects/SkillFxBase.h"

#include "base/HotFix.h"
#include "platform/engine/media/Animator.h"
#include "platform/engine/media/Playback.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Tween.h"

namespace Veyrun {

namespace {

// Clears first, so gathering again replaces the old entries rather than doubling them.
template <class T>
void GatherInto(const Engine::GameObject& go, bool withInactive, std::vector<Engine::Ref<T>>& into) {
  into.clear();
  for (T* found : go.GetComponentsInChildren<T>(withInactive)) into.emplace_back(found);
}

}  // namespace

void EffectParts::Gather(const Engine::GameObject& go, bool withInactive, Particles& particles,
                         Animators& animators, Tweens& tweens, Directors& directors) {
  GatherInto(go, withInactive, particles);
  GatherInto(go, withInactive, animators);
  GatherInto(go, withInactive, tweens);
  GatherInto(go, withInactive, directors);
}

// References whose object is gone are skipped, so the arrays need no pruning when a part is
// destroyed.
void EffectParts::ApplySpeed(float speed, const Particles& particles, const Tweens& tweens,
                             const Animators& animators) {
  for (const Engine::Ref<Engine::ParticleSystem>& ref : particles)
    if (Engine::ParticleSystem* particle = ref.Get()) particle->simulationSpeed = speed;
  for (const Engine::Ref<Ui::Tweener>& ref : tweens)
    if (Ui::Tweener* tween = ref.Get()) tween->timeScale = speed;
  for (const Engine::Ref<Engine::Animator>& ref : animators)
    if (Engine::Animator* animator = ref.Get()) animator->speed = speed;
}

void EffectParts::AdvanceDirectors(const Directors& directors, double seconds) {
  for (const Engine::Ref<Engine::PlayableDirector>& ref : directors)
    if (Engine::PlayableDirector* director = ref.Get()) {
      // Setting the time alone is not enough; Evaluate brings the bound objects to the new
      // position.
      director->time += seconds;
      director->Evaluate();
    }
}

void SkillFxBase::ChangeAniAndFxSpeed(float tmpSpeed) {
  VEYRUN_HOTFIX(&SkillFxBase::ChangeAniAndFxSpeed, this, tmpSpeed);
  if (!ifHadReset) HandReset();
  // Compared before clamping: after -1 the stored speed is 0, so another -1 passes this check and
  // applies 0 again. A first call with 1 matches the default and pushes nothing.
  if (tmpSpeed == nowUseSpeed) return;
  nowUseSpeed = tmpSpeed < 0 ? 0.0f : tmpSpeed;
  // The speed is already stored at this point, so subclasses that scale their steps by it still
  // see the change.
  if (!playableDirectors.empty()) return;
  EffectParts::ApplySpeed(nowUseSpeed, particles, allTween, animators);
}

// Does not check the flag itself, so a direct call gathers afresh; it pushes no speed to the parts
// it finds.
void SkillFxBase::HandReset() {
  VEYRUN_HOTFIX(&SkillFxBase::HandReset, this);
  EffectParts::Gather(*gameObject(), true, particles, animators, allTween, playableDirectors);
  ifHadReset = true;
}

void SkillFxBase::AdvanceDirectors(float seconds) {
  VEYRUN_HOTFIX(&SkillFxBase::AdvanceDirectors, this, seconds);
  EffectParts::AdvanceDirectors(playableDirectors, seconds);
}

}  // namespace Veyrun
