/*
 * Draws one ladder of the raid shop and sends the claim for its current stage's bonus. Create
 * picks the ladder and calls ShowView, which works out the stages from the table and the model,
 * fills the bonus and item cells, and leaves the current stage in nowStaticShopVo and nowShopVo.
 * BtnClick reads that stage when the claim button is tapped. Nothing is marked claimed here: the
 * claim goes out as a packet, and the next raid data response runs ShowView again through the
 * listener that Start adds and OnDestroy removes.
 */
#include "features/pve/boss_raid/ShouLingZhanShopGroup.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/DropVo.h"
#include "core/GameMain.h"
#include "core/defines/Opcodes.h"
#include "core/packets/AdventurePackets.h"
#include "features/pve/boss_raid/ShouLingZhanShopCell.h"
#include "features/pve/boss_raid/ShouLingZhanShopRewardCell.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/bosses/ShouLingZhanModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/exploration/TowerTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/rewards/DropItem.h"

namespace Veyrun {
namespace {

using G = ShouLingZhanShopGroup;
constexpr int32_t kClaimOperate = 12;

// Null when the table pool or this table is absent; StagesPresent turns that into zero stages.
const StaticShouLingZhanShopPool* ShopTable() {
  const StaticDataPool* tables = StaticDataPool::instance;
  return tables ? tables->staticShouLingZhanShopPool.get() : nullptr;
}

// Looks for each slot number from 1 to kItems instead of comparing sizes, so order and duplicates
// in buyIndex do not matter: {1, 2, 3, 3, 5} has five entries but fails on slot 4.
bool AllBought(const ShouLingZhanShopVo& state) {
  for (int32_t slot = 1; slot <= G::kItems; ++slot)
    if (std::find(state.buyIndex.begin(), state.buyIndex.end(), slot) == state.buyIndex.end()) return false;
  return true;
}

Prefab::Node GroupButton(const char* name, Engine::Ref<Engine::GameObject> G::*field, float x, float y) {
  using namespace Prefab;
  return std::move(Node(name)
                       .At(x, y)
                       .Add(Sprite().Size(160, 60).Depth(4))
                       .Add(BoxCollider({160, 60, 0}))
                       .Add(Button())
                       .Bind(field));
}

}  // namespace

Prefab::Node ShouLingZhanShopGroup::Describe(const std::string& name) {
  VEYRUN_HOTFIX(&ShouLingZhanShopGroup::Describe, name);
  using namespace Prefab;
  Node ladder = Node("rewardCells").At(-200, 260).Add(Grid(200, 120, kStages));
  ladder.Children({ShouLingZhanShopRewardCell::Describe("rewardCell").Repeat(kStages)});
  // ShowView takes the position in rewardCells as the stage, so the cells are bound in order from
  // 0.
  ladder.BindAt("rewardCell0", &G::rewardCells);
  for (int k = 1; k < kStages; ++k) ladder.BindAt("rewardCell" + std::to_string(k), &G::rewardCells);
  Node items = Node("shopCells").At(-280, 0).Add(Grid(140, 180, kItems));
  items.Children({ShouLingZhanShopCell::Describe("shopCell").Repeat(kItems)});
  // Position i in shopCells becomes slot i + 1 in ShowView, the number that buyIndex is searched
  // for, so this order matters too.
  for (int i = 0; i < kItems; ++i) items.BindAt("shopCell" + std::to_string(i), &G::shopCells);
  // The two buttons and the claimed mark share one spot under the bonus; ShowView shows at most
  // one of them.
  return std::move(Node(name)
                       .Add(Widget().Size(720, 640))
                       .Add(Script<G>())
                       .BindAt("bonus/dropItem", &G::dropItem)
                       .Children({
                           Node("imgProgress").At(0, 200).Add(Sprite().Size(500, 16).Depth(2), &G::imgProgress),
                           std::move(ladder),
                           std::move(items),
                           Node("bonus").At(0, -200).Children({
                               DropItem::Describe("dropItem"),
                               GroupButton("btnLingQu", &G::btnLingQu, 0, -90),
                               GroupButton("btnWeiLingQu", &G::btnWeiLingQu, 0, -90),
                               Node("objYiLingQu").At(0, -90).Add(Sprite().Size(120, 50)).Bind(&G::objYiLingQu),
                           }),
                       }));
}

void ShouLingZhanShopGroup::Start() {
  VEYRUN_HOTFIX(&ShouLingZhanShopGroup::Start, this);
  // The handlers keep a tracked reference instead of a bare this, so a click that arrives after
  // the group is gone does nothing.
  Engine::Ref<G> self(this);
  for (const Engine::Ref<Engine::GameObject>& button : {btnLingQu, btnWeiLingQu})
    BindClick(button.Get(), [self](Engine::GameObject* clicked) {
      if (G* group = self.Get()) group->BtnClick(clicked);
    });
  Listen(true);
}

void ShouLingZhanShopGroup::OnDestroy() {
  VEYRUN_HOTFIX(&ShouLingZhanShopGroup::OnDestroy, this);
  Listen(false);
}

// listening_ makes a repeated call with the same value do nothing, so the listener is not added
// twice. Adding and removing both build it from this object and ShowView.
void ShouLingZhanShopGroup::Listen(bool on) {
  VEYRUN_HOTFIX(&ShouLingZhanShopGroup::Listen, this, on);
  if (on == listening_) return;
  listening_ = on;
  auto listener = CallBackFunctionWithObject::Make(this, &G::ShowView);
  if (on)
    EventCenter::instance().AddListener(Opcodes::RESPONSE_BOSSRAID_MEDATA, listener);
  else
    EventCenter::instance().RemoveListener(Opcodes::RESPONSE_BOSSRAID_MEDATA, listener);
}

void ShouLingZhanShopGroup::Create(int32_t type_) {
  VEYRUN_HOTFIX(&ShouLingZhanShopGroup::Create, this, type_);
  // Set before the redraw, because RowIdOf reads type to choose the rows.
  type = type_;
  ShowView();
}

// k counts from 0: k = 2 gives row 3 on ladder 1 and row 8 on the other. Every type but 1 takes
// the second range.
int32_t ShouLingZhanShopGroup::RowIdOf(int32_t k) const {
  VEYRUN_HOTFIX(&ShouLingZhanShopGroup::RowIdOf, this, k);
  return type == 1 ? k + 1 : k + 6;
}

int32_t ShouLingZhanShopGroup::StagesPresent() const {
  VEYRUN_HOTFIX(&ShouLingZhanShopGroup::StagesPresent, this);
  const StaticShouLingZhanShopPool* table = ShopTable();
  const int32_t laid = static_cast<int32_t>(rewardCells.size());
  // Stops at the first gap, so a later row is not shown without the ones before it: with rows 1
  // and 3 but no row 2, ladder 1 has one stage. A missing table counts as a gap at stage 0.
  for (int32_t k = 0; k < laid; ++k)
    if (!table || !table->GetStaticDataVo(RowIdOf(k))) {
      Engine::Debug::LogError("ShouLingZhanShopGroup: Config/BossRaidShop has no row " + std::to_string(RowIdOf(k)) +
                              "; ladder " + std::to_string(type) + " stops at stage " + std::to_string(k));
      return k;
    }
  return laid;
}

void ShouLingZhanShopGroup::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&ShouLingZhanShopGroup::ShowView, this, unused);
  // Dropped first, so that with no stage to show BtnClick finds no row and sends nothing.
  nowStaticShopVo.reset();
  nowShopVo.reset();
  const StaticShouLingZhanShopPool* table = ShopTable();
  const ShouLingZhanModel* model = ModelOf(&ModelSet::shouLingZhanModel);
  const int32_t stages = StagesPresent();
  int32_t current = -1;
  // The first stage has none before it, so it counts as reached.
  bool previousClaimed = true;
  for (int32_t k = 0; k < static_cast<int32_t>(rewardCells.size()); ++k) {
    ShouLingZhanShopRewardCell* cell = rewardCells[k].Get();
    if (!cell) continue;
    cell->gameObject()->SetActive(k < stages);
    if (k >= stages) continue;
    // Reached only for k below stages, which means StagesPresent found both the table and this
    // row. Hold gives a shared pointer that the cell and nowStaticShopVo can keep.
    std::shared_ptr<const StaticShouLingZhanShopVo> row = table->Hold(table->GetStaticDataVo(RowIdOf(k)));
    std::shared_ptr<const ShouLingZhanShopVo> state = model ? model->GetShouLingShopVo(RowIdOf(k)) : nullptr;
    cell->Create(row, state, previousClaimed);
    const bool claimed = state && state->reward;
    // Takes the first unclaimed stage and keeps it while the loop goes on filling later cells. A
    // stage without a server record counts as unclaimed.
    if (current < 0 && !claimed) {
      current = k;
      nowStaticShopVo = row;
      nowShopVo = state;
    }
    previousClaimed = claimed;
  }
  // Every stage is claimed, so the last one stays on view with its items and the claimed mark.
  if (current < 0 && stages > 0) {
    current = stages - 1;
    nowStaticShopVo = table->Hold(table->GetStaticDataVo(RowIdOf(current)));
    nowShopVo = model ? model->GetShouLingShopVo(RowIdOf(current)) : nullptr;
  }
  // The bar runs from the first stage to the last: with three stages, current 0, 1 and 2 give 0,
  // 0.5 and 1. The check on stages keeps a ladder of one from dividing by zero.
  if (Ui::Sprite* bar = imgProgress.Get())
    bar->fillAmount = stages > 1 && current > 0 ? static_cast<float>(current) / static_cast<float>(stages - 1) : 0;
  for (size_t i = 0; i < shopCells.size(); ++i)
    if (ShouLingZhanShopCell* cell = shopCells[i].Get()) {
      cell->gameObject()->SetActive(nowStaticShopVo != nullptr);
      if (nowStaticShopVo) cell->Create(nowStaticShopVo, nowShopVo, static_cast<int32_t>(i) + 1);
    }
  if (DropItem* item = dropItem.Get()) {
    const bool shown = nowStaticShopVo && !nowStaticShopVo->reward.empty();
    item->gameObject()->SetActive(shown);
    if (shown) item->Create(&nowStaticShopVo->reward.front());
  }
  const bool claimed = nowShopVo && nowShopVo->reward;
  // Without a server record the bonus is neither claimed nor claimable, so the locked button is
  // the one shown.
  const bool claimable = !claimed && nowShopVo && AllBought(*nowShopVo);
  ShowObject(objYiLingQu, claimed);
  ShowObject(btnLingQu, claimable);
  ShowObject(btnWeiLingQu, nowStaticShopVo && !claimed && !claimable);
}

void ShouLingZhanShopGroup::BtnClick(Engine::GameObject* button) {
  VEYRUN_HOTFIX(&ShouLingZhanShopGroup::BtnClick, this, button);
  if (!button) return;
  // The locked button stays tappable so that it can tell the player what is still needed.
  if (button == btnWeiLingQu.Get()) {
    if (UIManager* ui = UIManager::Instance()) ui->CreateTipsPanel(kLocked);
    return;
  }
  if (button != btnLingQu.Get() || !nowStaticShopVo) return;
  GameMain* main = GameMain::instance.Get();
  if (!main) {
    Engine::Debug::LogError("ShouLingZhanShopGroup: no entry object; the bonus claim is not sent");
    return;
  }
  ShouLingZhanPacket packet;
  packet.operate = kClaimOperate;
  // The claim names the stage by its table row id, not by its position on the ladder.
  packet.num = nowStaticShopVo->id;
  main->Send(packet);
}

}  // namespace Veyrun
