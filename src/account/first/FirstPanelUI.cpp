/*
 * Hides the start buttons at first, shows a download's progress, and offers the buttons that fit
 * the saved account once the update is done. Start binds the six buttons to BtnClick, which picks
 * its action by comparing the clicked object with each field. The platform id and the saved
 * account are read from the game's entry object at each use and not cached here. UpdateFinish has
 * to come after Start, since Start hides what UpdateFinish shows.
 */
#include "account/first/FirstPanelUI.h"

#include <cmath>

#include "account/LoginManager.h"
#include "account/entry/NewLoginPanel.h"
#include "base/HotFix.h"
#include "base/Settings.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/UrlTool.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/role/ConfigVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Widget.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {

namespace {

// Ids 0, 1 and 2 get this screen's own start and customer-service buttons; for other ids
// UpdateFinish leaves the start buttons hidden.
bool OwnAccountScreen(int32_t platId) { return platId == 0 || platId == 1 || platId == 2; }

int32_t PlatId() {
  GameMain* main = GameMain::instance.Get();
  return main ? main->platId : 1;
}

// Null when the entry object, its pool or the record is missing, or the record is of another type.
// The pool keeps ownership, so callers use the pointer within one call and don't store it.
const ConfigVo* SavedAccount() {
  GameMain* main = GameMain::instance.Get();
  if (!main || !main->dataPool) return nullptr;
  return dynamic_cast<const ConfigVo*>(main->dataPool->configVo.get());
}

void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
  if (Engine::GameObject* go = object.Get()) go->SetActive(shown);
}

}  // namespace

void FirstPanelUI::Start() {
  VEYRUN_HOTFIX(&FirstPanelUI::Start, this);
  // A second run would bind the clicks again and hide buttons that UpdateFinish has already shown.
  if (started_) return;
  started_ = true;
  Engine::Ref<FirstPanelUI> self(this);
  for (const auto* button : {&btnFirstStart, &btnStart, &btnSwitch, &btnShiLingTiShi, &btnKeFu, &btnBeiAn})
    BindClick(button->Get(), [self](Engine::GameObject* clicked) {
      if (FirstPanelUI* ui = self.Get()) ui->BtnClick(clicked);
    });
  SetShown(btnFirstStart, false);
  SetShown(btnStart, false);
  SetShown(btnSwitch, false);
  if (Ui::Sprite* bar = imgProgress.Get()) bar->gameObject()->SetActive(false);
  SetShown(btnKeFu, OwnAccountScreen(PlatId()));
}

void FirstPanelUI::OnHotfixUpdateProgress(int totalDownloadCount, int currentDownloadCount, int64_t totalDownloadBytes,
                                          int64_t currentDownloadBytes) {
  VEYRUN_HOTFIX(&FirstPanelUI::OnHotfixUpdateProgress, this, totalDownloadCount, currentDownloadCount,
                totalDownloadBytes, currentDownloadBytes);
  (void)totalDownloadCount;
  (void)currentDownloadCount;
  // Nothing to show of an empty download (and no division by zero).
  if (totalDownloadBytes <= 0) return;
  if (Ui::Sprite* bar = imgProgress.Get()) {
    bar->gameObject()->SetActive(true);
    // For 1,500,000 of 4,000,000 bytes the fill is 0.375 and the label reads 37%, as its
    // whole-number division drops the rest. Without the cast to double the fill would stay 0 until
    // the last byte.
    bar->fillAmount = static_cast<float>(static_cast<double>(currentDownloadBytes) / totalDownloadBytes);
  }
  if (Ui::Label* label = txtProgress.Get())
    label->text = std::to_string(currentDownloadBytes * 100 / totalDownloadBytes) + "%";
}

// The label is emptied, not deactivated, so a later progress call only has to write its text,
// while the bar must be activated again.
void FirstPanelUI::HideProgress() {
  if (Ui::Sprite* bar = imgProgress.Get()) bar->gameObject()->SetActive(false);
  if (Ui::Label* label = txtProgress.Get()) label->text.clear();
}

void FirstPanelUI::OnHotfixUpdateFinish() {
  VEYRUN_HOTFIX(&FirstPanelUI::OnHotfixUpdateFinish, this);
  HideProgress();
}

void FirstPanelUI::UpdateFinish() {
  VEYRUN_HOTFIX(&FirstPanelUI::UpdateFinish, this);
  updateOk = true;
  if (OwnAccountScreen(PlatId())) {
    const ConfigVo* saved = SavedAccount();
    // A record with an empty user name counts as no account: the player gets the first-start
    // button instead of the start and switch pair.
    bool hasAccount = saved && !saved->userName.empty();
    SetShown(btnFirstStart, !hasAccount);
    SetShown(btnStart, hasAccount);
    SetShown(btnSwitch, hasAccount);
  }
  HideProgress();
}

void FirstPanelUI::ShowAccountEntry() {
  LoginManager* manager = LoginManager::Instance();
  Engine::GameObject* entry = manager ? manager->newLoginPanel.Get() : nullptr;
  if (!entry) {
    Engine::Debug::LogError("FirstPanelUI: the login scene has no account entry to show");
    return;
  }
  entry->SetActive(true);
  if (NewLoginPanel* panel = entry->GetComponent<NewLoginPanel>()) panel->Init();
}

void FirstPanelUI::BtnClick(Engine::GameObject* button) {
  VEYRUN_HOTFIX(&FirstPanelUI::BtnClick, this, button);
  if (!button) return;
  if (button == btnFirstStart.Get()) {
    // UpdateFinish sets updateOk; a click before that must leave the button in place, so the check
    // comes before the hiding.
    if (!updateOk) return;
    button->SetActive(false);
    ShowAccountEntry();
  } else if (button == btnShiLingTiShi.Get()) {
    if (UIManager* manager = UIManager::Instance()) manager->CreateAsync(PANEL_ID::AgeTipPanel);
  } else if (button == btnStart.Get()) {
    const ConfigVo* saved = SavedAccount();
    LoginManager* manager = LoginManager::Instance();
    if (!saved || saved->userName.empty() || !manager) return;
    manager->quickLogin = true;
    manager->CheckServerState();
    // The open id decides the route: empty sends the user name, "tapopenid_7" goes through the
    // account entry's panel and sends nothing from here, and another value such as "abc7" is sent
    // in place of the user name.
    if (saved->openId.empty()) {
      manager->SendLoginPkt(saved->userName, saved->loginPassword, "login");
    } else if (saved->openId.starts_with("tapopenid_")) {
      Engine::GameObject* entry = manager->newLoginPanel.Get();
      NewLoginPanel* panel = entry ? entry->GetComponent<NewLoginPanel>() : nullptr;
      if (panel)
        panel->InitQuikLoginTapTap();
      else
        Engine::Debug::LogError("FirstPanelUI: no account entry for the games-platform quick login");
    } else {
      manager->SendLoginPkt(saved->openId, saved->loginPassword, "login");
    }
  } else if (button == btnSwitch.Get()) {
    ShowAccountEntry();
    SetShown(btnStart, false);
    SetShown(btnSwitch, false);
  } else if (button == btnKeFu.Get()) {
    if (OwnAccountScreen(PlatId())) UrlTool::OpenURL(Settings::Current().Get("service.chatUrl"));
  } else if (button == btnBeiAn.Get()) {
    UrlTool::OpenURL(Settings::Current().Get("service.filingUrl"));
  }
}

Prefab::Node FirstPanelUI::Describe() {
  VEYRUN_HOTFIX(&FirstPanelUI::Describe);
  using namespace Prefab;
  auto button = [](const char* name, float x, float y, Engine::Ref<Engine::GameObject> FirstPanelUI::*field) {
    return Node(name).At(x, y).Add(Sprite().Size(260, 80)).Add(Button()).Bind(field);
  };
  // btnFirstStart and btnStart share the position (0, -300), which works because UpdateFinish
  // shows one and hides the other.
  return Node("FirstPanelUI")
      .Add(Script<FirstPanelUI>())
      .Children({
          button("btnFirstStart", 0, -300, &FirstPanelUI::btnFirstStart),
          button("btnStart", 0, -300, &FirstPanelUI::btnStart),
          button("btnSwitch", 0, -400, &FirstPanelUI::btnSwitch),
          button("btnShiLingTiShi", -260, 560, &FirstPanelUI::btnShiLingTiShi),
          button("btnKeFu", 260, 560, &FirstPanelUI::btnKeFu),
          button("btnBeiAn", 0, -600, &FirstPanelUI::btnBeiAn),
          Node("imgProgress").At(0, -500).Add(Sprite().Size(600, 20).Fill(0), &FirstPanelUI::imgProgress),
          Node("txtProgress").At(0, -540).Add(Label(), &FirstPanelUI::txtProgress),
      });
}

}  // namespace Veyrun
