/*
 * Shows the full group ranking as a scroll list, with the player's own row fixed below it. The
 * panel's ShowView sorts the group, chooses the order of the lists and a rank kind, and sends each
 * member with that kind to a bar as a ShenYuanRankingRow. The bar takes its marks from RankMarks,
 * as the compact ranking does, and opens the member's card when tapped. Create must be called with
 * the wanted view, since Start draws nothing.
 */
#include "features/pve/abyss/ShenYuanRankingPanel.h"

#include <string>
#include <utility>
#include <vector>

#include "base/HotFix.h"
#include "features/pve/abyss/ShenYuanPlayerInfoPanel.h"
#include "features/pve/abyss/ShenYuanRankingComponent.h"
#include "features/pve/abyss/ShenYuanRules.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/exploration/ShenYuanModel.h"
#include "models/role/RoleVo.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/list/EndlessList.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun {
namespace {

using P = ShenYuanRankingPanel;
using B = ShenYuanRankingBar;

void SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}
std::string OwnRoleId() {
  const RoleVo* role = ModelOf(&ModelSet::roleVo);
  return role ? role->roleId : std::string();
}
// Null entries are skipped, so a gap in a list neither matches nor stops the search.
bool Contains(const ShenYuanGroup::Members& list, const std::string& roleId) {
  for (const auto& m : list)
    if (m && m->roleId == roleId) return true;
  return false;
}

}  // namespace

// Describes both the list rows and the fixed own row, which differ only in node name and position.
// The fought marks and the sheng marks have separate spots, so one of each can show together.
Prefab::Node ShenYuanRankingBar::Describe(const std::string& name) {
  VEYRUN_HOTFIX(&ShenYuanRankingBar::Describe, name);
  using namespace Prefab;
  return Node(name)
      .Add(Widget().Size(640, 110), &EndlessScrollBar::widget)
      .Add(BoxCollider({640, 110, 0}))
      .Add(Script<B>())
      .Children({
          Node("objMe").Add(Sprite().Size(640, 110).Depth(1)).Bind(&B::objMe),
          Node("imgColorBg").At(-270, 0).Add(Sprite().Size(70, 70).Depth(2), &B::imgColorBg),
          Node("txtRank").At(-270, 0).Add(Label().Size(60, 30).Depth(3), &B::txtRank),
          Node("imgIcon").At(-170, 0).Add(Texture().Size(80, 80).Depth(2), &B::imgIcon),
          Node("txtName").At(-40, 20).Add(Label().Size(180, 28).Depth(3), &B::txtName),
          Node("txtClearNum").At(110, 0).Add(Label().Size(80, 28).Depth(3), &B::txtClearNum),
          Node("txtDamage").At(230, 0).Add(Label().Size(140, 28).Depth(3), &B::txtDamage),
          Node("objCanZhan").At(-40, -20).Add(Sprite().Size(60, 24).Depth(3)).Bind(&B::objCanZhan),
          Node("objWeiCanZhan").At(-40, -20).Add(Sprite().Size(60, 24).Depth(3)).Bind(&B::objWeiCanZhan),
          Node("objSheng").At(30, -20).Add(Sprite().Size(60, 24).Depth(3)).Bind(&B::objSheng),
          Node("objWeiSheng").At(30, -20).Add(Sprite().Size(60, 24).Depth(3)).Bind(&B::objWeiSheng),
      });
}

// A payload that is not a ShenYuanRankingRow gives kind 0 and a null member, which makes ShowView
// hide the bar.
void ShenYuanRankingBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&ShenYuanRankingBar::Create, this, data);
  EndlessScrollBar::Create(data);
  const auto* row = data.As<ShenYuanRankingRow>();
  rankType = row ? row->kind : 0;
  shenYuanMemberVo = row ? row->member : nullptr;
  ShowView();
}

void ShenYuanRankingBar::ShowView() {
  VEYRUN_HOTFIX(&ShenYuanRankingBar::ShowView, this);
  const ShenYuanModel* model = ModelOf(&ModelSet::shenYuanModel);
  const ShenYuanMemberVo* m = shenYuanMemberVo.get();
  // A player missing from the group has no own row to show.
  gameObject()->SetActive(m != nullptr);
  // The bar has already been switched on or off by now, so with a member but no model it is
  // visible with its earlier contents.
  if (!model || !m) return;
  ShowObject(objMe, m->roleId == OwnRoleId());
  ShenYuanRankingCell::LoadPortrait(assetHandles, m->templateId, imgIcon);
  UITool::SetPlayerText(txtName.Get(), m->roleName);
  const ShenYuanRankMarks marks = RankMarks(model->shenYuanGroup, *m, rankType);
  ShowObject(objWeiCanZhan, marks.weiCanZhan);
  // Unlike the compact cell, this shows the fought mark for anyone who has fought. A member with
  // sheng or weiSheng, for whom marks.canZhan is false, therefore shows both marks.
  ShowObject(objCanZhan, !marks.weiCanZhan);
  ShowObject(objSheng, marks.sheng);
  ShowObject(objWeiSheng, marks.weiSheng);
  if (Ui::Label* rank = txtRank.Get()) {
    rank->gameObject()->SetActive(marks.rankShown);
    rank->text = std::to_string(marks.rank);
  }
  static const char* const kMedals[] = {"SHENYUAN_16", "SHENYUAN_17", "SHENYUAN_18"};
  if (Ui::Sprite* medal = imgColorBg.Get()) {
    // Ranks 1 to 3 pick medals 0 to 2, so rank 2 uses SHENYUAN_17. A member without a rank has 0
    // and gets no medal, which also keeps the index in range.
    const bool shown = marks.rank >= 1 && marks.rank <= 3;
    medal->gameObject()->SetActive(shown);
    if (shown) medal->spriteName = kMedals[marks.rank - 1];
  }
  SetText(txtClearNum, std::to_string(m->progress));
  SetText(txtDamage, std::to_string(m->damage));
}

// The base handling runs even when no card opens. The card is refused while the sheng or
// weiCanZhan mark is on screen, as last drawn by ShowView.
void ShenYuanRankingBar::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&ShenYuanRankingBar::BtnClick, this, clicked);
  EndlessScrollBar::BtnClick(clicked);
  const auto shown = [](const Engine::Ref<Engine::GameObject>& o) { return o.Get() && o.Get()->activeSelf(); };
  if (!shenYuanMemberVo || shown(objSheng) || shown(objWeiCanZhan)) return;
  // Held by the callback, because the list may rebuild or reuse this bar before the panel has been
  // created.
  std::shared_ptr<ShenYuanMemberVo> member = shenYuanMemberVo;
  if (UIManager* ui = UIManager::Instance())
    ui->CreateAsync(PANEL_ID::ShenYuanPlayerInfoPanel, [member](Engine::GameObject* go) {
      if (auto* card = go ? go->GetComponent<ShenYuanPlayerInfoPanel>() : nullptr) card->Create(member);
    });
}

Prefab::Node ShenYuanRankingPanel::Describe() {
  VEYRUN_HOTFIX(&ShenYuanRankingPanel::Describe);
  using namespace Prefab;
  return Node("ShenYuanRankingPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "ShenYuanRankingPanel";
        panel.intPanelId = PANEL_ID::ShenYuanRankingPanel;
      }))
      .BindAt("scrollView", &P::scrollView)
      .BindAt("meRankBar", &P::meRankBar)
      .Children({
          Node("BtnClose").At(320, 560).Add(Sprite().Size(60, 60)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          Node("bg").Add(Sprite().Size(700, 1200)),
          EndlessListNode("scrollView", 660, 860),
          ShenYuanRankingBar::Describe("meRankBar").At(0, -520),
      });
}

void ShenYuanRankingPanel::Start() {
  VEYRUN_HOTFIX(&ShenYuanRankingPanel::Start, this);
}

// Stores the choice before drawing: true lists the whole group in a single ranking, false splits
// it by the player's standing.
void ShenYuanRankingPanel::Create(bool last) {
  VEYRUN_HOTFIX(&ShenYuanRankingPanel::Create, this, last);
  lastRank = last;
  ShowView();
}

// Rebuilds the whole list from the model. If the player is in yuejiList P, Q, with R in baojiList
// and S not having fought, the kind is 1 and the order P, Q, R, S: P and Q are ranked 1 and 2, R
// is marked weiSheng and S weiCanZhan.
void ShenYuanRankingPanel::ShowView() {
  VEYRUN_HOTFIX(&ShenYuanRankingPanel::ShowView, this);
  ShenYuanModel* model = ModelOf(&ModelSet::shenYuanModel);
  EndlessScrollView* list = scrollView.Get();
  if (!model || !list) return;
  ShenYuanGroup& group = model->shenYuanGroup;
  // Sorting comes before any row is made, because RankMarks reads a member's rank from its
  // position in these lists.
  group.SortList();
  const std::string roleId = OwnRoleId();
  // Null when the player is not in the group; the own row then hides itself.
  const auto me = ShenYuanRules::FindMember(group, roleId);
  list->Remove();
  int32_t kind = 2;
  if (lastRank) {
    for (const auto& m : group.members) list->AddChild(B::kPrefabPath, Payload::Of(ShenYuanRankingRow{2, m}));
  } else {
    // Same rule as in the compact ranking, so both views put the same list first.
    const bool kept = Contains(group.baojiList, roleId) || Contains(group.weicanzhanList, roleId);
    kind = kept ? 0 : 1;
    // A copy, since the other lists are appended to it and the model's own list must stay
    // unchanged. The members themselves are shared, not copied.
    std::vector<std::shared_ptr<ShenYuanMemberVo>> order = kept ? group.baojiList : group.yuejiList;
    const auto& second = kept ? group.yuejiList : group.baojiList;
    order.insert(order.end(), second.begin(), second.end());
    order.insert(order.end(), group.weicanzhanList.begin(), group.weicanzhanList.end());
    for (const auto& m : order) list->AddChild(B::kPrefabPath, Payload::Of(ShenYuanRankingRow{kind, m}));
  }
  list->Init();
  // Uses the same kind as the list rows, so the player's rank and marks agree with their entry in
  // the list.
  if (ShenYuanRankingBar* own = meRankBar.Get()) own->Create(Payload::Of(ShenYuanRankingRow{kind, me}));
}

}  // namespace Veyrun
