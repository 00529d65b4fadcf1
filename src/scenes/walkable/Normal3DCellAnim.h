#pragma once
// The controller on the root of a small walkable map's cut-scene: it decides when the timeline may
// start (at once, or once the avatar comes near a grid cell), binds the timeline's "Map_" outputs
// to its cells, the avatar, the scene and its camera, sets its sounds by the settings, ends the
// cells' playing state when the timeline is over, and, for a timeline that resumes (`ifPlay`),
// goes on while hidden as if it had played.
//
// Beyond the plain rules: a start parameter that is not three integers x|y|r is logged and never
// makes the timeline playable; a missing row, player or timeline is logged and binds nothing.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Payload.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class AudioSource;
class PlayableDirector;
}  // namespace Veyrun::Engine

namespace Veyrun {

class Normal3DBaseCell;
class Normal3DScene;
struct StaticTanSuoMapEventVo;

class Normal3DCellAnim : public Engine::Behaviour {
 public:
  // The output type that binds to the walkable scene.
  static constexpr const char* kSceneType = "TanSuo3DScene";

  // ---- Fields, in declaration order.
  bool destroyOnFinish = true;  // template
  Engine::Ref<Engine::PlayableDirector> director;
  std::shared_ptr<const StaticTanSuoMapEventVo> staticTanSuoMapEventVo;
  std::vector<Engine::Ref<Normal3DBaseCell>> cells;
  std::function<void()> endCallback;
  Engine::Ref<Normal3DScene> tansuoMap;
  bool ifPlay = false;  // template
  bool playable = false;
  Engine::Vector2 targetPos;
  float targetRadius = 0;
  int32_t destroyNum = 0;
  double disableTime = 0;
  double disableTimePoint = 0;
  std::vector<Engine::Ref<Engine::AudioSource>> audioSources;

  // ---- Operations.
  // Binds the row, the scene and the end's callback (may be empty) and reads the start condition.
  virtual void Create(std::shared_ptr<const StaticTanSuoMapEventVo> vo, Normal3DScene* tansuoMap,
                      std::function<void()> endCallback);
  virtual void AddCell(Normal3DBaseCell* cell);
  virtual void PlayAnim();
  virtual void InitTrack();
  // Unbinds every "Map_" output whose target name is `name`.
  virtual void RemoveTrack(const std::string& name);
  virtual void EndFunc(const Payload& obj = {});
  // Listener of ChangeYinXiao.
  virtual void ChangeYinXiao(const Payload& obj = {});
  // Listener of NormalUpdateNowNode: the start condition of start type 1.
  virtual void OnUpdateNowNode(const Payload& obj = {});
  // The destroy callback of every registered cell.
  virtual void OnCellDestroy();
  // Turns the scene's avatar towards `cell` and plays once the turn is over, on a delayed call
  // named `name` owned by `owner`'s object; at once without an avatar.
  void PlayAfterTurn(Engine::Behaviour& owner, std::string_view name, Normal3DBaseCell* cell);

  // The player found and kept from starting by itself.
  void Awake() override;
  // The listeners, until destruction.
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  bool Looping() const;
  void ScheduleEnd(double after);
  bool startValid_ = false;
  bool listening_ = false;
  bool playing_ = false;
  bool paused_ = false;
};

}  // namespace Veyrun
