/*
 * Fills the announcement screen and passes control on to the login when it goes. Create is the
 * entry point: it picks the fallback or starts the download, then decides on the store block
 * without waiting for the text. The reply is written by a coroutine some frames later, and the
 * login event is raised from the destruction step, so no way of closing can skip it.
 */
#include "account/notice/SystemGongGaoPanel.h"

#include <memory>

#include "account/notice/NoticeText.h"
#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/GameMain.h"
#include "core/UrlTool.h"
#include "core/defines/GameEventTypeDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/net/WebRequest.h"
#include "platform/ui/Widget.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {

void SystemGongGaoPanel::Create(bool login) {
  VEYRUN_HOTFIX(&SystemGongGaoPanel::Create, this, login);
  const GameMain* main = GameMain::instance.Get();
  // Without a GameMain object the review flag cannot be read, and the text is fetched as in normal
  // mode.
  if (main && main->inReview) {
    if (Ui::Label* label = txtMsg.Get()) label->text = kFallback;
  } else {
    StartCoroutine(GetText());
  }
  ShowYouXiang();
}

Engine::Routine SystemGongGaoPanel::GetText() {
  std::unique_ptr<Net::WebRequest> request =
      NoticeText::Get(UrlTool::GetUpdateUrl() + "gonggao.txt?a=" + std::to_string(AITool::GetLocalTimeStamp(0)));
  Net::WebRequest* pending = request.get();
  co_await Engine::WaitUntil{[pending] { return pending->isDone(); }};
  // Taken only after the wait, since the label may be gone by then; both the failure and the
  // success path test it.
  Ui::Label* label = txtMsg.Get();
  if (!pending->error().empty()) {
    Engine::Debug::LogError("SystemGongGaoPanel: gonggao.txt not fetched: " + pending->error());
    if (label) label->text = kFallback;
    co_return;
  }
  if (label) label->text = NoticeText::Lines(pending->bytes());
}

void SystemGongGaoPanel::ShowYouXiang() {
  VEYRUN_HOTFIX(&SystemGongGaoPanel::ShowYouXiang, this);
  const GameMain* main = GameMain::instance.Get();
  // The block shows only on an exact match of the application id; with no GameMain it counts as
  // not matching.
  ShowObject(objYouXiang, main && main->applicationId == kYouXiangApp);
}

void SystemGongGaoPanel::OnDestroy() {
  VEYRUN_HOTFIX(&SystemGongGaoPanel::OnDestroy, this);
  // The base class finishes its own teardown before listeners of the event run.
  BasePanel::OnDestroy();
  EventCenter::instance().CallEvent(GameEventTypeDefine::CallSDKLogin);
}

// The store block starts inactive, so it stays hidden until ShowYouXiang has checked the
// application id.
Prefab::Node SystemGongGaoPanel::Describe() {
  VEYRUN_HOTFIX(&SystemGongGaoPanel::Describe);
  using namespace Prefab;
  return Node("SystemGongGaoPanel")
      .Add(Panel(0))
      .Add(Script<SystemGongGaoPanel>([](SystemGongGaoPanel& screen) {
        screen.panelIdString = "SystemGongGaoPanel";
        screen.intPanelId = PANEL_ID::SystemGongGaoPanel;
      }))
      .Children({
          Node("bg").Add(Sprite().Size(640, 900)),
          Node("txtMsg").At(0, 100).Add(Label().Size(560, 600), &SystemGongGaoPanel::txtMsg),
          Node("objYouXiang").At(0, -300).Inactive().Bind(&SystemGongGaoPanel::objYouXiang),
          Node("btnClose").At(0, -400).Add(Button()).Bind(&SystemGongGaoPanel::btnCloseBgs),
      });
}

}  // namespace Veyrun
