#pragma once
// The controller on the root of every map-event timeline template. It decides when the event may
// start (at once, near a point, a fog region opened), waits until its cells stand visible in open
// fog, binds the timeline's "Map_" tracks to the cells, the avatar, the scene, its camera and fog,
// keeps the voice lines in step with the timeline, may take the camera over, lets the player skip
// an event that holds the view, and at the end gives the cells back or hands them to a choice
// (TanSuo3DCellAnim.cpp). Movement signals walk its cells to points on the map
// (TanSuo3DCellAnimMove.cpp).

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Payload.h"
#include "exploration/world/events/TimelineBinding.h"
#include "framework/effects/timeline/MoveToNodeInfo.h"
#include "framework/audio/TanSuoAnimAudioInfo.h"
#include "framework/pathfinding/Node.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class AudioSource;
class PlayableDirector;
}  // namespace Veyrun::Engine

namespace Veyrun {

class TanSuo3DBaseCell;
class TanSuo3DNPCCell;
class TanSuo3DScene;
class TanSuoVirtualCameraCenter;
struct StaticTanSuoMapEventVo;

class TanSuo3DCellAnim : public Engine::Behaviour {
 public:
  // ---- Fields, in the order of their table.
  bool destroyOnFinish = true;     // template
  bool pauseBGM = false;           // template
  bool resetRotation = false;      // template
  std::vector<std::string> setFogNpcName;  // template
  Engine::Ref<Engine::PlayableDirector> director;
  Engine::Ref<TanSuoVirtualCameraCenter> cameraCenter;  // template
  std::shared_ptr<const StaticTanSuoMapEventVo> staticTanSuoMapEventVo;
  std::vector<Engine::Ref<TanSuo3DBaseCell>> cells;
  std::function<void()> endCallback;
  Engine::Ref<TanSuo3DScene> tansuoMap;
  bool ifPlay = false;
  bool playable = false;
  Engine::Vector2 targetPos;
  float targetRadius = 0;
  int32_t targetFogId = 0;
  int32_t destroyNum = 0;
  double disableTime = 0;
  double disableTimePoint = 0;
  std::vector<bool> resumeBl;
  std::vector<Engine::Ref<Engine::AudioSource>> audioSources;
  bool mainCheckState = false;
  std::vector<TanSuoAnimAudioInfo> audioInfo;
  bool blLockView = false;
  // Keyed by the cell's object identity; a destroyed cell's entry is never read.
  std::map<const TanSuo3DBaseCell*, float> finishRotate;
  bool paused = false;
  std::vector<MoveToNodeInfo> moveToNodeInfos;
  int32_t moveNum = 0;
  int32_t finishedMoveNum = 0;

  // ---- The event (TanSuo3DCellAnim.cpp).
  // Binds the event; `endCallback` runs when it ends (may be empty).
  virtual void Create(std::shared_ptr<const StaticTanSuoMapEventVo> vo, TanSuo3DScene* tansuoMap,
                      std::function<void()> endCallback);
  // Registers one cell of the event (the caller has set the row's track name).
  virtual void AddCell(TanSuo3DBaseCell* cell);
  // Takes a cell out of a playing event.
  virtual void RemoveCell(TanSuo3DBaseCell* removeCell);
  // Unbinds every "Map_" track of a target name.
  virtual void RemoveTrack(const std::string& name);
  virtual void PlayAnim();
  virtual void InitTrack();
  void ChangeSpeed();
  void CheckFog(const Payload& obj = {});
  void OnUpdateNowNode(const Payload& obj);
  void ChangeYinXiao(const Payload& obj = {});
  void OnTanSuoSkipEvent(const Payload& obj);
  void PlayBubbleAudio();
  void FitCamera();
  // Rendered frames while playing.
  void CheckEnd();
  // Fixed steps while playing.
  void CheckBubbleAudio();
  void EndFunc();
  // The destroy callback of every registered cell.
  void OnCellDestroy();
  // The director found, its play-on-start off, 1201 and 100070 heard.
  void Awake() override;
  // The remaining listeners, the movement signals among them.
  void Start() override;
  // The readiness check.
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // What the event choice panel (32) offers the end of an event with a `finishType`.
  class IChoosePanel {
   public:
    virtual ~IChoosePanel() = default;
    virtual void Create(TanSuo3DCellAnim* anim, TanSuo3DScene* tansuoMap) = 0;
  };
  // The output type a virtual-camera brain track names.
  static constexpr const char* kBrainType = "VirtualCameraBrain";
  static constexpr const char* kSceneType = "TanSuo3DScene";
  static constexpr const char* kMatPropChangerType = TimelineBinding::kMatPropChangerType;
  static constexpr const char* kSkeletonType = TimelineBinding::kSkeletonType;

  // ---- Movement signals (TanSuo3DCellAnimMove.cpp).
  // 100049: one cell walks to a point, the timeline perhaps paused until it arrives.
  void OnTimelineSignal(const Payload& obj);
  // 100112: a group of cells walks, each after its delay; the timeline waits for all.
  void OnTimelineSignal2(const Payload& obj);
  // 100038: a single-signal cell arrived.
  void OnFinishMove(const Payload& obj);
  // 100038: a group cell arrived.
  void OnFinishMove2(const Payload& obj);

 private:
  // ---- Helpers of TanSuo3DCellAnimMove.cpp.
  // "Main": the avatar; otherwise the first registered cell whose row carries the track name.
  TanSuo3DBaseCell* FindTrackCell(const std::string& trackName);
  // The scene's route from the cell's local position to a scene-local (x, z) point, both in
  // map-plane coordinates; empty without a path finder.
  AStarSpace::NodeList FindPath(TanSuo3DNPCCell* cell, Engine::Vector2 target);
  // Walks the path; 3 s later the cell counts as arrived when it is not on the path's last node.
  void WalkPath(TanSuo3DNPCCell* cell, const AStarSpace::NodeList& path);
  void CheckArrived(const Engine::Ref<TanSuo3DBaseCell>& cell, AStarSpace::Node last);
  // One group entry whose delay has passed.
  void MoveGroupEntry(const MoveToNodeInfo& info);
  // One more group entry arrived; the last one resumes the timeline.
  void CountGroupArrival();
  // Turns a cell that can turn towards the facing of `angle` degrees.
  void TurnTo(TanSuo3DBaseCell* cell, float angle);
  void ResumeDirector();

  // ---- TanSuo3DCellAnim.cpp
  // Steps 3 to 7 of the end: the cells given back, destroyed, callback, music, camera.
  void ReleaseEnd();
  bool IsPlayableNow() const;
  // The start parameter read; false (logged with the row id) never starts.
  bool startValid_ = false;
  bool listening_ = false;
  bool disabledWhilePlaying_ = false;
};

}  // namespace Veyrun
