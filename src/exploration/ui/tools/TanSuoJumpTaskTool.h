#pragma once
// A tester's aid placed on an object of a scene: finishes tasks up to a chosen one, collects every
// box and reports every enemy of the current map beaten, marks tutorial guides done or starts one,
// opens the test-bench panels and stands in for the channel SDK's login and switch-account
// callbacks. Only developer builds carry it, and its channel user id is a setting: the login
// server must verify the channel's signed token and never take a bare user id.

#if VEYRUN_DEV_TOOLS

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun {

class TanSuo3DScene;
struct StaticGuideOpenVo;
struct StaticTanSuoTaskVo;

class TanSuoJumpTaskTool : public Engine::Behaviour {
 public:
  static constexpr const char* kNoTaskTip = "任务不存在。";
  // The setting naming the channel user id of the two login operations.
  static constexpr const char* kUserIdSetting = "tools.quDaoUserId";

  Engine::Ref<TanSuo3DScene> tanSuo3dMap;
  int32_t id = 0;
  int32_t exceptId = 0;
  int32_t guideId = 0;
  std::string qudaoUserId;

  TanSuoJumpTaskTool();

  void Start() override;

  void JumpTask();
  // The not yet finished chain before `taskVo`, earliest first, into `list` (no row twice).
  void GetTask(const StaticTanSuoTaskVo* taskVo, std::vector<const StaticTanSuoTaskVo*>& list);
  void FinishOneTask(int32_t taskId);
  void GetAllItem();
  void ChallengeAllEnemy();
  void ClosePanel();
  void QuitGame();
  void JumpGuide();
  void JumpGuide2();
  void JumpGuide3();
  void ForceGuide();
  void ListenGuide();
  void PlayGuide();
  void OpenCeShiBattle();
  void OpenGMCode();
  void QuDaoLogin();
  void QuDaoSwitchAccount();

 private:
  // Scene 6 when it is open (kept in tanSuo3dMap), else null.
  TanSuo3DScene* Scene();
  // The guide row of `guideId`; null, logged as `op` doing nothing, when there is none.
  const StaticGuideOpenVo* GuideRow(const char* op) const;
  // The guides before `guideId` by their conditions, `withSelf` putting it first; a cycle ends
  // the walk at its first repeat.
  std::vector<int32_t> GuideChain(const StaticGuideOpenVo& row, bool withSelf) const;
  // Every id marked done, then the tutorial restarts.
  void MarkGuidesDone(const std::vector<int32_t>& ids);
  void MarkGuideDone(int32_t guide);
  void RestartGuide();
};

}  // namespace Veyrun

#endif  // VEYRUN_DEV_TOOLS
