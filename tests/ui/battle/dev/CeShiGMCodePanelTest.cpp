// The game-master panel: the type list and the entry lists, the name gate, the hero cap, the
// bulk sends, bad numbers, and the chat lines exactly as the logic server receives them.

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#if VEYRUN_DEV_TOOLS

#include <memory>
#include <string>
#include <vector>

#include "base/InstallScope.h"
#include "base/Json.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "framework/ui/PanelId.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/role/RoleVo.h"
#include "platform/ui/Controls.h"
#include "support/ScriptedLogicServer.h"
#include "support/screens/ScreenFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/collections/ExhibitTables.h"
#include "tables/collections/TitleTables.h"
#include "tables/hero/EquipTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/battle/dev/BenchScreens.h"
#include "ui/battle/dev/CeShiGMCodePanel.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun::Testing {
namespace {

// Types into the panel's inputs, clicks its lists and buttons, and compares the chat packets a
// scripted logic server receives. SetUp fills four small tables and installs the panel; OpenPanel
// and then Connect must run before a sending test reads messages. A case is usually Fill, a click
// and Messages, which sends a closing line of its own and returns what arrived before it. The
// counter seen carries over between calls, so each case gets just its own lines.
constexpr int32_t kChat = 28;

class CeShiGMCodePanelTest : public ScreenTest {
 protected:
  // The models are installed and initialised before the role name is set through them, and prefabs
  // and screens are registered before the assets and the manager start.
  void SetUp() override {
    ScreenTest::SetUp();
    modelLayer = Models::Install();
    DataPool::instance->Init();
    // A pool is created only when none is installed. Constructing one sets the static instance,
    // which the next line dereferences.
    if (!StaticDataPool::instance) ownTables = std::make_unique<StaticDataPool>();
    StaticDataPool& t = *StaticDataPool::instance;
    t.staticItemPool = std::make_shared<StaticItemPool>();
    t.staticHeroPool = std::make_shared<StaticHeroPool>();
    t.staticChenLiePinPool = std::make_shared<StaticChenLiePinPool>();
    t.staticChengHaoPool = std::make_shared<StaticChengHaoPool>();
    // Two names share a character and the third does not, so a search can keep two rows or one.
    for (auto [id, name] : {std::pair{1001, "铁剑"}, {1002, "木盾"}, {1003, "长剑"}}) {
      StaticItemVo row;
      row.recordId = id, row.name = name;
      t.staticItemPool->datapool.push_back(row);
    }
    // Hero 12 lacks the codex flag. It still appears in the entry list, but a send to all skips
    // it.
    for (auto [id, codex] : {std::pair{11, true}, {12, false}, {13, true}}) {
      StaticHeroVo row;
      row.id = id, row.name = "英雄" + std::to_string(id), row.ifTuJianGuan = codex;
      t.staticHeroPool->datapool.push_back(row);
    }
    for (int32_t id : {501, 502}) {
      StaticChenLiePinVo row;
      row.id = id, row.name = "陈列" + std::to_string(id);
      t.staticChenLiePinPool->datapool.push_back(row);
    }
    StaticChengHaoVo title;
    title.id = 77, title.name = "勇者";
    t.staticChengHaoPool->datapool.push_back(title);

    // Six units, the longest name that still passes the name gate, so sends work unless a test
    // changes it.
    models().roleVo->roleName = "abcdef";
    BenchScreens::InstallGM(screens);
    UsePrefab(PathOf(PANEL_ID::CeShiGMCodePanel));
    UsePrefab(CeShiGMCodePanel::kBarPath);
    AddPublicPanels();
    AddScreen(PANEL_ID::CreateRolePanel,
              ScreenBuilder({.name = "CreateRolePanel", .intPanelId = PANEL_ID::CreateRolePanel, .useDestroyTween = false}));
    StartAssets(false);
    CreateManager();
    RunFrames(1);
  }
  // The server goes first, while the screen layer is still up. The four tables are dropped even
  // when the pool itself belongs to someone else, and the model layer, installed first, ends last.
  void TearDown() override {
    server.reset();
    StaticDataPool& t = *StaticDataPool::instance;
    t.staticItemPool.reset();
    t.staticHeroPool.reset();
    t.staticChenLiePinPool.reset();
    t.staticChengHaoPool.reset();
    ScreenTest::TearDown();
    screens.End();
    ownTables.reset();
    modelLayer.End();
  }

  // Valid from the DataPool Init in SetUp until the model layer ends.
  ModelSet& models() { return *DataPool::instance->models; }

  // Has to run before Chats or Messages, which dereference the server.
  void Connect() {
    server = std::make_unique<ScriptedLogicServer>();
    LinkTo(*server);
  }
  // The chat requests the server received, as they arrived.
  std::vector<std::string> Chats() const {
    std::vector<std::string> out;
    for (const std::string& text : server->Received()) {
      // With exceptions off, text that is not JSON gives a discarded value, which is no object and
      // is skipped.
      Json j = Json::parse(text, nullptr, false);
      // The default of -100 keeps a packet without an id from matching.
      if (j.is_object() && j.value("pktId", -100) == kChat) out.push_back(text);
    }
    return out;
  }
  // The messages of the chat lines received since the last call, after a closing "MHLv:" line the test sends
  // itself: everything sent before it has arrived by then.
  std::vector<std::string> Messages() {
    // Overwrites the level input, so a test must have clicked its own level buttons before calling
    // Messages.
    panel->inputMainLevel->Set("999");
    EXPECT_TRUE(UiObject(panel->btnSendWuJin.Get()).Click());
    EXPECT_TRUE(EntryTest::RunUntil([&] {
      const std::vector<std::string> got = Chats();
      // The count has to grow as well, because the newest line from an earlier call is also
      // "MHLv:999" and would end the wait at once.
      return got.size() > seen && Json::parse(got.back()).value("msg", "") == "MHLv:999";
    }));
    const std::vector<std::string> all = Chats();
    std::vector<std::string> out;
    // Stops one short to leave out the closing line. With seen at 0 and two lines received,
    // "GM:8|11|22" and "MHLv:999", it returns the first and sets seen to 2.
    for (size_t i = seen; i + 1 < all.size(); ++i) out.push_back(Json::parse(all[i]).value("msg", ""));
    seen = all.size();
    return out;
  }

  // Sets both screen and panel, which Fill and Messages rely on. A failure is recorded here and
  // returns null, so callers assert on the result.
  CeShiGMCodePanel* OpenPanel() {
    screen = Open(PANEL_ID::CeShiGMCodePanel);
    panel = screen ? screen.get()->GetComponent<CeShiGMCodePanel>() : nullptr;
    EXPECT_NE(panel, nullptr);
    return panel;
  }
  // The names of the rows a list holds, in order.
  std::vector<std::string> Rows(const Engine::Ref<EndlessScrollView>& list) {
    // Two frames let the list settle after a click. The names then come from the list's data and
    // not from its built bars, so rows out of view count too.
    RunFrames(2);
    std::vector<std::string> names;
    for (const auto& vo : list.Get()->datas)
      if (const CeShiGMCodeRow* row = vo->data.As<CeShiGMCodeRow>())
        names.push_back(CeShiGMCodePanel::EntryName(row->barType, row->id));
    return names;
  }
  // Clicks the list's row showing `name`.
  bool ClickRow(const Engine::Ref<EndlessScrollView>& list, const std::string& name) {
    RunFrames(2);
    // Searches the bars that are built, by the text they show. A name without a built bar gives
    // false.
    for (const auto& bar : list.Get()->bars)
      if (auto* row = dynamic_cast<CeShiGMCodeBar*>(bar.Get()); row && row->txtName->text == name)
        return UiObject(row->gameObject()).Click();
    return false;
  }
  // Puts the texts in as they are, numeric or not, and sends nothing.
  void Fill(const std::string& type, const std::string& id, const std::string& count) {
    panel->inputType->Set(type);
    panel->inputId->Set(id);
    panel->inputNum->Set(count);
  }

  InstallScope screens;
  InstallScope modelLayer;
  // Empty when a pool was already installed before the test.
  std::unique_ptr<StaticDataPool> ownTables;
  std::unique_ptr<ScriptedLogicServer> server;
  // How many chat lines earlier Messages calls have consumed, closing lines included.
  size_t seen = 0;
  UiObject screen;
  CeShiGMCodePanel* panel = nullptr;
};

// A golden only detects change; the names and inputs it shows are asserted by hand below.
TEST_F(CeShiGMCodePanelTest, OpensOnTheItemTypeWithTheSixteenTypesInOrder) {
  ASSERT_TRUE(OpenPanel());
  // The order is the panel's own and not that of the type numbers: the sixth entry is type 101.
  EXPECT_EQ(Rows(panel->scrollViewType),
            (std::vector<std::string>{"金币", "体力", "钻石", "竞技币", "道具", "陈列品", "伙伴", "伙伴经验",
                                      "竞技场次数", "血精", "工会币", "神器碎片", "深渊币", "主角经验", "称号",
                                      "位面结晶"}));
  EXPECT_EQ(panel->inputType->value(), "5");
  EXPECT_EQ(Rows(panel->scrollViewId), (std::vector<std::string>{"铁剑", "木盾", "长剑"}));
  // 6 is not a type number, and an unknown number gives an empty name.
  EXPECT_EQ(CeShiGMCodePanel::TypeName(6), "");
  ExpectDump(screen, "CeShiGMCodePanel.txt");
}

TEST_F(CeShiGMCodePanelTest, PickingTypesAndEntriesFillsTheInputs) {
  ASSERT_TRUE(OpenPanel());
  struct Case {
    const char* type;
    std::vector<std::string> entries;
  };
  for (const Case& c : {Case{"钻石", {}}, Case{"伙伴", {"英雄11", "英雄12", "英雄13"}},
                        Case{"陈列品", {"陈列501", "陈列502"}}, Case{"称号", {"勇者"}}}) {
    SCOPED_TRACE(c.type);
    // A leftover value makes the reset to "0" visible when a type without entries is picked.
    panel->inputId->Set("9");
    ASSERT_TRUE(ClickRow(panel->scrollViewType, c.type));
    EXPECT_EQ(Rows(panel->scrollViewId), c.entries);
    if (c.entries.empty()) {
      EXPECT_EQ(panel->inputId->value(), "0");
    }
  }
  // The loop ended on the title type, whose number is 28.
  EXPECT_EQ(panel->inputType->value(), "28");
  ASSERT_TRUE(ClickRow(panel->scrollViewType, "钻石"));
  EXPECT_EQ(panel->inputType->value(), "3");

  ASSERT_TRUE(ClickRow(panel->scrollViewType, "伙伴"));
  ASSERT_TRUE(ClickRow(panel->scrollViewId, "英雄13"));
  // Picking an entry fills the id and leaves the type at 8.
  EXPECT_EQ(panel->inputId->value(), "13");
  EXPECT_EQ(panel->inputType->value(), "8");
}

TEST_F(CeShiGMCodePanelTest, TheSearchTextFiltersTheEntryList) {
  ASSERT_TRUE(OpenPanel());
  ASSERT_TRUE(UiObject(panel->inputSearch->gameObject()).Type("剑"));
  EXPECT_EQ(Rows(panel->scrollViewId), (std::vector<std::string>{"铁剑", "长剑"}));
  ASSERT_TRUE(ClickRow(panel->scrollViewId, "长剑"));
  EXPECT_EQ(panel->inputId->value(), "1003");
  // After an entry pick the search only puts the entry's id again.
  panel->inputId->Set("1");
  // The list stays as it was and the id goes back to 1003, although the text now matches another
  // item.
  panel->inputSearch->Set("盾");
  EXPECT_EQ(panel->inputId->value(), "1003");
  EXPECT_EQ(Rows(panel->scrollViewId), (std::vector<std::string>{"铁剑", "长剑"}));
  // Picking the type again rebuilds the list under the text now in the search box, which matches
  // one item.
  ASSERT_TRUE(ClickRow(panel->scrollViewType, "道具"));
  EXPECT_EQ(Rows(panel->scrollViewId), (std::vector<std::string>{"木盾"}));
}

TEST_F(CeShiGMCodePanelTest, TheSendButtonFormatsEachLineFromTheParsedNumbers) {
  ASSERT_TRUE(OpenPanel());
  Connect();
  struct Case {
    const char* type;
    const char* id;
    const char* count;
    std::vector<std::string> sent;
    const char* countAfter;
    const char* logged;
  };
  // Type 8 is capped at 22 and the input is rewritten to match; type 5 passes 30 through. Lines
  // are built from parsed numbers, so " 5", "007" and "+3" send 5|7|3 while the input keeps its
  // text. Empty text, letters, an extra "|" and a number beyond 32 bits each stop the send and are
  // logged with the field's name.
  const Case cases[] = {
      {"8", "11", "30", {"GM:8|11|22"}, "22", nullptr},
      {"8", "11", "22", {"GM:8|11|22"}, "22", nullptr},
      {"5", "1001", "30", {"GM:5|1001|30"}, "30", nullptr},
      {" 5", "007", "+3", {"GM:5|7|3"}, "+3", nullptr},
      {"abc", "1001", "3", {}, "3", "type \"abc\""},
      {"", "1001", "3", {}, "3", "type \"\""},
      {"8", "11", "many", {}, "many", "count \"many\""},
      {"5", "1001|9", "3", {}, "3", "id \"1001|9\""},
      {"5", "1001", "3|2", {}, "3|2", "count \"3|2\""},
      {"5", "1001", "99999999999", {}, "99999999999", "count \"99999999999\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + "/" + c.id + "/" + c.count);
    log->Clear();
    Fill(c.type, c.id, c.count);
    ASSERT_TRUE(UiObject(panel->btnSend.Get()).Click());
    // The closing line arrives even when the click sent nothing, so an empty result means no line
    // went out and not that the test looked too early.
    EXPECT_EQ(Messages(), c.sent);
    EXPECT_EQ(panel->inputNum->value(), c.countAfter);
    if (c.logged) {
      EXPECT_EQ(log->Count(c.logged), 1u);
    }
  }
}

TEST_F(CeShiGMCodePanelTest, TheWireFormIsAWorldChatLineWithoutReceiver) {
  ASSERT_TRUE(OpenPanel());
  Connect();
  Fill("8", "11", "30");
  ASSERT_TRUE(UiObject(panel->btnSend.Get()).Click());
  panel->inputMainLevel->Set("40");
  ASSERT_TRUE(UiObject(panel->btnSendMainLevel.Get()).Click());
  // Waits on the raw packets instead of calling Messages, whose closing line would add a third.
  ASSERT_TRUE(EntryTest::RunUntil([&] { return Chats().size() >= 2; }));
  // Whole texts are compared, so field order counts too. pIn rises by one from the first request
  // to the second.
  EXPECT_EQ(Chats(), (std::vector<std::string>{
                         R"({"pIn":2,"pktId":28,"keyTime":1700000000,"key":"5589D6","gId":0,"gBtn":0,"fList":[],)"
                         R"("sList":[],"seed":0,"chanel":1,"msg":"GM:8|11|22","targetRoleName":""})",
                         R"({"pIn":3,"pktId":28,"keyTime":1700000000,"key":"5589D6","gId":0,"gBtn":0,"fList":[],)"
                         R"("sList":[],"seed":0,"chanel":1,"msg":"GMLevel:40","targetRoleName":""})",
                     }));
}

TEST_F(CeShiGMCodePanelTest, SendAllByType) {
  ASSERT_TRUE(OpenPanel());
  Connect();
  struct Case {
    const char* type;
    const char* count;
    std::vector<std::string> sent;
    bool tip;
  };
  // Types 8 and 101 send 1 per entry whatever the count says, and hero 12 is left out for lack of
  // the codex flag. Type 5 sends the typed count for each item. Type 28 gets the tip although its
  // table has a row. A bad number sends nothing and shows no tip.
  const Case cases[] = {
      {"8", "30", {"GM:8|11|1", "GM:8|13|1"}, false},
      {"5", "4", {"GM:5|1001|4", "GM:5|1002|4", "GM:5|1003|4"}, false},
      {"101", "4", {"GM:101|501|1", "GM:101|502|1"}, false},
      {"3", "4", {}, true},
      {"28", "4", {}, true},
      {"x", "4", {}, false},
      {"5", "x", {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + "/" + c.count);
    // Removes the tips of the case before, from the last child down so that the remaining indexes
    // stay valid.
    for (int i = ui->tipsTrans->childCount() - 1; i >= 0; --i)
      Engine::Object::Destroy(ui->tipsTrans->GetChild(i)->gameObject());
    RunFrames(1);
    // The id "1" does not appear in any expected line: a send to all takes its ids from the table.
    Fill(c.type, "1", c.count);
    ASSERT_TRUE(UiObject(panel->btnSendAll.Get()).Click());
    RunFrames(2);
    EXPECT_EQ(Tips(), c.tip ? std::vector<std::string>{CeShiGMCodePanel::kTipNoSendAll} : std::vector<std::string>{});
    EXPECT_EQ(Messages(), c.sent);
  }
}

TEST_F(CeShiGMCodePanelTest, LevelLines) {
  ASSERT_TRUE(OpenPanel());
  Connect();
  panel->inputMainLevel->Set("40");
  ASSERT_TRUE(UiObject(panel->btnSendMainLevel.Get()).Click());
  // Both buttons read the same input, so the first click has to happen before the text changes.
  panel->inputMainLevel->Set("12");
  ASSERT_TRUE(UiObject(panel->btnSendWuJin.Get()).Click());
  panel->inputMainLevel->Set("4|0");
  ASSERT_TRUE(UiObject(panel->btnSendMainLevel.Get()).Click());
  EXPECT_EQ(Messages(), (std::vector<std::string>{"GMLevel:40", "MHLv:12"}));
  EXPECT_EQ(log->Count("level \"4|0\""), 1u);
}

// Names are counted in UTF-16 units: six Chinese characters are eighteen bytes but six units.
TEST_F(CeShiGMCodePanelTest, LongRoleNamesOpenTheNamingScreenInstead) {
  ASSERT_TRUE(OpenPanel());
  Connect();
  struct Case {
    const char* name;
    bool sends;
  };
  // Six units pass and seven do not, in either script. An empty name passes too.
  for (const Case& c : {Case{"abcdef", true}, Case{"abcdefg", false}, Case{"勇者之名六字", true},
                        Case{"勇者之名七个字", false}, Case{"", true}}) {
    SCOPED_TRACE(c.name);
    // A naming screen left from the case before would make HadOpenPanel true for a case that
    // sends.
    if (ui->HadOpenPanel(PANEL_ID::CreateRolePanel)) ui->Destroy(PANEL_ID::CreateRolePanel);
    RunFrames(2);
    models().roleVo->roleName = c.name;
    Fill("5", "1001", "2");
    ASSERT_TRUE(UiObject(panel->btnSend.Get()).Click());
    RunFrames(3);
    EXPECT_EQ(ui->HadOpenPanel(PANEL_ID::CreateRolePanel), !c.sends);
    // A short name goes back in first, because Messages clicks a send button itself.
    models().roleVo->roleName = "abc";
    EXPECT_EQ(Messages(), c.sends ? std::vector<std::string>{"GM:5|1001|2"} : std::vector<std::string>{});
  }
}

TEST_F(CeShiGMCodePanelTest, ARowWithoutRowDataIsEmptyAndInert) {
  ASSERT_TRUE(OpenPanel());
  CeShiGMCodeBar* bar = dynamic_cast<CeShiGMCodeBar*>(panel->scrollViewType.Get()->bars.front().Get());
  ASSERT_NE(bar, nullptr);
  log->Clear();
  // An int payload stands where a game-master row is expected. The bar blanks its text and logs
  // it.
  bar->Create(Payload(3));
  EXPECT_EQ(bar->txtName->text, "");
  EXPECT_TRUE(log->Contains("CeShiGMCodeBar: row data that is no game-master row"));
  panel->inputType->Set("1");
  // The click still lands on the bar, but the type input keeps its value.
  EXPECT_TRUE(UiObject(bar->gameObject()).Click());
  EXPECT_EQ(panel->inputType->value(), "1");
}

}  // namespace
}  // namespace Veyrun::Testing

#endif
