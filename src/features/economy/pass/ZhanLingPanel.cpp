/*
 * Draws the pass screen from the model and turns its buttons into requests or further panels.
 * Start wires the clicks, marks the pass as seen, announces that, and only then subscribes and
 * draws. From there each pass event runs ShowView, which repaints the header and rebuilds the
 * whole list, while Update keeps the countdown running. A claim changes nothing on screen by
 * itself: the button sends a request, and the redraw follows when the event is raised.
 */
#include "features/economy/pass/ZhanLingPanel.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/defines/Opcodes.h"
#include "core/packets/EconomyPackets.h"
#include "features/economy/pass/ZhanLingBar.h"
#include "features/economy/pass/ZhanLingHeader.h"
#include "features/economy/shop/SingleShopRows.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/events/ZhanLingModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "tables/economy/ShopTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/list/EndlessList.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/main/reddot/RedPointManager.h"

namespace Veyrun {
namespace {

using P = ZhanLingPanel;

// The collider has the same 160 by 60 size as the sprite, so the clickable area matches the
// picture; change both together.
Prefab::Node ScreenButton(const char* name, float x, float y, Engine::Ref<Engine::GameObject> P::*field) {
  using namespace Prefab;
  return std::move(Node(name)
                       .At(x, y)
                       .Add(Sprite().Size(160, 60).Depth(3))
                       .Add(BoxCollider({160, 60, 0}))
                       .Add(Button())
                       .Bind(field));
}

bool Has(const std::vector<int32_t>& levels, int32_t level) {
  return std::find(levels.begin(), levels.end(), level) != levels.end();
}

void Open(int32_t panelId) {
  if (UIManager* ui = UIManager::Instance()) ui->CreateAsync(panelId);
}

}  // namespace

Prefab::Node ZhanLingPanel::Describe() {
  VEYRUN_HOTFIX(&ZhanLingPanel::Describe);
  using namespace Prefab;
  // Member pointers tie each named node to the field that the methods below read. Those methods
  // still test Get() before use, so a widget that is not there is skipped.
  return Node("ZhanLingPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "ZhanLingPanel";
        panel.intPanelId = PANEL_ID::ZhanLingPanel;
      }))
      .BindAt("scrollView", &P::scrollView)
      .Children({
          Node("BtnClose").At(320, 600).Add(Sprite().Size(60, 60)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          Node("txtNowLevel").At(-260, 500).Add(Label().Size(80, 40).FontSize(30).Depth(3), &P::txtNowLevel),
          Node("txtExp").At(0, 520).Add(Label().Size(240, 30).FontSize(22).Depth(3), &P::txtExp),
          Node("imgExp").At(0, 490).Add(Sprite().Size(300, 16).Depth(2).Fill(0), &P::imgExp),
          Node("txtCountDown").At(0, 560).Add(Label().Size(240, 30).FontSize(22).Depth(3), &P::txtCountDown),
          ScreenButton("btnBuyLevel", 240, 500, &P::btnBuyLevel),
          Node("objLockHaoHua").At(170, 420).Add(Sprite().Size(60, 60).Depth(4)).Bind(&P::objLockHaoHua),
          Node("topPoint").At(0, 400).Bind(&P::topPoint),
          Node("btmPoint").At(0, -480).Bind(&P::btmPoint),
          EndlessListNode("scrollView", 700, 880),
          ScreenButton("btnYiJianLingQu", -220, -540, &P::btnYiJianLingQu),
          ScreenButton("btnBuyZhanLing", 0, -540, &P::btnBuyZhanLing),
          ScreenButton("btnTask", 220, -540, &P::btnTask)
              .Children({Node("ptTask").At(70, 25).Add(Sprite().Size(24, 24).Depth(5)).Bind(&P::ptTask)}),
      });
}

void ZhanLingPanel::Start() {
  VEYRUN_HOTFIX(&ZhanLingPanel::Start, this);
  BasePanel::Start();
  // The list is fitted to the two marker points before ShowView puts the first rows into it.
  ShopGoodLook::FitList(scrollView.Get(), topPoint.Get(), btmPoint.Get(), 0);
  Engine::Ref<ZhanLingPanel> self(this);
  for (Engine::GameObject* button : {btnBuyLevel.Get(), btnYiJianLingQu.Get(), btnBuyZhanLing.Get(), btnTask.Get()})
    BindClick(button, [self](Engine::GameObject* clicked) {
      // The handler keeps a Ref instead of a bare this and tests it on every click, so a click
      // that arrives after the panel is gone does nothing.
      if (ZhanLingPanel* panel = self.Get()) panel->BtnClick(clicked);
    });
  // Has to precede the raise below, whose listeners would otherwise read the model as it was
  // before this visit.
  if (ZhanLingModel* model = ZhanLingHeader::Model()) model->SetClickTip();
  // The red dots and the main screen's buttons look at the pass again; this screen listens only
  // afterwards, so that raise does not redraw it.
  EventCenter::instance().CallEvent(Opcodes::RESPONSE_ZHANLING, Payload());
  // The flag keeps the subscription single and tells OnDestroy whether there is one to take back.
  if (!listening_) {
    listening_ = true;
    EventCenter::instance().AddListener(Opcodes::RESPONSE_ZHANLING,
                                        CallBackFunctionWithObject::Make(this, &P::ShowView));
  }
  // First draw: init is still true, so this call scrolls to the player's level instead of
  // restoring an offset.
  ShowView();
  GetTargetTime();
  Update();
}

void ZhanLingPanel::OnDestroy() {
  VEYRUN_HOTFIX(&ZhanLingPanel::OnDestroy, this);
  // The callback is built again from the same object and method as in Start, so that it names the
  // subscription made there; change both places together.
  if (listening_) {
    listening_ = false;
    EventCenter::instance().RemoveListener(Opcodes::RESPONSE_ZHANLING,
                                           CallBackFunctionWithObject::Make(this, &P::ShowView));
  }
  BasePanel::OnDestroy();
}

void ZhanLingPanel::GetTargetTime() {
  VEYRUN_HOTFIX(&ZhanLingPanel::GetTargetTime, this);
  // At the exact target moment the date is already the 1st of the new month, so the result lies a
  // month ahead and the <= test in Update does not fire again on the next frame.
  targetTime = ZhanLingHeader::GetTargetTime(ZhanLingHeader::Now());
}

void ZhanLingPanel::Update() {
  VEYRUN_HOTFIX(&ZhanLingPanel::Update, this);
  // The moment the season ends the countdown turns to the next one.
  if (targetTime <= ZhanLingHeader::Now()) GetTargetTime();
  if (Ui::Label* label = txtCountDown.Get()) label->text = AITool::GetCountDownString5(targetTime);
}

// Runs once from Start and then on every pass event. Header and lock are drawn before the list is
// looked at, so they stay current even when there is no list.
void ZhanLingPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&ZhanLingPanel::ShowView, this, unused);
  ShowObject(ptTask, RedPointManager::Instance().blZhanLingTask);
  ZhanLingHeader::Rows rows = ZhanLingHeader::Draw(
      {.txtNowLevel = txtNowLevel, .txtExp = txtExp, .imgExp = imgExp, .btnBuyLevel = btnBuyLevel});
  // Kept for BtnClick, which opens the level purchase only while a next row exists.
  nowVo = std::move(rows.nowVo);
  nextVo = std::move(rows.nextVo);
  const ZhanLingModel* model = ZhanLingHeader::Model();
  // Without a model the lock shows too, as if the paid track were not bought.
  ShowObject(objLockHaoHua, !(model && model->pay));

  EndlessScrollView* list = scrollView.Get();
  if (!list) return;
  const Ui::Panel* clip = list->panel.Get();
  // Read before Remove, because the rebuilt list is put back to this offset at the end; a player
  // who claims halfway down stays there.
  const Engine::Vector2 offset = clip ? clip->clipOffset() : Engine::Vector2{};
  list->Remove();
  const StaticZhanLingPool* table = ZhanLingHeader::Table();
  if (!table || table->datapool.size() < 2)
    Engine::Debug::LogError("ZhanLingPanel: the pass table (Config/ZhanLingJiangLi) has no levels; the list is empty");
  int current = 0;
  if (table)
    for (size_t i = 1; i < table->datapool.size(); ++i) {
      const StaticZhanLingVo& row = table->datapool[i];
      // Row 0 of the table is not listed, so a list position is the table index minus one: a level
      // found at index 7 scrolls to position 6. If no listed row matches, current stays 0, the
      // top.
      if (model && row.id == model->level) current = static_cast<int>(i) - 1;
      list->AddChild(ZhanLingBar::kPrefabPath, Payload::Of(row));
    }
  // Only the first draw that has a list jumps to the player's level. Jumping on later events would
  // pull the list away from where the player had scrolled.
  if (init) {
    init = false;
    list->MoveToIndex(current);
  } else {
    list->MoveToOffset(offset);
  }
}

// One handler serves all four buttons and tells them apart by comparing the clicked object with
// the bound fields.
void ZhanLingPanel::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&ZhanLingPanel::BtnClick, this, clicked);
  if (!clicked) return;
  const ZhanLingModel* model = ZhanLingHeader::Model();
  if (clicked == btnBuyLevel.Get()) {
    if (nextVo) Open(PANEL_ID::ZhanLingBuyLevelPanel);
  } else if (clicked == btnYiJianLingQu.Get()) {
    // Without a model the level is 0 and the loop body never runs, so the null model is not
    // dereferenced there.
    const int32_t level = model ? model->level : 0;
    for (int32_t i = 1; i <= level; ++i)
      if (!Has(model->normalRewards, i) || !Has(model->rmbRewards, i)) {
        // One request covers all levels, so the search stops at the first level missing from
        // either reward list. With level 3, normal rewards 1 to 3 and paid rewards 1 and 2, it is
        // sent at level 3.
        ZhanLingHeader::Send(ZhanLingPacket::YIJIAN_REWARD, 0, "ZhanLingPanel");
        return;
      }
    if (UIManager* ui = UIManager::Instance()) ui->CreateTipsPanel(kAllClaimed);
  } else if (clicked == btnBuyZhanLing.Get()) {
    if (model && model->pay) {
      if (UIManager* ui = UIManager::Instance()) ui->CreateTipsPanel(kBought);
    } else {
      Open(PANEL_ID::ZhanLingChongZhiPanel);
    }
  } else if (clicked == btnTask.Get()) {
    Open(PANEL_ID::ZhanLingTaskPanel);
  }
}

}  // namespace Veyrun
