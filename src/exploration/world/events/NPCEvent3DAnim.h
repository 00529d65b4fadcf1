#pragma once
// The staging of an NPC's (or a teleport's) event on the exploration map, over the event timeline
// of the same template: the other NPCs the event names join the timeline on their tracks, the
// scene takes no taps while the avatar turns and is held, and is let go after `moveableTime`; a
// rush of any NPC gives the taps back at once and takes that NPC out of the timeline. The
// timeline ends, reports and removes the object by itself.

#include <functional>
#include <memory>

#include "base/Payload.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun {

class TanSuo3DBaseCell;
class TanSuo3DCellAnim;
class TanSuo3DScene;
struct StaticTanSuoMapEventVo;

class NPCEvent3DAnim : public Engine::Behaviour {
 public:
  // ---- Fields, in the order of their table.
  float moveableTime = 1.95f;
  Engine::Ref<TanSuo3DCellAnim> cellAnim;  // template
  Engine::Ref<TanSuo3DBaseCell> npcCell;
  Engine::Ref<TanSuo3DScene> nowMap;

  // Listens to TanSuoNPCRush.
  void Start() override;
  // The scene takes taps again; delayed calls and the listener go.
  void OnDestroy() override;

  // `onEnd` runs once the timeline has played to its end.
  virtual void Create(TanSuo3DBaseCell* cell, std::shared_ptr<const StaticTanSuoMapEventVo> eventVo,
                      TanSuo3DScene* tansuoMap, std::function<void()> onEnd);
  virtual void PlayAnim();
  // 100142: the rushing cell.
  void OnRush(const Payload& obj);
};

}  // namespace Veyrun
