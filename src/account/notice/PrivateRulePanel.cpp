/*
 * Runs the consent screen: one click handler serves the text and all four buttons and tells them
 * apart by object identity. The opener hands over its continuation through Create, and only the
 * agree branch runs it. The consent text can be replaced by a coroutine that downloads it, and its
 * links are resolved from the pointer position at the moment of the click.
 */
#include "account/notice/PrivateRulePanel.h"

#include "account/notice/LabelLink.h"
#include "account/notice/NoticeText.h"
#include "base/BoundCallback.h"
#include "base/HotFix.h"
#include "base/LocalStorage.h"
#include "core/GameMain.h"
#include "core/UrlTool.h"
#include "core/services/IUIManager.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/net/WebRequest.h"
#include "platform/ui/Widget.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {

using Engine::Debug;

void PrivateRulePanel::Start() {
  VEYRUN_HOTFIX(&PrivateRulePanel::Start, this);
  BasePanel::Start();
  // The handler goes through this reference and not through `this`, so a click that arrives after
  // the screen is gone does nothing.
  Engine::Ref<PrivateRulePanel> self(this);
  auto handler = [self](Engine::GameObject* clicked) {
    if (PrivateRulePanel* screen = self.Get()) screen->BtnClick(clicked);
  };
  Ui::Label* content = txtContent.Get();
  for (Engine::GameObject* source : {content ? content->gameObject() : nullptr, btnAgree.Get(), btnRefuse.Get(),
                                     btnPrivateRule.Get(), btnAgreement.Get()})
    BindClick(source, handler);
  ShowView();
}

void PrivateRulePanel::Create(std::function<void()> callback) {
  VEYRUN_HOTFIX(&PrivateRulePanel::Create, this, callback);
  cb = std::move(callback);
}

void PrivateRulePanel::ShowView() { VEYRUN_HOTFIX(&PrivateRulePanel::ShowView, this); }

void PrivateRulePanel::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&PrivateRulePanel::BtnClick, this, btn);
  if (!btn) return;
  Ui::Label* content = txtContent.Get();
  if (content && btn == content->gameObject()) {
    // An empty result means the tap hit plain text or blank space, so nothing opens.
    const std::string link = LabelLink::AtLastTouch(*content);
    if (!link.empty()) UrlTool::OpenURL(link);
  } else if (btn == btnAgreement.Get()) {
    UrlTool::OpenURL(UrlTool::GetAgreementRuleUrl());
  } else if (btn == btnPrivateRule.Get()) {
    UrlTool::OpenURL(UrlTool::GetPrivateRuleUrl());
  } else if (btn == btnAgree.Get()) {
    localStorage::setItem(kConsentKey, "true");
    // The copy keeps the callable alive while it runs, even if it replaces `cb` through Create.
    // The consent is already stored by then, so the continuation can rely on it.
    if (std::function<void()> continuation = cb) continuation();
    ClosePanel(this);
  } else if (btn == btnRefuse.Get()) {
    UIManager* ui = UIManager::Instance();
    // With the registration open there is no confirmation and no exit from the game; the return
    // keeps the dialog below from appearing.
    if (ui && ui->GetPanelById(PANEL_ID::RegisterMobilePanel)) {
      ClosePanel(this);
      ui->Destroy(PANEL_ID::RegisterMobilePanel);
      return;
    }
    ConfirmRequest dialog;
    dialog.desc = "取消《注册协议》或《隐私政策》授权，您将无法继续进行游戏，请确认是否取消授权并退出游戏";
    dialog.strOK = "我再想想";
    dialog.strCancel = "我要取消";
    // The exit hangs on the dialog's Cancel side, labelled "我要取消"; the OK side gets only a label
    // here, so it carries no action from this screen.
    dialog.Cancel = CallBackFunctionWithObject::Named(this, "PrivateRulePanel.ExitGame",
                                                      [](const Payload&) { GameMain::ExitGame(); });
    UIManagerSeam::Get().CreateConfirmPanel(std::move(dialog));
  }
}

Engine::Routine PrivateRulePanel::GetText(std::string url) {
  Debug::Log(url);
  std::unique_ptr<Net::WebRequest> request =
      NoticeText::Get(url + "?a=" + std::to_string(Engine::Random::Range(1, 9999999)));
  // The coroutine's frame owns the request for the whole wait; the condition only borrows it
  // through this pointer.
  Net::WebRequest* pending = request.get();
  co_await Engine::WaitUntil{[pending] { return pending->isDone(); }};
  if (!pending->error().empty()) {
    Debug::LogError("PrivateRulePanel: " + pending->error());
    co_return;
  }
  // The label is looked up after the wait because it may have gone meanwhile. The bytes go in
  // unchanged, without the line rule of NoticeText::Lines.
  if (Ui::Label* content = txtContent.Get()) content->text = pending->bytes();
}

Prefab::Node PrivateRulePanel::Describe() {
  VEYRUN_HOTFIX(&PrivateRulePanel::Describe);
  using namespace Prefab;
  return Node("PrivateRulePanel")
      .Add(Panel(0))
      .Add(Script<PrivateRulePanel>([](PrivateRulePanel& screen) {
        screen.panelIdString = "PrivateRulePanel";
        screen.intPanelId = PANEL_ID::PrivateRulePanel;
      }))
      .Children({
          Node("bg").Add(Sprite().Size(640, 900)),
          Node("txtContent")
              .At(-280, 380)
              .Add(Label().Size(560, 600).Pivot(Ui::Pivot::TopLeft), &PrivateRulePanel::txtContent),
          Node("btnPrivateRule").At(-150, -260).Add(Button()).Bind(&PrivateRulePanel::btnPrivateRule),
          Node("btnAgreement").At(150, -260).Add(Button()).Bind(&PrivateRulePanel::btnAgreement),
          Node("btnAgree").At(150, -380).Add(Button()).Bind(&PrivateRulePanel::btnAgree),
          Node("btnRefuse").At(-150, -380).Add(Button()).Bind(&PrivateRulePanel::btnRefuse),
      });
}

}  // namespace Veyrun
