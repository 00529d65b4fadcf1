/*
 * Lets the player choose which exhibit set the limited forging aims at. Start reads the current
 * period, shows its featured set on the top card and lists the period's earlier sets as rows. A
 * tap on the card goes through BtnClick, a tap on a row through the callback stored in its row
 * data, and both end in Change. Change asks for confirmation, and only the confirmed answer sends
 * the request, records the pending target in XianShiDaZaoPanel and closes this screen.
 */
#include "features/collections/forging/limited/XianShiDaZaoChangePanel.h"

#include <string>
#include <utility>

#include "base/HotFix.h"
#include "core/packets/EconomyPackets.h"
#include "features/collections/forging/limited/XianShiDaZaoPanel.h"
#include "features/collections/forging/limited/XianShiDaZaoShared.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/collections/ChenLiePinModel.h"
#include "models/events/XianShiDaZaoModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "tables/collections/ExhibitTables.h"
#include "tables/economy/RecruitTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/list/EndlessList.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun {
namespace {

using Engine::Debug;
using P = XianShiDaZaoChangePanel;
using B = XianShiDaZaoChangeBar;

}  // namespace

std::string XianShiDaZaoChangePanel::StarText(int32_t taozhuangId) {
  VEYRUN_HOTFIX(&XianShiDaZaoChangePanel::StarText, taozhuangId);
  ChenLiePinModel* exhibits = ModelOf(&ModelSet::chenLiePinModel);
  // Without the exhibit model the count falls back to 0. The total of 20 is fixed text, so 7 stars
  // read "总星级 7/20". The top card and the rows share this method and therefore show the same
  // wording.
  const int32_t stars = exhibits ? exhibits->GetItemStarNumChenLiePinTaoZhuang(taozhuangId) : 0;
  return "总星级 " + std::to_string(stars) + "/20";
}

Prefab::Node XianShiDaZaoChangePanel::Describe() {
  VEYRUN_HOTFIX(&XianShiDaZaoChangePanel::Describe);
  using namespace Prefab;
  // Only the top card and an empty list are laid out here. The rows are added in Start from the
  // bar's own prefab path, so their layout is changed in XianShiDaZaoChangeBar::Describe.
  return std::move(Node("XianShiDaZaoChangePanel")
                       .Add(Panel(0))
                       .Add(Script<P>([](P& panel) {
                         panel.panelIdString = "XianShiDaZaoChangePanel";
                         panel.intPanelId = PANEL_ID::XianShiDaZaoChangePanel;
                       }))
                       .BindAt("scrollView", &P::scrollView)
                       .Children({
                           Node("BtnClose")
                               .At(320, 600)
                               .Add(Sprite().Size(60, 60))
                               .Add(BoxCollider({60, 60, 0}))
                               .Add(Button())
                               .Bind(&BasePanel::btnCloseBgs),
                           Node("btnNowChenLiePin")
                               .At(0, 400)
                               .Add(Widget().Size(600, 200))
                               .Add(BoxCollider({600, 200, 0}))
                               .Add(Button())
                               .Bind(&P::btnNowChenLiePin)
                               .Children({
                                   Node("imgIcon").At(-220, 0).Add(Texture().Size(140, 140).Depth(2), &P::imgIcon),
                                   Node("txtName").At(40, 60).Add(Label().Size(300, 36).Depth(3), &P::txtName),
                                   Node("txtLDesc").At(40, 0).Add(Label().Size(360, 30).Depth(3), &P::txtLDesc),
                                   Node("txtHaveStar").At(40, -60).Add(Label().Size(200, 30).Depth(3), &P::txtHaveStar),
                               }),
                           EndlessListNode("scrollView", 600, 600).At(0, -100),
                       }));
}

void XianShiDaZaoChangePanel::Start() {
  VEYRUN_HOTFIX(&XianShiDaZaoChangePanel::Start, this);
  BasePanel::Start();
  Engine::Ref<P> self(this);
  BindClick(btnNowChenLiePin.Get(), [self](Engine::GameObject* clicked) {
    if (P* panel = self.Get()) panel->BtnClick(clicked);
  });
  benQiDaZao = LimitedForging::Period();
  // Without a period there is neither a featured set nor a list of earlier ones, so the screen
  // stays unfilled. The click handler is already bound, but it does nothing while
  // staticTaoZhuangVo is null.
  if (!benQiDaZao) {
    Debug::LogError("XianShiDaZaoChangePanel: Config/XianShiDaZao has no row; there is nothing to choose");
    return;
  }
  staticTaoZhuangVo = LimitedForging::SetRow(benQiDaZao->itemId);
  // A featured set without a row costs only the top card: its labels stay as laid out and its
  // click is ignored, while the list below is still built.
  if (staticTaoZhuangVo) {
    LimitedForging::SetText(txtName, staticTaoZhuangVo->name);
    LimitedForging::SetText(txtHaveStar, StarText(staticTaoZhuangVo->taozhuangId));
    LimitedForging::SetText(txtLDesc, staticTaoZhuangVo->specDaZaoDesc);
    assetHandles.NewShow();
    assetHandles.LoadTexture(ResourcePathStartDefine::GetChenLiePinTaoZhuang(staticTaoZhuangVo->icon), imgIcon);
  } else {
    Debug::LogError("XianShiDaZaoChangePanel: the featured set " + std::to_string(benQiDaZao->itemId) +
                    " has no row in Config/ChenLiePinTaoZhuang; only the earlier sets are offered");
  }
  EndlessScrollView* list = scrollView.Get();
  if (!list) return;
  const Ui::Panel* clip = list->panel.Get();
  // The scroll position is read before Remove empties the list and is restored after the last row
  // is added. Reading it later could pick up the position of the emptied list. Without a clip
  // panel the zero offset is used.
  const Engine::Vector2 offset = clip ? clip->clipOffset() : Engine::Vector2{};
  list->Remove();
  ChenLiePinModel* exhibits = ModelOf(&ModelSet::chenLiePinModel);
  for (int32_t id : benQiDaZao->lishiId) {
    // A bad id skips just its own row. The remaining sets keep the order they have in lishiId.
    auto row = LimitedForging::SetRow(id);
    if (!row) {
      Debug::LogError("XianShiDaZaoChangePanel: the earlier set " + std::to_string(id) +
                      " has no row in Config/ChenLiePinTaoZhuang; skipped");
      continue;
    }
    std::shared_ptr<ChenLiePinTaoZhuangData> data = exhibits ? exhibits->GetChenLiePinTaoZhuangData(id) : nullptr;
    // When the model has no data for a set, a fresh record is built from the table row, so each
    // bar receives a data object. It travels with the row only and is not put into the model here.
    if (!data) data = std::make_shared<ChenLiePinTaoZhuangData>(row);
    XianShiDaZaoChangeRow entry{row,
                                [self](std::shared_ptr<const StaticChenLiePinTaoZhuangVo> set) {
                                  // The bar calls this long after Start has returned, so the panel
                                  // is resolved again at that moment and a late tap is dropped.
                                  if (P* panel = self.Get()) panel->Change(std::move(set));
                                },
                                data};
    list->AddChild(B::kPrefabPath, Payload::Of(entry));
  }
  list->MoveToOffset(offset);
}

void XianShiDaZaoChangePanel::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&XianShiDaZaoChangePanel::BtnClick, this, btn);
  // The null test on btn is needed beside the comparison: if the card's reference were also
  // unresolved, two nulls would compare equal.
  if (!btn || btn != btnNowChenLiePin.Get() || !staticTaoZhuangVo) return;
  const XianShiDaZaoModel* model = XianShiDaZaoPanel::nowModel.Get();
  // Choosing the set that is already the target brings a tip instead of a question. Without a
  // model the current target is unknown, so the question is asked.
  if (model && model->nowTaoZhuangId == staticTaoZhuangVo->taozhuangId) {
    LimitedForging::Tip(kNoNeedTip);
    return;
  }
  Change(staticTaoZhuangVo);
}

void XianShiDaZaoChangePanel::Change(std::shared_ptr<const StaticChenLiePinTaoZhuangVo> set) {
  VEYRUN_HOTFIX(&XianShiDaZaoChangePanel::Change, this, set);
  UIManager* ui = UIManager::Instance();
  if (!set || !ui) return;
  ConfirmRequest request;
  request.desc = "打造目标即将更换为" + set->name + "，是否确认？";
  request.exceptGuide = true;
  // The id and the panel id are copied out because the answer comes later. The lambda then uses
  // neither this nor the set row.
  const int32_t id = set->taozhuangId;
  const int32_t panelId = intPanelId;
  request.OK = CallBackFunctionWithObject::Named(this, "XianShiDaZaoChangePanel.ConfirmChange", [id, panelId](const Payload&) {
    // If the send fails, the handler leaves at once: no change is recorded as pending and the
    // screen stays open for another try.
    if (!LimitedForging::Send(XianShiDaZaoPacket::OPERATE_REPLACE_HERO, id)) return;
    // "更换成功" waits for the event update that names the new target.
    XianShiDaZaoPanel::pendingChange = id;
    // The pending id was stored in a static member, so it outlives the panel destroyed here.
    if (UIManager* manager = UIManager::Instance()) manager->DestroyInt(panelId);
  });
  ui->CreateConfirmPanel(std::move(request));
}

// ---- A row of an earlier set.

Prefab::Node XianShiDaZaoChangeBar::Describe() {
  VEYRUN_HOTFIX(&XianShiDaZaoChangeBar::Describe);
  using namespace Prefab;
  return std::move(Node("XianShiDaZaoChangeBar")
                       .Add(Widget().Size(600, 160), &EndlessScrollBar::widget)
                       .Add(BoxCollider({600, 160, 0}))
                       .Add(Script<B>())
                       .Children({
                           Node("textureIcon").At(-220, 0).Add(Texture().Size(120, 120).Depth(2), &B::textureIcon),
                           Node("txtName").At(40, 50).Add(Label().Size(300, 30).Depth(3), &B::txtName),
                           Node("txtSDesc").At(40, 0).Add(Label().Size(360, 30).Depth(3), &B::txtSDesc),
                           Node("txtAllStar").At(40, -50).Add(Label().Size(200, 30).Depth(3), &B::txtAllStar),
                       }));
}

void XianShiDaZaoChangeBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&XianShiDaZaoChangeBar::Create, this, data);
  EndlessScrollBar::Create(data);
  const XianShiDaZaoChangeRow* row = data.As<XianShiDaZaoChangeRow>();
  if (!row) Debug::LogError("XianShiDaZaoChangeBar: row data that is no set row; the row is blank");
  // Data of the wrong type clears all three fields, so nothing from an earlier row survives.
  // ShowView then returns early and a tap does nothing.
  nowTaoZhuangVo = row ? row->nowTaoZhuangVo : nullptr;
  callback = row ? row->callback : nullptr;
  chenLiePinTaoZhaungData = row ? row->chenLiePinTaoZhaungData : nullptr;
  ShowView();
}

void XianShiDaZaoChangeBar::ShowView() {
  VEYRUN_HOTFIX(&XianShiDaZaoChangeBar::ShowView, this);
  // Leaves before any label or texture is touched, since every value below comes from the set row.
  if (!nowTaoZhuangVo) return;
  LimitedForging::SetText(txtName, nowTaoZhuangVo->name);
  LimitedForging::SetText(txtSDesc, nowTaoZhuangVo->specDaZaoDesc);
  LimitedForging::SetText(txtAllStar, XianShiDaZaoChangePanel::StarText(nowTaoZhuangVo->taozhuangId));
  // A new show begins before the load, as on the panel's top card, so the icon belongs to the set
  // now in the row.
  assetHandles.NewShow();
  assetHandles.LoadTexture(ResourcePathStartDefine::GetChenLiePinTaoZhuang(nowTaoZhuangVo->icon), textureIcon);
}

void XianShiDaZaoChangeBar::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&XianShiDaZaoChangeBar::BtnClick, this, clicked);
  // The clicked object is not examined: the whole bar is a single target. The callback leads to
  // the panel's Change, so a tap asks first and sends nothing by itself.
  if (nowTaoZhuangVo && callback) callback(nowTaoZhuangVo);
}

}  // namespace Veyrun
