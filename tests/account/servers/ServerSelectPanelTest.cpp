// The server-selection screen over a small list: zones, the newest server, the account's servers
// and a pick.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ServerListSupport.h"
#include "framework/widgets/SelectGroup.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/HeroTables.h"
#include "tables/hero/RankTables.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun::Testing {
namespace {

// Adds a five-row list, one rank and one hero to the login scene, then opens the screen by panel
// id. The usual order in a test is to store the account's record or replace the list first and
// call OpenScreen afterwards, since the screen is filled while it opens. The helpers read the ids
// out of the lists' data and fetch the bars that show them.
class ServerSelectPanelTest : public ServerListTest {
 protected:
  // The tables were added last and go first, while the scene of the base fixture still stands.
  void TearDown() override {
    tables.reset();
    ServerListTest::TearDown();
  }
  void AddAssets() override { AddAsset("PicRes/heroIcon/h11_tx.tex", Assets::AssetKind::Texture, "4 2\nPIXELS"); }
  void SetUp() override {
    // UseList needs the login manager, which the base SetUp creates.
    ServerListTest::SetUp();
    // Zones 1, 3, 3, 2 for type 0, server 4 its newest; server 5 of another type ends the file.
    UseList(Row(0, 1, 1) + Row(0, 2, 3) + Row(0, 3, 3) + Row(0, 4, 2) + Row(1, 5, 1));
    auto ranks = std::make_shared<StaticZhuJueWeiJiePool>();
    StaticZhuJueWeiJieVo rank;
    // Level 5 is the one level with a rank. The screen shows it as "黄金2阶", the 2 being sLevel; a
    // role of another level finds no row.
    rank.level = 5;
    rank.lLevel = 3;
    rank.sLevel = 2;
    ranks->datapool.push_back(rank);
    tables = std::make_unique<StaticDataPool>();
    tables->staticZhuJueWeiJiePool = ranks;
    auto heroes = std::make_shared<StaticHeroPool>();
    StaticHeroVo hero;
    hero.id = 11;
    // Together with the "_tx" ending this names the texture added in AddAssets, so a role with
    // iconId 11 has a portrait to load.
    hero.icon = "h11";
    heroes->datapool.push_back(hero);
    tables->staticHeroPool = heroes;
  }

  // Opening is asynchronous: the callback hands the new screen its pick callback, and the frames
  // below let the load and the first layout finish. The screen inside the lambda is a local that
  // hides the member; the member is set only after the frames have run, and is null when nothing
  // opened.
  ServerSelectPanel* OpenScreen() {
    ui->CreateAsync(PANEL_ID::ServerSelectPanel, [this](Engine::GameObject* go) {
      if (auto* screen = go ? go->GetComponent<ServerSelectPanel>() : nullptr) screen->Create([this] { ++picks; });
    });
    RunFrames(3);
    screen = ui->GetPanelComponentById<ServerSelectPanel>(PANEL_ID::ServerSelectPanel);
    return screen;
  }
  UiObject Screen() const { return UiObject(screen ? screen->gameObject() : nullptr); }

  // Gives the ids in list order. Records holding another kind of data are skipped, so the result
  // can be shorter than the list.
  static std::vector<int32_t> Servers(const EndlessScrollView* list) {
    std::vector<int32_t> ids;
    for (const auto& record : list->datas)
      if (const auto* data = record->data.As<ServerCellData>()) ids.push_back(data->server->serverId);
    return ids;
  }
  static std::vector<int32_t> Zones(const EndlessScrollView* list) {
    std::vector<int32_t> ids;
    for (const auto& record : list->datas)
      if (const auto* data = record->data.As<ZhanQuCellData>()) ids.push_back(data->id);
    return ids;
  }
  // Null when the list has no bar at this index or the bar is of another class, so callers assert
  // before using it.
  template <class Cell>
  static Cell* Bar(EndlessScrollView* list, int index) {
    return dynamic_cast<Cell*>(list->GetBar(index));
  }
  // Looks at the object's own flag only; a hidden parent does not make it false.
  static bool Shown(const Engine::Ref<Engine::GameObject>& object) { return object && object->activeSelf(); }

  std::unique_ptr<StaticDataPool> tables;  // the rank table only
  ServerSelectPanel* screen = nullptr;
  int picks = 0;
};

// Walks the all-servers view from its first state to two picked zones. The rows name zones 1, 3,
// 3, 2 and 1, which become 3, 2, 1 without repeats and from high to low.
TEST_F(ServerSelectPanelTest, TheAllServersViewListsZonesHighFirstAndTheNewestServerAlone) {
  ASSERT_NE(OpenScreen(), nullptr);
  EXPECT_EQ(screen->zhanQuList, (std::vector<int32_t>{3, 2, 1}));
  EXPECT_EQ(screen->newZhanQuId, 2) << "the zone of the newest server of this type";
  EXPECT_TRUE(Screen().Find("selectGroup1/btnAllServer").Click());
  RunFrames(1);
  EXPECT_FALSE(Screen().Find("objMyServer").Active());
  EXPECT_TRUE(Screen().Find("objAllServer").Active());

  EndlessScrollView* zones = screen->zhanquScrollView.Get();
  EndlessScrollView* servers = screen->allServerScrollView.Get();
  // Until the zones button is pressed, the list holds just the zone of server 4, already selected.
  EXPECT_EQ(Zones(zones), (std::vector<int32_t>{2}));
  ZhanQuListCell* zone = Bar<ZhanQuListCell>(zones, 0);
  ASSERT_NE(zone, nullptr);
  EXPECT_EQ(zone->txtName->text, "战区2");
  EXPECT_TRUE(Shown(zone->groupXin));
  EXPECT_FALSE(Shown(zone->groupHuo));
  EXPECT_TRUE(Shown(zone->objSelect));
  EXPECT_EQ(Servers(servers), (std::vector<int32_t>{4}));
  ServerListCell* newest = Bar<ServerListCell>(servers, 0);
  ASSERT_NE(newest, nullptr);
  EXPECT_EQ(newest->txtName->text, "S4");
  EXPECT_TRUE(Shown(newest->groupXin));

  EXPECT_TRUE(Screen().Find("objAllServer/selectGroup2/btnZones").Click());
  RunFrames(1);
  EXPECT_EQ(Zones(zones), (std::vector<int32_t>{3, 2, 1}));
  ASSERT_NE(Bar<ZhanQuListCell>(zones, 0), nullptr);
  // The first bar is zone 3, whose rows are servers 2 and 3 in that order in the file; the list
  // shows them reversed.
  EXPECT_TRUE(UiObject(Bar<ZhanQuListCell>(zones, 0)->gameObject()).Click());
  RunFrames(1);
  EXPECT_EQ(screen->nowSelectZhanQu, 3);
  EXPECT_EQ(Servers(servers), (std::vector<int32_t>{3, 2})) << "the zone's servers, last listed first";
  EXPECT_TRUE(Shown(Bar<ZhanQuListCell>(zones, 0)->objSelect));
  // Selecting a zone has to clear the mark on the others, and bar 1 is zone 2, which was selected
  // before.
  EXPECT_FALSE(Shown(Bar<ZhanQuListCell>(zones, 1)->objSelect));

  // The third bar is zone 1, which holds server 1 of type 0 and server 5 of type 1.
  EXPECT_TRUE(UiObject(Bar<ZhanQuListCell>(zones, 2)->gameObject()).Click());
  RunFrames(1);
  EXPECT_EQ(Servers(servers), (std::vector<int32_t>{5, 1})) << "a zone lists the rows of every type";
  for (int i = 0; i < 2; ++i) {
    ServerListCell* cell = Bar<ServerListCell>(servers, i);
    ASSERT_NE(cell, nullptr);
    // Server 5 is the last row of the file, yet its type is not the login's, so it must not take
    // the mark from server 4.
    EXPECT_FALSE(Shown(cell->groupXin)) << "only the newest of this type is marked newest";
    EXPECT_TRUE(Shown(cell->groupHuo));
  }
}

// Of the five records only two survive: server 2 belongs to another account, 99 is not in the
// list, and 5 is listed under type 1 while the login is of type 0. Servers 3 and 1 keep the order
// of the record.
TEST_F(ServerSelectPanelTest, MyServersFollowTheRecordForThisAccountAndListedServersOnly) {
  const Json record = Json::array({
      {{"serverId", 3}, {"loginName", "acc1"}, {"name", "甲"}, {"level", 5}, {"iconId", 11}},
      Entry(1, "acc1", "乙", 7),
      Entry(2, "acc2", "丙", 5),
      Entry(99, "acc1", "gone", 5),
      Entry(5, "acc1", "other type", 5),
  });
  localStorage::setItem(RoleVo::kMyServerKey, record.dump());
  ASSERT_NE(OpenScreen(), nullptr);
  // With a role on record the screen opens on the account's own servers, without a click.
  EXPECT_TRUE(Screen().Find("objMyServer").Active());
  EXPECT_FALSE(Screen().Find("objAllServer").Active());

  EndlessScrollView* mine = screen->myServerScrollView.Get();
  EXPECT_EQ(Servers(mine), (std::vector<int32_t>{3, 1}));
  ServerListCell* first = Bar<ServerListCell>(mine, 0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->gameObject()->name(), "0: ServerListCell2");
  EXPECT_EQ(first->txtRoleName->text, "甲");
  EXPECT_EQ(first->txtLevel->text, "黄金2阶");
  EXPECT_TRUE(Shown(first->groupHuo));
  EXPECT_EQ(first->imgIcon->mainTexture, "PicRes/heroIcon/h11_tx") << "the icon of the role's hero";
  // The cell holds one handle, for the portrait it loaded.
  EXPECT_EQ(first->assetHandles.handles().size(), 1u);
  ServerListCell* second = Bar<ServerListCell>(mine, 1);
  ASSERT_NE(second, nullptr);
  // The second role has level 7, and the table knows level 5 only: the text is empty and the row
  // still shows.
  EXPECT_EQ(second->txtLevel->text, "") << "a level the rank table lacks";

  ServerListCell* newest = screen->newServerCell.Get();
  ASSERT_NE(newest, nullptr);
  // The newest server has its own cell beside the list, filled even though the account has no role
  // there.
  EXPECT_EQ(newest->staticVo->serverId, 4);
  EXPECT_TRUE(Shown(newest->groupXin));
  EXPECT_FALSE(newest->txtRoleName->gameObject()->activeSelf()) << "no role on the newest server";
  ExpectDump(Screen(), "ServerSelectPanel-my-servers.txt");
}

// Checks the whole effect of one click on a row: the chosen server, the address for the logic
// server and the callback, followed by the closing of the screen.
TEST_F(ServerSelectPanelTest, APickChoosesTheServerClosesTheScreenAndRunsTheCallback) {
  localStorage::setItem(RoleVo::kMyServerKey, Json::array({Entry(2, "acc1", "甲", 5)}).dump());
  ASSERT_NE(OpenScreen(), nullptr);
  ServerListCell* row = Bar<ServerListCell>(screen->myServerScrollView.Get(), 0);
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(UiObject(row->gameObject()).Click());
  // No frame has run since the click, so the callback and the choice are made within it.
  EXPECT_EQ(picks, 1);
  EXPECT_EQ(Chosen(), 2);
  EXPECT_EQ(main->dataPool->logicIp, "h2.example");
  // Row gives server 2 the port 9000 + 2.
  EXPECT_EQ(main->dataPool->logicPort, 9002);
  // The closing is looked at only after two frames.
  RunFrames(2);
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::ServerSelectPanel));
}

TEST_F(ServerSelectPanelTest, ANewestRowNotOpenYetLeavesThePreviousRowMarkedNewest) {
  // Server 3 opens 60 seconds after the time the list is read at, so its row is left out and its
  // zone 4 with it. That leaves server 2 as the last open row.
  UseList(Row(0, 1, 1) + Row(0, 2, 1) + Row(0, 3, 4, kNow + 60'000));
  ASSERT_NE(OpenScreen(), nullptr);
  EXPECT_EQ(screen->newServerCell->staticVo->serverId, 2);
  EXPECT_EQ(screen->zhanQuList, (std::vector<int32_t>{1}));
  // Calls the tab handler directly. Zone 1 has two servers, but this view starts with the newest
  // alone.
  screen->OnSelect(1);
  EXPECT_EQ(Servers(screen->allServerScrollView.Get()), (std::vector<int32_t>{2}));
}

// Builds a bar without the screen around it, so that its reuse with other data can be followed
// step by step.
TEST_F(ServerSelectPanelTest, ABarShowsItsOneOrTwoServersAndRowDataOfAnotherKindChangesNothing) {
  const Prefab::Node description = ServerListBar::Describe("ServerListBar");
  Engine::GameObject* go = Prefab::Build::Tree("ServerListBar", description, nullptr);
  ASSERT_NE(go, nullptr);
  auto* bar = go->GetComponent<ServerListBar>();
  const StaticServerListPool& pool = *manager->staticServerListPool;
  // Looks servers up under type 0 and holds them through the pool, in the form ServerCellData
  // takes.
  auto server = [&](int32_t id) { return pool.Hold(pool.GetStaticDataVo(0, id)); };

  // The second entry leaves out the role fields, as for a server without a role.
  bar->Create(Payload::Of(std::vector<ServerCellData>{{server(1), nullptr, "甲", 5, 0}, {server(4), nullptr}}));
  EXPECT_EQ(bar->cell0->txtName->text, "S1");
  EXPECT_EQ(bar->cell0->txtRoleName->text, "甲");
  EXPECT_EQ(bar->cell1->txtName->text, "S4");
  EXPECT_TRUE(Shown(bar->cell1->groupXin));

  // The same bar is filled again, as a scrolling list would do. With one entry the second cell
  // must hide, or it would go on showing S4.
  bar->Create(Payload::Of(std::vector<ServerCellData>{{server(2), nullptr}}));
  EXPECT_EQ(bar->cell0->txtName->text, "S2");
  EXPECT_FALSE(bar->cell1->gameObject()->activeSelf());

  // Cleared so that the message looked for below can only come from the next Create.
  log->Clear();
  // A plain number is no server data: the cell logs that and keeps what it showed before.
  bar->cell0->Create(Payload(7));
  EXPECT_EQ(bar->cell0->txtName->text, "S2");
  EXPECT_TRUE(log->Contains("ServerListCell: row data without a server"));

  // The role's name is the player's own text: printed as typed.
  for (const char* name : {"[ff0000]红名[-]", "[00]淡", "[-]"}) {
    bar->Create(Payload::Of(std::vector<ServerCellData>{{server(1), nullptr, name, 5, 0}}));
    // Were the brackets read as markup, "[-]" would print as nothing and the first name would lose
    // its tags.
    EXPECT_EQ(bar->cell0->txtRoleName->printedText(), name);
  }
  // No parent and no panel owns this tree, so the test destroys it itself.
  Engine::Object::Destroy(go);
}

// SetUp registers the prefab under the class's own path while OpenScreen goes by panel id, so the
// two have to name the same place.
TEST_F(ServerSelectPanelTest, TheScreenOpensAtItsCataloguePath) {
  EXPECT_EQ(PathOf(PANEL_ID::ServerSelectPanel), ServerSelectPanel::kPrefabPath);
}

}  // namespace
}  // namespace Veyrun::Testing
