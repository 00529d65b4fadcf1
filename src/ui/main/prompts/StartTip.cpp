/*
 * Decides which prompts a player meets after login and shows them one after another. Each check
 * returns a Prompt, a function that opens a screen later, or null when nothing is due. The entry
 * points first test that the view is quiet, then gather prompts into a PanelCloseActionQueue,
 * where each step waits for a screen of a given class to close. chains_ mirrors these queues with
 * screen ids, so that EndLostChains can drop one whose screen is gone. CheckEmail alone opens its
 * prompt without a queue.
 */
#include "ui/main/prompts/StartTip.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <optional>
#include <typeindex>

#include "base/BoundCallback.h"
#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/IntMath.h"
#include "base/LocalStorage.h"
#include "base/TimeLine.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/services/GuideCommonManagerBase.h"
#include "core/services/IUIManager.h"
#include "framework/assets/PackageDownloader.h"
#include "framework/panels/CheckDownloadPanel.h"
#include "framework/ui/BasePanel.h"
#include "framework/ui/PanelCloseActionQueue.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/collections/ChenLiePinModel.h"
#include "models/competitive/XueZhanModel.h"
#include "models/contest/WeiMianZhanModel.h"
#include "models/economy/PayModel.h"
#include "models/exploration/TanSuoModel.h"
#include "models/exploration/WuJinModel.h"
#include "models/role/SystemOpenModel.h"
#include "models/social/EmailModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "ui/common/rewards/GetRewardPanel.h"
#include "ui/main/prompts/IStartTipScreens.h"
#include "ui/main/MainPanel.h"
#include "ui/main/mail/EmailPanel.h"
#include "ui/main/mail/EmailSpecialInfoPanel.h"
#include "ui/main/reddot/RedPointTool.h"

namespace Veyrun {

namespace {

// These tab numbers are compared with the main panel's nowPage, and the first is also sent with
// ChangeMainPanel, so they must follow that panel's numbering.
constexpr int32_t kHomeCityTab = 1;
constexpr int32_t kTanSuoTab = 2;
// The same value as EmailTool::kSpecialType; the two must change together.
constexpr int32_t kSpecialMailType = 3;

// Server time in milliseconds, or 0 before the data pool exists.
int64_t Now() { return DataPool::instance ? DataPool::instance->GetServerTime() : 0; }

// Without the exploration model the task counts as not done, which keeps the login prompts back.
bool TaskDone(int32_t task) {
  const TanSuoModel* model = ModelOf(&ModelSet::tanSuoModel);
  return model && std::ranges::find(model->finishedTaskIds, task) != model->finishedTaskIds.end();
}

// Open in the system-open list; true without the model's records, as the model answers.
bool SystemOpen(Panels::PANEL_ID panel) {
  const SystemOpenModel* unlocks = ModelOf(&ModelSet::systemOpenModel);
  return !unlocks || unlocks->CheckOpen(panel);
}

// A stored decimal window start; "" (never written) is 0, and so is a value that is not a
// number, with a log line.
int64_t StoredStart(const std::string& key) {
  const std::string text = localStorage::getItem(key);
  if (text.empty()) return 0;
  int64_t value = 0;
  // The end pointer is checked as well as the error: "12x" parses as 12 without an error but stops
  // at the "x", and is therefore rejected.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) {
    Engine::Debug::LogWarning("StartTip: preference " + key + " holds \"" + text + "\", not a time; read as 0");
    return 0;
  }
  return value;
}

// Opens a screen by id; `configure` runs on it once it is placed.
StartTip::Prompt OpenPrompt(int32_t panelId, std::function<void(Engine::GameObject*)> configure = nullptr) {
  // Nothing opens until the queue runs this function. The id and the configure step are captured
  // by value because the check that made them has long returned by then.
  return [panelId, configure](const Payload&) {
    UIManagerSeam::Get().CreateAsync(panelId, [configure](Engine::GameObject* go) {
      if (go && configure) configure(go);
    });
  };
}

// The class of the screen of that id, as the queue compares closing screens.
PanelCloseActionQueue::ScreenClass ClassOf(int32_t panelId) {
  switch (panelId) {
    // Id 0 stands for no awaited screen. It suits only the last step of a chain, as no closing
    // screen would move the chain past it.
    case 0:
      return std::nullopt;
    case PANEL_ID::GetRewardPanel:
      return std::type_index(typeid(GetRewardPanel));
    case PANEL_ID::CheckDownloadPanel:
      return std::type_index(typeid(CheckDownloadPanel));
    case PANEL_ID::EmailPanel:
      return std::type_index(typeid(EmailPanel));
    // Classes this file does not include are asked for through the seam.
    default:
      return StartTipScreensSeam::Get().ScreenClass(panelId);
  }
}

// A screen still loading counts as open, otherwise a chain would look lost between the request and
// the screen's appearance.
bool OpenOrLoading(const UIManager& ui, int32_t panelId) {
  return panelId != 0 && (ui.HadOpenPanel(panelId) || ui.IsLoading(panelId));
}

}  // namespace

StartTip::StartTip() = default;
StartTip::~StartTip() = default;

std::string StartTip::XueZhanKey(int32_t round) {
  // The key holds account and server as well as the round, so each combination remembers its own
  // window.
  VEYRUN_HOTFIX(&StartTip::XueZhanKey, round);
  return GameMain::AccountServerKey() + kXueZhanKey + std::to_string(round);
}

void StartTip::Start(MainPanel* panel) {
  VEYRUN_HOTFIX(&StartTip::Start, this, panel);
  mainPanel = panel;
  // Without a panel there is no object to tie timeline events to or to host a queue, so both are
  // skipped later.
  gameObject = panel ? panel->gameObject() : nullptr;
  // The first check is delayed and tied to the panel's object, through which OnDestroy can cancel
  // it.
  if (TimeLine* timeLine = TimeLine::GetInstance(); timeLine && gameObject)
    timeLine->AddTimeEvent(TimeLineCall::Make(this, &StartTip::CheckStartTip), kChainDelay, {}, gameObject.Get());
  if (UIManager* ui = UIManager::Instance()) tanSuoPanel = ui->GetPanelComponentById<BasePanel>(PANEL_ID::TanSuoPanel2);
  EventCenter::instance().AddListener(Opcodes::RESPONSE_EMAIL, CallBackFunctionWithObject::Make(this, &StartTip::CheckEmail));
  // The task listener is needed only while the start task is open; for a player who has finished
  // it, the delayed check above is enough.
  if (!TaskDone(kTaskStartTip)) {
    EventCenter::instance().AddListener(Opcodes::RESPONSE_MAINTASK,
                                        CallBackFunctionWithObject::Make(this, &StartTip::OnMainTask));
    mainTaskListening_ = true;
  }
}

void StartTip::OnDestroy() {
  VEYRUN_HOTFIX(&StartTip::OnDestroy, this);
  if (TimeLine* timeLine = TimeLine::GetInstance(); timeLine && gameObject)
    timeLine->RemoveTimeEventByGameobject(gameObject.Get());
  EventCenter::instance().RemoveListener(Opcodes::RESPONSE_EMAIL,
                                         CallBackFunctionWithObject::Make(this, &StartTip::CheckEmail));
  // Removed whether or not it was added; OnMainTask may already have taken it off.
  EventCenter::instance().RemoveListener(Opcodes::RESPONSE_MAINTASK,
                                         CallBackFunctionWithObject::Make(this, &StartTip::OnMainTask));
  mainTaskListening_ = false;
}

// True when no tutorial step is running, the exploration screen shows its own widgets, no panel
// lies on top and the start task is done. A missing screen or manager counts as not quiet.
bool StartTip::QuietTanSuo() {
  VEYRUN_HOTFIX(&StartTip::QuietTanSuo, this);
  if (GuideSeam::Get().HasCurrentStep()) return false;
  const BasePanel* tanSuo = tanSuoPanel.Get();
  if (!tanSuo || !StartTipScreensSeam::Get().TanSuoGroupUI(*tanSuo)) return false;
  const UIManager* ui = UIManager::Instance();
  if (!ui || ui->GetAllTopPanel()) return false;
  return TaskDone(kTaskStartTip);
}

bool StartTip::QuietHubTab() {
  VEYRUN_HOTFIX(&StartTip::QuietHubTab, this);
  if (!mainPanel || GuideSeam::Get().HasCurrentStep()) return false;
  const BasePanel* tanSuo = tanSuoPanel.Get();
  // The home tab qualifies by itself, the exploration tab only while its widgets show. Unlike
  // QuietTanSuo, this test does not ask for the start task.
  const bool hub = mainPanel->nowPage == kHomeCityTab ||
                   (mainPanel->nowPage == kTanSuoTab && tanSuo && StartTipScreensSeam::Get().TanSuoGroupUI(*tanSuo));
  if (!hub) return false;
  const UIManager* ui = UIManager::Instance();
  return ui && !ui->GetAllTopPanel();
}

PanelCloseActionQueue* StartTip::NewQueue() {
  VEYRUN_HOTFIX(&StartTip::NewQueue, this);
  // Stale chains go first, so that an old one does not react to the screens of the new one.
  EndLostChains();
  Engine::GameObject* host = gameObject.Get();
  if (!host) return nullptr;
  PanelCloseActionQueue* queue = host->AddComponent<PanelCloseActionQueue>();
  // The queue is given only classes to wait for, so the ids of its screens are recorded beside it.
  chains_.push_back({queue, {}, {}});
  return queue;
}

void StartTip::Queue(PanelCloseActionQueue& queue, const Prompt& prompt, int32_t opens, int32_t awaits) {
  VEYRUN_HOTFIX(&StartTip::Queue, this, queue, prompt, opens, awaits);
  // A null prompt leaves no step in the queue and no entry in the record, which keeps both lists
  // in line with the queue's indexes.
  if (!prompt) return;
  // The awaited screen may differ from the opened one: the special letter leads on to the mailbox,
  // so the chain continues when the mailbox closes.
  queue.Add(ClassOf(awaits), prompt);
  for (Chain& chain : chains_) {
    if (chain.queue.Get() != &queue) continue;
    chain.opens.push_back(opens);
    chain.awaits.push_back(awaits);
  }
}

void StartTip::EndLostChains() {
  VEYRUN_HOTFIX(&StartTip::EndLostChains, this);
  // Forgets queues that are destroyed or about to be, so the loop below can use each remaining
  // pointer without a null check.
  std::erase_if(chains_, [](const Chain& chain) {
    const PanelCloseActionQueue* queue = chain.queue.Get();
    return !queue || queue->IsDestroyPending();
  });
  const UIManager* ui = UIManager::Instance();
  if (!ui) return;
  for (const Chain& chain : chains_) {
    PanelCloseActionQueue* queue = chain.queue.Get();
    // callbackIndex points past the step that ran last: 2 means step 1 is being waited on. The
    // clamp keeps an index of 0 at step 0.
    const size_t step = static_cast<size_t>(std::max(queue->callbackIndex - 1, 0));
    if (!queue->start || step >= chain.opens.size()) continue;
    // Either screen keeps the chain alive. With the letter closed and the mailbox open, for
    // instance, the chain is still waiting properly.
    if (OpenOrLoading(*ui, chain.opens[step]) || OpenOrLoading(*ui, chain.awaits[step])) continue;
    Engine::Debug::LogWarning("StartTip: a prompt chain waited for screen " + std::to_string(chain.awaits[step]) +
                              ", which never opened; its remaining prompts are dropped");
    // The record stays until the next call, where the pending destruction removes it; erasing here
    // would upset the loop over chains_.
    Engine::Object::Destroy(queue);
  }
}

void StartTip::CheckStartTip(const Payload& param) {
  VEYRUN_HOTFIX(&StartTip::CheckStartTip, this, param);
  if (!QuietTanSuo()) return;
  PanelCloseActionQueue* queue = NewQueue();
  if (!queue) return;
  // All six run before anything is queued: the peak check writes its round's key even when the
  // contest prompt takes its place.
  const Prompt guaJi = CheckGuaJi();
  const Prompt email = CheckSpecialEmail();
  const Prompt daily = CheckDailyReward();
  const Prompt qiYue = CheckQiYueTip();
  const Prompt weiMianZhan = CheckWeiMianZhan();
  const Prompt xueZhan = CheckXueZhan();
  // The order of these calls is the order on screen. The first id is the screen a prompt opens,
  // the second the one whose closing releases the next prompt: after the daily reward that is the
  // reward display, not DailyRewardPanel itself.
  Queue(*queue, guaJi, PANEL_ID::WuJinGuaJiPanel, PANEL_ID::WuJinGuaJiPanel);
  Queue(*queue, email, PANEL_ID::EmailSpecialInfoPanel, PANEL_ID::EmailPanel);
  Queue(*queue, daily, PANEL_ID::DailyRewardPanel, PANEL_ID::GetRewardPanel);
  Queue(*queue, qiYue, PANEL_ID::QiYueTipPanel, PANEL_ID::QiYueTipPanel);
  // The contest and the arena share the last place, and the contest wins it when both are due.
  if (weiMianZhan)
    Queue(*queue, weiMianZhan, PANEL_ID::WeiMianZhanStartPanel, PANEL_ID::QiYueTipPanel);
  else
    Queue(*queue, xueZhan, PANEL_ID::ConfirmPanel, PANEL_ID::QiYueTipPanel);
  // Started only when all steps are in, so the first prompt cannot run on a half-built chain.
  queue->StartAction();
}

void StartTip::OnMainTask(const Payload& obj) {
  VEYRUN_HOTFIX(&StartTip::OnMainTask, this, obj);
  // Does its work once: the flag turns away later calls, and responses before the start task is
  // done are ignored while listening goes on.
  if (!mainTaskListening_ || !TaskDone(kTaskStartTip)) return;
  EventCenter::instance().RemoveListener(Opcodes::RESPONSE_MAINTASK,
                                         CallBackFunctionWithObject::Make(this, &StartTip::OnMainTask));
  mainTaskListening_ = false;
  if (TimeLine* timeLine = TimeLine::GetInstance(); timeLine && gameObject)
    timeLine->AddTimeEvent(TimeLineCall::Make(this, &StartTip::CheckStartTipMainTask), kChainDelay, {},
                           gameObject.Get());
}

void StartTip::CheckStartTipMainTask(const Payload& param) {
  VEYRUN_HOTFIX(&StartTip::CheckStartTipMainTask, this, param);
  // Tested again because a screen or a tutorial step may have come up during the delay.
  if (!QuietTanSuo()) return;
  PanelCloseActionQueue* queue = NewQueue();
  if (!queue) return;
  // Stays null when there is no downloader or it has nothing to offer, and Queue then skips it. An
  // offer takes no argument, so it is wrapped to fit Prompt.
  Prompt download;
  if (PackageDownloader* downloader = PackageDownloader::Instance())
    if (std::function<void()> offer = downloader->CheckWhenStartTip())
      download = [offer](const Payload&) { offer(); };
  Queue(*queue, download, PANEL_ID::CheckDownloadPanel, PANEL_ID::CheckDownloadPanel);
  Queue(*queue, CheckSpecialEmail(), PANEL_ID::EmailSpecialInfoPanel, PANEL_ID::EmailPanel);
  queue->StartAction();
}

bool StartTip::CheckMainPanel() {
  VEYRUN_HOTFIX(&StartTip::CheckMainPanel, this);
  if (!QuietHubTab()) return false;
  PanelCloseActionQueue* queue = NewQueue();
  if (!queue) return false;
  Queue(*queue, CheckSpecialEmail(), PANEL_ID::EmailSpecialInfoPanel, PANEL_ID::EmailPanel);
  // Being last, this step awaits nothing. Once the reward screen has closed, the chain counts as
  // lost and the next EndLostChains removes it.
  Queue(*queue, CheckDailyReward(), PANEL_ID::DailyRewardPanel, 0);
  // Read before the start, so the result tells whether there was anything to show.
  const bool queued = queue->Count > 0;
  queue->StartAction();
  return queued;
}

void StartTip::CheckEmail(const Payload& obj) {
  VEYRUN_HOTFIX(&StartTip::CheckEmail, this, obj);
  // Mail can arrive at any moment; unless a hub tab is in quiet view the letter is not opened now,
  // and it stays unread for a later check.
  if (!QuietHubTab()) return;
  const Prompt email = CheckSpecialEmail();
  if (!email) return;
  // The mailbox's closing would otherwise wake a chain that lost its screen.
  EndLostChains();
  email({});
}

StartTip::Prompt StartTip::CheckGuaJi() {
  VEYRUN_HOTFIX(&StartTip::CheckGuaJi, this);
  const WuJinModel* tower = ModelOf(&ModelSet::wujinModel);
  if (!tower || !SystemOpen(PANEL_ID::WuJinPanel)) return nullptr;
  // 64-bit milliseconds: a long absence must not wrap into a negative idle time.
  const int64_t away = IntMath::SaturatingSub(Now(), tower->lastGuaJiTime);
  // The stored part is in seconds and the absence in milliseconds: 600 stored and 90,000 ms away
  // make 600 + 90 = 690 seconds, which is compared with guaJiTipTime.
  const int64_t idle = tower->guajiOverSecond + away / 1000;
  if (idle < guaJiTipTime) return nullptr;
  return OpenPrompt(PANEL_ID::WuJinGuaJiPanel,
                    [](Engine::GameObject* go) { StartTipScreensSeam::Get().WuJinGuaJiInitForce(go); });
}

StartTip::Prompt StartTip::CheckSpecialEmail() {
  VEYRUN_HOTFIX(&StartTip::CheckSpecialEmail, this);
  const EmailModel* mails = ModelOf(&ModelSet::emailModel);
  if (!mails || !SystemOpen(PANEL_ID::EmailPanel)) return nullptr;
  // Picks the first unread letter in the order the model gives; others wait for a later check.
  for (const EmailModel::Mail& mail : mails->GetEmails(kSpecialMailType)) {
    if (!mail || mail->read) continue;
    // The prompt captures the shared pointer, so the mail outlives a change of the model's list
    // before the screen is ready.
    return OpenPrompt(PANEL_ID::EmailSpecialInfoPanel, [mail](Engine::GameObject* go) {
      if (EmailSpecialInfoPanel* letter = go->GetComponent<EmailSpecialInfoPanel>())
        letter->Create(mail);
      else
        Engine::Debug::LogError("StartTip: screen 1041 is no special letter; the mail is not shown");
    });
  }
  return nullptr;
}

StartTip::Prompt StartTip::CheckDailyReward() {
  VEYRUN_HOTFIX(&StartTip::CheckDailyReward, this);
  const ChenLiePinModel* exhibits = ModelOf(&ModelSet::chenLiePinModel);
  // A count of zero or less means nothing waits to be collected.
  if (!exhibits || exhibits->DailyDiamondsWaiting() <= 0) return nullptr;
  return OpenPrompt(PANEL_ID::DailyRewardPanel);
}

StartTip::Prompt StartTip::CheckQiYueTip() {
  VEYRUN_HOTFIX(&StartTip::CheckQiYueTip, this);
  const PayModel* pay = ModelOf(&ModelSet::payModel);
  if (!pay) return nullptr;
  const int64_t now = Now();
  // Compared without subtracting the server's value, which may be anything.
  const auto expiring = [now](int64_t end) { return end != 0 && end < now + kQiYueAheadMs && end > now - kQiYueBehindMs; };
  // One of the two end times is enough. It counts when it lies less than kQiYueBehindMs in the
  // past or less than kQiYueAheadMs in the future; 0 is taken as no end time at all.
  if (!expiring(pay->yuekaEndTime) && !expiring(pay->jikaEndTime)) return nullptr;
  return OpenPrompt(PANEL_ID::QiYueTipPanel);
}

StartTip::Prompt StartTip::CheckWeiMianZhan() {
  VEYRUN_HOTFIX(&StartTip::CheckWeiMianZhan, this);
  const WeiMianZhanModel* contest = ModelOf(&ModelSet::weiMianZhanModel);
  if (!contest || !SystemOpen(PANEL_ID::WeiMianZhanPanel)) return nullptr;
  const int64_t now = Now();
  // The second argument picks the start (1) or the end (2) of a phase, and both ends belong to it.
  const bool signUp = contest->GetTargetTime(-1, 1) <= now && now <= contest->GetTargetTime(-1, 2);
  const bool preliminary = contest->GetTargetTime(0, 1) <= now && now <= contest->GetTargetTime(0, 2);
  // Three cases are due: sign-up is open and the player has not joined, the red dot is lit outside
  // the preliminary, or a joined player has todayTimes at 0 during the preliminary. A joined
  // player with todayTimes at 1 in that phase is not prompted.
  const bool due = (signUp && !contest->baoming) || (!preliminary && RedPointTool::WeiMianZhanBiWu()) ||
                   (preliminary && contest->baoming && contest->todayTimes == 0);
  if (!due) return nullptr;
  return OpenPrompt(PANEL_ID::WeiMianZhanStartPanel);
}

StartTip::Prompt StartTip::CheckXueZhan() {
  VEYRUN_HOTFIX(&StartTip::CheckXueZhan, this);
  XueZhanModel* arena = ModelOf(&ModelSet::xueZhanModel);
  if (!arena || !SystemOpen(PANEL_ID::XueZhanDianFengPanel)) return nullptr;
  const int64_t now = Now();
  for (int32_t round : kXueZhanRounds) {
    const int64_t start = arena->GetTargetTime(round, 1);
    const int64_t end = arena->GetTargetTime(round, 2);
    // The window excludes its start and includes its end.
    if (!(start < now && now <= end)) continue;
    const std::string key = XueZhanKey(round);
    // The stored value is the start of the window last prompted for, not the moment of the prompt.
    // The same window therefore stays quiet until kXueZhanRepeatMs after its start; a round never
    // stored reads as 0.
    if (StoredStart(key) >= now - kXueZhanRepeatMs) continue;
    // Written before the prompt shows, and whether or not it ever does.
    localStorage::setItem(key, std::to_string(start));
    // Captures nothing, and the OK callback has no owner object, so both work even if this
    // StartTip is gone when the player answers. The first round that qualifies ends the search.
    return [](const Payload&) {
      ConfirmRequest request;
      request.desc = kXueZhanTip;
      request.exceptGuide = true;
      request.OK = CallBackFunctionWithObject::Named(nullptr, "StartTip.XueZhanOK", [](const Payload&) {
        // The main panel is told to change tab before the arena screen is requested.
        EventCenter::instance().CallEvent(GameEventTypeDefine::ChangeMainPanel, Payload(kHomeCityTab));
        UIManagerSeam::Get().CreateAsync(PANEL_ID::XueZhanDianFengPanel);
      });
      UIManagerSeam::Get().CreateConfirmPanel(std::move(request));
    };
  }
  return nullptr;
}

}  // namespace Veyrun
