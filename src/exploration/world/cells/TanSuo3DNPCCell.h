#pragma once
// An NPC of the map: task giver, townsfolk, story character, portal keeper or follower. It walks
// paths in timed segments on the fixed step, follows the joystick with wall sliding, rushes and
// turns (TanSuo3DNPCCellMove.cpp); it binds itself to the player's tasks, shows their state in
// its marker and finishes the tasks it can finish on its own (TanSuo3DNPCCell.cpp); it leads
// or follows in the avatar's chain and speaks its lines in bubbles (TanSuo3DNPCCellFollow.cpp);
// a tap plays its event and its task's or row's action (TanSuo3DNPCCellClick.cpp).

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "base/BoundCallback.h"
#include "base/Payload.h"
#include "exploration/world/cells/TanSuo3DBaseCell.h"

namespace Veyrun::AStarSpace {
struct AsyncPathInfo;
}

namespace Veyrun::Ui {
class TweenPosition;
class TweenRotation;
}  // namespace Veyrun::Ui

namespace Veyrun {

class HeroAnimator;
class TanSuoTaskVo;
struct StaticTanSuoFollowVo;
struct StaticTanSuoMapEventVo;
struct StaticTanSuoNPCVo;
struct StaticTanSuoTaskVo;

class TanSuo3DNPCCell : public TanSuo3DBaseCell {
 public:
  // Animator walk speeds.
  static constexpr float kWalkStand = 0;
  static constexpr float kWalkNormal = 0.6f;
  static constexpr float kWalkAfterRush = 1;
  static constexpr float kWalkRush = 2;

  // ---- Fields, in the order of their table.
  Engine::Ref<Engine::Transform> tsEft;  // template
  Engine::Ref<HeroAnimator> heroAnimator;
  Engine::Ref<Ui::TweenPosition> tweenPosition;  // template
  Engine::Ref<Ui::TweenRotation> tweenRotation;  // template
  float runSpeed = 64;
  float turnAngle = 5;
  float turnDuration = 0.3f;
  float rushSpeedUp = 5;
  float rushTime = 2;
  // Unset: no path.
  std::shared_ptr<AStarSpace::NodeList> nowPath;
  int32_t nowNodeIndex = -1;
  AStarSpace::Node nowTargetNode;
  float miaoshaDelay = 0.6f;
  float nowSpeed = 64;
  Engine::Ref<TanSuo3DNPCCell> followedCharactors;
  std::shared_ptr<const StaticTanSuoNPCVo> staticTanSuoNPCVo;
  std::shared_ptr<const StaticTanSuoTaskVo> staticTanSuoTaskVo;  // may be null
  std::shared_ptr<const StaticTanSuoTaskVo> infoTanSuoTaskVo;
  std::shared_ptr<TanSuoTaskVo> tanSuoTaskVo;
  bool ifFollow = false;
  std::shared_ptr<const StaticTanSuoFollowVo> staticTanSuoFollowVo;
  std::vector<int32_t> followTalkIds;
  std::vector<std::string> followTalks;
  std::vector<std::string> followTalkAudios;
  std::vector<std::string> playingFollowTalks;
  std::vector<std::string> playingFollowTalkAudios;
  std::vector<std::string> defaultTalks;
  std::vector<std::string> defaultTalkAudios;
  int32_t followIndex = 2;
  bool moving = false;
  bool joystickMoving = false;
  bool playingFollowTalk = false;
  Engine::Vector3 lastFollowPosition;
  Engine::Vector3 lastPosition;
  float taskFinishDistance = 0;
  Engine::Ref<Engine::GameObject> objChuanSongLock;
  float upSpeed = 1;
  Engine::Vector3 fromPos;
  Engine::Vector3 toPos;
  float duration = 0;
  float nowTime = 0;
  std::function<void()> finishAction;
  bool movedOrigin = false;
  bool clickable = true;
  bool rushing = false;
  Engine::Ref<Engine::GameObject> blockObj;
  std::vector<Engine::Ref<Engine::GameObject>> tempCollider;
  // Unset: no path was interrupted.
  std::optional<AStarSpace::Node> targetNodeBeforeRush;
  std::function<void()> followStandTalkCallBack;
  bool blMiaoSha = false;
  std::vector<std::shared_ptr<AStarSpace::AsyncPathInfo>> awaitingPaths;
  std::vector<std::shared_ptr<AStarSpace::AsyncPathInfo>> awaitingPathsClone;
  std::deque<Engine::Vector3> moveQueue;
  int32_t checkFollowIndex = 0;
  // Guards awaitingPaths: path workers append under it, UpdateFollowPath swaps the list out.
  std::mutex awaitingPathsLock;

  // ---- Base operations replaced (engine callbacks first).
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnEnable() override;
  void OnDisable() override;
  void Create(std::shared_ptr<AStarSpace::AStarPath> aStarPath,
              std::shared_ptr<const StaticTanSuoMapVo> staticTanSuoMapVo,
              std::shared_ptr<const StaticTanSuoItemVo> staticTanSuoItemVo, TanSuo3DScene* tansuoMap) override;
  void Show(bool forceShow) override;
  void Hide() override;
  void ChangeTaskState(int32_t state, int32_t subtype, int32_t level, int32_t miaoshaZhanLi) override;
  void Remove() override;
  // The node check with position memory and the follow trigger.
  void CheckState() override;
  // Transparency, then the follow lines.
  void ChangeState(AStarSpace::Node node) override;
  void StartPlayAnim(bool ifLoop) override;
  void StopPlayAnim(bool ifLoop) override;
  void CheckTaskState() override;
  void GetCollider() override;

  // ---- Virtual operations, in slot order (29 to 55).
  // Re-binds the NPC to the player's tasks; the payload is not read.
  virtual void OnResponseMainTask(const Payload& obj = {});
  virtual void Init(std::shared_ptr<const StaticTanSuoNPCVo> staticTanSuoNPCVo);
  // Walks the path from its first node.
  virtual void Move(const AStarSpace::NodeList& path);
  // Advances to the next node of `nowPath`.
  virtual void Move();
  // Walks straight to one ground position.
  virtual void Move(Engine::Vector3 position);
  // Starts one straight segment; false when there is nothing to walk.
  virtual bool PlayTweenPosition(Engine::Vector3 position, const AStarSpace::Node* targetNode);
  virtual void Rush();
  virtual void RushDirection();
  virtual void EndRush(const Payload& obj = {});
  virtual void CheckFollow(Engine::Vector3 localPosition);
  virtual bool PlayTweenPositionFollow(Engine::Vector3 position);
  // Turns to face a direction on the ground.
  virtual void Rotate(Engine::Vector3 targetDir);
  // The normal end of a walk.
  virtual void StopMove();
  virtual void Dead();
  virtual void AddFollow(TanSuo3DNPCCell* cell, std::shared_ptr<const StaticTanSuoFollowVo> staticTanSuoFollowVo);
  virtual bool CheckIfFollow(int32_t npcId);
  virtual void RemoveFollow(int32_t npcId);
  virtual void RemoveAllFollow();
  virtual void ResetFollowCharactorPos(AStarSpace::Node newNode);
  virtual void InitFollow(TanSuo3DNPCCell* targetCell, std::shared_ptr<const StaticTanSuoFollowVo> staticTanSuoFollowVo);
  virtual void SetRunSpeed(float speed);
  virtual void ResumeSpeed();
  virtual void PlayDefaultTalk();
  virtual void PlayTaskBubble();
  virtual void PlayFollowTalk();
  // Aborts walking, unless a one-shot event plays.
  virtual void StopNow();
  // Aborts walking whatever plays.
  virtual void ForceStopNow();

  // ---- Other operations.
  // The fixed-step hook of a segment.
  void MovePos();
  // How far a step from `originPoint` to `targetPoint` may go past blockers.
  Engine::Vector3 CheckBlock(Engine::Vector3 originPoint, Engine::Vector3 targetPoint, bool secondCheck);
  // Virtual for the scene's test doubles.
  virtual void ChangeJoystickState(bool start);
  virtual void JoyStickMove(Engine::Vector3 direction, float speed);
  virtual void MoveDirection(Engine::Vector3 direction, float speed);
  // Puts the cell down at once at local (x, 0, y), or on a node's standing point.
  void ResetPosition(float x, float y);
  void ResetPosition(AStarSpace::Node pos);
  void StartMoveOrigin();
  void ChangeTaskState(std::shared_ptr<const StaticTanSuoTaskVo> staticTanSuoTaskVo,
                       std::shared_ptr<TanSuoTaskVo> tanSuoTaskVo);
  void FinishTask();
  Engine::GameObject* GetCharactorObj() const;
  // The rendered-frame hook of a distance finish.
  void OnFrameFinishTask();
  void ShowEft();
  void CheckChuanSongMen();
  // ---- Followers and talk lines (TanSuo3DNPCCellFollow.cpp).
  // Drops every pending line and force-stops the shown bubble (100151, and on removal).
  virtual void ClearDefaultTalk(const Payload& obj = {});
  // Stops the shown bubble (100113).
  void OnTanSuoTaskBubbleStart(const Payload& obj);
  void ClearFollowQueue();
  void AddFollowQueue(Engine::Vector3 localPosition);
  // On a path worker: appends the follower's route under awaitingPathsLock.
  void GetFollowPathListAsync(const Payload& obj);
  // Rendered frames, on a leader with a follower: found routes into the follower's queue.
  void UpdateFollowPath();
  // Fixed steps, on a follower walking its queue.
  void MovePosFollow();
  void NextFollowPos();

  // ---- Taps (TanSuo3DNPCCellClick.cpp).
  // The avatar has reached the tapped NPC: its map event first, when it has one, then ClickEvent.
  void ShowClickEvent() override;
  void ClickEvent();

  bool IsNPCCell() const override;
  const StaticTanSuoTaskVo* MiaoShaTaskRow() const override;

 protected:
  void OnModelLoaded(Engine::GameObject* model) override;

  // ---- Helpers of TanSuo3DNPCCellMove.cpp.
  // The cell an object belongs to (its parent chain's first cell); null for none.
  static TanSuo3DBaseCell* CellOf(Engine::GameObject* go);
  FrameAction MovePosAction();
  // The animator's walk speed, when the model has an animator.
  void SetWalk(float wkSpeed);
  // A node's standing point on the ground, with the path finder's cell size.
  Engine::Vector3 StandingPoint(AStarSpace::Node node) const;
  // The grid lets the cell stand at a ground position.
  bool Walkable(Engine::Vector3 position) const;
  // What StopNow and ForceStopNow share: check and segment off, path dropped, standing.
  void HaltWalk();
  // TanSuoFinishMove with this cell.
  void RaiseFinishMove();
  // What both ResetPosition forms share.
  void PutDown(Engine::Vector3 position);
  // A too-long rush step was logged once.
  bool rushStepsCapped_ = false;

  // ---- Helpers of TanSuo3DNPCCell.cpp.
  // Plays the hell boss's defeat sound and places its effect where the NPC stood.
  void PlayDiYuBossDefeat(std::shared_ptr<const StaticTanSuoTaskVo> task);
  // Destroys the blocker copies made while the NPC was switched off.
  void DestroyBlockerCopies();

 private:
  // ---- Helpers of TanSuo3DNPCCellFollow.cpp.
  // Which line list the shown (or requested) bubble speaks.
  enum class LineList : uint8_t { None, Default, Task, Follow };
  struct FollowPathGate;
  // Lets a path worker reach this leader only while the cell lives: its destructor closes the
  // gate (under the gate's lock) before the hand-over list and its lock go.
  struct FollowPathGateHolder {
    std::shared_ptr<FollowPathGate> gate;
    FollowPathGateHolder();
    ~FollowPathGateHolder();
    FollowPathGateHolder(const FollowPathGateHolder&) = delete;
    FollowPathGateHolder& operator=(const FollowPathGateHolder&) = delete;
  };
  // Asks for a bubble for the next line of `list`, or ends the list when it is empty.
  void PlayLine(LineList list);
  // The bubble for request `request` of `list` arrived (none: the line is skipped).
  void OnLineBubble(TalkBubble* bubble, LineList list, uint32_t request);
  // What the end of each list does.
  void EndLines(LineList list);
  // The shown line is abandoned: its bubble force-stopped without its continuation, a late
  // bubble dropped, and the state its list holds (talking follower, held taps) let go.
  void StopShownLine();
  // Where a joining follower stands: beside `leader`, or on its own node.
  void PlaceBesideLeader(const Engine::Ref<TanSuo3DNPCCell>& leader);
  // The follower's search toward `localPosition` on a path worker.
  void SearchFollowPath(TanSuo3DNPCCell& follower, Engine::Vector3 localPosition);
  LineList shownLine_ = LineList::None;
  uint32_t lineRequest_ = 0;
  FollowPathGateHolder followPathGate_;

  // ---- Helpers of TanSuo3DNPCCellClick.cpp.
  // ClickEvent with a bound task: by the clicked row's finish type.
  void ClickTask();
  // Finish types 0, 1 and 6: by the clicked row's talk type.
  void ClickTalk(std::shared_ptr<const StaticTanSuoTaskVo> clicked, std::shared_ptr<TanSuoTaskVo> record);
  // ClickEvent without a task: by the row's default talk type.
  void ClickDefaultTalk();
  // A portal NPC's tap: the confirm when the bound row's level conditions hold, else their tip.
  void ClickPortal();
  // "开启": the portal's event, then the map change.
  void OpenPortal(int32_t mapId);
  void OnPortalAnimEnd(int32_t mapId);
  void StartMiaoSha();
  // `miaoshaDelay` after the instant kill's effect: the finish and its tip.
  void OnMiaoShaDelay(const Payload& obj);
  // The end of the tap's own event: taps again, then the action.
  void OnClickAnimEnd();
  // Loads and plays the row's map event; `onEnd` runs when it ends, or at once when it cannot play.
  void PlayEventAnim(std::function<void()> onEnd);
  void OnEventAnimLoaded(Engine::GameObject* timeline, std::shared_ptr<const StaticTanSuoMapEventVo> eventVo,
                         std::function<void()> onEnd);
};

}  // namespace Veyrun
