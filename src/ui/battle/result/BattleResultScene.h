#pragma once
// The result 3D scene (3D scene 12): the battle's best hero behind the result panels. The hero's
// large model ("Model/Heros/" + icon) plays its show-up configuration ("Model/ShowUpConfig/" +
// icon, a HeroShowUpConfigComponent) with a voice line; a victory lets the interface appear
// after the configuration's `showUITime`, a defeat (or a skip) at once, with the result effect.
// With the MVP setting honoured, a chosen hero the player still owns is shown in place of the
// battle's best hero.
//
// The MVP setting is one player-preference integer per account and server,
// AccountServerKey + "_BattleMVPSetting", holding an owned hero's index; -1 (or nothing stored)
// stands for the battle's actual MVP.
//
// Every load carries the show's request token: what arrives for an earlier show, or after the
// scene was removed, is destroyed and released.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/ui/BasePanel.h"
#include "platform/assets/AssetHandle.h"

namespace Veyrun::Engine {
class Animator;
class AudioSource;
class GameObject;
class Transform;
}  // namespace Veyrun::Engine

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class HeroShowUpConfigComponent;
class InstallScope;
struct StaticHeroVo;

namespace BattleMVPSetting {
std::string Key();
// The stored hero index, -1 when none is stored.
int32_t Stored();
void Store(int32_t heroIndex);
}  // namespace BattleMVPSetting

class BattleResultScene : public Base3DScene {
 public:
  static constexpr const char* kModelPrefix = "Model/Heros/";
  static constexpr const char* kConfigPrefix = "Model/ShowUpConfig/";
  static constexpr const char* kEffectPath = "Effects/3DEft/BattleResultScene/Fx_jiesuanshengli";
  static constexpr const char* kVoiceFolder = "Talk/";
  static constexpr const char* kHeroTrackPrefix = "Hero_";
  static constexpr int32_t kVoiceChannel = 2;

  // Registers the scene at its asset path.
  static void Install(InstallScope& scope);
  static Prefab::Node Describe();

  bool test = false;  // authored; unused
  Engine::Ref<Engine::Transform> eftTrans;
  Engine::Ref<Engine::Transform> heroTrans;
  Engine::Ref<Engine::GameObject> groupWin;
  Engine::Ref<Engine::GameObject> groupFail;
  const StaticHeroVo* staticHeroVo = nullptr;
  Engine::Ref<Engine::Animator> animator;
  Engine::Ref<HeroShowUpConfigComponent> config;
  bool win = false;
  std::function<void()> showUICalllBack;
  std::function<void()> startAnimCallBack;
  std::vector<Assets::AssetHandlePtr> assetHandles;
  Engine::Ref<Engine::AudioSource> showUpAudioSource;

  void Create(const StaticHeroVo* hero, bool isWin, std::function<void()> showUICalllBack,
              std::function<void()> startAnimCallBack, bool changeMVP);
  void CheckMVPSetting(bool changeMVP);
  void PlayAudio();
  void ShowView();
  // Jumps the show-up to its end; the result step follows at once. Nothing before the
  // configuration has arrived, or once the result has shown.
  void SkipAnim();
  // The result step: the result effect, then the interface callback.
  void ShowEft();

  void Awake() override;
  void OnRemove() override;
  void OnDestroy() override;

  // Whether the result step of the current show has run.
  bool resultShown() const { return resultShown_; }

 private:
  void OnModelLoaded(uint64_t request, Engine::GameObject* model, Assets::AssetHandlePtr handle);
  void OnConfigLoaded(uint64_t request, Engine::GameObject* configuration, Assets::AssetHandlePtr handle);
  void OnEffectLoaded(uint64_t request, Engine::GameObject* effect, Assets::AssetHandlePtr handle);
  // Both loads of the show have ended, each with its object or without.
  void CheckShowAnim(Engine::GameObject* model, Engine::GameObject* configuration);
  void OnShowUITime(const Payload& unused);
  void CancelResultStep();
  void StopVoice();
  void ReleaseHandles();

  // Bumped by every show and by removal: a load of an earlier request is dropped on arrival.
  uint64_t request_ = 0;
  int pendingLoads_ = 0;
  bool resultShown_ = true;
  Engine::Ref<Engine::GameObject> model_;
  Engine::Ref<Engine::GameObject> configuration_;
  std::string voiceName_;
};

}  // namespace Veyrun
