#pragma once
// The boss's appearance on a trial map's terrain: a timeline whose "Map_" outputs are bound to
// the map scene, its overlay camera and the boss cell, with its sounds set by the settings; the
// end action runs once the timeline's length has passed.

#include <functional>
#include <vector>

#include "base/Payload.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class AudioSource;
class PlayableDirector;
class Transform;
}  // namespace Veyrun::Engine

namespace Veyrun {

class Normal3DScene;

class EverydayFuBenBossAnim : public Engine::Behaviour {
 public:
  static constexpr const char* kSceneType = "TanSuo3DScene";

  Engine::Ref<Engine::PlayableDirector> director;  // template
  Engine::Ref<Normal3DScene> tansuoMap;
  Engine::Ref<Engine::Transform> bossTrans;
  std::function<void()> endCallback;
  std::vector<Engine::Ref<Engine::AudioSource>> audioSources;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void Create(Normal3DScene* tansuoMap, Engine::Transform* bossTrans, std::function<void()> endCallback);
  void PlayAnim();
  void InitTrack();
  void EndFunc(const Payload& obj = {});
  void ChangeYinXiao(const Payload& obj = {});

  // How often the appearance was started; read by the maps' tests and logs.
  int playCount = 0;

 private:
  bool listening_ = false;
};

}  // namespace Veyrun
