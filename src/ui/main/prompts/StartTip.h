#pragma once
// The login-time prompt queue, owned by the main panel: which reminders greet the player on the
// main screen, chained on PanelCloseActionQueue components of the panel's object so that each
// appears only once the screen before it has closed. The start chain runs once 0.1 s after
// Start; the main-task chain once when exploration task 11000013 is finished later; the hub-tab
// chain on each arrival on a hub tab; a special mail that arrives on a quiet hub tab shows at once.
//
// A chain whose awaited screen never opens waits; when a later chain is built, or a mail shows
// on arrival, a chain that waits on a screen neither open nor loading is ended with a log line,
// so none of its prompts comes after the others have shown them.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/Payload.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun {

namespace Engine {
class GameObject;
}
class BasePanel;
class MainPanel;
class PanelCloseActionQueue;

class StartTip : public Engine::Trackable {
 public:
  // The exploration task after which the prompts are offered.
  static constexpr int32_t kTaskStartTip = 11000013;
  // Delay of the start and main-task chains, seconds.
  static constexpr float kChainDelay = 0.1f;
  // The betting rounds of the peak tournament, examined in this order.
  static constexpr int32_t kXueZhanRounds[] = {32, 16, 8, 4, 2};
  static constexpr int64_t kQiYueAheadMs = 259'200'000;
  static constexpr int64_t kQiYueBehindMs = 86'400'000;
  static constexpr int64_t kXueZhanRepeatMs = 86'400'000;
  static constexpr const char* kXueZhanKey = "_xueZhanYaZhuTip";
  static constexpr const char* kXueZhanTip = "巅峰血战已开启，前往支持您心仪的选手。";

  // Opens a screen or a dialog; the argument is ignored. Empty: the check offers nothing.
  using Prompt = std::function<void(const Payload&)>;

  StartTip();
  ~StartTip() override;

  // Called once, right after construction, by MainPanel.CheckStartTip.
  void Start(MainPanel* mainPanel);
  // On each switch to a hub tab after start-up: builds the hub-tab chain; whether it queued a
  // prompt.
  bool CheckMainPanel();
  // Removes the delayed calls of the panel's object and both listeners; the panel calls it
  // first when it is destroyed.
  void OnDestroy();

  // The start chain (0.1 s after Start) and the main-task chain.
  void CheckStartTip(const Payload& param);
  void CheckStartTipMainTask(const Payload& param);

  // The six checks.
  Prompt CheckGuaJi();
  Prompt CheckSpecialEmail();
  Prompt CheckDailyReward();
  Prompt CheckQiYueTip();
  Prompt CheckWeiMianZhan();
  Prompt CheckXueZhan();

  // Listeners: RESPONSE_EMAIL (1050) and RESPONSE_MAINTASK (1202).
  void CheckEmail(const Payload& obj);
  void OnMainTask(const Payload& obj);

  // The per-account key of a peak-tournament round: login name, "_", server id, then
  // "_xueZhanYaZhuTip" and the round.
  static std::string XueZhanKey(int32_t round);

  MainPanel* mainPanel = nullptr;
  Engine::Ref<Engine::GameObject> gameObject;
  // The exploration screen (-93), looked up once by Start.
  Engine::Ref<BasePanel> tanSuoPanel;
  // Idle seconds from which the idle-reward prompt is offered (18 hours).
  int64_t guaJiTipTime = 64800;

 private:
  bool QuietTanSuo();
  bool QuietHubTab();
  // A queue on the panel's object; chains that wait on a lost screen end first.
  PanelCloseActionQueue* NewQueue();
  // Appends a step: the panel id its prompt opens, and the panel id of the screen whose
  // closing moves the chain on (0: none).
  void Queue(PanelCloseActionQueue& queue, const Prompt& prompt, int32_t opens, int32_t awaits);
  // Ends the chains that wait on a screen that is neither open nor loading, nor the one their
  // last prompt opened.
  void EndLostChains();

  struct Chain {
    Engine::Ref<PanelCloseActionQueue> queue;
    std::vector<int32_t> opens;   // by step
    std::vector<int32_t> awaits;  // by step
  };
  std::vector<Chain> chains_;
  bool mainTaskListening_ = false;
};

}  // namespace Veyrun
