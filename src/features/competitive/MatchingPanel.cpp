/*
 * Runs the wait between a sent challenge and its battle as a small state machine stepped once per
 * frame. Start sets the first deadline, sends the challenge and subscribes; OnFrame then compares
 * the clock with the target times and moves from countdown to result to EnterBattle. The
 * battleStart flag is only read here, so the result waits for a subclass to set it. Both ways out,
 * OpenBattle and GiveUp, set entered_ and drop the frame listener, which keeps a late event from
 * starting a second battle.
 */
#include "features/competitive/MatchingPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/FrameCenterManager.h"
#include "base/HotFix.h"
#include "core/DataPool.h"
#include "core/ResponseSuccessData.h"
#include "framework/audio/AudioManager.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"
#include "ui/battle/BattlePanel.h"

namespace Veyrun {
namespace {

constexpr int32_t kSoundChannel = 1;
// Seconds added to the next fake's time once the real opponent shows, far longer than the panel
// stays open.
constexpr float kNoMoreFakes = 999;

// Adding and removing both build the action here, so they name the same object and method.
FrameAction Hook(MatchingPanel* panel) { return FrameAction::Make(panel, &MatchingPanel::OnFrame); }

void ShowWidget(Ui::Widget* widget, bool shown) {
  if (widget) widget->gameObject()->SetActive(shown);
}

}  // namespace

MatchingPanel::MatchingPanel() { closeable = false; }

// The VS sign starts inactive and the countdown's scale tween paused; OnFrame switches the one on
// and restarts the other for each new digit.
Prefab::Node MatchingPanel::Layout(Prefab::Node root, Prefab::Node me, Prefab::Node enemy) {
  VEYRUN_HOTFIX(&MatchingPanel::Layout, root, me, enemy);
  using namespace Prefab;
  return std::move(root.Children({
      Node("bg").Add(Sprite().Size(720, 1280)),
      std::move(me),
      std::move(enemy),
      Node("imgCountDown")
          .Add(Sprite().Size(120, 120).Depth(5), &MatchingPanel::imgCountDown)
          .Add(TweenScale().Paused(), &MatchingPanel::tcCountDown),
      Node("imgVS").Inactive().Add(Sprite().Size(160, 120).Depth(5), &MatchingPanel::imgVS),
  }));
}

float MatchingPanel::Now() {
  VEYRUN_HOTFIX(&MatchingPanel::Now);
  return Engine::Time::realtimeSinceStartup();
}

void MatchingPanel::Start() {
  VEYRUN_HOTFIX(&MatchingPanel::Start, this);
  BasePanel::Start();
  if (FrameCenterManager* frames = FrameCenterManager::fixInstance) {
    frames->AddListener(gameObject(), Hook(this));
    // Set only when a listener was really added, so Unhook has nothing to remove if the manager
    // was missing.
    hooked_ = true;
  }
  // An absolute moment on the Now() clock; it must be set before the first OnFrame, which reads it
  // to choose between countdown and result.
  targetResultTime = Now() + timePiPei;
  ShowSelf();
  ShowPiPei();
  SendChallenge();
  Subscribe(true);
  if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayYinXiao("UI/174-xzpp", kSoundChannel);
}

// Covers a panel closed in any state: Unhook and Subscribe(false) do nothing if their work was
// already undone or never done.
void MatchingPanel::OnDestroy() {
  VEYRUN_HOTFIX(&MatchingPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  Unhook();
  Subscribe(false);
}

void MatchingPanel::Subscribe(bool on) {
  VEYRUN_HOTFIX(&MatchingPanel::Subscribe, this, on);
  // Repeated calls with the same value stop here, which keeps Listen's adds and removes paired.
  if (listening_ == on) return;
  listening_ = on;
  Listen(on);
}

void MatchingPanel::Unhook() {
  VEYRUN_HOTFIX(&MatchingPanel::Unhook, this);
  if (hooked_)
    if (FrameCenterManager* frames = FrameCenterManager::fixInstance) frames->RemoveListener(gameObject(), Hook(this));
  hooked_ = false;
}

bool MatchingPanel::Enter() {
  VEYRUN_HOTFIX(&MatchingPanel::Enter, this);
  if (entered_) return false;
  entered_ = true;
  Unhook();
  return true;
}

void MatchingPanel::OpenBattle(std::function<void(BattlePanel& battle)> replay, bool keepMusic,
                               std::function<void()> after) {
  VEYRUN_HOTFIX(&MatchingPanel::OpenBattle, this, replay, keepMusic, after);
  if (!Enter()) return;
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  // The callback captures the name and id by value and not the panel, because it may run after
  // this panel is gone and itself destroys the panel by id.
  ui->CreateAsync(PANEL_ID::BattlePanel, [name = panelIdString, id = intPanelId, replay = std::move(replay), keepMusic,
                                          after = std::move(after)](Engine::GameObject* go) {
    BattlePanel* battle = go ? go->GetComponent<BattlePanel>() : nullptr;
    if (battle && replay)
      replay(*battle);
    else if (!battle)
      Engine::Debug::LogError(name + ": the battle screen did not open; the replay does not start");
    // Runs even when the battle screen failed to open, so the player is not left on a matching
    // screen that cannot be closed by hand.
    if (UIManager* manager = UIManager::Instance()) manager->Destroy(id);
    if (AudioManager* audio = AudioManager::instance.Get()) {
      // The position has to be saved before PlayYinYue replaces the track it belongs to.
      if (keepMusic) audio->SaveNowProgress();
      audio->PlayYinYue(kMusic);
    }
    if (after) after();
  });
}

void MatchingPanel::Portrait(int32_t templateId, const Engine::Ref<Ui::Texture>& target) {
  VEYRUN_HOTFIX(&MatchingPanel::Portrait, this, templateId, target);
  textures_.LoadHeroPortrait(templateId, target);
}

void MatchingPanel::OnFrame() {
  VEYRUN_HOTFIX(&MatchingPanel::OnFrame, this);
  if (entered_) return;
  const float now = Now();
  // Comes before the result step, so when both fall in one frame the real opponent is drawn last
  // and stays.
  if (now > targetPiPeiTime) ShowPiPei();
  if (now <= targetResultTime) {
    // At the very end of the countdown the last digit stays: there is no picture of 0.
    const int32_t s = std::max(1, static_cast<int32_t>(std::ceil(targetResultTime - now)));
    // Touches the widgets only when the digit changes: with 4.3 seconds left s is 5, and it stays
    // 5 until 4.0 are left.
    if (s != nowSec) {
      nowSec = s;
      if (Ui::Sprite* sprite = imgCountDown.Get()) sprite->spriteName = "XUEZHAN_VS" + std::to_string(s);
      if (Ui::TweenScale* tween = tcCountDown.Get()) {
        tween->ResetToBeginning();
        tween->PlayForward();
      }
      ShowWidget(imgVS.Get(), false);
      ShowWidget(imgCountDown.Get(), true);
    }
  } else if (!showResult && battleStart) {
    showResult = true;
    targetPiPeiTime = now + kNoMoreFakes;
    ShowPiPeiResult();
    targetStartTime = now + timeStart;
    if (nowSec != -1) {
      nowSec = -1;
      ShowWidget(imgVS.Get(), true);
      ShowWidget(imgCountDown.Get(), false);
    }
  }
  // Would repeat on each later frame; OpenBattle ends that at once through Enter().
  if (showResult && now > targetStartTime) EnterBattle();
}

void MatchingPanel::OnNotice(const Payload& unused) {
  VEYRUN_HOTFIX(&MatchingPanel::OnNotice, this, unused);
  const DataPool* pool = DataPool::instance;
  const ResponseSuccessData* tip = pool ? pool->tipData.get() : nullptr;
  // Only an answer to this panel's own request with a successType other than 1 closes the
  // matching; once the battle has come, notices no longer matter.
  if (battleStart || !tip || tip->requestId != ChallengeRequest() || tip->successType == 1) return;
  GiveUp("the server refused the challenge");
}

void MatchingPanel::OnNetDrop(const Payload& unused) {
  VEYRUN_HOTFIX(&MatchingPanel::OnNetDrop, this, unused);
  if (battleStart) return;
  GiveUp("the connection dropped before the battle arrived");
}

void MatchingPanel::GiveUp(const char* why) {
  VEYRUN_HOTFIX(&MatchingPanel::GiveUp, this, why);
  Engine::Debug::LogWarning(panelIdString + ": " + why + "; the matching closes and a series ends");
  // Set before the panel is destroyed, so a battle answer arriving in between finds Enter() false
  // and opens nothing.
  entered_ = true;
  Unhook();
  EndSeries();
  if (UIManager* ui = UIManager::Instance()) ui->Destroy(intPanelId);
}

}  // namespace Veyrun
