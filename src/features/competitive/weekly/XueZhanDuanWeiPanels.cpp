/*
 * Plays the show of a tier change after an arena battle and lists the tiers with their rewards.
 * The classes are thin layers over shared bases: they read points from the arena model, turn them
 * into tier rows with TierOf and hand the drawing to Reveal, ShowRow and ShowTable. When the
 * change panel is destroyed it checks for the assist-slot notice, which the result panel leaves to
 * it whenever the tier changed. In the tier table a tab press goes through OnSelect, which stores
 * the page and redraws.
 */
#include "features/competitive/weekly/XueZhanDuanWeiPanels.h"

#include <string>
#include <utility>

#include "base/HotFix.h"
#include "core/DropVo.h"
#include "features/competitive/CompetitiveParts.h"
#include "features/competitive/weekly/WeeklyParts.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "framework/widgets/SelectGroup.h"
#include "models/competitive/XueZhanModel.h"
#include "models/records/BattleVideoModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/competitive/CompetitiveTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/rewards/DropItem.h"

namespace Veyrun {
namespace {

using C = XueZhanDuanWeiChangePanel;
using B = XueZhanDuanWeiInfoBar;
using I = XueZhanDuanWeiInfoPanel;
using namespace WeeklyParts;

constexpr int kRewardCells = 4;
// A missing arena model counts as 0 points, which the tier table treats as having no tier.
int32_t Points() {
  const XueZhanModel* model = Model();
  return model ? model->jifen : 0;
}

// The assist-slot notice, when a slot opens at exactly the battles fought so far.
void CheckSlotNotice() {
  // The result panel makes this same check when it closes, but skips it if it opens the tier show;
  // in that case the notice comes from here. A missing model or table means no notice.
  const XueZhanModel* model = Model();
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticXueZhanZhuZhanOpenPool* slots = tables ? tables->staticXueZhanZhuZhanOpenPool.get() : nullptr;
  if (!model || !slots || !slots->GetStaticDataVoByBattleTime(model->totalBattleTime)) return;
  if (UIManager* ui = UIManager::Instance()) ui->CreateAsync(PANEL_ID::XueZhanZhuZhanOpenPanel);
}

// Owner is a template parameter so that the label can be stored in a field of whichever class the
// call names.
template <class Owner>
Prefab::Node Text(const char* name, float x, float y, Engine::Ref<Ui::Label> Owner::*field, int width = 200) {
  using namespace Prefab;
  return std::move(Node(name).At(x, y).Add(Label().Size(width, 30).Depth(3), field));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// XueZhanDuanWeiChangePanel

Prefab::Node XueZhanDuanWeiChangePanel::Describe() {
  VEYRUN_HOTFIX(&XueZhanDuanWeiChangePanel::Describe);
  using namespace Prefab;
  return Layout(std::move(Node("XueZhanDuanWeiChangePanel").Add(Panel(0)).Add(Script<C>([](C& panel) {
    panel.panelIdString = "XueZhanDuanWeiChangePanel";
    panel.intPanelId = PANEL_ID::XueZhanDuanWeiChangePanel;
  }))));
}

void XueZhanDuanWeiChangePanel::OnDestroy() {
  VEYRUN_HOTFIX(&XueZhanDuanWeiChangePanel::OnDestroy, this);
  TierChangePanel::OnDestroy();
  // Runs after the base has been torn down, so the notice follows the tier show instead of
  // covering it.
  CheckSlotNotice();
}

void XueZhanDuanWeiChangePanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&XueZhanDuanWeiChangePanel::ShowView, this, unused);
  const BattleVideoModel* video = Video();
  // Called before the tier rows are looked up, so it also happens when they turn out to be
  // missing. A missing battle record is passed as 0.
  Begin(video ? video->winCamp : 0);
  const XueZhanModel* model = Model();
  const int32_t last = model ? model->lastJiFen : 0;
  const int32_t now = model ? model->jifen : 0;
  // The points before the battle were stored by SendChallenge in the matching panel. Both rows
  // come from the same lookup, so the show compares like with like.
  const StaticPVPVo* before = TierOf(last);
  const StaticPVPVo* after = TierOf(now);
  // Both rows are dereferenced further down, so one missing row is enough to stop here with blSkip
  // set.
  if (!before || !after) {
    Engine::Debug::LogError("XueZhanDuanWeiChangePanel: no tier table; the show has nothing to reveal");
    blSkip = true;
    return;
  }
  Reveal(last, now, TierOfRow(*before), TierOfRow(*after));
}

void XueZhanDuanWeiChangePanel::Close() {
  VEYRUN_HOTFIX(&XueZhanDuanWeiChangePanel::Close, this);
  ClosePanel(this);
}

// ---------------------------------------------------------------------------------------------
// XueZhanDuanWeiInfoBar

Prefab::Node XueZhanDuanWeiInfoBar::Describe() {
  VEYRUN_HOTFIX(&XueZhanDuanWeiInfoBar::Describe);
  using namespace Prefab;
  Node drop = CompetitiveParts::TierDrops(kRewardCells);
  // TierDrops builds the slots, and this loop ties dropItem0 to dropItem3 to the row's list. The
  // names and the count have to agree with what the builder produced.
  for (int i = 0; i < kRewardCells; ++i) drop.BindAt("dropItem" + std::to_string(i), &B::drops);
  return Node("XueZhanDuanWeiInfoBar")
      .Add(Widget().Size(660, 120), &EndlessScrollBar::widget)
      .Add(Script<B>())
      .Children({
          Node("bg").Add(Sprite().Size(660, 120)),
          Text<B>("imgRankName", -220, 20, &B::imgRankName, 160),
          Text<B>("txtJiFen", -220, -20, &B::txtJiFen, 160),
          Node("groupYou").At(-60, 0).Add(Sprite().Size(60, 40).Depth(3)).Bind(&B::groupYou),
          std::move(drop),
      });
}

void XueZhanDuanWeiInfoBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&XueZhanDuanWeiInfoBar::Create, this, data);
  // TakeRow reports whether the payload held a tier row; the text is its message for the other
  // case, in which nothing is redrawn.
  if (TakeRow(data, "XueZhanDuanWeiInfoBar: row data that is no tier row; the row is left as it was")) Show();
}

void XueZhanDuanWeiInfoBar::Show() {
  VEYRUN_HOTFIX(&XueZhanDuanWeiInfoBar::Show, this);
  // The points are read at the time of drawing, so a row drawn later uses the current value.
  ShowRow(Points());
}

// ---------------------------------------------------------------------------------------------
// XueZhanDuanWeiInfoPanel

Prefab::Node XueZhanDuanWeiInfoPanel::Describe() {
  VEYRUN_HOTFIX(&XueZhanDuanWeiInfoPanel::Describe);
  using namespace Prefab;
  return Layout(std::move(Node("XueZhanDuanWeiInfoPanel").Add(Panel(0)).Add(Script<I>([](I& panel) {
    panel.panelIdString = "XueZhanDuanWeiInfoPanel";
    panel.intPanelId = PANEL_ID::XueZhanDuanWeiInfoPanel;
  }))));
}

void XueZhanDuanWeiInfoPanel::Start() {
  VEYRUN_HOTFIX(&XueZhanDuanWeiInfoPanel::Start, this);
  BasePanel::Start();
  // The tab callback can outlive the panel, so it goes through a tracked reference.
  Engine::Ref<I> self(this);
  WireTabs([self](int32_t page) {
    if (I* panel = self.Get()) panel->OnSelect(page);
  });
  OnSelect(6);
  ShowView();
}

void XueZhanDuanWeiInfoPanel::OnSelect(int32_t page) {
  VEYRUN_HOTFIX(&XueZhanDuanWeiInfoPanel::OnSelect, this, page);
  // Stored before the redraw, because ShowView passes no page to ShowTable.
  nowType = page;
  ShowView();
}

void XueZhanDuanWeiInfoPanel::ShowView() {
  VEYRUN_HOTFIX(&XueZhanDuanWeiInfoPanel::ShowView, this);
  const int32_t points = Points();
  const StaticDataPool* tables = StaticDataPool::instance;
  // Below 1 point no tier is looked up: 0 points passes null as the player's tier, while 1 point
  // passes TierOf(1). The reward pool may be null too. The path names the prefab used for the
  // rows.
  ShowTable(points, points < 1 ? nullptr : TierOf(points), tables ? tables->staticXueZhanRewardPool.get() : nullptr,
            B::kPrefabPath);
}

}  // namespace Veyrun
