// The rank confirm and result screens and their attribute rows over the hero screens' fixture.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "base/Json.h"
#include "ui/common/widgets/CommonNeedResource.h"
#include "base/Settings.h"
#include "core/defines/GameEventTypeDefine.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/media/Playback.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "ui/hero/HeroScreensFixture.h"
#include "ui/hero/rank/HeroJinJieConfirmPanel.h"
#include "ui/hero/rank/HeroJinJieResultPanel.h"
#include "ui/hero/rank/HeroJinJieResultShuXingBar.h"
#include "ui/hero/rank/HeroShengXingConfirmShuXingBar.h"
#include "ui/hero/rank/IHeroSystemOpenTarget.h"

namespace Veyrun::Testing {
namespace {

// Keeps the row lists handed to the unlock popup. The manager creates the popup, so the record is
// static. It holds plain pointers into the tables and must not be read once those are gone.
struct SystemOpenRecord {
  std::vector<std::vector<const StaticHeroSystemOpenVo*>> opened;
  static SystemOpenRecord& Get() {
    static SystemOpenRecord record;
    return record;
  }
};

// Takes the place of the unlock popup and only notes the rows it was given.
class FixtureSystemOpen final : public BasePanel, public IHeroSystemOpenTarget {
 public:
  void Create(HeroVo*, const std::vector<const StaticHeroSystemOpenVo*>& rows) override {
    SystemOpenRecord::Get().opened.push_back(rows);
  }
};

std::string Name(int32_t code) { return AITool::GetAttributeDesc(code); }

class HeroJinJiePanelsTest : public HeroScreensTest {
 protected:
  void SetUp() override {
    HeroScreensTest::SetUp();
    // The record is shared by all tests here, so entries of an earlier test are dropped first.
    SystemOpenRecord::Get() = {};
    UsePrefab(PathOf(PANEL_ID::HeroJinJieConfirmPanel));
    UsePrefab(PathOf(PANEL_ID::HeroJinJieResultPanel));
    UsePrefab(HeroShengXingConfirmShuXingBar::kPrefabPath);
    UsePrefab(HeroJinJieResultShuXingBar::kPrefabPath);
    // The two effects are registered as empty nodes: the result screen can load them, and they add
    // nothing else to the scene.
    AddPrefab(HeroJinJieResultPanel::kSmallEffect, Prefab::Node("Fx_weijieUpXiao"));
    AddPrefab(HeroJinJieResultPanel::kBigEffect, Prefab::Node("Fx_weijieUp"));
    AddScreen(PANEL_ID::HeroSystemOpenPanel, ScreenBuilder<FixtureSystemOpen>(
                                                 {.name = "HeroSystemOpenPanel", .intPanelId = PANEL_ID::HeroSystemOpenPanel}));
    // Rank 20 (青铜20阶) → 21 (白银1阶): the next row reorders the codes and adds code 18.
    auto& rows = tables->staticHeroWeiJiePool->datapool;
    // The row of rank n is at index n - 1, so these are ranks 20 and 21. From one to the other
    // code 10 rises by 20, code 12 by 10, code 14 not at all, and code 18 is new.
    rows[19].atts = {{10, 100}, {12, 50}, {14, 30}};
    rows[19].needResources = {DropVo(1, 2, 500)};
    rows[20].atts = {{12, 60}, {10, 120}, {14, 30}, {18, 5}};
    // These are the hero's multipliers per code, applied to the rise between two ranks. Code 18 is
    // left out on purpose, so its rise counts as 0.
    for (StaticHeroVo& row : tables->staticHeroPool->datapool) row.weiJieUp = {{10, 10}, {12, 2}, {14, 3}};
    auto opens = std::make_shared<StaticHeroSystemOpenPool>();
    // Two unlock rows for level 21: a hero who has just reached that rank must be shown both, in
    // this order.
    for (int32_t id : {1, 2}) {
      StaticHeroSystemOpenVo row;
      row.level = 21, row.id = id, row.xing = -1, row.color = 1, row.name = "功能" + std::to_string(id);
      opens->datapool.push_back(row);
    }
    tables->staticHeroSystemOpenPool = opens;
  }
  void TearDown() override {
    // Back to the default; a reset would also drop the fixture's package key.
    Settings::Current().Set(HeroJinJieConfirmPanel::kTimeoutSetting, "15");
    // Cleared before the base class runs, so no pointers to table rows are left when the tables go
    // away.
    SystemOpenRecord::Get() = {};
    HeroScreensTest::TearDown();
  }

  template <class T>
  T* OpenPanel(int32_t id, UiObject& ui) {
    // The screen object is passed back through `ui` so that the caller can find and click its
    // buttons. The result is null if the screen did not open or has no such component.
    ui = Open(id);
    return ui ? ui.get()->GetComponent<T>() : nullptr;
  }
  bool IsOpen(int32_t id) const { return UIManager::Instance() && UIManager::Instance()->HadOpenPanel(id); }
  std::vector<Json> RankRequests() const {
    std::vector<Json> out;
    for (const std::string& text : sent) {
      // Parsing without exceptions turns text that is not JSON into a discarded value, which the
      // is_object check then skips. Only packets with id 101 are kept.
      Json packet = Json::parse(text, nullptr, false);
      if (packet.is_object() && packet.value("pktId", 0) == 101) out.push_back(packet);
    }
    return out;
  }
  // Label texts of the rows under `parent`, in child order.
  template <class Bar>
  static std::vector<Bar*> Rows(Engine::Transform* parent) {
    std::vector<Bar*> out;
    // Children without the wanted component are skipped, and a null parent gives an empty list.
    for (int i = 0; parent && i < parent->childCount(); ++i)
      if (auto* bar = parent->GetChild(i)->gameObject()->template GetComponent<Bar>()) out.push_back(bar);
    return out;
  }
};

// ---- Before/after row.

TEST_F(HeroJinJiePanelsTest, ConfirmRowShowsTheValueNowAndAfter) {
  struct Case {
    std::vector<AttributeVo> hero;
    AttributeVo delta;
    std::string now, next;  // after the name and ":"
  };
  // Values above seven significant digits switch to exponent form: 12345678 and 12345679 both read
  // 1.234568E+07, while 1234567 stays plain. Codes 20 and 38 carry a percent sign. For code 11 the
  // row reads the hero's code 10 and adds the amount as it is: 10000 + 500 = 10500.
  const Case cases[] = {
      {{{10, 12345}}, {10, 655}, "12345", "13000"},
      {{{20, 15}}, {20, 2.5}, "15%", "17.5%"},
      {{{10, 10000}}, {11, 500}, "10000", "10500"},  // percent HP added as a flat amount
      {{{10, 12345}}, {10, 0}, "12345", "12345"},
      {{{10, 5}}, {12, 40}, "0", "40"},                   // a code the hero lacks
      {{{10, 12345678}}, {10, 1}, "1.234568E+07", "1.234568E+07"},
      {{{10, 1234567}}, {10, 1}, "1234567", "1234568"},
      {{{10, 12345.9}}, {10, 0}, "12345.9", "12345.9"},
      {{{12, 7}, {12, 99}}, {12, 1}, "7", "8"},           // the first entry counts
      {{{16, 3}, {17, 8}}, {17, 2}, "8", "10"},           // magic attack is not folded
      {{{38, 1.5}}, {38, 1}, "1.5%", "2.5%"},
  };
  for (const Case& c : cases) {
    HeroVo hero;
    hero.atts = c.hero;
    Engine::GameObject* row = Prefab::Build::Tree("row", HeroShengXingConfirmShuXingBar::Describe(), nullptr);
    auto* bar = row->GetComponent<HeroShengXingConfirmShuXingBar>();
    ASSERT_NE(bar, nullptr);
    bar->Create(&hero, c.delta, ":");
    const std::string prefix = Name(c.delta.attLogic) + ":";
    EXPECT_EQ(bar->txtNow.Get()->text, prefix + c.now) << c.delta.attLogic;
    EXPECT_EQ(bar->txtNext.Get()->text, prefix + c.next) << c.delta.attLogic;
    // The row has no parent that would clean it up, so it is destroyed at once, before the next
    // case builds another.
    Engine::Object::DestroyImmediate(row);
  }
  // The expected texts above use the same name lookup as the row, so two names are pinned here as
  // literals.
  EXPECT_EQ(Name(10), "生命");
  EXPECT_EQ(Name(20), "暴击率");
}

TEST_F(HeroJinJiePanelsTest, ConfirmRowReadsTheHeroAgainOnEachShow) {
  HeroVo hero;
  hero.atts = {{10, 100}};
  Engine::GameObject* row = Prefab::Build::Tree("row", HeroShengXingConfirmShuXingBar::Describe(), nullptr);
  auto* bar = row->GetComponent<HeroShengXingConfirmShuXingBar>();
  bar->Create(&hero, {10, 50}, ":");
  // The row keeps the hero and the delta, not the computed texts: after the change ShowView gives
  // 300 and 300 + 50 = 350. The hero therefore has to live as long as the row.
  hero.atts = {{10, 300}};
  bar->ShowView();
  EXPECT_EQ(bar->txtNow.Get()->text, "生命:300");
  EXPECT_EQ(bar->txtNext.Get()->text, "生命:350");
  Engine::Object::DestroyImmediate(row);
}

// ---- Result row.

TEST_F(HeroJinJiePanelsTest, ResultRowMarksTheGainInColourWithTwoDecimalsAtMost) {
  struct Case {
    AttributeVo now, gain;
    std::string text;
  };
  // The first value is already the one after the gain, so nothing is added to it. The gain stands
  // between color tags and is cut to two decimals: 2.3333 becomes 2.33.
  const Case cases[] = {
      {{10, 1520}, {10, 20}, "生命: 1520[6aff9b](+20)[-]"},
      {{20, 12.5}, {20, 2.3333}, "暴击率: 12.5%[6aff9b](+2.33%)[-]"},
  };
  for (const Case& c : cases) {
    Engine::GameObject* row = Prefab::Build::Tree("row", HeroJinJieResultShuXingBar::Describe(), nullptr);
    auto* bar = row->GetComponent<HeroJinJieResultShuXingBar>();
    bar->Create(c.now, c.gain);
    EXPECT_EQ(bar->txtAtt.Get()->text, c.text);
    EXPECT_EQ(bar->imgIcon.Get()->spriteName, AITool::GetAttributeIcon(c.now.attLogic));
    Engine::Object::DestroyImmediate(row);
  }
  // A code without a picture, such as 20, gives an empty sprite name.
  const std::pair<int32_t, const char*> icons[] = {{10, "SXXQ_H3"}, {12, "SXXQ_H9"}, {14, "SXXQ_H2"}, {18, "SXXQ_H5"}, {20, ""}};
  for (const auto& [code, icon] : icons) EXPECT_EQ(HeroJinJieResultShuXingBar::GetAttIcon(code), icon) << code;
}

// ---- Confirm screen.

TEST_F(HeroJinJiePanelsTest, ConfirmShowsBothRanksAndOneRowPerNextAttributeInItsOrder) {
  auto hero = Own(1, 131, 100, 20);
  hero->atts = {{10, 1000}, {12, 200}, {14, 100}, {18, 40}};
  Start();
  UiObject ui;
  auto* panel = OpenPanel<HeroJinJieConfirmPanel>(PANEL_ID::HeroJinJieConfirmPanel, ui);
  ASSERT_NE(panel, nullptr);
  // The screen receives only the row of the current rank, 20, and finds rank 21 by itself.
  panel->Create(hero.get(), tables->staticHeroWeiJiePool->GetStaticDataVo(20));
  Engine::Transform* cells = panel->cellContainer.Get();
  // The rows are loaded over several frames, so the test waits for all four, one for each
  // attribute of the next rank.
  ASSERT_TRUE(RunUntil([cells] { return cells->childCount() == 4; }));
  RunFrames(1);
  EXPECT_EQ(panel->txtWeiJie1.Get()->text, "青铜20阶");
  EXPECT_EQ(panel->txtWeiJie2.Get()->text, "白银1阶");
  EXPECT_EQ(panel->txtWeiJieLevel1.Get()->text, "20");
  EXPECT_EQ(panel->txtWeiJieLevel2.Get()->text, "1");
  EXPECT_EQ(panel->imgWeiJie1.Get()->spriteName, "WEIJIE_01");
  EXPECT_EQ(panel->imgWeiJie2.Get()->spriteName, "WEIJIE_02");
  // 12: (60 − 50) × 2; 10: 20 × 10; 14: no rise; 18: no multiplier, so 0.
  const auto bars = Rows<HeroShengXingConfirmShuXingBar>(cells);
  ASSERT_EQ(bars.size(), 4u);
  // The order is that of the next rank's row (12, 10, 14, 18), not the hero's. Code 12 goes from
  // 200 to 200 + 20 and code 10 from 1000 to 1000 + 200; the other two keep their value but are
  // still listed.
  const std::pair<std::string, std::string> texts[] = {
      {Name(12) + ":200", Name(12) + ":220"},
      {"生命:1000", "生命:1200"},
      {Name(14) + ":100", Name(14) + ":100"},
      {Name(18) + ":40", Name(18) + ":40"},
  };
  for (size_t i = 0; i < bars.size(); ++i) {
    EXPECT_EQ(bars[i]->txtNow.Get()->text, texts[i].first) << i;
    EXPECT_EQ(bars[i]->txtNext.Get()->text, texts[i].second) << i;
  }
  // Stacked from the top with no gap.
  const float y0 = bars[0]->transform()->localPosition().y, y1 = bars[1]->transform()->localPosition().y;
  EXPECT_FLOAT_EQ(y0 - y1, static_cast<float>(bars[0]->widget.Get()->height));
  EXPECT_TRUE(panel->needResource.Get()->gameObject()->activeSelf());
  EXPECT_EQ(panel->needResource.Get()->drops.size(), 1u);
  // Recorded from the screen's own output: it only detects change; the values are pinned above.
  ExpectDump(ui, "HeroJinJieConfirmPanel-tier-step.txt");
}

TEST_F(HeroJinJiePanelsTest, ConfirmSendsOnceLocksAndClosesOnTheNextHeroList) {
  auto hero = Own(7, 131, 100, 20);
  Start();
  CaptureSends();
  UiObject ui;
  auto* panel = OpenPanel<HeroJinJieConfirmPanel>(PANEL_ID::HeroJinJieConfirmPanel, ui);
  ASSERT_NE(panel, nullptr);
  panel->Create(hero.get(), tables->staticHeroWeiJiePool->GetStaticDataVo(20));
  RunFrames(2);
  EXPECT_TRUE(panel->closeable);
  ui.Find("btnTuPo").Click();
  // The second press falls in the time when the request is out and must not send another one, as
  // the hero would otherwise be asked to rise twice.
  ui.Find("btnTuPo").Click();
  const auto requests = RankRequests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].value("targetIndex", 0), 7);
  EXPECT_EQ(requests[0].value("upTime", 0), 1);
  EXPECT_FALSE(panel->closeable);
  EXPECT_FALSE(panel->btnTuPo.Get()->GetComponent<Engine::BoxCollider>()->enabled);
  // A second without an answer must not close the screen; only the hero list raised below does
  // that.
  RunFrames(60);
  EXPECT_TRUE(IsOpen(PANEL_ID::HeroJinJieConfirmPanel));
  Raise(Opcodes::RESPONSE_ROLE_HERO_INFO);
  EXPECT_TRUE(RunUntil([this] { return !IsOpen(PANEL_ID::HeroJinJieConfirmPanel); }));
}

// An unanswered request must not trap the player: a lost connection or the time-out make the
// screen closeable again, and a late hero list still closes it.
TEST_F(HeroJinJiePanelsTest, ConfirmBecomesCloseableOnDisconnectOrTimeOut) {
  for (const bool disconnect : {true, false}) {
    SCOPED_TRACE(disconnect ? "disconnect" : "time-out");
    // A three-second limit keeps the test short. After 150 frames (2.5 s) the screen is still
    // locked; 40 more make 190 frames, about 3.2 s, which is past the limit.
    Settings::Current().Set(HeroJinJieConfirmPanel::kTimeoutSetting, "3");
    auto hero = Own(disconnect ? 1 : 2, 131, 100, 20);
    // The manager from the first pass is still there in the second, so it is started only once.
    if (!UIManager::Instance()) Start();
    UiObject ui;
    auto* panel = OpenPanel<HeroJinJieConfirmPanel>(PANEL_ID::HeroJinJieConfirmPanel, ui);
    ASSERT_NE(panel, nullptr);
    panel->Create(hero.get(), tables->staticHeroWeiJiePool->GetStaticDataVo(20));
    ui.Find("btnTuPo").Click();
    RunFrames(150);  // 2.5 s
    EXPECT_FALSE(panel->closeable);
    ui.Find("BtnCloseBg").Click();
    RunFrames(2);
    EXPECT_TRUE(IsOpen(PANEL_ID::HeroJinJieConfirmPanel)) << "a background tap does nothing while the request is out";
    if (disconnect) Raise(GameEventTypeDefine::NetConnectError);
    else RunFrames(40);
    EXPECT_TRUE(panel->closeable);
    EXPECT_TRUE(IsOpen(PANEL_ID::HeroJinJieConfirmPanel));
    // Both ways out are tried: after a disconnect the late hero list closes the screen, after a
    // time-out the background tap that had no effect before does.
    if (disconnect) Raise(Opcodes::RESPONSE_ROLE_HERO_INFO);  // late, still closes it
    else ui.Find("BtnCloseBg").Click();
    EXPECT_TRUE(RunUntil([this] { return !IsOpen(PANEL_ID::HeroJinJieConfirmPanel); }));
  }
}

// ---- Result screen.

class HeroJinJieResultTest : public HeroJinJiePanelsTest {
 protected:
  // `last` holds the attributes from before the rise; the screen compares them with the hero's
  // present ones. The opened screen is stored in `result`, so the tests can press its buttons
  // afterwards.
  HeroJinJieResultPanel* OpenResult(HeroVo* hero, const std::vector<AttributeVo>& last) {
    UiObject ui;
    auto* panel = OpenPanel<HeroJinJieResultPanel>(PANEL_ID::HeroJinJieResultPanel, ui);
    if (panel) panel->CreateWeiJie(hero, last);
    result = ui;
    return panel;
  }
  UiObject result;
};

TEST_F(HeroJinJieResultTest, ATierChangeShowsTheRisingRowsAndTheChangeAnimation) {
  auto hero = Own(1, 131, 100, 21);
  hero->atts = {{10, 1200}, {20, 17.5}, {39, 50}, {12, 200}};
  Start();
  // Four attributes go in and two rows come out: code 10 rises by 200 and code 20 by 2.5. Code 39
  // rises too but is not one of the codes shown, and code 12 stays equal.
  HeroJinJieResultPanel* panel = OpenResult(hero.get(), {{10, 1000}, {20, 15}, {39, 10}, {12, 200}});
  ASSERT_NE(panel, nullptr);
  Engine::Transform* rows = panel->attContainer.Get();
  ASSERT_TRUE(RunUntil([rows] { return rows->childCount() == 2; }));
  const auto bars = Rows<HeroJinJieResultShuXingBar>(rows);
  ASSERT_EQ(bars.size(), 2u);
  EXPECT_EQ(bars[0]->txtAtt.Get()->text, "生命: 1200[6aff9b](+200)[-]");
  EXPECT_EQ(bars[1]->txtAtt.Get()->text, "暴击率: 17.5%[6aff9b](+2.5%)[-]");
  // The second row starts exactly one row height below the first, so there is no gap.
  EXPECT_FLOAT_EQ(bars[1]->transform()->localPosition().y, -static_cast<float>(bars[0]->container.Get()->height));
  EXPECT_EQ(panel->txtWeiJie1.Get()->text, "青铜20阶");
  EXPECT_EQ(panel->txtWeiJie2.Get()->text, "白银1阶");
  // Rank 21 is the first of its tier, so the emblem plays the change from tier 1 to tier 2 and not
  // the clip of a single tier.
  EXPECT_EQ(panel->spineWeiJie.Get()->GetCurrent(0)->animation, "1to2");
  EXPECT_FALSE(panel->objDelay1.Get()->activeSelf());
  EXPECT_TRUE(RunUntil([panel] { return panel->objDelay2.Get()->activeSelf(); }, 200));
  EXPECT_FALSE(panel->objDelay1.Get()->activeSelf()) << "the second layer shows first (2.4 s before 2.5 s)";
  // The skip flag is still off, because it comes with the first layer and not with the second.
  EXPECT_FALSE(panel->blSkip);
  // Recorded from the screen's own output: it only detects change; the values are pinned above.
  ExpectDump(result, "HeroJinJieResultPanel-tier-change.txt");
}

TEST_F(HeroJinJieResultTest, SkipShowsAllAndFinishesTheEmblemThenASecondPressCloses) {
  auto hero = Own(1, 131, 100, 21);
  Start();
  HeroJinJieResultPanel* panel = OpenResult(hero.get(), {});
  ASSERT_NE(panel, nullptr);
  RunFrames(2);
  result.Find("btnSkip").Click();
  EXPECT_TRUE(panel->blSkip);
  // The first press reveals all the delayed layers at once, whatever their own timers say, and
  // leaves the screen open.
  for (auto* layer : {&panel->objDelay1, &panel->objDelay2, &panel->objDelayEft}) EXPECT_TRUE(layer->Get()->activeSelf());
  // The emblem animation is not cut off but played 100 times faster, so it still reaches its
  // proper end.
  EXPECT_FLOAT_EQ(panel->spineWeiJie.Get()->GetCurrent(0)->timeScale, 100);
  EXPECT_TRUE(IsOpen(PANEL_ID::HeroJinJieResultPanel));
  result.Find("btnSkip").Click();
  EXPECT_TRUE(RunUntil([this] { return !IsOpen(PANEL_ID::HeroJinJieResultPanel); }));
}

TEST_F(HeroJinJieResultTest, WaitingForTheFirstRevealMakesTheFirstPressClose) {
  struct Case {
    int32_t level;
    const char* clip;
    int framesBefore;  // just before the first reveal
  };
  // At 60 frames a second, 85 frames are about 1.42 s and 145 about 2.42 s, each just short of its
  // reveal. The 20 frames allowed below then reach past it.
  const Case cases[] = {{22, "2", 85}, {21, "1to2", 145}};  // 1.5 s in a tier, 2.5 s across
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clip);
    // The level also serves as the hero's index, so the two passes use different heroes.
    auto hero = Own(c.level, 131, 100, c.level);
    if (!UIManager::Instance()) Start();
    HeroJinJieResultPanel* panel = OpenResult(hero.get(), {});
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->spineWeiJie.Get()->GetCurrent(0)->animation, c.clip);
    RunFrames(c.framesBefore);
    EXPECT_FALSE(panel->blSkip);
    ASSERT_TRUE(RunUntil([panel] { return panel->blSkip; }, 20));
    EXPECT_TRUE(panel->objDelay1.Get()->activeSelf());
    // The flag was set by the reveal itself, so this single press already closes the screen.
    result.Find("btnSkip").Click();
    EXPECT_TRUE(RunUntil([this] { return !IsOpen(PANEL_ID::HeroJinJieResultPanel); }));
  }
}

TEST_F(HeroJinJieResultTest, NoRisingShownCodeMeansNoRows) {
  auto hero = Own(1, 131, 100, 21);
  // No code gives a row: 10 is unchanged, 39 rises but is not shown, and 12 falls from 200 to 150.
  hero->atts = {{10, 1000}, {39, 80}, {12, 150}};
  Start();
  HeroJinJieResultPanel* panel = OpenResult(hero.get(), {{10, 1000}, {39, 10}, {12, 200}});
  ASSERT_NE(panel, nullptr);
  // Rows appear only after some frames, so the test lets 20 pass before it takes an empty
  // container as the result.
  RunFrames(20);
  EXPECT_EQ(panel->attContainer.Get()->childCount(), 0);
}

TEST_F(HeroJinJieResultTest, ClosingARankResultOpensTheUnlockPopupWithBothRows) {
  auto hero = Own(1, 131, 100, 21);
  Start();
  HeroJinJieResultPanel* panel = OpenResult(hero.get(), {});
  ASSERT_NE(panel, nullptr);
  // Setting the flag directly makes the first press close the screen without waiting for the
  // reveal.
  panel->blSkip = true;
  result.Find("btnSkip").Click();
  // The popup follows the closing of the result screen, so the test waits for its record and then
  // makes sure it was opened only once.
  ASSERT_TRUE(RunUntil([] { return !SystemOpenRecord::Get().opened.empty(); }));
  ASSERT_EQ(SystemOpenRecord::Get().opened.size(), 1u);
  const auto& rows = SystemOpenRecord::Get().opened[0];
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->id, 1);
  EXPECT_EQ(rows[1]->id, 2);
}

TEST_F(HeroJinJieResultTest, AnEquipmentResultOpensNoUnlockPopup) {
  auto hero = Own(1, 131, 100, 21);
  Start();
  UiObject ui;
  auto* panel = OpenPanel<HeroJinJieResultPanel>(PANEL_ID::HeroJinJieResultPanel, ui);
  ASSERT_NE(panel, nullptr);
  // The hero has the same rank as in the test before, so unlock rows exist for it; only the way
  // the screen was filled keeps the popup away.
  panel->CreateEquip(hero.get(), {}, 5, 2);
  panel->blSkip = true;
  ui.Find("btnSkip").Click();
  EXPECT_TRUE(RunUntil([this] { return !IsOpen(PANEL_ID::HeroJinJieResultPanel); }));
  // The popup would open some time after the close, so 30 more frames are run before its absence
  // counts.
  RunFrames(30);
  EXPECT_TRUE(SystemOpenRecord::Get().opened.empty());
}

TEST_F(HeroJinJieResultTest, StartingClosesTheGainPopups) {
  auto hero = Own(1, 131, 100, 21);
  Start();
  Open(PANEL_ID::HeroZhanLiUpPanel);
  Open(PANEL_ID::HeroShuXingUpPanel);
  ASSERT_TRUE(IsOpen(PANEL_ID::HeroZhanLiUpPanel));
  ASSERT_NE(OpenResult(hero.get(), {}), nullptr);
  // Filling the result screen is enough to close both popups; no button is pressed.
  EXPECT_TRUE(RunUntil([this] {
    return !IsOpen(PANEL_ID::HeroZhanLiUpPanel) && !IsOpen(PANEL_ID::HeroShuXingUpPanel);
  }));
}

}  // namespace
}  // namespace Veyrun::Testing
