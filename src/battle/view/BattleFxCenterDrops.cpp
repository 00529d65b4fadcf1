/*
 * Plays clips through one helper that sets the pitch and files the source in a speed-following or
 * a fixed-pitch list. Drops pick a random landing point, mirror it by the shared boxObjIfRight
 * flag and spawn through SpawnPooled. Chests carry their path in a Box3DLoadedVo record, while
 * coins are placed directly and told to jump on arrival.
 */
#include <cmath>

#include "base/HotFix.h"
#include "battle/space/BattleV2.h"
#include "battle/view/BattleFxCenter.h"
#include "battle/view/EffectLoadTool.h"
#include "battle/view/ViewAssetPaths.h"
#include "framework/audio/AudioManager.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/media/Animator.h"
#include "platform/engine/media/Audio.h"
#include "platform/engine/objects/GameObject.h"

// Battle sounds, dropped chests and coins, and the screen offset of floating numbers. Every draw
// here is the engine's random, never the battle's.
namespace Veyrun {
namespace {

constexpr const char* kSkillSounds = "jinengyinxiao/";
constexpr int32_t kSkillChannel = 3;

// Chests and coins land on alternating sides.
void ApplySideRule(bool& ifRight, float& x) {
  if (ifRight && x > 0) {
    x = -x;
    ifRight = false;
  } else if (!ifRight && x < 0) {
    x = -x;
    ifRight = true;
  }
}

}  // namespace

Engine::AudioSource* BattleFxCenter::PlayBattleSound(const std::string& soundEffect, bool followSpeed) {
  if (!ifUseModel || soundEffect.empty()) return nullptr;
  AudioManager* audio = AudioManager::instance.Get();
  if (!audio || !ViewAssetPaths::Safe(kSkillSounds + soundEffect)) return nullptr;
  Engine::AudioSource* source = audio->PlayYinXiao(kSkillSounds, soundEffect, kSkillChannel);
  // A clip loaded for the first time starts later at normal pitch, unregistered.
  if (!source) return nullptr;
  // The pitch is written on both paths, so a source handed out again does not keep the pitch of an
  // earlier sound.
  source->pitch = followSpeed ? BattleSpeed() : 1.0f;
  auto& list = followSpeed ? allSpeedSkiAudio : noSpeedSkiAudio;
  const Engine::Ref<Engine::AudioSource> ref(source);
  bool listed = false;
  for (const auto& s : list) listed = listed || s == ref;
  if (!listed) list.push_back(ref);
  return source;
}

Engine::AudioSource* BattleFxCenter::GetAduioWhenInBattle(const std::string& soundEffect) {
  VEYRUN_HOTFIX(&BattleFxCenter::GetAduioWhenInBattle, this, soundEffect);
  return PlayBattleSound(soundEffect, true);
}

Engine::AudioSource* BattleFxCenter::GetAduioWhenInBattleNoSpeed(const std::string& soundEffect) {
  VEYRUN_HOTFIX(&BattleFxCenter::GetAduioWhenInBattleNoSpeed, this, soundEffect);
  return PlayBattleSound(soundEffect, false);
}

void BattleFxCenter::AddRandomBoxToMainTrs(const BattleV2& startPosV2) {
  VEYRUN_HOTFIX(&BattleFxCenter::AddRandomBoxToMainTrs, this, startPosV2);
  auto box = std::make_shared<Box3DLoadedVo>();
  box->startV3 = {startPosV2.x, 0, startPosV2.y};
  for (int draw = 0; draw < 10; ++draw) {
    const int32_t r1 = Engine::Random::Range(0, 100);
    const int32_t r2 = Engine::Random::Range(0, 150);
    box->endV3 = {static_cast<float>(r1 - 50) / 10.0f, 0, static_cast<float>(r2 - 75) / 10.0f};
    const float dx = box->endV3.x - box->startV3.x;
    const float dz = box->endV3.z - box->startV3.z;
    // A landing point more than 1.5 from the start ends the search. After ten draws the last point
    // stands, however near, so the loop cannot run on. Draws of 80 and 30 give x = 3 and z = -4.5.
    if (std::sqrt(dx * dx + dz * dz) > 1.5f) break;
  }
  ApplySideRule(boxObjIfRight, box->endV3.x);
  box->startV3.y = 2.5f;
  box->jiaoDu = static_cast<float>(Engine::Random::Range(130, 230));
  const Engine::Vector3 at{box->startV3.x, 0, box->startV3.z};
  SpawnPooled("Effects/3DEft/Battle3DBaoXiang", mainFxTrs.Get(), at, Engine::Vector3::one(), Payload::Of(box),
              &EffectLoadTool::Battle3DBoxLoaded);
}

void BattleFxCenter::AddRandomWuXianBiToMainTrs(const std::string& wuxianBiUrl) {
  VEYRUN_HOTFIX(&BattleFxCenter::AddRandomWuXianBiToMainTrs, this, wuxianBiUrl);
  float x = static_cast<float>(Engine::Random::Range(0, 100) - 50) / 10.0f;
  // The draw is lowered by 75 first, so coins land at z from -7.5 up to at most 0: 25 gives -5.
  const float z = static_cast<float>(Engine::Random::Range(0, 75) - 75) / 10.0f;
  ApplySideRule(boxObjIfRight, x);
  SpawnPooled(wuxianBiUrl, mainFxTrs.Get(), {x, 0, z}, Engine::Vector3::one(), Payload(),
              [this](Engine::GameObject* obj, const Payload&) {
                if (!ifUseModel) return;
                if (Engine::Animator* animator = obj->GetComponentInChildren<Engine::Animator>())
                  animator->SetTrigger("jump");
              });
}

Engine::Vector3 BattleFxCenter::GetFxRandomV3() {
  VEYRUN_HOTFIX(&BattleFxCenter::GetFxRandomV3, this);
  const int32_t r = Engine::Random::Range(0, 100);
  // One draw feeds both axes, so y is twice x and neither is above zero: 50 gives -0.01 and -0.02.
  // z keeps its stored value.
  randomV3 = {static_cast<float>(r - 100) / 5000.0f, static_cast<float>(r - 100) / 2500.0f, randomV3.z};
  return randomV3;
}

}  // namespace Veyrun
