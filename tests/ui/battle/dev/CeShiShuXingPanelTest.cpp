// The test hero's attribute screen (1921) and the bench settings component, over the bench hero
// fixture. Expected values are worked by hand from the fixture's tables.

#if VEYRUN_DEV_TOOLS

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "base/LocalStorage.h"
#include "battle/fighter/BattleRoleVo.h"
#include "battle/fighter/BattleSkillVo.h"
#include "framework/ui/PanelId.h"
#include "models/formation/BattleCeShiModel.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Controls.h"
#include "tables/battle/SkillTables.h"
#include "ui/battle/dev/BenchHeroFixture.h"
#include "ui/battle/dev/CeShiPVPPanel.h"
#include "ui/battle/dev/CeShiSetDataComponent.h"
#include "ui/battle/dev/CeShiShuXingPanel.h"
#include "ui/battle/dev/CeShiSkillViews.h"

namespace Veyrun::Testing {
namespace {

// Checks the two places where the bench's settings meet the screen. The attribute screen builds
// one hero from the shared bench model: its tests set the model, open a slot, read labels and
// inputs, then apply and leave to see what returns to the model and to local storage. The settings
// component is built alone under a host object; it fills its inputs from the same model and writes
// them back on closing. In both, the model must be set before the opening step, which reads it.
class CeShiShuXingPanelTest : public BenchHeroTest {
 protected:
  // Opens the screen, keeps it in `screen` for the path helpers and builds the hero of the given
  // slot at once. The result is null when the screen or its component is missing, so each test
  // checks it before going on.
  CeShiShuXingPanel* OpenFor(int32_t heroId, int32_t cell) {
    screen = Open(PANEL_ID::CeShiShuXingPanel);
    auto* panel = screen.get() ? screen.get()->GetComponent<CeShiShuXingPanel>() : nullptr;
    if (panel) panel->InitCeShiByCeShiVo(Slot(heroId, cell));
    return panel;
  }
  std::string Text(const char* path) const { return screen.Find(path).Text(); }
  // The path must exist, as the found object is used unchecked; an object without an input
  // component reads as an empty string.
  std::string InputText(const char* path) const {
    auto* input = screen.Find(path).get()->GetComponent<Ui::Input>();
    return input ? input->value() : "";
  }
  void Type(const char* path, const std::string& text) const {
    screen.Find(path).get()->GetComponent<Ui::Input>()->Set(text);
  }
  // Each skill as id * 10 + level, in the order the hero took them.
  static std::vector<int32_t> Skills(const CeShiShuXingPanel& panel) {
    std::vector<int32_t> out;
    // Skill 20001 at level 2 becomes 200012, so one number checks both parts. This stays
    // unambiguous while levels have one digit.
    for (const auto& s : panel.role->battleSkillVos) out.push_back(s->staticSkillVo->id * 10 + s->staticSkillVo->level);
    return out;
  }

  // Set by OpenFor; Text, InputText and Type look their paths up under it, so they work only after
  // it has run.
  UiObject screen;
};

// Each case changes the bench and reads the whole result. Cell 25 belongs to camp 2, so strength
// 150 multiplies its values by 1.5: 1000 hit points become 1500, and attack 207 gives 310.5, shown
// as 310. Cell 19 is still camp 1 and keeps the plain values.
TEST_F(CeShiShuXingPanelTest, TheHeroIsBuiltFromTheBenchSettings) {
  struct Case {
    const char* name;
    int32_t hero, cell, level, star, cap, camp2Strength;
    std::string artifact, deification, guardian;
    // The artifact skill 40001 comes last and is absent while the artifact is locked. It rises to
    // level 3 in the case with artifact level 150. Star 24 also leaves skill 30001 at level 1,
    // where the other cases have level 2.
    std::vector<int32_t> skills;
    std::string hp, attack, phyDefence, magicDefence;
  };
  // clang-format off
  const Case cases[] = {
      {"the bench defaults", 10, 3, 46, 30, 0, 100, "0", "0", "0",
       {100011, 200012, 300012, 500012, 400012}, "1000", "207", "100", "80"},
      {"level 101 with colour 3 takes the table maxima", 10, 3, 101, 30, 200, 100, "150", "30", "12",
       {100011, 200012, 300012, 500012, 400013}, "1000", "207", "100", "80"},
      {"colour 2 at level 101", 11, 3, 101, 30, 200, 100, "0", "0", "0",
       {100011, 200012, 300012, 500012, 400012}, "1000", "207", "100", "80"},
      {"star 24 locks the artifact", 10, 3, 46, 24, 200, 100, "0", "0", "0",
       {100011, 200012, 300011, 500012}, "1000", "207", "100", "80"},
      {"level 45 locks the artifact", 10, 3, 45, 25, 200, 100, "0", "0", "0",
       {100011, 200012, 300012, 500012}, "1000", "207", "100", "80"},
      {"camp 2's strength 150", 10, 25, 46, 30, 0, 150, "0", "0", "0",
       {100011, 200012, 300012, 500012, 400012}, "1500", "310", "150", "120"},
      {"camp 1 ignores camp 2's strength", 10, 19, 46, 30, 0, 150, "0", "0", "0",
       {100011, 200012, 300012, 500012, 400012}, "1000", "207", "100", "80"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BattleCeShiModel& bench = Bench();
    // The settings go in before OpenFor, because the hero is built from them during that call.
    bench.ceShiWeiJie = c.level, bench.ceShiXing = c.star, bench.ceShiMaxShenQi = c.cap;
    bench.ceShiCamp2Pfb = c.camp2Strength;
    CeShiShuXingPanel* panel = OpenFor(c.hero, c.cell);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(InputText("inputWeiJie"), std::to_string(c.level));
    EXPECT_EQ(InputText("inputXingJi"), std::to_string(c.star));
    // The input shows the level the hero really gets, not the cap that was set: a cap of 200 reads
    // 150 for hero 10 at level 101 and 0 for hero 11.
    EXPECT_EQ(InputText("inputShenQiLv"), c.artifact);
    // This and the next are read as labels although their names begin with "input"; only the three
    // above are typed into.
    EXPECT_EQ(Text("inputShenHuaLv"), c.deification);
    EXPECT_EQ(Text("inputShenGeLv"), c.guardian);
    EXPECT_EQ(Skills(*panel), c.skills);
    EXPECT_EQ(Text("txtHp"), c.hp);
    EXPECT_EQ(Text("txtAttack"), c.attack);
    EXPECT_EQ(Text("txtWuLiDef"), c.phyDefence);
    EXPECT_EQ(Text("txtMoFaDef"), c.magicDefence);
    // The label and the fighter's own starting hit points must agree, so the scaled value has to
    // reach the role and not just the text.
    EXPECT_EQ(panel->role->initHp, std::stoll(c.hp));
    // The screen is closed and given two frames to go, so the next case opens a new one and builds
    // from its own settings.
    ui->Destroy(PANEL_ID::CeShiShuXingPanel);
    RunFrames(2);
  }
}

TEST_F(CeShiShuXingPanelTest, TheStatLabelsShowSpeedRangeAngerAndRanks) {
  CeShiShuXingPanel* panel = OpenFor(10, 7);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(Text("txtAtkSpeed"), "0.6666667") << "30 / (20 + 25) in single precision";
  EXPECT_EQ(Text("txtAttackDes"), "142") << "a reach of 120 counts as 142";
  EXPECT_EQ(Text("txtNuQiChuShi"), "550") << "100 of the row + 50 of the rank + 400 of the active skill, cap 1200";
  EXPECT_EQ(panel->role->nuqiMax, 1200);
  EXPECT_EQ(Text("txtXianShou"), "5");
  EXPECT_EQ(Text("txtMoveSpeed"), "200码/秒");
  EXPECT_EQ(Text("txtBaoJi"), "暂无");
  EXPECT_EQ(Text("txtShowWeiJie"), "黄金6阶") << "rank row 46: large rank 3, small rank 6";
  EXPECT_EQ(Text("txtShowShenQiLv"), "青铜0") << "artifact level 0 has no rank row";
  EXPECT_EQ(Text("txtName"), "阿十");
  EXPECT_EQ((std::array<int32_t, 2>{panel->role->initCamp, panel->role->infoHeroId}), (std::array<int32_t, 2>{1, 10}));
  EXPECT_EQ((std::array<float, 2>{panel->role->initPosV2->x, panel->role->initPosV2->y}), (std::array<float, 2>{2, 1}));
  // Each skill in the view of its kind.
  EXPECT_EQ(Text("skiComPuGong/obj/txtName"), "技能10001-1");
  EXPECT_EQ(Text("skiComBeiDong2/obj/txtlevel"), "Lv.2");
  EXPECT_EQ(Text("skiComShenQi/obj/txtName"), "技能40001-2");
  EXPECT_EQ(Text("skiComZhuDong/obj/txtName"), "技能50001-2");
  // These golden files are the screen's own output and only detect change; the values above
  // are the worked ones.
  ExpectDump(screen, "CeShiShuXingPanel.txt");

  // The same open panel takes a second hero, so whatever the first one showed has to be replaced
  // or hidden.
  panel->InitCeShiByCeShiVo(Slot(12, 7));
  EXPECT_EQ(Text("txtAtkSpeed"), "无普攻") << "its normal attack has no row";
  // Hero 10 had filled this view with skill 10001; it must not stay visible for a hero without a
  // normal attack row.
  EXPECT_FALSE(screen.Find("skiComPuGong/obj").Active());
  EXPECT_EQ(Text("txtAttackDes"), "142");
}

TEST_F(CeShiShuXingPanelTest, ASlotWithoutAHeroIsLoggedAndTheShownHeroStays) {
  CeShiShuXingPanel* panel = OpenFor(10, 3);
  ASSERT_NE(panel, nullptr);
  panel->InitCeShiByCeShiVo(Slot(99, 4));  // no such hero row
  EXPECT_EQ(log->Count("slot 4 has no hero"), 1u);
  EXPECT_EQ(Text("txtName"), "阿十");
  // The refused slot 4 was not stored. If it were, the apply below would try to rebuild a slot
  // that has no hero.
  EXPECT_EQ(panel->self_ceShiHeroVo->posId, 3);
  EXPECT_TRUE(screen.Find("btnUpdateCeShi").Click()) << "apply still rebuilds the shown slot";
}

TEST_F(CeShiShuXingPanelTest, ApplyingChangesTheSettingsOfEveryTestHeroAndLeavingSavesThem) {
  // A marker text in the storage shows when a save happens: it survives applying and is replaced
  // on leaving.
  localStorage::setItem(BattleCeShiModel::ceShiKey, "untouched");
  CeShiShuXingPanel* panel = OpenFor(10, 3);
  ASSERT_NE(panel, nullptr);
  Type("inputWeiJie", "50");
  Type("inputShenQiLv", "200");
  EXPECT_TRUE(screen.Find("btnUpdateCeShi").Click());
  EXPECT_EQ(InputText("inputShenQiLv"), "140") << "above 140 is cut at level 50";
  EXPECT_EQ(Bench().ceShiWeiJie, 50);
  // The model receives the cut value 140, not the typed 200, so the other test heroes are built
  // from the same limit.
  EXPECT_EQ(Bench().ceShiMaxShenQi, 140);
  EXPECT_EQ(panel->role->heroLv, 50) << "built again at the new level";
  // Applying new values sets this mark; leaving without any change saves nothing, as the next test
  // shows.
  EXPECT_TRUE(panel->ifChange);
  EXPECT_EQ(localStorage::getItem(BattleCeShiModel::ceShiKey), "untouched") << "saved only on leaving";

  // Level 45 and star 24: the artifact level is 0 whatever was typed.
  Type("inputWeiJie", "45");
  Type("inputXingJi", "24");
  Type("inputShenQiLv", "99");
  EXPECT_TRUE(screen.Find("btnUpdateCeShi").Click());
  EXPECT_EQ(Bench().ceShiMaxShenQi, 0);
  EXPECT_EQ(Bench().ceShiXing, 24);
  // Text that is no whole number, or a negative one, leaves the value.
  Type("inputWeiJie", "abc");
  Type("inputXingJi", "-3");
  EXPECT_TRUE(screen.Find("btnUpdateCeShi").Click());
  // Both inputs were refused separately, so the model still has level 45 and star 24 from the step
  // before.
  EXPECT_EQ(Bench().ceShiWeiJie, 45);
  EXPECT_EQ(Bench().ceShiXing, 24);

  EXPECT_TRUE(screen.Find("btnLeave").Click());
  RunFrames(2);
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::CeShiShuXingPanel));
  // The stored text is the record of the model after the last apply, with level 45, star 24 and
  // artifact level 0.
  EXPECT_EQ(localStorage::getItem(BattleCeShiModel::ceShiKey), Bench().RecordText());
}

TEST_F(CeShiShuXingPanelTest, LeavingWithoutAChangeSavesNothing) {
  localStorage::setItem(BattleCeShiModel::ceShiKey, "untouched");
  ASSERT_NE(OpenFor(10, 3), nullptr);
  // Applying inputs that equal the built values does not count as a change, so the marker text is
  // still in the storage after leaving.
  EXPECT_TRUE(screen.Find("btnUpdateCeShi").Click()) << "the inputs hold the built values";
  EXPECT_TRUE(screen.Find("btnLeave").Click());
  RunFrames(2);
  EXPECT_EQ(localStorage::getItem(BattleCeShiModel::ceShiKey), "untouched");
}

TEST_F(CeShiShuXingPanelTest, TheOpenScreenCoversTheBench) {
  Engine::GameObject* benchObject = Engine::GameObject::Create("CeShiPVPPanel");
  // The attribute screen finds the bench through this static instance, so it is set by hand before
  // the screen opens.
  CeShiPVPPanel::instance = benchObject->AddComponent<CeShiPVPPanel>();
  ASSERT_NE(OpenFor(10, 3), nullptr);
  EXPECT_TRUE(CeShiPVPPanel::instance.Get()->ifHadBeZheZhao);
  ui->Destroy(PANEL_ID::CeShiShuXingPanel);
  RunFrames(2);
  EXPECT_FALSE(CeShiPVPPanel::instance.Get()->ifHadBeZheZhao);
  // The static is emptied before its object is destroyed, so no later test meets a bench that is
  // gone.
  CeShiPVPPanel::instance = nullptr;
  Engine::GameObject::Destroy(benchObject);
}

// ---- the settings component ----

class CeShiSetDataComponentTest : public BenchHeroTest {
 protected:
  void SetUp() override {
    BenchHeroTest::SetUp();
    // The component is built from its own description under a host object; no bench screen is
    // opened for it.
    root = UiObject(BuildUnderHost("setDataComponent", CeShiSetDataComponent::Describe()));
    settings = root.get() ? root.get()->GetComponent<CeShiSetDataComponent>() : nullptr;
    // A fatal failure in SetUp keeps the test body from running, which is why the tests use
    // `settings` without a check.
    ASSERT_NE(settings, nullptr);
  }
  void TearDown() override {
    // The reference to the built object is dropped before the base fixture takes its world down.
    root = UiObject();
    BenchHeroTest::TearDown();
  }
  std::string InputText(const std::string& path) const {
    return root.Find(path).get()->GetComponent<Ui::Input>()->value();
  }
  void Type(const std::string& path, const std::string& text) const {
    root.Find(path).get()->GetComponent<Ui::Input>()->Set(text);
  }
  // Closing deactivates the object, so it is made active before the opening step runs. The tests
  // use this for the first opening too.
  void Reopen() {
    root.get()->SetActive(true);
    settings->InitWhenPanelOpen();
  }

  UiObject root;
  // Borrowed from the object in `root`; valid only as long as that object lives.
  CeShiSetDataComponent* settings = nullptr;
};

TEST_F(CeShiSetDataComponentTest, TheFirstOpeningShowsTheSettingsAndClosingWritesThemBack) {
  BattleCeShiModel& bench = Bench();
  bench.ceShiCamp2Pfb = 150;
  // Each value is its index plus one, so an input tells which entry it shows: inputMagPR1 reads 4,
  // index 3, and inputPhyRX2 reads 5, index 4.
  bench.ceShiToughnessDatas = {1, 2, 3, 4, 5, 6, 7, 8};
  bench.camp1MainSkiIds = {60001, 0, 0};
  Reopen();
  EXPECT_EQ(InputText("inputCeShiLv"), "46");
  EXPECT_EQ(InputText("inputQiangHua2"), "150");
  EXPECT_EQ(InputText("inputMagPR1"), "4");
  EXPECT_EQ(InputText("inputPhyRX2"), "5");
  EXPECT_EQ(root.Find("camp1MainSkiItems/mainSkiItem0/txtName").Text(), "技能60001-1");
  EXPECT_FALSE(root.Find("groupMainSkiBuild").Active());

  Type("inputQiangHua1", "120");
  Type("inputMagPR2", "9");
  Type("inputCeShiXing", "x");  // not a number: the star stays
  EXPECT_TRUE(root.Find("btnClose").Click());
  EXPECT_FALSE(root.get()->activeSelf());
  EXPECT_EQ(bench.ceShiCamp1Pfb, 120);
  // inputMagPR2 belongs to the last entry, index 7, which held 8 before the 9 was typed.
  EXPECT_EQ(bench.ceShiToughnessDatas[7], 9);
  EXPECT_EQ(bench.ceShiXing, 30);
  // Closing does both: it writes the inputs into the model and saves the model's record.
  EXPECT_EQ(localStorage::getItem(BattleCeShiModel::ceShiKey), bench.RecordText());

  // A later change elsewhere is overwritten by the component's older inputs.
  bench.ceShiWeiJie = 80;
  Reopen();
  EXPECT_EQ(InputText("inputCeShiLv"), "46") << "filled at the first opening only";
  EXPECT_TRUE(root.Find("btnClose").Click());
  EXPECT_EQ(bench.ceShiWeiJie, 46);
}

TEST_F(CeShiSetDataComponentTest, AMainSkillIsChosenForAnEmptySlot) {
  Reopen();
  UiObject slot = root.Find("camp2MainSkiItems/mainSkiItem1");
  settings->CallBackSelectMainSkill(60001);  // while idle a pick does nothing
  EXPECT_EQ(root.Find("camp2MainSkiItems/mainSkiItem1/txtName").Text(), "");
  // Clicking an empty slot opens the picker and makes this slot the one that takes the next pick.
  EXPECT_TRUE(slot.Click());
  EXPECT_TRUE(root.Find("groupMainSkiBuild").Active());
  EXPECT_TRUE(root.Find("groupMainSkiBuild/mainSkillCell0").Click());
  EXPECT_FALSE(root.Find("groupMainSkiBuild").Active());
  EXPECT_EQ(root.Find("camp2MainSkiItems/mainSkiItem1/txtName").Text(), "技能60001-1");
  EXPECT_TRUE(root.Find("btnClose").Click());
  // Only the clicked place, index 1 of camp 2, is filled; 0 stands for an empty slot. The pick
  // reaches the model on closing.
  EXPECT_EQ(Bench().camp2MainSkiIds, (std::array<int32_t, 3>{0, 60001, 0}));

  // A filled slot empties without opening the picker; the next click opens it.
  Reopen();
  EXPECT_TRUE(slot.Click());
  EXPECT_FALSE(root.Find("groupMainSkiBuild").Active());
  EXPECT_EQ(slot.get()->GetComponent<CeShiMainSkilUIlCell>()->mainSkiId, 0);
  EXPECT_TRUE(slot.Click());
  EXPECT_TRUE(root.Find("groupMainSkiBuild").Active());
  // Picker cells past the known main skills have no row and stay hidden.
  EXPECT_TRUE(root.Find("groupMainSkiBuild/mainSkillCell1").Active());
  EXPECT_FALSE(root.Find("groupMainSkiBuild/mainSkillCell2").Active());
}

TEST_F(CeShiSetDataComponentTest, ASlotWhoseSkillHasNoRowAtTheMainSkillLevelStaysEmpty) {
  // The main skill level applies to every slot: at level 2, 60001 has a row and 60002 has none.
  Bench().ceShiMainSkiLv = 2;
  Bench().camp1MainSkiIds = {60002, 60001, 0};
  Reopen();
  auto* noRow = root.Find("camp1MainSkiItems/mainSkiItem0").get()->GetComponent<CeShiMainSkilUIlCell>();
  auto* atTwo = root.Find("camp1MainSkiItems/mainSkiItem1").get()->GetComponent<CeShiMainSkilUIlCell>();
  EXPECT_EQ(noRow->mainSkiId, 0) << "60002 has level 1 only";
  EXPECT_EQ(root.Find("camp1MainSkiItems/mainSkiItem0/txtName").Text(), "");
  EXPECT_EQ(atTwo->mainSkiId, 60001);
  EXPECT_EQ(root.Find("camp1MainSkiItems/mainSkiItem1/txtName").Text(), "技能60001-2");
  EXPECT_TRUE(root.Find("btnClose").Click());
  // Closing writes the slots as shown, so 60002 is gone from the bench and its place holds 0.
  EXPECT_EQ(Bench().camp1MainSkiIds, (std::array<int32_t, 3>{0, 60001, 0}));
}

}  // namespace
}  // namespace Veyrun::Testing

#endif
