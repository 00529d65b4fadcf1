// The codex hall and the rank targets over the real models and the features' install; the hero
// codex list (73), the exhibit codex (1915) and the rank jump (4007) are plain stand-ins.

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "base/InstallScope.h"
#include "base/Json.h"
#include "base/LocalStorage.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/defines/Opcodes.h"
#include "features/FeaturesInstall.h"
#include "features/collections/codex/TuJianGuanPanel.h"
#include "features/collections/codex/WeiJieTargetPanel.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/collections/ChengJiuModel.h"
#include "models/collections/TuJianModel.h"
#include "platform/assets/PrefabRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Panel.h"
#include "support/screens/ScreenFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/collections/TitleTables.h"
#include "tables/hero/HeroTables.h"
#include "tables/reader/TableReport.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun::Testing {
namespace {

// Serves the rank targets and, through the alias below, the codex hall. It runs on a four-hero
// table and twelve achievement rows, ids 1901 to 1912.
class WeiJieTargetPanelTest : public ScreenTest {
 protected:
  // An empty panel for the screens that are merely jumped to; the tests check that it is shown and
  // nothing inside it.
  class Stand final : public BasePanel {};

  void SetUp() override {
    ScreenTest::SetUp();
    modelLayer = Models::Install();
    DataPool::instance->Init();
    models = DataPool::instance->models.get();
    tables = std::make_unique<StaticDataPool>();
    auto heroes = std::make_shared<StaticHeroPool>();
    heroes->datapool = {{.id = 1}, {.id = 2}, {.id = 3}, {.id = 4}};
    tables->staticHeroPool = heroes;
    // Achievements: id, category, kind, param|target, reward, name, desc, icon, title.
    std::string rows;
    for (int32_t id = 1901; id <= 1912; ++id) {
      // Each row has the target 5, the second number of "0|5". A record with num 5 is therefore
      // complete, and one with num 1 is not.
      rows += std::to_string(id) + ",19,19,0|5,1|0|100,n,阶位" + std::to_string(id) + ",i,0\r\n";
    }
    Tables::TableReport report("Config/ChengJiu");
    tables->staticChengJiuPool = std::make_shared<StaticChengJiuPool>();
    // The rows go in as text through the real table loader, behind a header line, so column order
    // matters here.
    tables->staticChengJiuPool->AddData(StaticDataPool::LoadData("header\r\n" + rows, &report));
    features = Features::Install();
    UsePrefab(PathOf(PANEL_ID::WeiJieTargetPanel));
    UsePrefab(WeiJieTargetBar::kPrefabPath);
    for (auto [id, name] : {std::pair{PANEL_ID::HuoBanTuJianListPanel, "HuoBanTuJianListPanel"},
                            std::pair{PANEL_ID::ChenLiePinTuJianPanel, "ChenLiePinTuJianPanel"},
                            std::pair{PANEL_ID::TanSuoWeiJieJumpPanel, "TanSuoWeiJieJumpPanel"}})
      AddScreen(id, ScreenBuilder<Stand>({.name = name, .intPanelId = id}));
    AddPublicPanels();
    StartAssets();
    CreateManager();
    CaptureSends();
    RunFrames(1);
    // The login name is part of the key under which the voice line is remembered, so it needs a
    // known value.
    GameMain::instance->loginName = "alice";
  }
  void TearDown() override {
    ScreenTest::TearDown();
    features.End();
    tables.reset();
    modelLayer.End();
  }

  // Sends achievement records as tuples of id, progress and claimed. A message may name just some
  // records; the tests rely on the others keeping their earlier state.
  void Records(const std::vector<std::tuple<int32_t, int32_t, bool>>& records) {
    Json als = Json::array();
    for (const auto& [id, num, claimed] : records)
      als.push_back(Json{{"id", id}, {"num", num}, {"hadGetReward", claimed}});
    Respond(Json{{"pd", Opcodes::RESPONSE_CHENGJIU}, {"als", als}}.dump());
    RunFrames(2);
  }
  std::vector<WeiJieTargetBar*> Bars(const UiObject& screen) {
    std::vector<WeiJieTargetBar*> out;
    // Passing false leaves inactive bars out. The sort by index then gives the list order, which
    // the order of the child objects need not match.
    for (auto* bar : screen.get()->GetComponentsInChildren<WeiJieTargetBar>(false)) out.push_back(bar);
    std::stable_sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->index < b->index; });
    return out;
  }
  static std::vector<int32_t> Ids(const std::vector<WeiJieTargetBar*>& bars) {
    std::vector<int32_t> ids;
    // A bar without a record gives 0, so it shows up in a comparison instead of being dropped.
    for (auto* bar : bars) ids.push_back(bar->chengJiuVo ? bar->chengJiuVo->id : 0);
    return ids;
  }
  // Counts the achievement requests among the captured sends; text that does not parse is passed
  // over.
  int Claims() const {
    int n = 0;
    for (const std::string& text : sent) {
      Json packet = Json::parse(text, nullptr, false);
      if (packet.is_object() && packet.value("pktId", 0) == Opcodes::REQUEST_CHENGJIU) ++n;
    }
    return n;
  }

  InstallScope modelLayer;
  InstallScope features;
  ModelSet* models = nullptr;
  std::unique_ptr<StaticDataPool> tables;
};

using TuJianGuanPanelTest = WeiJieTargetPanelTest;

TEST_F(TuJianGuanPanelTest, CountsAgainstTheHeroTableAndOpensBothCodices) {
  // Nothing opens the hall by id: it is a template under its folder.
  ASSERT_STREQ(TuJianGuanPanel::kPrefabPath, "UI/TuJianGuanPanel/TuJianGuanPanel");
  Engine::GameObject* hall = Assets::PrefabRegistry::Instantiate(TuJianGuanPanel::kPrefabPath, ui->center.Get());
  ASSERT_NE(hall, nullptr);
  RunFrames(2);
  UiObject screen(hall);
  EXPECT_EQ(screen.Find("LabHuoBanCountCollected").Text(), "0");
  EXPECT_EQ(screen.Find("LabHuoBanTotalCount").Text(), "/4");
  screen.Find("bg").Click();
  RunFrames(5);
  RunFrames(5);
  // A click on the background must open nothing, even after ten frames. This check has to come
  // before the button click that does open the list.
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::HuoBanTuJianListPanel));
  ASSERT_TRUE(screen.Find("btnHuoBan").Click());
  EXPECT_TRUE(Shown(PANEL_ID::HuoBanTuJianListPanel));
  ASSERT_TRUE(screen.Find("btnChenLiePin").Click());
  EXPECT_TRUE(Shown(PANEL_ID::ChenLiePinTuJianPanel));

  // A default entry is enough, as the count goes by the number of entries. A second hall is
  // created to read it, so nothing is claimed here about the first one updating.
  models->tuJianModel->heroList.push_back(std::make_shared<TuJianHeroVo>());
  UiObject again(Assets::PrefabRegistry::Instantiate(TuJianGuanPanel::kPrefabPath, ui->center.Get()));
  RunFrames(2);
  EXPECT_EQ(again.Find("LabHuoBanCountCollected").Text(), "1");
}

TEST_F(WeiJieTargetPanelTest, UnclaimedFirstStarsByModelOrderAndClaimsMoveToTheEnd) {
  // 1901 is claimed, 1902 is complete at 5 of 5, and 1903 stands at 1 of 5. The unclaimed pair
  // therefore comes first, and 1901 goes last although the model lists it first.
  Records({{1901, 5, true}, {1902, 5, false}, {1903, 1, false}});
  UiObject screen = Open(PANEL_ID::WeiJieTargetPanel);
  ASSERT_TRUE(screen);
  RunFrames(3);
  auto bars = Bars(screen);
  EXPECT_EQ(Ids(bars), (std::vector<int32_t>{1902, 1903, 1901}));
  // What one bar should show. Null star names mean the stars are hidden and their sprites are not
  // compared.
  struct Row {
    const char* state;
    bool txtGet;
    const char* star0;
    const char* star1;
    bool claimable, claimed;
  };
  // The rows are in shown order, but the stars follow the position in the model. 1902 at position
  // 1 has one TY_xingjin, 1903 at position 2 has two, and 1901 at position 0 shows txtGet instead.
  const Row want[] = {
      {"(完成)", false, "TY_xingjin", "TY_xinghui", true, false},     // equal to its target: claimable
      {"(未完成)", false, "TY_xingjin", "TY_xingjin", false, false},  // position 2
      {"(完成)", true, nullptr, nullptr, false, true},                // position 0 of the model's order
  };
  for (size_t i = 0; i < bars.size(); ++i) {
    UiObject row(bars[i]->gameObject());
    EXPECT_EQ(row.Find("txtTime").Text(), want[i].state) << i;
    EXPECT_EQ(row.Find("txtGet").Active(), want[i].txtGet) << i;
    // The text and the stars exclude each other, so one flag checks both.
    EXPECT_EQ(row.Find("objStar").Active(), !want[i].txtGet) << i;
    if (want[i].star0) {
      EXPECT_EQ(row.Find("objStar/imgStar0").SpriteName(), want[i].star0) << i;
      EXPECT_EQ(row.Find("objStar/imgStar1").SpriteName(), want[i].star1) << i;
    }
    EXPECT_EQ(row.Find("objKeLingQu").Active(), want[i].claimable) << i;
    EXPECT_EQ(row.Find("objYiLingQu").Active(), want[i].claimed) << i;
  }
  // Bar 1 is 1903, still unfinished, so its button leads to the jump panel rather than to a claim.
  UiObject(bars[1]->gameObject()).Find("objJinXingZhong/btnJinXingZhong").Click();
  EXPECT_TRUE(Shown(PANEL_ID::TanSuoWeiJieJumpPanel));

  ASSERT_TRUE(UiObject(bars[0]->gameObject()).Find("objKeLingQu/btnLingQu").Click());
  RunFrames(2);
  EXPECT_EQ(Claims(), 1);
  // The click sends a request; the record that follows plays the server's answer and marks 1902
  // claimed. It then stands behind 1901, as claimed records keep the model's order among
  // themselves.
  Records({{1902, 5, true}});
  EXPECT_EQ(Ids(Bars(screen)), (std::vector<int32_t>{1903, 1901, 1902}));
}

TEST_F(WeiJieTargetPanelTest, ARecordWithoutItsRowIsLeftOutAndLogged) {
  std::vector<std::string> logged;
  // The sink keeps just the log lines that name the panel, so unrelated logging cannot upset the
  // count.
  const int sink = Engine::Debug::AddSink([&](Engine::LogType, std::string_view text) {
    if (text.find("WeiJieTargetPanel") != std::string_view::npos) logged.emplace_back(text);
  });
  // 7777 is outside the table's 1901 to 1912, so it gets no bar.
  Records({{1901, 1, false}, {7777, 1, false}});
  UiObject screen = Open(PANEL_ID::WeiJieTargetPanel);
  RunFrames(3);
  // A second message while the panel is open makes it go over its records again; the missing row
  // must not be logged a second time.
  Records({{1901, 2, false}});
  // The sink holds a reference to the local vector, so it must be removed before the test returns.
  Engine::Debug::RemoveSink(sink);
  EXPECT_EQ(Ids(Bars(screen)), (std::vector<int32_t>{1901}));
  ASSERT_EQ(logged.size(), 1u) << "once per record";
  EXPECT_NE(logged[0].find("7777"), std::string::npos);
}

TEST_F(WeiJieTargetPanelTest, AClaimsAnswerKeepsTheListWhereItWas) {
  std::vector<std::tuple<int32_t, int32_t, bool>> all;
  // All twelve are complete and unclaimed, so they are listed by id and 1903 starts out third.
  for (int32_t id = 1901; id <= 1912; ++id) all.emplace_back(id, 5, false);
  Records(all);
  UiObject screen = Open(PANEL_ID::WeiJieTargetPanel);
  RunFrames(3);
  auto* panel = screen.get()->GetComponent<WeiJieTargetPanel>();
  EndlessScrollView* list = panel->scrollView.Get();
  ASSERT_NE(list, nullptr);
  list->MoveToOffsetSync({0, -300});
  RunFrames(2);
  const Engine::Vector2 before = list->panel->clipOffset();
  // Without a real scroll the offset would be 0 before and after, and the comparison below would
  // pass without proving anything.
  ASSERT_NE(before.y, 0) << "twelve rows scroll";
  const auto shown = Ids(Bars(screen));
  // 1903 has to be visible first, or its absence after the claim would say nothing.
  ASSERT_EQ(std::count(shown.begin(), shown.end(), 1903), 1) << "in view before the claim";
  Records({{1903, 5, true}});
  EXPECT_EQ(list->panel->clipOffset().y, before.y);
  // Only the rows in view are live: 1903 went to the end, out of this view.
  const auto ids = Ids(Bars(screen));
  EXPECT_EQ(std::count(ids.begin(), ids.end(), 1903), 0);
}

TEST_F(WeiJieTargetPanelTest, VoiceLinePlaysOncePerLoginAndServer) {
  // The key joins the login name and the server, here 0, so each login on each server has its own
  // mark.
  const std::string key = "showWeiJieTargetTalk_alice_0";
  EXPECT_TRUE(localStorage::getItem(key).empty());
  struct Visit {
    const char* login;
    bool bubble;
  };
  // Each login visits twice: the first visit shows the bubble, the second does not. The first
  // visit by bob shows it again although alice has already seen hers.
  const Visit visits[] = {{"alice", true}, {"alice", false}, {"bob", true}, {"bob", false}};
  for (const Visit& v : visits) {
    // The name is set before the panel opens, so that the visit is checked against the right key.
    GameMain::instance->loginName = v.login;
    UiObject screen = Open(PANEL_ID::WeiJieTargetPanel);
    ASSERT_TRUE(screen);
    RunFrames(2);
    EXPECT_EQ(screen.Find("objTalk").Active(), v.bubble) << v.login;
    ui->Destroy(PANEL_ID::WeiJieTargetPanel);
    // Gives the closed panel time to go away, so the next round opens a new one rather than
    // finding the old.
    RunFrames(60);
  }
  EXPECT_EQ(localStorage::getItem(key), "true");
  EXPECT_EQ(localStorage::getItem("showWeiJieTargetTalk_bob_0"), "true");
}

}  // namespace
}  // namespace Veyrun::Testing
