#pragma once
// The pattern of every shown execution: the logic class runs unchanged (its Create, OnFrame and
// ReturnXiShouDmg are its own) and the view fills the presentation hooks the logic calls, each
// in one of a few shared styles. A view is one row of styles over its logic class; the few views
// that differ override a hook more. Everything shown goes through BattleFxCenter::instance,
// which does nothing once models are off, so a skipped battle steps its views and shows nothing.

#include <memory>
#include <vector>

#include "base/HotFix.h"
#include "battle/fighter/BaseActive.h"
#include "battle/services/BaseSkillExecute.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class AudioSource;
class GameObject;
}  // namespace Veyrun::Engine

namespace Veyrun {

// The start effect: none here (a view with its own overrides the hook), spawned and forgotten,
// spawned and kept with its sound, or the shell or rocket flown from the caster's wrist to the
// lock point.
enum class StartStyle { None, OneShot, Kept, Shell };
// Hit explosions: none here (as for the start), or one per distinct actor hit.
enum class HitStyle { None, Standard };
// The end and the battle's end: the logic's alone, the kept effect and sound released after
// it, or only the kept sound released.
enum class EndStyle { Plain, Kept, SoundOnly };

// What the logic leaves to views: the lasting effect and sound of the execution (the sound's
// name is the base's remSoundName).
struct ExecutionViewState {
  Engine::Ref<Engine::GameObject> effectUnitfxObj;
  Engine::Ref<Engine::AudioSource> remSoundEffect;
  // Held weakly by spawn completions, which may run after the execution is gone.
  std::shared_ptr<char> viewAlive;
};

namespace ViewStyles {

// An execution's point, or the origin while the logic has set none.
const BattleV2& PointOf(const std::shared_ptr<BattleV2>& v);

// A level-1 skill whose normal attack is not enhanced.
bool PlainNormalAttack(const BaseSkillExecute& unit);
bool MainSkill(const BaseSkillExecute& unit);
// The row's start effect at its own position code, and its sound, neither kept.
void StartOneShot(BaseSkillExecute& unit);
// The same spawn, the object kept once it exists; with `withSound` the sound and its name too.
// `arrived` runs after the object is stored, while the execution still exists.
void StartKept(BaseSkillExecute& unit, ExecutionViewState& view, bool mainSkill, bool withSound,
               void (*arrived)(BaseSkillExecute&) = nullptr);
// The shell or rocket (position code 22, never a main-skill effect), then the sound.
void StartShell(BaseSkillExecute& unit);
// The row's sound, not kept.
void PlaySound(const BaseSkillExecute& unit);
// The row's hit explosion on each actor of the list once, at its first place.
void StandardHits(const BaseSkillExecute& unit, const std::vector<BaseActive*>& allEftActors);
// The kept effect plays out its closing time; an object without DeleteEft is left as it is.
void FadeKept(ExecutionViewState& view);
// The kept effect goes at once.
void DestroyKept(ExecutionViewState& view);
// Stops the kept sound unless its pooled source has moved on to another clip.
void ReleaseSound(BaseSkillExecute& unit, ExecutionViewState& view);
// The fighter as effects hold it; empty for one the battle does not list.
std::weak_ptr<BaseActive> Held(const BaseSkillExecute& unit, BaseActive* fighter);

}  // namespace ViewStyles

// `Self` is the view class deriving from the template: the hooks' hot-fix slots carry its name
// ("SkillZiDanUnit.OnDestroy"), so a script that fills one view's hook leaves the others alone.
template <class Self, class Logic, StartStyle Start, HitStyle Hits, EndStyle End, EndStyle BattleEnd>
class ExecutionView : public Logic, public ExecutionViewState {
 public:
  void TianJiaJiBenTeXiao() override {
    VEYRUN_HOTFIX_OF(Self, &ExecutionView::TianJiaJiBenTeXiao, this);
    if constexpr (Start == StartStyle::OneShot)
      ViewStyles::StartOneShot(*this);
    else if constexpr (Start == StartStyle::Kept)
      ViewStyles::StartKept(*this, *this, ViewStyles::MainSkill(*this), true);
    else if constexpr (Start == StartStyle::Shell)
      ViewStyles::StartShell(*this);
  }

  void TianJiaBaoDianTeXiao(const std::vector<BaseActive*>& allEftActors) override {
    VEYRUN_HOTFIX_OF(Self, &ExecutionView::TianJiaBaoDianTeXiao, this, allEftActors);
    if constexpr (Hits == HitStyle::Standard) ViewStyles::StandardHits(*this, allEftActors);
  }

  void OnDestroy() override {
    VEYRUN_HOTFIX_OF(Self, &ExecutionView::OnDestroy, this);
    Logic::OnDestroy();
    if constexpr (End == EndStyle::Kept) ViewStyles::FadeKept(*this);
    if constexpr (End != EndStyle::Plain) ViewStyles::ReleaseSound(*this, *this);
  }

  void ClearFxWhenBattleEnd() override {
    VEYRUN_HOTFIX_OF(Self, &ExecutionView::ClearFxWhenBattleEnd, this);
    Logic::ClearFxWhenBattleEnd();
    if constexpr (BattleEnd == EndStyle::Kept) ViewStyles::DestroyKept(*this);
    if constexpr (BattleEnd != EndStyle::Plain) ViewStyles::ReleaseSound(*this, *this);
  }
};

}  // namespace Veyrun
