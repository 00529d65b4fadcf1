#pragma once
// The recruitment screen (101) of the standing pool: single and ten draws paid by tickets (bag
// item 10011) or, after a question, by diamonds; the guarantee and replacement counters; the
// result of each draw presented when response 1035 brings it (a single draw on screen 106, a ten
// draw as the card reveal of scene 9) and a result left pending replayed at open; after a ten
// draw the draw-again buttons settle the pending result first.
//
// A draw request is owed an answer: the busy flag is released by the result, by a refusal
// notice (1004) for the draw request, by a lost connection, or after `kAnswerWait` seconds.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
}  // namespace Veyrun::Ui

namespace Veyrun {

class ChouJiangVo;
class CommonResourceCell;
class TweenController;
class ZhaoMuSceneBase;

class ZhaoMuPanel : public BasePanel {
 public:
  static constexpr int32_t kPoolId = 1;
  static constexpr int32_t kDanChou = 1;  // draw kinds, sent as `id`
  static constexpr int32_t kShiLian = 2;
  static constexpr int32_t kTicketItem = 10011;
  static constexpr int32_t kReplaceTicketItem = 10029;
  static constexpr int32_t kBaoDiTimes = 30;
  static constexpr float kAnswerWait = 10;
  static constexpr float kPointerDelay = 0.1f;
  static constexpr const char* kConfirmSuffix = "_ZhaoMuChange_Confirm";
  static constexpr const char* kGiveUpText = "有替换次数可用，是否暂时放弃？";
  static constexpr const char* kNoDiamondTip = "钻石不足。";

  // A draw was sent whose result the next 1035 with a result presents; one for the process.
  static bool canPlay;

  bool ifClick = false;
  std::shared_ptr<ChouJiangVo> zhaoMuVo;
  Engine::Ref<ZhaoMuSceneBase> zhaomuScene;
  Engine::Ref<CommonResourceCell> danchouquanCell;
  Engine::Ref<Engine::GameObject> groupUI, groupShiLianUI;
  Engine::Ref<TweenController> tcShiLianUI;
  Engine::Ref<Engine::GameObject> btnOne, btnTen, btnInfo, btnTiHuanQuan, btnOne2, btnTen2;
  Engine::Ref<Ui::Label> txtBaoDi, txtTiHuanTime, txtTiHuanNum;
  Engine::Ref<Ui::Sprite> imgTiHuan;
  Engine::Ref<Engine::GameObject> redpointTiHuanQuan;

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  void RemovePanel() override;

  void Init();
  void ShowUI();
  void ShowView(const Payload& unused);
  void OnPackage(const Payload& unused);
  void OnZhaoMuRewardFinish(const Payload& unused);
  void ShowResult(bool play);
  void ResetShiLian();
  void CheckDanChou(std::function<void()> action);
  void CheckShiLian(std::function<void()> action);
  void BtnClick(Engine::GameObject* btn);
  // The cancel of the give-up question: a pointer at the first card still offering its swap.
  void ShowChangePointer();
  void OnServerNotice(const Payload& unused);
  void OnNetDrop(const Payload& unused);
  void OnAnswerTimeout(const Payload& serial);

  // The per-account day-tag key of the give-up question.
  static std::string ConfirmKey();
  // The ticket checks the result screen shares, without a busy flag: with `tickets` owned, the
  // single (`ten` false) or ten draw runs at once or after the diamond question.
  static void CheckTickets(bool ten, int64_t tickets, int32_t shilianTime, std::function<void()> action);
  // Sends ChouJiangHeroPacket with `operate` and `id`; the request code, or 0 when nothing was sent.
  static int32_t SendDraw(int32_t operate, int32_t id);

 private:
  void Listen(bool on);
  void DrawSent(int32_t request);
  void ReleaseBusy(const char* why);
  void OnSceneLoaded(Engine::GameObject* scene);
  void ShowSceneObject(bool shown);
  int64_t Tickets() const;

  bool listening_ = false;
  bool waitingForScene_ = false;  // a reveal to present once scene 9 is there
  bool sceneHidden_ = false;      // the scene's object is to stay hidden while 106 covers it
  int32_t pendingRequest_ = 0;
  int32_t requestSerial_ = 0;
  int32_t resultSerial_ = 0;  // the single-draw result screens opened
};

// A screen class no panel id opens: remembers its kind and looks up the ticket entry.
class ZhaoMuConfirmPanel : public BasePanel {
 public:
  int32_t type = 0;
  void Create(int32_t type);
  void ShowView();
};

}  // namespace Veyrun
