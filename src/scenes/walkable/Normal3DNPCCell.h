#pragma once
// A character that moves on a small walkable map: it walks the scene's paths in timed straight
// segments on the fixed step, takes free steps from the joystick or a rush with sliding along
// blockers, dashes forward, turns smoothly towards where it goes and stops. While it is switched
// off, copies of its blockers keep barring the way.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "scenes/walkable/Normal3DBaseCell.h"

namespace Veyrun::Ui {
class TweenRotation;
}

namespace Veyrun {

class HeroAnimator;

class Normal3DNPCCell : public Normal3DBaseCell {
 public:
  // Animator walk speeds.
  static constexpr float kWalkStand = 0;
  static constexpr float kWalkNormal = 0.6f;
  static constexpr float kWalkAfterRush = 1;
  static constexpr float kWalkRush = 2;
  static constexpr const char* kDashEffect = "Effects/3DEft/TanSuoScene/Fx_Dash";

  // ---- Fields, in declaration order.
  Engine::Ref<HeroAnimator> heroAnimator;
  Engine::Ref<Ui::TweenRotation> tweenRotation;  // template
  float runSpeed = 64;
  float turnAngle = 5;
  float turnDuration = 0.3f;
  float rushSpeedUp = 5;
  float rushTime = 2;
  // Unset: not walking.
  std::shared_ptr<AStarSpace::NodeList> nowPath;
  int32_t nowNodeIndex = -1;
  float nowSpeed = 64;
  bool moving = false;
  bool joystickMoving = false;
  Engine::Vector3 lastPosition;
  bool rushing = false;
  Engine::Vector3 fromPos;
  Engine::Vector3 toPos;
  float duration = 0;
  float nowTime = 0;
  std::function<void()> finishAction;
  bool clickable = true;
  Engine::Ref<Engine::GameObject> blockObj;
  std::vector<Engine::Ref<Engine::GameObject>> tempCollider;
  std::optional<AStarSpace::Node> targetNodeBeforeRush;

  // ---- Overrides of the base.
  void Start() override;
  // Drops the segment step, the rush and the state check.
  void OnDestroy() override;
  // Copies of the blockers stay behind while switched off, and go when switched on.
  void OnEnable() override;
  void OnDisable() override;
  void BtnClick(Engine::GameObject* btn) override;
  // The base's binding; the walk speed and the last position start from here.
  void Create(std::shared_ptr<AStarSpace::AStarPath> aStarPath, Normal3DScene* tansuoMap) override;
  AStarSpace::Node GetNowNode() override;
  // Only while `clickable`: the base's, then `ClickEvent()`.
  void ShowClickEvent() override;
  void Remove() override;
  void StartCheckState() override;
  void StopCheckState() override;
  void CheckState() override;
  void ChangeState(AStarSpace::Node node) override;
  // Stops and stands on grid cell `pos`.
  void ResetPosition(AStarSpace::Node pos) override;
  bool IsWalker() const override;
  bool IsRushing() const override;

  // ---- Virtual operations, in slot order.
  // Walks the path node by node.
  virtual void Move(const AStarSpace::NodeList& path);
  // On to the next node of the path.
  virtual void Move();
  // Walks straight to a floor point.
  virtual void Move(Engine::Vector3 position);
  // Starts a straight segment to `position`; false when the character already stands there.
  virtual bool PlayTweenPosition(Engine::Vector3 position);
  void Rush() override;
  virtual void RushDirection();
  virtual void EndRush(const Payload& obj = {});
  // Turns towards a floor direction, tweened when the turn is wide.
  virtual void Rotate(Engine::Vector3 targetDir);
  // Stands still and reports the walk's end.
  virtual void StopMove();
  // Stands still at once, unless an event animation plays the character.
  virtual void StopNow();
  virtual void Dead();
  virtual void SetRunSpeed(float speed);
  virtual void ResumeSpeed();

  // ---- Other operations.
  // Stops and stands on the floor point (pos.x, 0, pos.y).
  void ResetPosition(Engine::Vector2 pos);
  // A joystick report; ignored during a rush.
  void JoyStickMove(Engine::Vector3 direction, float speed);
  // One free step along the floor direction; speed 0 stops.
  void MoveDirection(Engine::Vector3 direction, float speed);
  void ChangeJoystickState(bool start);
  // An empty hook for the characters of the modes.
  virtual void ClickEvent();
  Engine::GameObject* GetCharactorObj() const;
  // Where a step from `originPoint` to `targetPoint` ends: the target when no blocker bars it,
  // else a slide along the blocker's wall (first check only), else the origin.
  Engine::Vector3 CheckBlock(Engine::Vector3 originPoint, Engine::Vector3 targetPoint, bool secondCheck);

  // The cell on `go` or its parents, or null.
  static Normal3DBaseCell* CellOf(Engine::GameObject* go);

 protected:
  // The animator's walk speed, when there is an animator.
  void SetWalk(float speed);
  // Removes the segment step from the fixed-step hooks.
  void UnhookSegment();
  void RaiseFinishMove();

 private:
  // The segment step, every fixed step while a segment runs.
  void MovePos();
  // Stops everything and stands at `position`.
  void PutDown(Engine::Vector3 position);
  // Grid walkability of a floor point.
  bool Walkable(Engine::Vector3 position) const;
};

}  // namespace Veyrun
