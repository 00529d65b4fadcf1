#pragma once
// The player of a battle cut-scene: on the cut-scene asset with its director, it binds the
// timeline's "Battle_" outputs to the fighters of the running battle, voices the talk bubbles
// in step with the timeline, plays it once and destroys its object when it stops.
//
// Output names: "Battle_<track>_<kind>_<camp>", where <track> is a track name of the guide
// row's `eventParam` entries "<template id>|<track>" and <camp> the fighter's initial camp;
// "Battle_Camera…" is the camera. A transform output binds the model's root with kind
// "rotation" and its top anchor with "talkBubble". Names outside this form stay unbound.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/audio/TanSuoAnimAudioInfo.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "tables/systems/GuideTables.h"

namespace Veyrun::Engine {
class PlayableDirector;
}

namespace Veyrun {

class BaseActive;
class BattleControl;

class BattleTimelineAnim final : public Engine::Behaviour {
 public:
  using EndCallback = std::function<void()>;

  // Authored: the director on the same object.
  Engine::Ref<Engine::PlayableDirector> director;
  StaticBattleGuideVo staticBattleGuideVo;
  std::vector<std::weak_ptr<BaseActive>> cells;
  EndCallback endCallback;
  std::vector<int32_t> heroIds;
  std::vector<std::string> trackNames;  // parallel to heroIds
  std::vector<int32_t> camps;           // not used
  std::vector<TanSuoAnimAudioInfo> audioInfo;
  Engine::Ref<BattleControl> battleControl;

  // The authoring reset: the director on the same object.
  void Reset();
  // Switches the director's play-on-awake off: the cut-scene never starts by itself.
  void Awake() override;
  void OnDestroy() override;

  // Without a director and its timeline nothing happens (logged).
  void Create(BattleControl* batControl, const StaticBattleGuideVo& vo, EndCallback endCallback);
  void InitCell();
  void PlayAnim();
  void InitTrack();
  void PlayBubbleAudio();
  // Every fixed step.
  void CheckBubbleAudio();
  void EndFunc(Engine::PlayableDirector* obj);

 private:
  int stoppedListener_ = 0;
};

}  // namespace Veyrun
