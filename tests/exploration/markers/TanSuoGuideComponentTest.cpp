// Guide markers over the exploration cells from the guide table, the free marker code pins, the
// map change, and the title badge over the avatar.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/EventCenter.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "exploration/markers/MarkerFixture.h"
#include "exploration/ui/markers/TanSuoChengHaoCell.h"
#include "exploration/ui/markers/TanSuoGuideComponent.h"
#include "exploration/world/cells/TanSuo3DEnemyCell.h"
#include "exploration/world/cells/TanSuo3DMainCharactorCell.h"
#include "exploration/world/cells/TanSuo3DNPCCell.h"
#include "framework/ui/BasePanel.h"
#include "framework/ui/PanelId.h"
#include "models/collections/ChengHaoModel.h"
#include "models/exploration/TanSuoModel.h"
#include "platform/ui/Widget.h"
#include "tables/collections/TitleTables.h"
#include "tables/exploration/MapCellTables.h"
#include "tables/systems/GuideTables.h"
#include "ui/common/rewards/ChengHaoComponent.h"

namespace Veyrun::Testing {
namespace {

using Engine::GameObject;
using Engine::Vector3;

// Fills the guide and title tables with a few rows, puts bare cells on the scene's lists and
// checks which markers result as tasks finish, cells come and go and the map changes. Tests that
// need guide rows set them before OpenWorld, then wait for TemplateIn, place cells and raise
// TaskUpdate, which makes the component match rows against cells. The model's finished task ids
// decide which rows are due, so they have to be set before that event. The title tests reuse this
// setup, but bind their badge through the loading screen's close event.
StaticTanSuoGuideVo GuideRow(int32_t id, int32_t showId, int32_t disappearId, int32_t type, int32_t cellId,
                             std::string desc) {
  StaticTanSuoGuideVo row;
  row.id = id;
  row.showId = showId;
  row.disappearId = disappearId;
  row.type = type;
  row.cellId = cellId;
  row.desc = std::move(desc);
  return row;
}

class GuideTest : public MarkerTest {
 protected:
  void AddMarkerAssets() override {
    // The prefab names have to match the icons of the title rows below: title 3 has the icon
    // "ch_3", and its badge is loaded from the badge folder under that name.
    for (const char* icon : {"ch_3", "ch_4"})
      AddPrefab(std::string(TanSuoChengHaoCell::kBadgeFolder) + icon, ChengHaoComponent::Describe(icon));
    // The fixture keeps its own pointer to the pool it hands to the tables, so a test can fill the
    // rows later through `guides`.
    guides = std::make_shared<StaticTanSuoGuidePool>();
    tables->staticTanSuoGuidePool = guides;
    auto titles = std::make_shared<StaticChengHaoPool>();
    for (int32_t id : {3, 4}) {
      StaticChengHaoVo row;
      row.id = id;
      row.icon = "ch_" + std::to_string(id);
      row.levelMax = 5;
      titles->datapool.push_back(row);
    }
    tables->staticChengHaoPool = titles;
  }
  TanSuoGuideComponent* Guides() { return panel->tanSuoGuideComponent.Get(); }
  TanSuoModel& Model() { return *Models().tanSuoModel; }

  // Needs OpenWorld first, since `scene` is empty until then. Cells are appended in call order,
  // and the test with two NPCs of one id relies on its markers coming in that order.
  TanSuo3DNPCCell* Npc(int32_t id, Vector3 at) {
    auto* npc = MakeCell<TanSuo3DNPCCell>(at, "npc" + std::to_string(id));
    auto row = std::make_shared<StaticTanSuoItemVo>();
    row->id = id;
    npc->staticTanSuoItemVo = row;
    scene->npcList.emplace_back(npc);
    return npc;
  }
  TanSuo3DEnemyCell* Enemy(int32_t id, Vector3 at) {
    auto* enemy = MakeCell<TanSuo3DEnemyCell>(at, "enemy" + std::to_string(id));
    auto row = std::make_shared<StaticTanSuoEnemyVo>();
    row->id = id;
    enemy->staticTanSuoEnemyVo = row;
    // One row serves both pointers, so the id is the same whether it is read as an enemy's or as a
    // general item's.
    enemy->staticTanSuoItemVo = row;
    scene->enemyList.emplace_back(enemy);
    return enemy;
  }
  void TaskUpdate() { EventCenter::instance().CallEvent(Opcodes::RESPONSE_MAINTASK, Payload{}); }
  // The placeholder keeps a marker without a label apart from one whose text is empty.
  static std::string Text(const TanSuoGuideCell* cell) { return cell->txtDesc ? cell->txtDesc->text : "<no label>"; }
  // Built once the template has arrived: markers wait for it.
  bool TemplateIn() {
    return RunUntil([&] { return Guides()->barObj.has_value(); });
  }

  std::shared_ptr<StaticTanSuoGuidePool> guides;
};

TEST_F(GuideTest, DueRowsMarkEveryCellOfTheirIdAndOtherRowsNothing) {
  guides->datapool = {
      GuideRow(1, 0, 50, TanSuoGuideComponent::kTypeNPC, 11, "去找村长"),
      GuideRow(2, 40, 41, TanSuoGuideComponent::kTypeNPC, 12, "done"),
      GuideRow(3, 0, 0, 4, 11, "kind four"),
      GuideRow(4, 60, 0, TanSuoGuideComponent::kTypeNPC, 12, "after 60"),
  };
  // Task 40 would show row 2, but 41 takes it away again. Row 4 waits for 60, which is missing
  // here. Row 1 has showId 0, so it waits for no task, and it stays until 50 is finished.
  Model().finishedTaskIds = {40, 41};
  ASSERT_TRUE(OpenWorld());
  ASSERT_TRUE(TemplateIn());
  TanSuo3DNPCCell* a = Npc(11, {10, 0, 5});
  TanSuo3DNPCCell* b = Npc(11, {-10, 0, 5});
  Npc(12, {0, 0, 5});
  TaskUpdate();
  const std::vector<TanSuoGuideCell*> marked = Guides()->GetCell(1);
  ASSERT_EQ(marked.size(), 2u);
  EXPECT_EQ(marked[0]->followedTrans.Get(), a->tsTaskState.Get());
  EXPECT_EQ(marked[1]->followedTrans.Get(), b->tsTaskState.Get());
  EXPECT_EQ(Text(marked[0]), "去找村长");
  EXPECT_EQ(marked[0]->followedCamera.Get(), scene->overlayCamera.Get());
  EXPECT_EQ(marked[0]->transform()->parent(), Guides()->tsGuide.Get());
  // Counts the markers of all rows together, so a stray one over NPC 12 would be found too.
  EXPECT_EQ(Guides()->cells.size(), 2u) << "rows 2 (both finished), 3 (kind 4) and 4 (not shown yet) mark nothing";
}

TEST_F(GuideTest, ARebuildKeepsDueMarkersRemovesFinishedOnesAndMarksCellsThatArrived) {
  guides->datapool = {
      GuideRow(1, 0, 50, TanSuoGuideComponent::kTypeNPC, 11, "one"),
      GuideRow(2, 0, 51, TanSuoGuideComponent::kTypeEnemy, 21, "two"),
  };
  ASSERT_TRUE(OpenWorld());
  ASSERT_TRUE(TemplateIn());
  Npc(11, {0, 0, 5});
  // At this point the NPC is the one cell on the map, so row 2 is due but has nothing to mark.
  TaskUpdate();
  const std::vector<TanSuoGuideCell*> first = Guides()->GetCell(1);
  ASSERT_EQ(first.size(), 1u);
  EXPECT_TRUE(Guides()->GetCell(2).empty()) << "its enemy is not on the map yet";

  Enemy(21, {0, 0, 5});
  TaskUpdate();
  // Compares pointers, not just the number: the rebuild has to keep the same marker object.
  EXPECT_EQ(Guides()->GetCell(1), first) << "no flicker, no duplicate";
  ASSERT_EQ(Guides()->GetCell(2).size(), 1u);

  // Tells later whether the marker still exists, which the raw pointer in `first` can't.
  Engine::Ref<TanSuoGuideCell> gone(first[0]);
  // 50 is the disappearId of row 1. Row 2 waits for 51, so its marker has to survive the same
  // update.
  Model().finishedTaskIds = {50};
  TaskUpdate();
  RunFrames(1);
  EXPECT_FALSE(gone);
  EXPECT_TRUE(Guides()->GetCell(1).empty());
  EXPECT_EQ(Guides()->GetCell(2).size(), 1u);
}

TEST_F(GuideTest, KillingTheFollowedEnemyRemovesItsMarkerOnTheNextLateFrame) {
  guides->datapool = {GuideRow(2, 0, 51, TanSuoGuideComponent::kTypeEnemy, 21, "two")};
  ASSERT_TRUE(OpenWorld());
  ASSERT_TRUE(TemplateIn());
  TanSuo3DEnemyCell* enemy = Enemy(21, {0, 0, 5});
  TaskUpdate();
  ASSERT_EQ(Guides()->cells.size(), 1u);
  // Taken while the marker is alive, so that the last check can see the object itself go and not
  // just its entry in `cells`.
  Engine::Ref<TanSuoGuideCell> marker(Guides()->cells[0].Get());
  Engine::Object::Destroy(enemy->gameObject());
  RunFrames(1);  // the enemy goes at the frame's end
  // The anchor is a child of the enemy and went with it in the frame before; in this one the
  // component finds it lost. No task update is raised, so the removal doesn't depend on one.
  RunFrames(1);
  EXPECT_TRUE(Guides()->cells.empty());
  EXPECT_FALSE(marker);
}

TEST_F(GuideTest, AMarkerSitsOverItsAnchorUnclampedAndAFreeMarkerIsPinnedAndRemovedByItsCaller) {
  ASSERT_TRUE(OpenWorld());
  ASSERT_TRUE(TemplateIn());
  Engine::Transform* anchor = GameObject::Create("anchor")->transform();
  // Far out on purpose: at UI scale 2 this gives (2500, -40), and a marker clamped to the screen's
  // edge would fail the check.
  anchor->SetPosition({5000, -80, 5});
  TanSuoGuideCell* pinned = Guides()->AddCell("点击开启传送阵", anchor);
  ASSERT_NE(pinned, nullptr);
  // A free marker has no guide row behind it, so its row keeps the id 0 and its caller has to take
  // it away with RemoveCell.
  EXPECT_EQ(pinned->staticTanSuoGuideVo.id, 0);
  EXPECT_EQ(Text(pinned), "点击开启传送阵");
  // Placed from the start, off screen with its anchor.
  EXPECT_EQ(pinned->transform()->localPosition(), (Vector3{2500, -40, 0}));
  anchor->SetPosition({20, 10, 5});
  RunFrames(1);
  EXPECT_EQ(pinned->transform()->localPosition(), (Vector3{10, 5, 0}));
  Engine::Ref<TanSuoGuideCell> held(pinned);
  Guides()->RemoveCell(pinned);
  RunFrames(1);
  EXPECT_FALSE(held);
  EXPECT_TRUE(Guides()->cells.empty());
}

TEST_F(GuideTest, AMapChangeClearsTheMarkersButNotTheTitle) {
  guides->datapool = {GuideRow(1, 0, 50, TanSuoGuideComponent::kTypeNPC, 11, "one")};
  ASSERT_TRUE(OpenWorld());
  ASSERT_TRUE(TemplateIn());
  Npc(11, {0, 0, 5});
  TaskUpdate();
  ASSERT_EQ(Guides()->cells.size(), 1u);
  Engine::Ref<TanSuoGuideCell> marker(Guides()->cells[0].Get());
  // Set before the event, whose payload is empty: the component takes the new map from the model
  // and keeps it in `lastMapId`.
  Model().nowMapId = 8;
  EventCenter::instance().CallEvent(Opcodes::RESPONSE_WORLD, Payload{});
  RunFrames(1);
  EXPECT_FALSE(marker);
  EXPECT_TRUE(Guides()->cells.empty());
  EXPECT_EQ(Guides()->lastMapId, 8);
  EXPECT_TRUE(static_cast<bool>(Guides()->chengHaoCell));
}

class TitleTest : public GuideTest {
 protected:
  // Raises the close event for a bare panel that carries the loading screen's id. The title is
  // bound to the avatar's anchor by the time this returns, so the anchor has to be in place before
  // the call.
  void CloseLoadingScreen() {
    GameObject* go = GameObject::Create("TanSuoMapLoadingPanel");
    auto* loading = go->AddComponent<BasePanel>();
    loading->intPanelId = PANEL_ID::TanSuoMapLoadingPanel;
    EventCenter::instance().CallEvent(GameEventTypeDefine::PnClose, Payload::Of(Engine::Ref<BasePanel>(loading)));
  }
  // Changes the model alone; a title already on screen changes when RESPONSE_CHENGHAO is raised
  // afterwards. Each call adds an owned entry without looking for an old one, so use a different
  // id each time.
  void UseTitle(int32_t id, int32_t level) {
    ChengHaoModel& titles = *Models().chengHaoModel;
    titles.nowUseId = id;
    auto owned = std::make_shared<ChengHaoVo>();
    owned->id = id;
    owned->level = level;
    titles.chengHaoVos.push_back(owned);
  }
  std::vector<ChengHaoComponent*> Badges() {
    // `true` includes inactive children, so an old badge that was merely hidden would still be
    // counted.
    return Guides()->chengHaoCell->tsChengHao->gameObject()->GetComponentsInChildren<ChengHaoComponent>(true);
  }
};

TEST_F(TitleTest, TheTitleInUseRidesOverTheAvatarAndAChangeReplacesIt) {
  UseTitle(3, 2);
  ASSERT_TRUE(OpenWorld());
  TanSuo3DMainCharactorCell* avatar = scene->mainCharactor.Get();
  avatar->tsTaskState = GameObject::Create("tsTaskState", avatar->transform())->transform();
  avatar->tsTaskState->SetPosition({40, 60, 5});
  CloseLoadingScreen();
  TanSuoChengHaoCell* title = Guides()->chengHaoCell.Get();
  EXPECT_EQ(title->followedTrans.Get(), avatar->tsTaskState.Get());
  EXPECT_EQ(title->followedCamera.Get(), scene->overlayCamera.Get());
  // The badge is a prefab of its own and may arrive some frames after the title cell has been
  // bound.
  ASSERT_TRUE(RunUntil([&] { return Badges().size() == 1; }));
  ChengHaoComponent* badge = Badges()[0];
  EXPECT_EQ(badge->texture->mainTexture, "PicRes/ChengHao/ch_3");
  EXPECT_TRUE(badge->txtLevel->gameObject()->activeSelf());
  EXPECT_EQ(badge->txtLevel->text, "2");
  EXPECT_EQ(badge->widget->depth, TanSuoChengHaoCell::kBadgeDepth);
  RunFrames(1);
  // Half of the anchor's (40, 60), because OpenWorld sets the UI scale to 2.
  EXPECT_EQ(title->transform()->localPosition(), (Vector3{20, 30, 0}));

  UseTitle(4, 1);
  EventCenter::instance().CallEvent(Opcodes::RESPONSE_CHENGHAO, Payload{});
  // Waits for both conditions together, as the count alone would already be met by the old badge.
  ASSERT_TRUE(RunUntil([&] {
    const auto now = Badges();
    return now.size() == 1 && now[0]->texture->mainTexture == "PicRes/ChengHao/ch_4";
  }));
  // Time for a second badge to turn up late, should the change have asked for two.
  RunFrames(2);
  EXPECT_EQ(Badges().size(), 1u);

  // 0 means that no title is in use: the badge goes and none replaces it.
  Models().chengHaoModel->nowUseId = 0;
  EventCenter::instance().CallEvent(Opcodes::RESPONSE_CHENGHAO, Payload{});
  RunFrames(2);
  EXPECT_TRUE(Badges().empty());
}

TEST_F(TitleTest, TwoQuickTitleChangesLeaveOneBadgeAndALostAnchorLeavesTheTitle) {
  UseTitle(3, 1);
  ASSERT_TRUE(OpenWorld());
  TanSuo3DMainCharactorCell* avatar = scene->mainCharactor.Get();
  avatar->tsTaskState = GameObject::Create("tsTaskState", avatar->transform())->transform();
  CloseLoadingScreen();
  // No frame has run since the first title was bound, so its badge may still be loading when the
  // second is asked for.
  UseTitle(4, 1);
  EventCenter::instance().CallEvent(Opcodes::RESPONSE_CHENGHAO, Payload{});
  // Enough frames for both loads to end. The title asked for last has to win, whatever order they
  // arrive in.
  RunFrames(10);
  ASSERT_EQ(Badges().size(), 1u);
  EXPECT_EQ(Badges()[0]->texture->mainTexture, "PicRes/ChengHao/ch_4");
  // Destroys the anchor and leaves the avatar. A guide marker is removed when its anchor is lost,
  // but the title cell and its badge have to stay.
  Engine::Object::Destroy(avatar->tsTaskState->gameObject());
  RunFrames(3);
  EXPECT_TRUE(static_cast<bool>(Guides()->chengHaoCell));
  EXPECT_EQ(Badges().size(), 1u);
}

}  // namespace
}  // namespace Veyrun::Testing
