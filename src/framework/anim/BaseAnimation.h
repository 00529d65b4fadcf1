#pragma once
// Drives the clip player (the Animator on the same object) by state names. A request may be
// refused while an attack plays; missing clips fall back to ones the model has; the normal
// attacks take turns; idle and run loop, everything else plays once at its speed. Each frame a
// finished attack returns to "Idle", or replays while the battle actor handed over is
// channelling a skill. The clip table and attack list are taken when the object is created.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/effects/IBattleFxReads.h"
#include "platform/engine/media/Audio.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class Animator;
class AudioSource;
class WeaponTrail;
}  // namespace Veyrun::Engine

namespace Veyrun {

class AttackLightConfig;
class RandomTalk;

class BaseAnimation : public Engine::Behaviour {
 public:
  // StateDefine.USESKILL_CONTINUE: the actor is channelling a skill.
  static constexpr int32_t kChannelling = 3;

  std::string nowState;
  std::string lastState;
  std::vector<std::string> animationNames;
  // Entry i belongs to animationNames[i].
  std::vector<Engine::Ref<Engine::WeaponTrail>> trails;
  // Set on the model; nothing reads them.
  std::vector<Engine::AudioClip> audios;
  std::vector<Engine::Ref<RandomTalk>> randomTalks;
  Engine::Ref<Engine::AudioSource> audioSource;
  Engine::AudioClip nowPlaySound;

  // Clip name to length in seconds, as the player had them at creation.
  std::map<std::string, float, std::less<>> ht;
  // The wanted duration of a normal attack, seconds.
  float attackSpeed = 1;
  // The speed of "Run", kept within 0.1 to 2.
  float walkSpeed = 1;
  // The speed of every clip other than idle, run and the normal attacks.
  float forceSpeed = 1;
  std::vector<std::string> attackList;
  int32_t attackIndex = 0;
  Engine::Ref<AttackLightConfig> attackLightConfig;
  float attackTime = 0;
  // The battle actor that owns the model, handed over by the battle presentation; none by
  // default, and then a finished attack always returns to "Idle".
  BattleActorHandle baseActive;

  void Awake() override;
  void Update() override;

  void ChangeState(const std::string& stateName);
  void ChangeStateNow(const std::string& stateName);
  virtual void UpdateFrame();
  bool AnimationStillPlaying(const std::string& animationName);
  BattleActorHandle GetActive();
  float GetAnimationTime(const std::string& animaName);
  bool IsIdle() const;

  static bool IsNormalAttack(std::string_view state);
  static bool IsSkillAttack(std::string_view state);

 protected:
  Engine::Animator* player() const;

 private:
  bool Has(std::string_view name) const { return ht.find(name) != ht.end(); }
  Engine::Ref<Engine::Animator> animator_;
};

}  // namespace Veyrun
