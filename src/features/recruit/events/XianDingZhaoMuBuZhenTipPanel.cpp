/*
 * Builds and runs the hint bubble that lies over the formation screen. Create fills in the stage's
 * text and decides from local storage whether the bubble opens by itself; after that BtnClick
 * opens and closes it. Start wires the buttons and the PnClose listener, OnDestroy takes the
 * listener off again, and OnPnClose removes the whole panel once the formation screen has closed.
 */
#include "features/recruit/events/XianDingZhaoMuBuZhenTipPanel.h"

#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/LocalStorage.h"
#include "core/GameMain.h"
#include "core/StaticServerListVo.h"
#include "core/defines/GameEventTypeDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/economy/RecruitTables.h"
#include "ui/battle/formation/BuZhenPanel.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {
namespace {

using P = XianDingZhaoMuBuZhenTipPanel;

Prefab::Node TipButton(const char* name, float x, float y, float w, float h) {
  using namespace Prefab;
  return std::move(Node(name).At(x, y).Add(Widget().Size(w, h)).Add(BoxCollider({w, h, 0})).Add(Button()));
}

}  // namespace

// Server 7 with login name amy gives 7_amy_XianDingZhaoMuBuZhenTip_1. Without a GameMain the
// server is 0 and the name empty, which gives 0__XianDingZhaoMuBuZhenTip_1. The stage is not part
// of the key, so one stored entry covers all stages.
std::string XianDingZhaoMuBuZhenTipPanel::TipKey() {
  VEYRUN_HOTFIX(&XianDingZhaoMuBuZhenTipPanel::TipKey);
  GameMain* main = GameMain::instance.Get();
  const int32_t serverId = main && main->serverVo ? main->serverVo->serverId : 0;
  return std::to_string(serverId) + "_" + (main ? main->loginName : std::string()) + kKeyMiddle + kKeySuffix;
}

Prefab::Node XianDingZhaoMuBuZhenTipPanel::Describe() {
  VEYRUN_HOTFIX(&XianDingZhaoMuBuZhenTipPanel::Describe);
  using namespace Prefab;
  return Node("XianDingZhaoMuBuZhenTipPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "XianDingZhaoMuBuZhenTipPanel";
        panel.intPanelId = PANEL_ID::XianDingZhaoMuBuZhenTipPanel;
      }))
      .Children({
          std::move(TipButton("btnTip", -560, 260, 80, 80).Bind(&P::btnTip)),
          Node("objTip")
              .At(-300, 200)
              .Add(Sprite().Size(420, 160).Depth(3))
              .Bind(&P::objTip)
              .Children({
                  Node("txtTip").Add(Label().Size(380, 120).FontSize(22).Depth(4), &P::txtTip),
                  std::move(TipButton("btnCloseTip", 190, 60, 40, 40).Bind(&P::btnCloseTips)),
              }),
      });
}

// A null stage is accepted and blanks the text. The bubble is set explicitly in both branches,
// because the prefab does not say whether it starts open.
void XianDingZhaoMuBuZhenTipPanel::Create(std::shared_ptr<const StaticXianDingZhaoMuFuBenVo> stage) {
  VEYRUN_HOTFIX(&XianDingZhaoMuBuZhenTipPanel::Create, this, stage);
  staticXianDingZhaoMuFuBenVo = std::move(stage);
  if (Ui::Label* label = txtTip.Get())
    label->text = staticXianDingZhaoMuFuBenVo ? staticXianDingZhaoMuFuBenVo->desc2 : "";
  const std::string key = TipKey();
  // Whatever non-empty value is stored counts as seen. The entry is written when the bubble opens,
  // not when the player closes it, so leaving the screen without closing it still uses up the
  // automatic opening.
  if (!localStorage::getItem(key).empty()) {
    ShowObject(objTip, false);
  } else {
    ShowObject(objTip, true);
    localStorage::setItem(key, "true");
  }
}

void XianDingZhaoMuBuZhenTipPanel::Start() {
  VEYRUN_HOTFIX(&XianDingZhaoMuBuZhenTipPanel::Start, this);
  BasePanel::Start();
  // The click handler holds a Ref instead of a bare this and resolves it on each click, so a click
  // that arrives once the panel is gone does nothing.
  Engine::Ref<P> self(this);
  auto route = [self](Engine::GameObject* clicked) {
    if (P* panel = self.Get()) panel->BtnClick(clicked);
  };
  BindClick(btnTip.Get(), route);
  for (const auto& close : btnCloseTips) BindClick(close.Get(), route);
  // The flag keeps a repeated Start from adding the listener twice, and lets OnDestroy skip the
  // removal when Start never ran.
  if (!listening_) {
    listening_ = true;
    EventCenter::instance().AddListener(GameEventTypeDefine::PnClose,
                                        CallBackFunctionWithObject::Make(this, &P::OnPnClose));
  }
}

void XianDingZhaoMuBuZhenTipPanel::OnDestroy() {
  VEYRUN_HOTFIX(&XianDingZhaoMuBuZhenTipPanel::OnDestroy, this);
  if (listening_) {
    listening_ = false;
    // The callback is made anew here, so it has to name the same object and method as the one in
    // Start.
    EventCenter::instance().RemoveListener(GameEventTypeDefine::PnClose,
                                           CallBackFunctionWithObject::Make(this, &P::OnPnClose));
  }
  BasePanel::OnDestroy();
}

void XianDingZhaoMuBuZhenTipPanel::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&XianDingZhaoMuBuZhenTipPanel::BtnClick, this, clicked);
  if (!clicked) return;
  if (clicked == btnTip.Get()) {
    Engine::GameObject* bubble = objTip.Get();
    // Toggles: an open bubble closes, a closed one opens.
    ShowObject(objTip, !(bubble && bubble->activeSelf()));
    return;
  }
  for (const auto& close : btnCloseTips)
    if (clicked == close.Get()) ShowObject(objTip, false);
}

void XianDingZhaoMuBuZhenTipPanel::OnPnClose(const Payload& obj) {
  VEYRUN_HOTFIX(&XianDingZhaoMuBuZhenTipPanel::OnPnClose, this, obj);
  // The payload must hold a Ref to BasePanel. Another type, or a Ref that no longer resolves,
  // leaves `closed` null and the event is ignored, as is the closing of a panel other than the
  // formation screen.
  const auto* ref = obj.As<Engine::Ref<BasePanel>>();
  const BasePanel* closed = ref ? ref->Get() : nullptr;
  // The tip lives as long as the formation screen.
  if (closed && dynamic_cast<const BuZhenPanel*>(closed))
    if (UIManager* ui = UIManager::Instance()) ui->Destroy(PANEL_ID::XianDingZhaoMuBuZhenTipPanel);
}

}  // namespace Veyrun
