/*
 * Runs the betting screen for the round of 64: one scroll row per match, a side picked in each,
 * and one paid submission for the whole set. The panel owns the pick record, a map from match
 * index to side (0 none, 1 or 2), and hands the same map to its rows, so a tap in a row writes
 * straight into the panel's data and a callback refreshes the count. Opening the panel seeds that
 * map from the model and requests the bracket; replies arrive through the event bus and rebuild
 * the list. Once the model holds submitted picks, rows and button lock.
 */
#include "features/competitive/contest/bracket/WeiMianZhanYaZhu64Panel.h"

#include <string>
#include <utility>
#include <vector>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/DataPool.h"
#include "core/DropVo.h"
#include "core/GameMain.h"
#include "core/defines/Opcodes.h"
#include "core/packets/CompetitivePackets.h"
#include "features/competitive/bracket/BracketScreen.h"
#include "features/competitive/contest/bracket/WeiMianZhanYaZhuInfoPanel.h"
#include "features/competitive/contest/bracket/WeiMianZhanYaZhuPanel.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "framework/widgets/SelectGroup.h"
#include "models/ModelSet.h"
#include "models/contest/WeiMianZhanBiWuModel.h"
#include "models/contest/WeiMianZhanModel.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/HeroTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/widgets/CommonNeedResource.h"

namespace Veyrun {
namespace {

using B = WeiMianZhanYaZhu64Bar;
using P = WeiMianZhanYaZhu64Panel;

// Without a UI manager the tip is dropped silently, so callers can end with it and need no check
// of their own.
void Tip(const std::string& text) {
  if (UIManager* ui = UIManager::Instance()) ui->CreateTipsPanel(text);
}

// A label that is not bound or no longer exists is skipped, which lets the show methods run on a
// partly built object.
void SetText(const Engine::Ref<Ui::Label>& label, const std::string& text) {
  if (Ui::Label* l = label.Get()) l->text = text;
}

// Points into the model's own list rather than at a copy, so read it on the spot and don't keep
// it. Null means there is no model.
const std::vector<int32_t>* SubmittedPicks() {
  const WeiMianZhanModel* model = ModelOf(&ModelSet::weiMianZhanModel);
  return model ? &model->ya64 : nullptr;
}

// A non-empty list in the model is the only sign that picks were submitted. A missing model counts
// as not submitted.
bool Submitted() {
  const std::vector<int32_t>* picks = SubmittedPicks();
  return picks && !picks->empty();
}

// Builds one tappable half of a row. The camp number becomes the button's index, which SelectGroup
// hands to Select and which ends up in the pick record, so it has to stay 1 or 2; 0 is kept for
// "no pick". The collider is also gathered into the bar's `colliders`, which ShowView switches off
// after submission.
Prefab::Node SideNode(int32_t camp) {
  using namespace Prefab;
  return std::move(Node("side" + std::to_string(camp))
                       .At(camp == 1 ? -170.0f : 170.0f, 0)
                       .Add(Script<SelectBtn>([camp](SelectBtn& btn) { btn.index = camp; }), &SelectGroup::selects)
                       .Add(BoxCollider({300, 160, 0}), &B::colliders)
                       .Children({
                           Node("ns").Add(Sprite().Size(300, 160)).Bind(&SelectBtn::unselected),
                           Node("s").Add(Sprite().Size(300, 160)).Bind(&SelectBtn::selected),
                       }));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// WeiMianZhanYaZhu64Bar

Prefab::Node WeiMianZhanYaZhu64Bar::Describe() {
  // The second role's widgets sit 340 to the right of the first's, the same distance as between
  // the two side buttons at -170 and 170: the icon goes from -270 to 70, the name from -150 to
  // 190. Move both halves together. Fields ending in 0 belong to side 1 and those ending in 1 to
  // side 2.
  VEYRUN_HOTFIX(&WeiMianZhanYaZhu64Bar::Describe);
  using namespace Prefab;
  auto text = [](const char* name, float x, float y, Engine::Ref<Ui::Label> B::*field) {
    return std::move(Node(name).At(x, y).Add(Label().Size(160, 30).Depth(4), field));
  };
  return std::move(
      Node("WeiMianZhanYaZhu64Bar")
          .Add(Widget().Size(680, kHeight), &EndlessScrollBar::widget)
          .Add(Script<B>())
          .Children({
              Node("selectGroup").Add(Script<SelectGroup>(), &B::selectGroup).Children({SideNode(1), SideNode(2)}),
              Node("imgIcon0").At(-270, 20).Add(Texture().Size(90, 90).Depth(3), &B::imgIcon0),
              Node("imgIcon1").At(70, 20).Add(Texture().Size(90, 90).Depth(3), &B::imgIcon1),
              text("txtName0", -150, 40, &B::txtName0),
              text("txtName1", 190, 40, &B::txtName1),
              text("txtZhanLi0", -150, 0, &B::txtZhanLi0),
              text("txtZhanLi1", 190, 0, &B::txtZhanLi1),
              text("txtYaZhu0", -150, -40, &B::txtYaZhu0),
              text("txtYaZhu1", 190, -40, &B::txtYaZhu1),
              Node("objMe0").At(-300, 70).Add(Sprite().Size(40, 40).Depth(5)).Bind(&B::objMe0),
              Node("objMe1").At(40, 70).Add(Sprite().Size(40, 40).Depth(5)).Bind(&B::objMe1),
              Node("btnInfo")
                  .At(0, -70)
                  .Add(Sprite().Size(60, 50).Depth(5))
                  .Add(BoxCollider({60, 50, 1}))
                  .Add(Button())
                  .Bind(&B::btnInfo),
          }));
}

void WeiMianZhanYaZhu64Bar::Start() {
  VEYRUN_HOTFIX(&WeiMianZhanYaZhu64Bar::Start, this);
  EndlessScrollBar::Start();
  // The callbacks capture a Ref and resolve it when they fire, so a tap that arrives after the row
  // is gone does nothing.
  Engine::Ref<B> self(this);
  if (SelectGroup* sides = selectGroup.Get())
    sides->callBack = [self](int32_t index) {
      if (B* bar = self.Get()) bar->Select(index);
    };
  BindClick(btnInfo.Get(), [self](Engine::GameObject* clicked) {
    if (B* bar = self.Get()) bar->BtnClick(clicked);
  });
}

void WeiMianZhanYaZhu64Bar::OnDestroy() {
  VEYRUN_HOTFIX(&WeiMianZhanYaZhu64Bar::OnDestroy, this);
  EndlessScrollBar::OnDestroy();
  // The portrait handles go with `assetHandles`.
}

void WeiMianZhanYaZhu64Bar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&WeiMianZhanYaZhu64Bar::Create, this, data);
  EndlessScrollBar::Create(data);
  const auto* row = data.As<WeiMianZhanYaZhu64BarData>();
  if (!row) {
    Engine::Debug::LogError("WeiMianZhanYaZhu64Bar: row data that is no round-of-64 match; the row is left as it was");
    return;
  }
  // Each field replaces the stored one only when it is set, so row data carrying just a match
  // keeps the earlier record and callback.
  if (row->match) weiMianZhanBiWuVo = row->match;
  if (row->yaRecord) yaRecord = row->yaRecord;
  if (row->callBack) callBack = row->callBack;
  ShowView();
}

void WeiMianZhanYaZhu64Bar::ShowView() {
  VEYRUN_HOTFIX(&WeiMianZhanYaZhu64Bar::ShowView, this);
  if (!weiMianZhanBiWuVo) return;
  const WeiMianZhanBiWuVo& match = *weiMianZhanBiWuVo;
  // Stays 0 when there is no record or no entry for this match; neither side button carries index
  // 0.
  int32_t pick = 0;
  if (yaRecord)
    if (auto it = yaRecord->find(match.index); it != yaRecord->end()) pick = it->second;
  if (SelectGroup* sides = selectGroup.Get()) sides->SetIndex(pick);
  // Submitted picks turn off the side colliders only. The info button's collider is not in this
  // list, so match details can still be opened.
  const bool locked = Submitted();
  for (const auto& collider : colliders)
    if (Engine::BoxCollider* c = collider.Get()) c->enabled = !locked;
  assetHandles.NewShow();
  const StaticDataPool* tables = StaticDataPool::instance;
  const WeiMianZhanBiWuRoleVo* cards[] = {match.roleVo1.get(), match.roleVo2.get()};
  const Engine::Ref<Ui::Label>* names[] = {&txtName0, &txtName1};
  const Engine::Ref<Ui::Label>* powers[] = {&txtZhanLi0, &txtZhanLi1};
  const Engine::Ref<Ui::Texture>* icons[] = {&imgIcon0, &imgIcon1};
  for (int side = 0; side < 2; ++side) {
    const WeiMianZhanBiWuRoleVo* card = cards[side];
    if (!card) continue;
    UITool::SetPlayerText(names[side]->Get(), card->roleName);
    // The first operand is widened and the sum runs left to right, so every addition is done in 64
    // bits. Three powers of 1,500,000,000 give 4,500,000,000, which would not fit in 32 bits.
    SetText(*powers[side], std::to_string(int64_t{card->zhanli1} + card->zhanli2 + card->zhanli3));
    const StaticHeroVo* hero =
        tables && tables->staticHeroPool ? tables->staticHeroPool->GetStaticDataVo(card->templateId) : nullptr;
    if (hero) assetHandles.LoadTexture(ResourcePathStartDefine::GetHeroIcon(hero->icon), *icons[side]);
  }
  const RoleVo* role = ModelOf(&ModelSet::roleVo);
  // An empty id stands for "player unknown". The checks below test for it first, because otherwise
  // it would equal an empty role id in the match and mark that side as the player's.
  const std::string me = role ? role->roleId : std::string();
  ShowObject(objMe0, !me.empty() && match.roleId1 == me);
  ShowObject(objMe1, !me.empty() && match.roleId2 == me);
  const auto [one, two] = WeiMianZhanYaZhuPanel::Shares(match.yazhuRenShu1, match.yazhuRenShu2);
  SetText(txtYaZhu0, std::to_string(one) + "%");
  SetText(txtYaZhu1, std::to_string(two) + "%");
}

// The pick is stored before the callback runs, since the panel's callback recounts the same map.
// Tapping the other side simply overwrites the entry, so each match keeps one pick.
void WeiMianZhanYaZhu64Bar::Select(int32_t index) {
  VEYRUN_HOTFIX(&WeiMianZhanYaZhu64Bar::Select, this, index);
  // Submitted picks do not change.
  if (!weiMianZhanBiWuVo || !yaRecord || Submitted()) return;
  (*yaRecord)[weiMianZhanBiWuVo->index] = index;
  if (callBack) callBack();
}

void WeiMianZhanYaZhu64Bar::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&WeiMianZhanYaZhu64Bar::BtnClick, this, clicked);
  EndlessScrollBar::BtnClick(clicked);
  if (!clicked || clicked != btnInfo.Get() || !weiMianZhanBiWuVo) return;
  // The panel is created asynchronously. Holding the match itself, not the row, means the details
  // shown are those of the match that was tapped, even if the row has since been given another
  // match or destroyed.
  std::shared_ptr<WeiMianZhanBiWuVo> match = weiMianZhanBiWuVo;
  if (UIManager* ui = UIManager::Instance())
    ui->CreateAsync(PANEL_ID::WeiMianZhanYaZhuInfoPanel, [match](Engine::GameObject* go) {
      if (auto* info = go ? go->GetComponent<WeiMianZhanYaZhuInfoPanel>() : nullptr) info->Create(match);
    });
}

// ---------------------------------------------------------------------------------------------
// WeiMianZhanYaZhu64Panel

Prefab::Node WeiMianZhanYaZhu64Panel::Describe() {
  VEYRUN_HOTFIX(&WeiMianZhanYaZhu64Panel::Describe);
  using namespace Prefab;
  // Both buttons share one spot, so only one may be active at a time. The submitted one starts
  // inactive, and ShowView toggles the pair.
  auto button = [](const char* name, Engine::Ref<Engine::GameObject> P::*field) {
    return std::move(Node(name).At(180, -560).Add(Sprite().Size(200, 70)).Add(BoxCollider({200, 70, 0})).Add(Button()).Bind(field));
  };
  return Bracket::ScreenRoot<P>("WeiMianZhanYaZhu64Panel", PANEL_ID::WeiMianZhanYaZhu64Panel)
      .Children({
          Node("bg").Add(Sprite().Size(720, 1280)),
          Bracket::ScreenClose(),
          Node("scrollView")
              .At(0, 20)
              .Add(Script<Ui::Panel>([](Ui::Panel& panel) {
                panel.SetAuthoredDepth(1);
                panel.clipping = Ui::Panel::Clipping::SoftClip;
                panel.SetBaseClipRegion({0, 0, 700, 1000});
              }))
              .Add(ScrollView())
              .Add(Script<EndlessScrollView>(), &P::scrollView)
              .Children({Node("Content").Bind(&EndlessScrollView::dragObject)}),
          Node("txtYaZhu").At(-250, -560).Add(Label().Size(140, 36), &P::txtYaZhu),
          Node("needResource")
              .At(-40, -560)
              .Add(Widget().Size(200, 40), &CommonNeedResource::widget)
              .Add(CommonNeedResource::WithStandardCells(), &P::needResource),
          button("btnYaZhu", &P::btnYaZhu),
          std::move(button("btnYiZhiChi", &P::btnYiZhiChi).Inactive()),
      });
}

// Both ends are exclusive: with targets 1000 and 2000, the times 1001 to 1999 are open while 1000
// and 2000 are closed. Without a model the window counts as closed.
bool WeiMianZhanYaZhu64Panel::WindowOpen() {
  VEYRUN_HOTFIX(&WeiMianZhanYaZhu64Panel::WindowOpen);
  const WeiMianZhanModel* model = ModelOf(&ModelSet::weiMianZhanModel);
  const int64_t now = DataPool::instance ? DataPool::instance->GetServerTime() : 0;
  return model && model->GetTargetTime(64, 1) < now && now < model->GetTargetTime(64, 2);
}

void WeiMianZhanYaZhu64Panel::Start() {
  VEYRUN_HOTFIX(&WeiMianZhanYaZhu64Panel::Start, this);
  BasePanel::Start();
  Engine::Ref<P> self(this);
  BindClick(btnYaZhu.Get(), [self](Engine::GameObject* clicked) {
    if (P* panel = self.Get()) panel->BtnClick(clicked);
  });
  // Listeners go on before the first ShowView, because that call sends the bracket request whose
  // reply they wait for.
  Listen(true);
  ShowView();
  OnRoleInfo();
}

// The bus callbacks are made from `this`, so they have to be taken off before the panel goes away.
void WeiMianZhanYaZhu64Panel::OnDestroy() {
  VEYRUN_HOTFIX(&WeiMianZhanYaZhu64Panel::OnDestroy, this);
  BasePanel::OnDestroy();
  Listen(false);
}

void WeiMianZhanYaZhu64Panel::Listen(bool on) {
  VEYRUN_HOTFIX(&WeiMianZhanYaZhu64Panel::Listen, this, on);
  // Makes repeated calls harmless: a second Listen(true) does not register the handlers twice, and
  // Listen(false) without a prior registration removes nothing.
  if (listening_ == on) return;
  listening_ = on;
  EventCenter& bus = EventCenter::instance();
  // One table serves both directions, so whatever is added is also removed. A new opcode belongs
  // here and not in a separate AddListener call.
  const std::pair<int32_t, CallBackFunctionWithObject> rows[] = {
      {Opcodes::RESPONSE_WEIMIANZHAN_DATA, CallBackFunctionWithObject::Make(this, &P::ShowView)},
      {Opcodes::RESPONSE_WEIMIANZHAN_BIWU, CallBackFunctionWithObject::Make(this, &P::ShowView)},
      {Opcodes::RESPONSE_ROLE_INFO, CallBackFunctionWithObject::Make(this, &P::OnRoleInfo)},
  };
  for (const auto& [code, call] : rows) {
    if (on)
      bus.AddListener(code, call);
    else
      bus.RemoveListener(code, call);
  }
}

// Runs on opening and again on each bracket or contest reply. The record is seeded only while
// `initYaZhu` is set; without that flag every reply would wipe the player's unsent picks and send
// another request.
void WeiMianZhanYaZhu64Panel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&WeiMianZhanYaZhu64Panel::ShowView, this, unused);
  if (initYaZhu) {
    InitYaRecord();
    initYaZhu = false;
  }
  const WeiMianZhanBiWuModel* bracket = ModelOf(&ModelSet::weiMianZhanBiWuModel);
  if (EndlessScrollView* list = scrollView.Get()) {
    const Ui::Panel* clip = list->panel.Get();
    // The scroll position is read before the rows are removed and put back after they are rebuilt,
    // so a reply from the server doesn't throw the player back to the top.
    const Engine::Vector2 offset = clip ? clip->clipOffset() : Engine::Vector2{};
    list->Remove();
    Engine::Ref<P> self(this);
    const auto onChange = [self] {
      if (P* panel = self.Get()) panel->OnSelectCallBack();
    };
    if (bracket)
      for (const auto& match : bracket->biwu64)
        if (match) list->AddChild(B::kPrefabPath, Payload::Of(WeiMianZhanYaZhu64BarData{match, yaRecord, onChange}));
    list->MoveToOffset(offset);
  }
  const bool submitted = Submitted();
  ShowObject(btnYaZhu, !submitted);
  ShowObject(btnYiZhiChi, submitted);
}

void WeiMianZhanYaZhu64Panel::InitYaRecord() {
  VEYRUN_HOTFIX(&WeiMianZhanYaZhu64Panel::InitYaRecord, this);
  // The map is emptied in place, not replaced, because existing rows hold the same one. Matches
  // count from 1 and the submitted list from 0: with picks {2, 1}, match 1 gets 2, match 2 gets 1,
  // and the rest stay 0.
  yaRecord->clear();
  const std::vector<int32_t>* picks = SubmittedPicks();
  for (int32_t k = 1; k <= kMatches; ++k) {
    (*yaRecord)[k] = 0;
    // A shorter list fills its own entries only.
    if (picks && static_cast<size_t>(k) <= picks->size()) (*yaRecord)[k] = (*picks)[static_cast<size_t>(k - 1)];
  }
  // Comes before the entry object check so that the count is right even when no request can be
  // sent.
  OnSelectCallBack();
  GameMain* main = GameMain::instance.Get();
  if (!main) {
    Engine::Debug::LogError("WeiMianZhanYaZhu64Panel: no entry object; the bracket is not asked for");
    return;
  }
  WeiMianZhanBiWuPacket packet;
  packet.operate = WeiMianZhanBiWuPacket::GETALLDATA;
  main->Send(packet);
}

// Counts the entries that are not 0, so a record with five sides chosen shows "5/32". Called after
// seeding and after each pick.
void WeiMianZhanYaZhu64Panel::OnSelectCallBack() {
  VEYRUN_HOTFIX(&WeiMianZhanYaZhu64Panel::OnSelectCallBack, this);
  int32_t picked = 0;
  for (const auto& [match, side] : *yaRecord)
    if (side != 0) ++picked;
  SetText(txtYaZhu, std::to_string(picked) + "/32");
}

// Called once from Start and then on every role info reply, so the cost display is rebuilt
// whenever the player's data arrives.
void WeiMianZhanYaZhu64Panel::OnRoleInfo(const Payload& unused) {
  VEYRUN_HOTFIX(&WeiMianZhanYaZhu64Panel::OnRoleInfo, this, unused);
  if (CommonNeedResource* need = needResource.Get()) need->Create({DropVo(kCostText)}, true);
}

void WeiMianZhanYaZhu64Panel::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&WeiMianZhanYaZhu64Panel::BtnClick, this, clicked);
  if (!clicked || clicked != btnYaZhu.Get()) return;
  const WeiMianZhanBiWuModel* bracket = ModelOf(&ModelSet::weiMianZhanBiWuModel);
  // Nothing to submit before the round exists, nor twice.
  if (!bracket || bracket->biwu64.empty() || Submitted()) return;
  // The checks run from missing picks to closed window to diamonds, and the first that fails gives
  // the only tip. Holding exactly kCost diamonds is enough. Nothing is sent here; that waits for
  // OnConfirm.
  for (int32_t k = 1; k <= kMatches; ++k)
    if (auto it = yaRecord->find(k); it == yaRecord->end() || it->second == 0) return Tip(kMissingPicks);
  if (!WindowOpen()) return Tip(kNotOpen);
  const RoleVo* role = ModelOf(&ModelSet::roleVo);
  if (!role || role->zuanshi < kCost) return Tip(kNoDiamonds);
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  ConfirmRequest request;
  request.desc = kConfirm;
  request.OK = CallBackFunctionWithObject::Make(this, &P::OnConfirm);
  ui->CreateConfirmPanel(std::move(request));
}

void WeiMianZhanYaZhu64Panel::OnConfirm(const Payload& unused) {
  VEYRUN_HOTFIX(&WeiMianZhanYaZhu64Panel::OnConfirm, this, unused);
  // The submitted state is tested again because a reply may have filled the model's list while the
  // dialog was open.
  if (Submitted()) return;
  // The dialog may have stayed open past the window's end.
  if (!WindowOpen()) return Tip(kNotOpen);
  std::vector<int32_t> picks;
  for (int32_t k = 1; k <= kMatches; ++k) {
    auto it = yaRecord->find(k);
    const int32_t side = it == yaRecord->end() ? 0 : it->second;
    // Stricter than the check in BtnClick, which only rejects 0: any value other than 1 or 2 stops
    // the whole submission, so a partial list is never sent.
    if (side != 1 && side != 2) {
      Engine::Debug::LogError("WeiMianZhanYaZhu64Panel: match " + std::to_string(k) + " has no side picked; nothing is sent");
      return;
    }
    picks.push_back(side);
  }
  GameMain* main = GameMain::instance.Get();
  if (!main) {
    Engine::Debug::LogError("WeiMianZhanYaZhu64Panel: no entry object; the picks are not sent");
    return;
  }
  WeiMianZhanBiWuPacket packet;
  packet.operate = WeiMianZhanBiWuPacket::XIAZHU;
  packet.index = 0;
  packet.rmb = kCost;
  packet.rank = 64;
  packet.roleId.clear();
  // The position carries the match: the side for match k is at k - 1, the same order InitYaRecord
  // reads back.
  packet.ya64 = std::move(picks);
  main->Send(packet);
  // Makes the next ShowView seed the record again from the model's submitted list and ask for the
  // bracket anew.
  initYaZhu = true;
}

}  // namespace Veyrun
