/*
 * Decides how a member is marked in a group ranking, and draws the compact ranking from fixed
 * cells. RankMarks works out the marks from the member's progress and place in the group's lists,
 * and the cell turns them into visible objects. The component picks which list counts as the
 * player's own, hands each cell a member and a rank kind, hides the spare cells and stacks the
 * blocks. It redraws from the shared ShenYuan model at Start and on the two group events. A tapped
 * cell opens the member's card unless its marks forbid it.
 */
#include "features/pve/abyss/ShenYuanRankingComponent.h"

#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/defines/Opcodes.h"
#include "features/pve/abyss/ShenYuanPlayerInfoPanel.h"
#include "features/pve/abyss/ShenYuanRules.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/exploration/ShenYuanModel.h"
#include "models/role/RoleVo.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/HeroTables.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {
namespace {

using C = ShenYuanRankingCell;
using K = ShenYuanRankingComponent;

void SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}

// Returns the 1-based place of the member, matched by role id, or nullopt if absent. Null entries
// are skipped but still take up a place: in a list of null, A, the member A is at 2.
std::optional<int32_t> PositionIn(const ShenYuanGroup::Members& list, const ShenYuanMemberVo& member) {
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i] && list[i]->roleId == member.roleId) return static_cast<int32_t>(i) + 1;
  return std::nullopt;
}

// Gives an empty id when there is no role model, so callers can compare without a null check.
std::string OwnRoleId() {
  const RoleVo* role = ModelOf(&ModelSet::roleVo);
  return role ? role->roleId : std::string();
}

// Switches the cell's whole game object, so a hidden cell takes its portrait, labels and marks
// with it.
void ShowCell(const Engine::Ref<ShenYuanRankingCell>& ref, bool shown) {
  if (ShenYuanRankingCell* cell = ref.Get()) cell->gameObject()->SetActive(shown);
}

}  // namespace

// Sets exactly one of the four marks in each branch. Take baojiList A, B and yuejiList C, with
// progress above 1. Under kind 0, B gets canZhan and rank 2, while C gets sheng and no rank. Under
// kind 1, C gets canZhan and rank 1, while A gets weiSheng and no rank.
ShenYuanRankMarks RankMarks(const ShenYuanGroup& group, const ShenYuanMemberVo& member, int32_t rankType) {
  VEYRUN_HOTFIX(&RankMarks, group, member, rankType);
  ShenYuanRankMarks marks;
  // Progress 1 means the member has not fought. This is tested before the kind, so such a member
  // has no rank in any view.
  if (member.progress == 1) {
    marks.weiCanZhan = true;
    return marks;
  }
  marks.canZhan = true;
  if (rankType == 1) {
    if (auto rank = PositionIn(group.yuejiList, member)) marks.rank = *rank, marks.rankShown = true;
    else marks.weiSheng = true, marks.canZhan = false;
  } else if (rankType == 0) {
    if (auto rank = PositionIn(group.baojiList, member)) marks.rank = *rank, marks.rankShown = true;
    else marks.sheng = true, marks.canZhan = false;
  } else {
    // Other kinds rank by place in the whole member list, so neither sheng nor weiSheng can be set
    // here.
    marks.rank = PositionIn(group.members, member).value_or(0);
    marks.rankShown = true;
  }
  return marks;
}

Prefab::Node ShenYuanRankingCell::Describe(const std::string& name) {
  VEYRUN_HOTFIX(&ShenYuanRankingCell::Describe, name);
  using namespace Prefab;
  // The four mark objects share one spot at (80, 30), which works because RankMarks raises one
  // mark at a time. The collider matches the widget size, so the whole cell takes the tap.
  return Node(name)
      .Add(Widget().Size(200, 90), &C::widget)
      .Add(BoxCollider({200, 90, 0}))
      .Add(Script<C>())
      .Children({
          Node("objMe").Add(Sprite().Size(200, 90).Depth(1)).Bind(&C::objMe),
          Node("imgIcon").At(-60, 0).Add(Texture().Size(70, 70).Depth(2), &C::imgIcon),
          Node("txtName").At(30, 25).Add(Label().Size(120, 22).Depth(3), &C::txtName),
          Node("txtRank").At(-85, 30).Add(Label().Size(30, 22).Depth(3), &C::txtRank),
          Node("txtClearNum").At(30, 0).Add(Label().Size(120, 22).Depth(3), &C::txtClearNum),
          Node("txtDamage").At(30, -25).Add(Label().Size(120, 22).Depth(3), &C::txtDamage),
          Node("objCanZhan").At(80, 30).Add(Sprite().Size(30, 30).Depth(4)).Bind(&C::objCanZhan),
          Node("objWeiCanZhan").At(80, 30).Add(Sprite().Size(30, 30).Depth(4)).Bind(&C::objWeiCanZhan),
          Node("objSheng").At(80, 30).Add(Sprite().Size(30, 30).Depth(4)).Bind(&C::objSheng),
          Node("objWeiSheng").At(80, 30).Add(Sprite().Size(30, 30).Depth(4)).Bind(&C::objWeiSheng),
      });
}

// Shared by the ranking cell, the ranking bar, the hero row and the member card; each passes its
// own CellAssets, so their loads are tracked separately. Without a table row it returns before
// touching the assets or the target.
void ShenYuanRankingCell::LoadPortrait(CellAssets& assets, int32_t templateId, Engine::Ref<Ui::Texture> target) {
  VEYRUN_HOTFIX(&ShenYuanRankingCell::LoadPortrait, assets, templateId, target);
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticHeroVo* hero = tables && tables->staticHeroPool ? tables->staticHeroPool->GetStaticDataVo(templateId) : nullptr;
  if (!hero) return;
  assets.NewShow();
  assets.LoadTexture(ResourcePathStartDefine::GetHeroIcon(hero->icon), std::move(target));
}

void ShenYuanRankingCell::Start() {
  VEYRUN_HOTFIX(&ShenYuanRankingCell::Start, this);
  // The click handler holds a Ref and checks it on each click instead of keeping a bare this,
  // which could outlive the cell.
  Engine::Ref<C> self(this);
  BindClick(gameObject(), [self](Engine::GameObject* clicked) {
    if (C* cell = self.Get()) cell->BtnClick(clicked);
  });
}

// Cells are reused: each redraw of the component calls this again with a new kind and member, so
// ShowView has to reset what the previous member left.
void ShenYuanRankingCell::Create(int32_t kind, std::shared_ptr<ShenYuanMemberVo> member) {
  VEYRUN_HOTFIX(&ShenYuanRankingCell::Create, this, kind, member);
  rankType = kind;
  shenYuanMemberVo = std::move(member);
  ShowView();
}

void ShenYuanRankingCell::ShowView() {
  VEYRUN_HOTFIX(&ShenYuanRankingCell::ShowView, this);
  const ShenYuanModel* model = ModelOf(&ModelSet::shenYuanModel);
  const ShenYuanMemberVo* m = shenYuanMemberVo.get();
  // Without a model or member the cell keeps its last look; hiding spare cells is the component's
  // job.
  if (!model || !m) return;
  ShowObject(objMe, m->roleId == OwnRoleId());
  LoadPortrait(assetHandles, m->templateId, imgIcon);
  UITool::SetPlayerText(txtName.Get(), m->roleName);
  const ShenYuanRankMarks marks = RankMarks(model->shenYuanGroup, *m, rankType);
  ShowObject(objWeiCanZhan, marks.weiCanZhan);
  ShowObject(objSheng, marks.sheng);
  ShowObject(objWeiSheng, marks.weiSheng);
  // The last-week kind leaves the fought mark as it was.
  if (marks.weiCanZhan || rankType == 0 || rankType == 1) ShowObject(objCanZhan, marks.canZhan);
  if (Ui::Label* rank = txtRank.Get()) {
    rank->gameObject()->SetActive(marks.rankShown);
    // A hidden rank label keeps its old text, so its text must not be read as the current rank.
    if (marks.rankShown) rank->text = std::to_string(marks.rank);
  }
  SetText(txtClearNum, "关卡:" + std::to_string(m->progress));
  SetText(txtDamage, "伤害:" + std::to_string(m->damage));
}

// Reads the marks from the objects on screen, so ShowView must have run for the current member. A
// weiSheng mark does not block the card; sheng and weiCanZhan do.
void ShenYuanRankingCell::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&ShenYuanRankingCell::BtnClick, this, clicked);
  const auto shown = [](const Engine::Ref<Engine::GameObject>& o) { return o.Get() && o.Get()->activeSelf(); };
  if (!shenYuanMemberVo || shown(objSheng) || shown(objWeiCanZhan)) return;
  // The callback keeps its own shared pointer, so the card asks for the tapped member even if the
  // cell is given another one before the panel is ready.
  std::shared_ptr<ShenYuanMemberVo> member = shenYuanMemberVo;
  if (UIManager* ui = UIManager::Instance())
    ui->CreateAsync(PANEL_ID::ShenYuanPlayerInfoPanel, [member](Engine::GameObject* go) {
      if (auto* card = go ? go->GetComponent<ShenYuanPlayerInfoPanel>() : nullptr) card->Create(member);
    });
}

Prefab::Node ShenYuanRankingComponent::Describe(const std::string& name) {
  VEYRUN_HOTFIX(&ShenYuanRankingComponent::Describe, name);
  using namespace Prefab;
  // Builds one block of numbered cells and binds each into the given vector field. The three
  // blocks reuse the names cell0 to cell5, so the binding is made on the block's own node, where
  // the names are unique.
  const auto block = [](const char* blockName, const char* prefix, int count, auto field) {
    Node node = Node(blockName);
    std::vector<Node> slots;
    for (int i = 0; i < count; ++i) {
      const std::string slot = prefix + std::to_string(i);
      slots.push_back(ShenYuanRankingCell::Describe(slot));
      node.BindAt(slot, field);
    }
    node.Children(std::move(slots));
    return node;
  };
  Node own = block("cells", "cell", kOwnCells, &K::cells).At(0, 200);
  Node other = block("shengWidget", "cell", kOtherCells, &K::bottomCells);
  other.Add(Widget().Size(620, 200), &K::shengWidget);
  Node wei = block("weiCanZhanWidget", "cell", kWeiCanZhanCells, &K::weiCanZhanCells);
  wei.Add(Widget().Size(620, 200), &K::weiCanZhanWidget);
  return Node(name)
      .Add(Script<K>())
      .Children({
          std::move(own),
          Node("bottomWidget")
              .At(0, -100)
              .Add(Widget().Size(620, 500), &K::bottomWidget)
              .Children({
                  std::move(other),
                  Node("WCZLabelsWidget")
                      .Add(Widget().Size(620, 40), &K::WCZLabelsWidget)
                      .Children({Node("txtWeiCanZhan").Add(Label().Size(200, 30).Depth(3), &K::txtWeiCanZhan)}),
                  std::move(wei),
              }),
      });
}

void ShenYuanRankingComponent::Start() {
  VEYRUN_HOTFIX(&ShenYuanRankingComponent::Start, this);
  EventCenter& bus = EventCenter::instance();
  bus.AddListener(Opcodes::RESPONSE_SHENYUAN_GROUPDATA, CallBackFunctionWithObject::Make(this, &K::ShowView));
  bus.AddListener(Opcodes::RESPONSE_SHENYUAN_MEDATA, CallBackFunctionWithObject::Make(this, &K::ShowView));
  listening_ = true;
  ShowView({});
}

// Without a completed Start there are no listeners to take off. Both opcodes registered there must
// be removed here, or the event centre would keep callbacks to a destroyed component.
void ShenYuanRankingComponent::OnDestroy() {
  VEYRUN_HOTFIX(&ShenYuanRankingComponent::OnDestroy, this);
  if (!listening_) return;
  EventCenter& bus = EventCenter::instance();
  bus.RemoveListener(Opcodes::RESPONSE_SHENYUAN_GROUPDATA, CallBackFunctionWithObject::Make(this, &K::ShowView));
  bus.RemoveListener(Opcodes::RESPONSE_SHENYUAN_MEDATA, CallBackFunctionWithObject::Make(this, &K::ShowView));
  listening_ = false;
}

// Splits the group into the player's own list in the upper cells and the other list below. Both
// get the same kind, so RankMarks gives ranks to the own list and a sheng or weiSheng mark to the
// other.
void ShenYuanRankingComponent::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&ShenYuanRankingComponent::ShowView, this, unused);
  // Runs first because the stacking at the end depends on the state of the not-fought block. It
  // also copes with a missing model by itself.
  ShowWeiCanZhan();
  ShenYuanModel* model = ModelOf(&ModelSet::shenYuanModel);
  if (!model) return;
  const ShenYuanGroup& group = model->shenYuanGroup;
  const std::string me = OwnRoleId();
  const auto in = [&me](const ShenYuanGroup::Members& list) {
    for (const auto& m : list)
      if (m && m->roleId == me) return true;
    return false;
  };
  // A player missing from the group sees the promoted list first.
  const bool kept = in(group.baojiList) || in(group.weicanzhanList);
  // A player who has not fought yet counts as kept: kind 0, with baojiList on top and yuejiList
  // below.
  const int32_t kind = kept ? 0 : 1;
  const ShenYuanGroup::Members& ownList = kept ? group.baojiList : group.yuejiList;
  const ShenYuanGroup::Members& otherList = kept ? group.yuejiList : group.baojiList;
  for (size_t i = 0; i < cells.size(); ++i) {
    // With four members, cells 0 to 3 are filled and 4 and 5 hidden. Members beyond the last cell
    // are not drawn in this compact view.
    ShowCell(cells[i], i < ownList.size());
    if (i < ownList.size() && cells[i].Get()) cells[i].Get()->Create(kind, ownList[i]);
  }
  UITool::Widgets shown;
  for (size_t i = 0; i < bottomCells.size(); ++i) {
    ShowCell(bottomCells[i], i < otherList.size());
    if (i < otherList.size() && bottomCells[i].Get()) {
      bottomCells[i].Get()->Create(kind, otherList[i]);
      // Only filled cells join the line, so hidden ones leave no gap in it.
      shown.push_back(bottomCells[i].Get()->widget.Get());
    }
  }
  UITool::SortLinePos(shengWidget.Get(), shown, 0, 0);
  // Stacks the blocks again after their contents have changed.
  UITool::SetWidgetBottom(bottomWidget.Get(), {weiCanZhanWidget.Get(), WCZLabelsWidget.Get(), shengWidget.Get()}, 0);
}

// Fills the block of members who have not fought, or collapses it and changes the caption when
// there are none. A missing model counts as an empty list.
void ShenYuanRankingComponent::ShowWeiCanZhan() {
  VEYRUN_HOTFIX(&ShenYuanRankingComponent::ShowWeiCanZhan, this);
  ShenYuanModel* model = ModelOf(&ModelSet::shenYuanModel);
  const ShenYuanGroup::Members empty;
  const ShenYuanGroup::Members& list = model ? model->shenYuanGroup.weicanzhanList : empty;
  if (list.empty()) {
    if (Ui::Widget* block = weiCanZhanWidget.Get()) {
      // The block is still passed to SetWidgetBottom while hidden, so its height is set to
      // kEmptyHeight, 60, rather than left at that of a filled block.
      block->height = static_cast<int>(kEmptyHeight);
      block->gameObject()->SetActive(false);
    }
    SetText(txtWeiCanZhan, "当前已全部参战");
    return;
  }
  if (Ui::Widget* block = weiCanZhanWidget.Get()) block->gameObject()->SetActive(true);
  UITool::Widgets shown;
  for (size_t i = 0; i < weiCanZhanCells.size(); ++i) {
    ShowCell(weiCanZhanCells[i], i < list.size());
    if (i < list.size() && weiCanZhanCells[i].Get()) {
      // The kind makes no difference for a member with progress 1, since RankMarks returns before
      // looking at it.
      weiCanZhanCells[i].Get()->Create(0, list[i]);
      shown.push_back(weiCanZhanCells[i].Get()->widget.Get());
    }
  }
  UITool::SortLinePos(weiCanZhanWidget.Get(), shown, 0, 0);
  SetText(txtWeiCanZhan, "未参战");
}

}  // namespace Veyrun
