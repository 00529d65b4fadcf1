/*
 * Shared building blocks for the competitive screens: one half builds prefab nodes, the other
 * fills or checks live widgets. For supporting a match, OfferStakes writes the round's prices into
 * the stake buttons' index, and ShowSupport finds a paid stake by that index, so OfferStakes has
 * to run first. CheckSupport vets a choice before the caller sends it, and RememberStake keeps its
 * position for the next OfferStakes. No state is kept here: selections, remembered choices and
 * widgets belong to the calling screen. Most helpers skip a widget that is absent.
 */
#include "features/competitive/CompetitiveParts.h"

#include <utility>

#include "base/HotFix.h"
#include "core/DropVo.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/ui/UIManager.h"
#include "framework/widgets/SelectGroup.h"
#include "models/ModelSet.h"
#include "models/role/RoleVo.h"
#include "framework/ui/PanelId.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Playback.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "tables/competitive/CompetitiveTables.h"
#include "ui/battle/formation/BuZhenPanel.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/items/InfoPanels.h"
#include "ui/common/list/EndlessScrollUnfoldAddon.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/rewards/DropItem.h"

namespace Veyrun::CompetitiveParts {
namespace {

void Tip(const std::string& text) {
  if (UIManager* ui = UIManager::Instance()) ui->CreateTipsPanel(text);
}

void SetText(const Engine::Ref<Ui::Label>& label, const std::string& text) {
  if (Ui::Label* l = label.Get()) l->text = text;
}

}  // namespace

// The collider has the sprite's size, so the whole picture takes taps; change the two sizes
// together.
Prefab::Node SupportButton(const char* name, float x, float y) {
  VEYRUN_HOTFIX(&SupportButton, name, x, y);
  using namespace Prefab;
  return std::move(Node(name).At(x, y).Add(Sprite().Size(200, 70)).Add(BoxCollider({200, 70, 0})).Add(Prefab::Button()));
}

Prefab::Node CampNode(int32_t camp, float y) {
  VEYRUN_HOTFIX(&CampNode, camp, y);
  using namespace Prefab;
  // Camp 1 goes left at -180 and any other value right at 180. The camp number becomes the
  // button's index, the same 1 or 2 that ShowSupport passes to SetIndex.
  return std::move(Node("camp" + std::to_string(camp))
                       .At(camp == 1 ? -180.0f : 180.0f, y)
                       .Add(Script<SelectBtn>([camp](SelectBtn& btn) { btn.index = camp; }), &SelectGroup::selects)
                       .Add(BoxCollider({200, 64, 0}))
                       .Children({
                           Node("ns").Add(Sprite().Size(200, 64)).Bind(&SelectBtn::unselected),
                           Node("s").Add(Sprite().Size(200, 64)).Bind(&SelectBtn::selected),
                       }));
}

Prefab::Node StakeNode(int k) {
  VEYRUN_HOTFIX(&StakeNode, k);
  using namespace Prefab;
  // k of 0, 1 and 2 gives x of -180, 0 and 180. No index is set here, since the prices are known
  // only when OfferStakes runs; it pairs buttons with prices by position, so the nodes must be
  // added in order of k.
  return std::move(Node("stake" + std::to_string(k))
                       .At(static_cast<float>(k) * 180.0f - 180.0f, -530)
                       .Add(Script<SelectBtn>(), &SelectGroup::selects)
                       .Add(BoxCollider({160, 64, 0}))
                       .Children({
                           Node("ns").Add(Sprite().Size(160, 64)).Bind(&SelectBtn::unselected),
                           Node("s").Add(Sprite().Size(160, 64)).Bind(&SelectBtn::selected),
                           Node("disable").Add(Sprite().Size(160, 64)).Bind(&SelectBtn::disable),
                       }));
}

// Only a named node; position, label and binding are left to the caller. The count starts at 0
// while the prices start at 1, so txtPrice0 shows price1.
Prefab::Node PriceNode(int k) {
  VEYRUN_HOTFIX(&PriceNode, k);
  return Prefab::Node("txtPrice" + std::to_string(k));
}

// Switches the colliders and not the buttons' enabled state, so a side that was already supported
// keeps its selected look while taps are blocked.
void SetSidesClickable(SelectGroup* camps, bool clickable) {
  VEYRUN_HOTFIX(&SetSidesClickable, camps, clickable);
  if (!camps) return;
  for (const auto& btn : camps->selects)
    if (SelectBtn* b = btn.Get())
      for (Engine::BoxCollider* collider : b->gameObject()->GetComponentsInChildren<Engine::BoxCollider>(true))
        collider->enabled = clickable;
}

void SetStakesEnabled(SelectGroup* stakes, bool enabled) {
  VEYRUN_HOTFIX(&SetStakesEnabled, stakes, enabled);
  if (stakes)
    for (const auto& btn : stakes->selects)
      if (SelectBtn* b = btn.Get()) b->SetEnable(enabled);
}

// A null row gives the buttons index 0, which CheckSupport refuses as a stake, and leaves the
// selection alone.
void OfferStakes(SelectGroup* stakes, const StakePrices* row, int32_t lastChoose) {
  VEYRUN_HOTFIX(&OfferStakes, stakes, row, lastChoose);
  if (!stakes) return;
  const int32_t prices[] = {row ? row->price1 : 0, row ? row->price2 : 0, row ? row->price3 : 0};
  for (size_t k = 0; k < stakes->selects.size() && k < 3; ++k)
    if (SelectBtn* btn = stakes->selects[k].Get()) btn->index = prices[k];
  // SetIndex takes a price, not a position, so the indexes above must be written first. With
  // prices 10, 20 and 50, lastChoose 0 selects 10, 2 selects 50, and any other value the middle
  // 20.
  if (row) stakes->SetIndex(lastChoose == 0 ? row->price1 : lastChoose == 2 ? row->price3 : row->price2);
}

// Stores the position and not the price, because prices differ between rounds: choosing 50 out of
// 10, 20, 50 stores 2, which selects 100 in a round of 20, 40, 100. A value matching no price
// leaves lastChoose as it was.
void RememberStake(const StakePrices& row, int32_t value, int32_t& lastChoose) {
  VEYRUN_HOTFIX(&RememberStake, row, value, lastChoose);
  if (value == row.price1)
    lastChoose = 0;
  else if (value == row.price2)
    lastChoose = 1;
  else if (value == row.price3)
    lastChoose = 2;
}

int32_t ShowSupport(const SupportView& view, const StakePrices& row, int32_t ya1, int32_t ya2, bool inWindow,
                    int32_t matchIndex, const char* panel) {
  VEYRUN_HOTFIX(&ShowSupport, view, row, ya1, ya2, inWindow, matchIndex, panel);
  // ya1 and ya2 are the amounts staked on each side, and a nonzero ya2 takes precedence. With ya1
  // 0 and ya2 20, bet is 20 and side is 2; with both 0, side 0 means no support yet.
  const int32_t bet = ya2 != 0 ? ya2 : ya1;
  const int32_t side = ya2 != 0 ? 2 : ya1 != 0 ? 1 : 0;
  SetSidesClickable(view.camps, inWindow && side == 0);
  if (side == 0) {
    SetStakesEnabled(view.stakes, inWindow);
  } else {
    // Everything is disabled first, then only the button holding the paid stake is enabled again;
    // found stops a second button with the same price from lighting up too.
    SetStakesEnabled(view.stakes, false);
    if (SelectGroup* stakes = view.stakes) {
      bool found = false;
      for (const auto& btn : stakes->selects)
        if (SelectBtn* b = btn.Get(); b && b->index == bet && !found) {
          b->SetEnable(true);
          found = true;
        }
      // A stake matching no table value selects nothing.
      stakes->SetIndex(found ? bet : 0);
      if (!found)
        Engine::Debug::LogWarning(std::string(panel) + ": the stake " + std::to_string(bet) + " on match " +
                                  std::to_string(matchIndex) + " is none of the round's stakes; none is selected");
    }
  }
  // Only the stake decides which of the two buttons shows. Outside the window the support button
  // stays visible, and refusing the tap is left to CheckSupport.
  ShowObject(view.btnSupport, side == 0);
  ShowObject(view.btnYiZhiChi, side != 0);
  SetText(view.txtPrice0, std::to_string(row.price1));
  SetText(view.txtPrice1, std::to_string(row.price2));
  SetText(view.txtPrice2, std::to_string(row.price3));
  if (view.camps) view.camps->SetIndex(side);
  return side;
}

// Returns at the first failed check, so the player gets one tip. Nothing is deducted or sent here.
// The last check tests for a stake of 0 or less separately, so a zero price is never accepted, and
// it logs instead of showing a tip.
bool CheckSupport(int32_t camp, int32_t open, int32_t rank, bool supported, const StakePrices& row, int32_t stake,
                  const char* panel) {
  VEYRUN_HOTFIX(&CheckSupport, camp, open, rank, supported, row, stake, panel);
  if (camp == 0) return Tip(kNoSide), false;
  // An open value of 0 means no round is open; otherwise it must equal this match's rank, so open
  // 2 with rank 3 is refused.
  if (open == 0 || open != rank) return Tip(kNotOpen), false;
  if (supported) return Tip(kSupported), false;
  const RoleVo* role = ModelOf(&ModelSet::roleVo);
  // A missing role model is treated like too few diamonds.
  if (!role || role->zuanshi < stake) return Tip(kNoDiamonds), false;
  // Only a value of the round's row is ever staked.
  if (stake <= 0 || !row.Holds(stake)) {
    Engine::Debug::LogError(std::string(panel) + ": the selected stake " + std::to_string(stake) +
                            " is none of the round's stakes; nothing is sent");
    return false;
  }
  return true;
}

// Only the role name is escaped, because it is free text and any markup in it would otherwise be
// read as formatting.
std::string ConfirmText(int32_t stake, const std::string& roleName) {
  VEYRUN_HOTFIX(&ConfirmText, stake, roleName);
  return "一场比赛只能支持一次，是否确定消耗" + std::to_string(stake) + "钻石支持" + UITool::EscapeMarkup(roleName) + "？";
}

std::vector<Prefab::Node> TierTabs() {
  VEYRUN_HOTFIX(&TierTabs);
  using namespace Prefab;
  std::vector<Node> tabs;
  // Runs downwards so that tier 6 comes first at x -275 and tier 1 last at 275. The position in
  // the group is therefore 6 minus the tier, which ShowTierTable relies on.
  for (int32_t tier = 6; tier >= 1; --tier)
    tabs.push_back(
        std::move(Node("tab" + std::to_string(tier))
                      .At(-275 + 110 * static_cast<float>(6 - tier), 0)
                      .Add(Sprite().Size(100, 60))
                      .Add(BoxCollider({100, 60, 0}))
                      .Add(Button())
                      .Add(Script<SelectBtn>([tier](SelectBtn& b) { b.index = tier; }), &SelectGroup::selects)));
  return tabs;
}

Prefab::Node TierList() {
  VEYRUN_HOTFIX(&TierList);
  return ClippedList(-40, 900);
}

Prefab::Node ClippedList(float y, int height) {
  VEYRUN_HOTFIX(&ClippedList, y, height);
  using namespace Prefab;
  return std::move(Node("scrollView")
                       .At(0, y)
                       .Add(Script<Ui::Panel>([height](Ui::Panel& panel) {
                         panel.SetAuthoredDepth(1);
                         panel.clipping = Ui::Panel::Clipping::SoftClip;
                         panel.SetBaseClipRegion({0, 0, 680, static_cast<float>(height)});
                       }))
                       .Add(ScrollView())
                       .Children({Node("Content").Bind(&EndlessScrollView::dragObject)}));
}

Prefab::Node TierDrops(int cells) {
  VEYRUN_HOTFIX(&TierDrops, cells);
  using namespace Prefab;
  std::vector<Node> children;
  // Cells stand 75 apart from -110, so three of them sit at -110, -35 and 40.
  for (int i = 0; i < cells; ++i)
    children.push_back(std::move(DropItem::Describe("dropItem" + std::to_string(i)).At(-110 + 75 * static_cast<float>(i), 0)));
  return std::move(Node("drops").At(150, 0).Add(Widget().Size(300, 90)).Children(std::move(children)));
}

// tier is the player's own tier and places the marker, while level is the tier whose rows are
// listed; the two may differ. With points but no tier row, the marker stays as it was.
void ShowTierTable(SelectGroup* tabs, const Engine::Ref<Engine::GameObject>& imgNow, EndlessScrollView* list,
                   int32_t points, const StaticPVPVo* tier, const StaticPVPPool* pool, int32_t level,
                   const char* rowPrefab) {
  VEYRUN_HOTFIX(&ShowTierTable, tabs, imgNow, list, points, tier, pool, level, rowPrefab);
  if (points < 1) {
    ShowObject(imgNow, false);
  } else if (tier) {
    ShowObject(imgNow, true);
    // Turns a tier into its tab position: 6 becomes 0 and 1 becomes 5. The bounds test below
    // covers levels without a tab. Copying a local position puts the marker on the tab only if
    // both share the same parent space.
    const int32_t at = 6 - tier->lLevel;
    if (tabs && imgNow.Get() && at >= 0 && at < static_cast<int32_t>(tabs->selects.size()))
      if (SelectBtn* tab = tabs->selects[static_cast<size_t>(at)].Get())
        imgNow->transform()->SetLocalPosition(tab->transform()->localPosition());
  }
  if (!list) return;
  // The old rows go first, or those of the previously viewed tier would stay in the list. Without
  // a pool the list ends up empty.
  list->Remove();
  if (pool)
    for (const StaticPVPVo* row : pool->GetStaticDataVoByLevel(level)) list->AddChild(rowPrefab, Payload::Of(pool->Hold(row)));
  list->Init();
}

void ShowTierRow(const StaticPVPVo& row, const std::vector<Engine::Ref<DropItem>>& drops,
                 const Engine::Ref<Ui::Label>& txtJiFen, const Engine::Ref<Engine::GameObject>& groupYou,
                 const Engine::Ref<Ui::Label>& imgRankName, int32_t points) {
  VEYRUN_HOTFIX(&ShowTierRow, row, drops, txtJiFen, groupYou, imgRankName, points);
  std::vector<IDropItem*> cells;
  for (const auto& ref : drops)
    if (DropItem* cell = ref.Get()) cells.push_back(cell);
  DropVo::InitDropItemList(row.saijiReward, cells);
  SetText(txtJiFen, std::to_string(row.startJiFen) + "-" + std::to_string(row.endJiFen));
  ShowObject(groupYou, row.startJiFen < points && points < row.endJiFen);
  // Here imgRankName is a label that gets the tier's name as text; in ShowTierEmblem the parameter
  // of that name is a sprite.
  SetText(imgRankName, row.duanwei);
}

Prefab::Node ScreenButton(const char* name, float x, float y) {
  VEYRUN_HOTFIX(&ScreenButton, name, x, y);
  using namespace Prefab;
  return std::move(
      Node(name).At(x, y).Add(Sprite().Size(120, 60).Depth(3)).Add(BoxCollider({120, 60, 0})).Add(Prefab::Button()));
}

void ShowTierEmblem(const Engine::Ref<Engine::SkeletonAnimation>& anim, const Engine::Ref<Ui::Sprite>& imgIcon,
                    const Engine::Ref<Ui::Sprite>& imgRankName, const std::string& icon, int32_t lLevel,
                    int32_t sLevel) {
  VEYRUN_HOTFIX(&ShowTierEmblem, anim, imgIcon, imgRankName, icon, lLevel, sLevel);
  if (Engine::SkeletonAnimation* a = anim.Get()) a->SetAnimation(0, std::to_string(lLevel), false);
  // The icon uses suffix 0 and the rank name the sub-level: an icon of "a" with sLevel 2 gives
  // "a_0" and "a_2".
  if (Ui::Sprite* s = imgIcon.Get()) s->spriteName = icon + "_0";
  if (Ui::Sprite* s = imgRankName.Get()) s->spriteName = icon + "_" + std::to_string(sLevel);
}

const char* BoxAnimation(int32_t challenges, int32_t needed, bool claimed) {
  VEYRUN_HOTFIX(&BoxAnimation, challenges, needed, claimed);
  // For needed 3, two challenges give "budong" even if claimed is set; from three on, claimed
  // decides between the other two.
  return challenges <= needed - 1 ? "budong" : claimed ? "yilingqu" : "dong";
}

// The preview list is copied into the callback, but name and info are kept as bare pointers, so
// they must outlive the asynchronous load, as string literals do.
void OpenBoxPreview(const std::vector<DropVo>& preview, const char* name, const char* info) {
  VEYRUN_HOTFIX(&OpenBoxPreview, preview, name, info);
  if (UIManager* ui = UIManager::Instance())
    ui->CreateAsync(PANEL_ID::BoxInfoPanel, [preview, name, info](Engine::GameObject* go) {
      if (BoxInfoPanel* box = go ? go->GetComponent<BoxInfoPanel>() : nullptr) box->Create(preview, name, info);
    });
}

// Works in two asynchronous steps, panel then map, so map and panel are copied into strings that
// the callbacks own.
void OpenFormation(const char* map, const char* panel, std::function<void(BuZhenPanel& formation)> init) {
  VEYRUN_HOTFIX(&OpenFormation, map, panel, init);
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  ui->CreateAsync(
      PANEL_ID::BuZhenPanel,
      [map = std::string(map), panel = std::string(panel), init = std::move(init)](Engine::GameObject* go) {
        BuZhenPanel* formation = go ? go->GetComponent<BuZhenPanel>() : nullptr;
        if (!formation) return;
        // The panel can be gone before its map arrives. The Ref is asked again in the inner
        // callback, where a raw pointer could dangle.
        Engine::Ref<BuZhenPanel> screen(formation);
        formation->InitMap(map, [screen, map, panel, init](Engine::GameObject* loaded) {
          BuZhenPanel* open = screen.Get();
          if (!open) return;
          // A missing map is only logged; init still runs, so it must not assume that the map is
          // there.
          if (!loaded) Engine::Debug::LogError(panel + ": the formation map " + map + " did not arrive");
          if (init) init(*open);
        });
      },
      true);
}

// Unlike TierTabs, the index is a ranking id and the caller chooses x, so a tab's position in the
// group says nothing about its id.
Prefab::Node RankTab(int32_t rankId, float x) {
  VEYRUN_HOTFIX(&RankTab, rankId, x);
  using namespace Prefab;
  return std::move(Node("tab" + std::to_string(rankId))
                       .At(x, 0)
                       .Add(Sprite().Size(100, 60))
                       .Add(BoxCollider({100, 60, 0}))
                       .Add(Button())
                       .Add(Script<SelectBtn>([rankId](SelectBtn& b) { b.index = rankId; }), &SelectGroup::selects));
}

void SetUnfold(EndlessScrollUnfoldAddon& addon, int folded, int unfolded) {
  VEYRUN_HOTFIX(&SetUnfold, addon, folded, unfolded);
  // Reset comes first so that nothing it does can undo the two heights set after it.
  addon.Reset();
  addon.originHeight = folded;
  addon.targetHeight = unfolded;
}

}  // namespace Veyrun::CompetitiveParts
