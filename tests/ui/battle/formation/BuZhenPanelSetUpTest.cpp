// The formation screen configured per mode: formation index, allies, buttons and groups, the
// advance trial's fights, the limited dungeon's fixed hero, the contest close check, the abyss
// hp check, the buff pointer and the fight-1 reset notice.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/EventCenter.h"
#include "base/Json.h"
#include "core/DataPool.h"
#include "core/HeroBattleDataVo.h"
#include "core/defines/GameDefine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "framework/ui/PanelId.h"
#include "framework/widgets/SelectGroup.h"
#include "models/AccountMarks.h"
#include "models/contest/WeiMianZhanModel.h"
#include "models/exploration/ShenGeShiLianModel.h"
#include "models/exploration/ShenYuanModel.h"
#include "models/exploration/WuJinModel.h"
#include "models/exploration/WuJinModel2.h"
#include "models/formation/BuZhenModel.h"
#include "models/formation/BuZhenVo.h"
#include "models/hero/HeroVo.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Widget.h"
#include "support/screens/UiObject.h"
#include "tables/economy/RecruitTables.h"
#include "tables/exploration/AbyssTables.h"
#include "tables/hero/EquipTables.h"
#include "ui/battle/formation/BuZhenFixture.h"
#include "ui/battle/formation/BuZhenHeroList.h"
#include "ui/battle/formation/BuZhenPanel.h"
#include "ui/battle/formation/BuZhenSkillList.h"
#include "ui/battle/formation/MuBiaoGuidePanelBase.h"

namespace Veyrun::Testing {
namespace {

using Engine::GameObject;

// What the goal guide's pointer was given.
struct Pointed {
  std::string button;
  std::string text;
};
// A function-level static, because the pointer screen is created by the screen system and the
// tests have no handle on it. It outlives every screen and test, so SetUp and the buff cases empty
// it.
std::vector<Pointed>& Pointers() {
  static std::vector<Pointed> pointed;
  return pointed;
}
// Takes the place of the goal guide screen and records what it was asked to point at instead of
// drawing it. A null button is recorded as an empty name.
class RecordingPointer final : public MuBiaoGuidePanelBase {
 public:
  void Create(Engine::Transform* button, Engine::Vector3, const std::string& text) override {
    Pointers().push_back({button ? button->gameObject()->name() : "", text});
  }
};

// Reads the object's own active flag, not that of its parents; a reference that is not set counts
// as hidden.
bool Visible(const Engine::Ref<GameObject>& object) { return object && object->activeSelf(); }
// A missing label gives a text of its own, so it cannot be mistaken for a label with an empty
// caption.
std::string Text(const Engine::Ref<Ui::Label>& label) { return label ? label->text : "<none>"; }

// Each test opens the formation screen through OpenWith with one of its set-up calls, then reads
// the outcome from three places: the screen's own fields, the shared models and the messages
// collected in sent. Tests that loop over cases destroy the screen after each one, while the
// models live on, so every case sets again the model values it depends on.
class BuZhenPanelSetUpTest : public BuZhenFixture {
 protected:
  static constexpr int32_t kAllyTemplate = 5;  // the enemy template with an allied line-up

  void SetUp() override {
    BuZhenFixture::SetUp();
    Pointers().clear();
    AddScreen(PANEL_ID::MuBiaoGuidePanel,
              ScreenBuilder<RecordingPointer>({.name = "MuBiaoGuidePanel", .intPanelId = PANEL_ID::MuBiaoGuidePanel}));
    // From here on outgoing messages land in sent. Tests empty it right before the action they
    // judge, so messages from the preparation do not count.
    CaptureSends();
    // The flag is kept in the player preferences, which another test may have written, so each
    // test starts with the buff pointer not yet shown.
    Store::PlayerPrefs::DeleteKey(AccountMarks::Key("_huacuBuff"));
    // Three more hero templates like the fixture's, so abyss records can tell heroes apart.
    StaticHeroPool& heroes = *StaticDataPool::instance->staticHeroPool;
    // Copied by value on purpose: adding rows to the same pool may move its storage, and a
    // reference to the row would then dangle.
    const StaticHeroVo row = *heroes.GetStaticDataVo(kHeroTemplate);
    for (int32_t k = 1; k <= 3; ++k) {
      StaticHeroVo copy = row;
      copy.id = kHeroTemplate + k;
      heroes.datapool.push_back(copy);
    }
    auto allies = std::make_shared<StaticBattleEnemyPool>();
    // The allied line-up is looked up by template id. An enemy made with kAllyTemplate therefore
    // finds these two units on (0, 0) and (4, 0), while templates 6 and 7 find none.
    allies->datapool.push_back(*Wolves({{0, 0}, {4, 0}}, kAllyTemplate));
    StaticDataPool::instance->staticBattleAllyPool = allies;
  }

  // Opened as the battle start opens it: the map asked for in the creation callback, the
  // set-up in the map's; frames until the set-up ran and the screen had its first frame.
  BuZhenPanel* OpenWith(std::function<void(BuZhenPanel&)> setUp) {
    // The screens are started once; later cases of the same test find them running.
    if (!scenes) StartScreens();
    // Both values are shared with the callbacks, which may still run after the wait below has
    // given up and this function has returned.
    auto ready = std::make_shared<bool>(false);
    auto opened = std::make_shared<Engine::Ref<BuZhenPanel>>();
    ui->CreateAsync(PANEL_ID::BuZhenPanel, [ready, opened, setUp](GameObject* go) {
      // Without a screen the callback stops here, ready stays false and the wait below reports the
      // failure.
      BuZhenPanel* created = go ? go->GetComponent<BuZhenPanel>() : nullptr;
      if (!created) return;
      *opened = Engine::Ref<BuZhenPanel>(created);
      created->InitMap(kMapPath, [ready, opened, setUp](GameObject*) {
        // The screen is looked up again because it may have gone while the map loaded. In that
        // case the set-up is skipped, and the wait still fails because it asks for the screen as
        // well.
        if (BuZhenPanel* p = opened->Get()) setUp(*p);
        *ready = true;
      });
    });
    EXPECT_TRUE(RunUntil([&] { return *ready && opened->Get() && opened->Get()->doStart; }))
        << "the formation screen never got its set-up";
    // Kept in the fixture too, because OwnCell, PressClose and the click helper work on panel. The
    // result is null if the screen was not opened, so callers assert on it.
    panel = opened->Get();
    return panel.Get();
  }
  // The fixture hero's template cells of the allied line-up, and the fight's enemy.
  static std::shared_ptr<const StaticBattleEnemyVo> Enemy(int32_t tempLateId, int32_t count = 2) {
    // The count sets how many units stand on the enemy grid, which lets a test tell two fights
    // apart; the template id decides whether an allied line-up exists.
    return EnemyTemplate(count, kWolf, tempLateId);
  }
  // The BuZhenPacket messages sent (those with "operate" and "sysId").
  std::vector<Json> FormationSends() const {
    // Told apart by their keys, not by a packet code: a message counts only if it has operate,
    // sysId and pos together.
    std::vector<Json> out;
    for (const std::string& text : sent) {
      Json packet = Json::parse(text);
      if (packet.contains("operate") && packet.contains("sysId") && packet.contains("pos")) out.push_back(packet);
    }
    return out;
  }
  // Null while no question is open. The pointer leads into the confirm panel itself, so it must be
  // read before that panel is closed.
  const ConfirmRequest* Asked() {
    TestConfirmPanel* confirm = Confirm();
    return confirm ? &confirm->request : nullptr;
  }
  // Cells are stored row by row, five to a row: (4, 0) is entry 4 and (2, 1) is entry 2 + 5 * 1 =
  // 7. The formation messages count positions the same way.
  BuZhen3DCell* OwnCell(int32_t x, int32_t y) const { return panel->buZhenScene->buZhen3DCells[x + 5 * y].Get(); }
};

TEST_F(BuZhenPanelSetUpTest, FightSetUpChoosesTheFormationAndTheAlliesByBattleType) {
  struct Case {
    const char* name;
    int32_t type;
    int32_t tempLateId;
    int32_t index;
    bool allies;
    bool saveGroup;
  };
  // Index -2 marks a local line-up, used when the fight brings allies. The three modes after it
  // are given the same template and still keep their own formation. Template 6 has no line-up, so
  // the last case falls back to the default main formation, 3.
  const Case cases[] = {
      {"dungeon with an allied line-up", BattleTypeDefine::EVERYDAY_FUBEN, kAllyTemplate, -2, true, false},
      {"abyss never stands allies", BattleTypeDefine::SHENYUAN, kAllyTemplate, 440, false, false},
      {"endless boss never stands allies", BattleTypeDefine::WUXIANBOSS, kAllyTemplate, 560, false, false},
      {"ultimate endless boss never stands allies", BattleTypeDefine::ZHONGJIWUXIANBOSS, kAllyTemplate, 600, false,
       false},
      {"dungeon without a line-up", BattleTypeDefine::EVERYDAY_FUBEN, 6, 3, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UseFormation(2, 3);
    models->buZhenModel->defaultMainIndex = 3;
    sent.clear();
    BuZhenPanel* p = OpenWith([&](BuZhenPanel& s) { s.InitBattle(c.type, Enemy(c.tempLateId), nullptr, false); });
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->nowIndex, c.index);
    EXPECT_EQ(p->battleType, c.type);
    EXPECT_EQ(models->buZhenModel->battleType, c.type);
    EXPECT_EQ(p->staticBattleAllyVo != nullptr, c.allies);
    // The model outlives the screen, and the case with allies runs first, so the later cases also
    // show that its allies do not linger here.
    EXPECT_EQ(models->buZhenModel->allyVo != nullptr, c.allies);
    EXPECT_EQ(Visible(p->groupSave), c.saveGroup);
    EXPECT_TRUE(Visible(p->btnStart));
    // The allies stand on their own cells, as units of their line-up.
    EXPECT_EQ(OwnCell(0, 0)->enemyBuZhenVo != nullptr, c.allies);
    EXPECT_EQ(OwnCell(4, 0)->enemyBuZhenVo != nullptr, c.allies);
    if (c.index == -2) {
      // Edits of the local line-up never reach the server: a hero tapped on, then off.
      const Payload hero = Payload::Of(models->heroModel->heros[0]);
      // The event is raised directly, as a cell does when tapped. The same hero sent twice is
      // first placed and then taken off.
      EventCenter::instance().CallEvent(GameEventTypeDefine::BuZhenHeroCellClick, hero);
      EXPECT_EQ(models->buZhenModel->nowTempBuZhenVo->poses.size(), 1u);
      EventCenter::instance().CallEvent(GameEventTypeDefine::BuZhenHeroCellClick, hero);
      EXPECT_TRUE(models->buZhenModel->nowTempBuZhenVo->poses.empty());
    }
    // Holds for every case: choosing a formation sends nothing, and neither do the two edits of
    // the local line-up.
    EXPECT_TRUE(FormationSends().empty());
    // The next case needs a newly created screen; the two frames let the destruction take effect
    // first.
    ui->DestroyInt(PANEL_ID::BuZhenPanel);
    RunFrames(2);
  }
}

TEST_F(BuZhenPanelSetUpTest, WithoutAnEnemyAFightSetUpChoosesNothingAndShowsNoStart) {
  // The last argument asks for automatic challenge. It is kept although the set-up stops at the
  // missing enemy, and the index stays at -1, meaning no formation chosen.
  BuZhenPanel* p =
      OpenWith([](BuZhenPanel& s) { s.InitBattle(BattleTypeDefine::EVERYDAY_FUBEN, nullptr, nullptr, true); });
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->nowIndex, -1);
  EXPECT_FALSE(Visible(p->btnStart));
  EXPECT_TRUE(p->autoChallenge) << "recorded before the enemy is looked at";
}

TEST_F(BuZhenPanelSetUpTest, TowerButtonsFollowTheContinuousAndBackgroundFlags) {
  struct Case {
    const char* name;
    bool background;
    bool lianXu;
    bool start;
    bool continuous;
    const char* caption;
    int32_t index;
  };
  // In the tower the continuous flag swaps one button for the other. The background tower shows
  // the start button either way, with its own caption and formation 160 in place of the default
  // main one.
  const Case cases[] = {
      {"tower, continuous on", false, true, false, true, "开始挑战", 3},
      {"tower, continuous off", false, false, true, false, "开始挑战", 3},
      {"background tower, continuous on", true, true, true, false, "开启后台挑战", 160},
      {"background tower, continuous off", true, false, true, false, "开启后台挑战", 160},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    models->buZhenModel->defaultMainIndex = 3;
    models->wujinModel->lianXu = c.lianXu;
    // The level appears in the caption: 37 becomes "第37层".
    models->wujinModel->nowLevel = 37;
    BuZhenPanel* p = OpenWith([&](BuZhenPanel& s) {
      if (c.background)
        s.InitHouTaiManHuang(Enemy(6), nullptr, false);
      else
        s.InitBattle(BattleTypeDefine::WUJIN, Enemy(6), nullptr, false);
    });
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Visible(p->btnStart), c.start);
    EXPECT_EQ(Visible(p->btnLianXuTiaoZhan), c.continuous);
    EXPECT_EQ(Text(p->LabelStart), c.caption);
    EXPECT_EQ(p->nowIndex, c.index);
    EXPECT_TRUE(Visible(p->groupManHuang));
    EXPECT_EQ(Text(p->txtManHuang), "第37层");
    EXPECT_EQ(models->buZhenModel->nowBZForHouTai, c.background);
    // With the flag on beforehand, the plain tower leaves it on (true && !false) and the
    // background tower clears it (true && !true).
    EXPECT_EQ(models->wujinModel->lianXu, c.lianXu && !c.background) << "a background run switches it off";
    ui->DestroyInt(PANEL_ID::BuZhenPanel);
    RunFrames(2);
  }
}

TEST_F(BuZhenPanelSetUpTest, AdvanceTrialOpensOnFightTwoWhenFightOneWasWon) {
  struct Case {
    const char* name;
    int32_t zhanliTeam1;
    int32_t index;
    int32_t tab;
    bool start;
    bool next;
    int32_t enemies;  // on the enemy grid
  };
  // Any power stored for team 1 means fight 1 was won, so 4200 opens fight 2 and 0 opens fight 1.
  // The start button belongs to fight 2 and the next button to fight 1.
  const Case cases[] = {
      {"fight 1 not won", 0, 700, 1, false, true, 1},
      {"fight 1 won", 4200, 701, 2, true, false, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    models->wujinModel2->zhanliTeam1 = c.zhanliTeam1;
    // One unit against three, so the number of occupied cells shows which fight was drawn. The
    // objects are also compared by pointer further down, so they have to be the very ones passed
    // in.
    auto fight1 = Enemy(6, 1);
    auto fight2 = Enemy(7, 3);
    BuZhenPanel* p = OpenWith([&](BuZhenPanel& s) { s.InitJinJieShiLian(fight1, fight2, nullptr, false); });
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->nowIndex, c.index);
    EXPECT_EQ(p->selectGroupJinJieShiLian->nowSelect, c.tab);
    EXPECT_TRUE(Visible(p->groupJinJieShiLian));
    EXPECT_FALSE(Visible(p->groupSave));
    EXPECT_EQ(Visible(p->btnStart), c.start);
    EXPECT_EQ(Visible(p->btnJinJieShiLianGoNext), c.next);
    EXPECT_EQ(p->staticBattleEnemyVo, c.zhanliTeam1 ? fight2 : fight1);
    const auto& cells = p->buZhenScene->enemy3DCells;
    EXPECT_EQ(std::count_if(cells.begin(), cells.end(), [](const auto& cell) { return cell && cell->HoldsUnit(); }),
              c.enemies);
    // The fight tabs, as tapped, switch the formation and the enemy; the next-fight button goes to fight 2.
    ASSERT_TRUE(RunUntil([&] { return p->loadFinish; }));  // loads block input
    const auto& tabs = p->selectGroupJinJieShiLian->selects;
    ASSERT_EQ(tabs.size(), 2u);
    // Taps the tab that is not selected. Tabs are stored from 0 while nowSelect counts from 1:
    // with tab 1 open the other one is entry 1, with tab 2 open it is entry 0.
    EXPECT_TRUE(UiObject(tabs[c.tab == 1 ? 1 : 0]->gameObject()).Click());
    RunFrames(2);
    EXPECT_EQ(p->nowIndex, c.index == 700 ? 701 : 700);
    EXPECT_EQ(Visible(p->btnStart), !c.start);
    EXPECT_EQ(p->staticBattleEnemyVo, c.zhanliTeam1 ? fight1 : fight2);
    // The tab tap has moved this case on to fight 2, so it first goes back to fight 1, where the
    // next button is shown.
    if (c.index == 700) {
      EXPECT_TRUE(UiObject(tabs[0]->gameObject()).Click());
      RunFrames(2);
      ASSERT_EQ(p->nowIndex, 700);
      EXPECT_TRUE(Click(&BuZhenPanel::btnJinJieShiLianGoNext));
      EXPECT_EQ(p->nowIndex, 701);
      EXPECT_EQ(p->selectGroupJinJieShiLian->nowSelect, 2);
      EXPECT_EQ(p->staticBattleEnemyVo, fight2);
    }
    ui->DestroyInt(PANEL_ID::BuZhenPanel);
    RunFrames(2);
  }
}

// The other set-ups: their formation, save group, buttons and background flag.
TEST_F(BuZhenPanelSetUpTest, OtherSetUpsChooseTheirFormationGroupsAndButtons) {
  // The set-up is stored as a function, so every way into the screen runs through the same checks.
  struct Case {
    const char* name;
    std::function<void(BuZhenPanel&)> setUp;
    int32_t type;
    int32_t index;
    bool saveGroup;
    bool start;
    bool next;
    bool houTai;
    const char* caption;
  };
  const auto fight1 = Enemy(6), fight2 = Enemy(7);
  // The save group comes with a saved formation but not with a mode's own one: 5 shows it, 101
  // does not. An arena without an opponent chooses no formation, hence -1. With both enemies null,
  // fight 1 of the background trial is only being edited, so it offers saving instead of the next
  // button.
  const Case cases[] = {
      {"a saved formation", [](BuZhenPanel& s) { s.InitSingle(5); }, 0, 5, true, false, false, false, "开始挑战"},
      {"a mode formation", [](BuZhenPanel& s) { s.InitSingle(101); }, 0, 101, false, false, false, false, "开始挑战"},
      {"weekly arena", [](BuZhenPanel& s) { s.InitBattleXueZhan(); }, 11, 320, false, false, false, false, "开始挑战"},
      {"arena without an opponent", [](BuZhenPanel& s) { s.InitBattlePVP(5, nullptr, nullptr); }, 5, -1, true, false,
       false, false, "开始挑战"},
      {"background trial, fight 1", [&](BuZhenPanel& s) { s.InitHouTaiJinJieA(fight1, fight2, nullptr, false); }, 30,
       700, false, false, true, true, "开始挑战"},
      {"background trial, editing fight 1",
       [](BuZhenPanel& s) { s.InitHouTaiJinJieA(nullptr, nullptr, nullptr, false); }, 30, 700, true, false, false, true,
       "开始挑战"},
      {"background trial, fight 2", [&](BuZhenPanel& s) { s.InitHouTaiJinJieB(fight1, fight2, nullptr, false); }, 30,
       701, true, true, false, true, "开启后台挑战"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Switched on before every case, because the case that starts a background run clears it in
    // the shared model.
    models->wujinModel->lianXu = true;
    BuZhenPanel* p = OpenWith(c.setUp);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->battleType, c.type);
    EXPECT_EQ(p->nowIndex, c.index);
    EXPECT_EQ(Visible(p->groupSave), c.saveGroup);
    EXPECT_EQ(Visible(p->btnStart), c.start);
    EXPECT_EQ(Visible(p->btnJinJieShiLianGoNext), c.next);
    EXPECT_FALSE(Visible(p->btnLianXuTiaoZhan));
    EXPECT_EQ(models->buZhenModel->nowBZForHouTai, c.houTai);
    EXPECT_EQ(Text(p->LabelStart), c.caption);
    // Only a background set-up that also shows the start button clears the flag. Fight 1 of the
    // background trial keeps it (background, no start), fight 2 drops it (both).
    EXPECT_EQ(models->wujinModel->lianXu, !(c.houTai && c.start)) << "a background start switches it off";
    ui->DestroyInt(PANEL_ID::BuZhenPanel);
    RunFrames(2);
  }
}

TEST_F(BuZhenPanelSetUpTest, LimitedDungeonFixesItsHeroAndItsFirstThreeSkills) {
  // Formation 520 as stored held another hero and other skills.
  UseFormation(1, 520, {kMainSkill});
  auto row = std::make_shared<StaticXianDingZhaoMuFuBenVo>();
  // Position 7 is column 7 % 5 = 2 and row 7 / 5 = 1. The fixed hero is the second entry of
  // heroId, so it is lent with index 1.
  row->id = 9, row->importantHeroId = kHeroTemplate + 1, row->importantHeroPos = 7;  // cell (2, 1)
  row->heroId = {kHeroTemplate, kHeroTemplate + 1, kHeroTemplate + 2};
  row->level = 30, row->star = 5;
  // Four skills are lent but only the first three are put into the formation, so 60014 appears in
  // the list and not among the edited skills.
  row->skillId = {60011, 60012, 60013, 60014};
  row->skillLevel = 4;
  // Emptied after the stored formation is prepared and before the screen opens, so the messages
  // below come from the set-up alone.
  sent.clear();
  BuZhenPanel* p = OpenWith([&](BuZhenPanel& s) { s.InitXianDingZhaoMu(row, Enemy(6), nullptr); });
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->nowIndex, 520);
  EXPECT_FALSE(Visible(p->groupSave));
  // The lent heroes: hero i has index i (the list sorts them, the placed one first).
  const auto& lent = p->buZhenHeroList->heroList;
  ASSERT_EQ(lent.size(), 3u);
  EXPECT_EQ(lent[0]->index, 1) << "the placed hero sorts first";
  for (size_t i = 0; i < lent.size(); ++i) {
    // Searched by index because the sorted list no longer follows the order of heroId.
    const auto hero = std::find_if(lent.begin(), lent.end(),
                                   [i](const auto& h) { return h->index == static_cast<int32_t>(i); });
    ASSERT_NE(hero, lent.end()) << "index " << i;
    EXPECT_EQ((*hero)->templateId, row->heroId[i]);
    EXPECT_EQ((*hero)->level, 30);
  }
  ASSERT_EQ(p->buZhenSkillList->skillList.size(), 4u);
  EXPECT_EQ(p->buZhenSkillList->skillList[3].templateId, 60014);
  EXPECT_EQ(p->buZhenSkillList->skillList[3].level, 4);
  const BuZhenVo& edited = *models->buZhenModel->nowTempBuZhenVo;
  ASSERT_EQ(edited.poses.size(), 1u);
  EXPECT_EQ(edited.poses[0].heroIndex, 1);
  EXPECT_EQ(edited.poses[0].x, 2);
  EXPECT_EQ(edited.poses[0].y, 1);
  EXPECT_EQ(edited.skills, (std::vector<int32_t>{60011, 60012, 60013}));
  // Only the placement goes out; the dropped hero and the skills are local.
  const std::vector<Json> sends = FormationSends();
  ASSERT_EQ(sends.size(), 1u);
  EXPECT_EQ(sends[0]["operate"], 1);
  EXPECT_EQ(sends[0]["sysId"], 520);
  EXPECT_EQ(sends[0]["pos"], 7);
  EXPECT_EQ(sends[0]["heroIndex"], 1);
  BuZhen3DCell* cell = OwnCell(2, 1);
  ASSERT_NE(cell->heroVo, nullptr);
  // Owned and lent heroes can share an index, so the template is what shows which of the two was
  // drawn.
  EXPECT_EQ(cell->heroVo->templateId, kHeroTemplate + 1) << "the lent hero, not an owned one";
  EXPECT_EQ(OwnCell(Cell(1, 0)[0], Cell(1, 0)[1])->heroVo, nullptr) << "the stored hero's cell is empty";
}

TEST_F(BuZhenPanelSetUpTest, AbyssHeroesAtZeroHpLeaveWithOneRemovalEach) {
  UseFormation(4, 440);
  // Records are matched by template, so the four heroes must not share one.
  for (int32_t k = 0; k < 4; ++k) models->heroModel->heros[k]->templateId = kHeroTemplate + k;
  ShenYuanData& season = models->shenYuanModel->shenYuanData;
  // Hero 1 and hero 3 have hp 0, hero 2 has 5 left and hero 4 has no record, which counts as
  // alive; 2 and 4 therefore stay.
  season.heros = {{.templateId = kHeroTemplate, .hp = 0},
                  {.templateId = kHeroTemplate + 1, .hp = 5},
                  {.templateId = kHeroTemplate + 2, .hp = 0}};  // the fourth carries no record
  sent.clear();
  BuZhenPanel* p =
      OpenWith([&](BuZhenPanel& s) { s.InitBattle(BattleTypeDefine::SHENYUAN, Enemy(6), nullptr, false); });
  ASSERT_NE(p, nullptr);
  const BuZhenVo& edited = *models->buZhenModel->nowTempBuZhenVo;
  std::vector<int32_t> left;
  for (const BuZhenPosVo& pos : edited.poses) left.push_back(pos.heroIndex);
  EXPECT_EQ(left, (std::vector<int32_t>{2, 4}));
  // From the last entry to the first, one removal each.
  const std::vector<Json> sends = FormationSends();
  ASSERT_EQ(sends.size(), 2u);
  // Turns the fixture's k-th cell of formation 1 into the position number used in messages, column
  // plus five times the row.
  const auto cellOf = [](int32_t k) { return Cell(1, k)[0] + 5 * Cell(1, k)[1]; };
  // Operate 2 takes a hero off, where 1 in the limited dungeon test places one. Hero 3 stands
  // later in the line-up than hero 1, so its removal goes out first.
  EXPECT_EQ(sends[0]["operate"], 2);
  EXPECT_EQ(sends[0]["sysId"], 440);
  EXPECT_EQ(sends[0]["heroIndex"], 3);
  EXPECT_EQ(sends[0]["pos"], cellOf(2));
  EXPECT_EQ(sends[1]["heroIndex"], 1);
  EXPECT_EQ(sends[1]["pos"], cellOf(0));
  EXPECT_EQ(OwnCell(Cell(1, 0)[0], Cell(1, 0)[1])->heroVo, nullptr);
  // Hero 2 is still drawn, so the check cleared the cells of the removed heroes and not the whole
  // grid.
  EXPECT_NE(OwnCell(Cell(1, 1)[0], Cell(1, 1)[1])->heroVo, nullptr);
}

TEST_F(BuZhenPanelSetUpTest, BuffPointerShowsOnceForTemplates81To83) {
  BuZhenPanel* p = OpenWith([](BuZhenPanel& s) { s.InitBattle(BattleTypeDefine::FUBEN, Enemy(82), nullptr, false); });
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(Visible(p->groupBuff));
  // The pointer does not come with the set-up itself, so the test gives it up to 120 frames.
  RunUntil([] { return !Pointers().empty(); }, 120);
  ASSERT_EQ(Pointers().size(), 1u);
  EXPECT_EQ(Pointers()[0].button, p->btnBuff2->name());
  EXPECT_EQ(Pointers()[0].text, "查看敌方buff");
  EXPECT_EQ(Store::PlayerPrefs::GetString(AccountMarks::Key("_huacuBuff")), "true");

  struct Case {
    int32_t tempLateId;
    bool fresh;  // the flag emptied before
    bool shows;
  };
  // The order matters, because one flag serves all three templates: 81 shows and sets it, so 81
  // again stays quiet; 83 shows after a reset, and then 82 stays quiet. 80 and 84 run with the
  // flag empty, so it is their id that keeps the pointer away.
  const Case cases[] = {{80, true, false},  {84, true, false}, {81, true, true},
                        {81, false, false}, {83, true, true},  {82, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("template " + std::to_string(c.tempLateId) + (c.fresh ? ", fresh" : ", shown before"));
    Pointers().clear();
    if (c.fresh) Store::PlayerPrefs::DeleteKey(AccountMarks::Key("_huacuBuff"));
    p->CheckHuaCuBuff(*Enemy(c.tempLateId));
    // Time for a pointer to appear, so that a count of 0 means none was asked for and not that it
    // is still on its way.
    RunFrames(10);
    EXPECT_EQ(Pointers().size(), c.shows ? 1u : 0u);
  }
}

TEST_F(BuZhenPanelSetUpTest, RaceTrialWithoutAnEnemyShowsNoButtonThatHandsNothingOn) {
  auto row = std::make_shared<StaticShenGeShiLianVo>();
  row->type = 2, row->zhongzu = 3, row->level = 12;
  struct Case {
    bool enemy;
    bool lianXu;
    bool start;
    bool continuous;
  };
  // With an enemy the continuous flag picks exactly one of the two buttons; without one both stay
  // hidden, whatever the flag says.
  const Case cases[] = {
      {true, false, true, false}, {true, true, false, true}, {false, false, false, false}, {false, true, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.enemy ? "enemy" : "no enemy") + (c.lianXu ? ", continuous" : ""));
    // Set before the screen opens, since the set-up reads it to choose the button.
    models->shenGeShiLianModel->lianXu = c.lianXu;
    BuZhenPanel* p =
        OpenWith([&](BuZhenPanel& s) { s.InitShenGeShiLian(row, c.enemy ? Enemy(6) : nullptr, nullptr, false); });
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->nowIndex, 482);
    EXPECT_EQ(p->buZhenHeroList->limitZhongZu, 3);
    EXPECT_EQ(Visible(p->btnStart), c.start);
    EXPECT_EQ(Visible(p->btnLianXuTiaoZhan), c.continuous);
    EXPECT_EQ(Text(p->txtManHuang), "第12层");
    ui->DestroyInt(PANEL_ID::BuZhenPanel);
    RunFrames(2);
  }
}

TEST_F(BuZhenPanelSetUpTest, DeificationBossSetUpBeforeTheSceneExistsDrawsTheGridOnceItIs) {
  // Two heroes are stored in formation 543; their cells are what the late drawing is recognised
  // by.
  UseFormation(2, 543);
  auto row = std::make_shared<StaticShenHuaBossVo>();
  row->type = 3, row->zhongzu = 1;
  StartScreens();
  // OpenWith cannot be used here: it runs the set-up after the map has loaded, and this test needs
  // it to run before there is a scene to draw on.
  auto opened = std::make_shared<Engine::Ref<BuZhenPanel>>();
  // As the boss trial screen does it: the set-up in the creation callback, no map asked for.
  ui->CreateAsync(PANEL_ID::BuZhenPanel, [opened, row](GameObject* go) {
    BuZhenPanel* created = go ? go->GetComponent<BuZhenPanel>() : nullptr;
    if (!created) return;
    *opened = Engine::Ref<BuZhenPanel>(created);
    created->InitShenHuaBoss(row, nullptr, nullptr);
  });
  ASSERT_TRUE(RunUntil([&] { return opened->Get() && opened->Get()->buZhenScene; }));
  // OwnCell reads the fixture's panel, so it has to be set before the cells are looked at.
  panel = opened->Get();
  EXPECT_EQ(panel->nowIndex, 543);
  EXPECT_EQ(panel->buZhenHeroList->limitZhongZu, 1);
  EXPECT_FALSE(Visible(panel->btnStart));
  // The drawing may come some frames after the scene appears, so hero 2's cell is polled. Once it
  // is filled, hero 1's cell can be checked directly.
  ASSERT_TRUE(RunUntil([&] {
    const auto [x, y] = Cell(1, 1);
    return OwnCell(x, y)->heroVo != nullptr;
  })) << "the stored formation was never drawn";
  EXPECT_NE(OwnCell(Cell(1, 0)[0], Cell(1, 0)[1])->heroVo, nullptr);
  EXPECT_TRUE(RunUntil([&] { return panel->loadFinish; })) << "the model wait runs on the drawn grid";
}

// The contest: seven heroes in team 1, two in team 2, none in team 3, and more owned heroes.
class BuZhenContestCloseTest : public BuZhenPanelSetUpTest {
 protected:
  // Expects three counts in placed, one for each of the formations 620 to 622. Heroes fill the
  // grid row by row, five to a row: the seventh has k = 6 and stands on (1, 1).
  void Teams(int32_t owned, std::vector<int32_t> placed) {
    UseFormation(owned, 1);
    for (int32_t team = 0; team < 3; ++team) {
      auto vo = std::make_shared<BuZhenVo>();
      vo->index = 620 + team;
      for (int32_t k = 0; k < placed[team]; ++k) vo->poses.emplace_back(k + 1, k % 5, k / 5);
      // Any stored formation with this index goes first, so a repeated call replaces the team
      // instead of adding a second one with the same index.
      std::erase_if(models->buZhenModel->buzhenVos, [&](const auto& f) { return f->index == vo->index; });
      models->buZhenModel->buzhenVos.push_back(vo);
    }
  }
  // Only the start moves, to before or after the current server time; the end lies ahead in both
  // cases, so closed means not yet begun.
  void PreliminaryOpen(bool open) {
    const int64_t now = main->dataPool->GetServerTime();
    models->weiMianZhanModel->yuxuanStartTime = open ? now - 3'600'000 : now + 3'600'000;
    models->weiMianZhanModel->yuxuanEndTime = now + 7'200'000;
  }
  // Teams count from 1 here: team 1 opens formation 620 and team 3 opens 622.
  BuZhenPanel* OpenTeam(int32_t team) {
    return OpenWith([team](BuZhenPanel& s) { s.InitWeiMianZhan(team); });
  }
  // A tap on the screen's first close-background button, which the contest set-up took over.
  void PressClose() {
    // Taps wait while the cells' models load.
    ASSERT_TRUE(RunUntil([] { return !Ui::Events::Blocked(); }));
    // The set-up's own handler sits on the first of these buttons, and the list must not be empty.
    // A failed wait above ends only this helper, not the test that called it.
    EXPECT_TRUE(Ui::Events::Click(panel->btnCloseBgs.front().Get())) << "the close button took no tap";
  }
  bool Open62() const { return ui->HadOpenPanel(PANEL_ID::BuZhenPanel); }
  // Recognised by the bzId1 key; the raw text is returned so a test can count the messages first
  // and parse afterwards.
  std::vector<std::string> ContestSends() const {
    std::vector<std::string> out;
    for (const std::string& text : sent)
      if (Json::parse(text).contains("bzId1")) out.push_back(text);
    return out;
  }
};

TEST_F(BuZhenContestCloseTest, ClosingAsksAboutTheFirstTeamWithRoomAndGoesToItsOneKeyFill) {
  // Team 1 is full with seven. Teams 2 and 3 both have room, and team 2 is asked about because it
  // comes first.
  Teams(12, {7, 2, 0});
  PreliminaryOpen(true);
  BuZhenPanel* p = OpenTeam(1);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->nowIndex, 620);
  EXPECT_TRUE(Visible(p->groupWeiMianZhan));
  EXPECT_FALSE(Visible(p->groupSave));
  ASSERT_FALSE(p->btnCloseBgs.empty());
  sent.clear();
  PressClose();
  ASSERT_TRUE(RunUntil([&] { return Asked() != nullptr; }, 60));
  EXPECT_EQ(Asked()->desc, "队伍2有伙伴可以上阵，是否前往一键布阵");
  EXPECT_EQ(Asked()->strTitle, "提示");
  ui->PressConfirmOK();
  // The switch is immediate, without a frame in between; only the pointer is delayed.
  EXPECT_EQ(p->nowIndex, 621);
  EXPECT_EQ(p->weimianzhanNowTeam, 2);
  ASSERT_TRUE(RunUntil([] { return !Pointers().empty(); }, 120)) << "the pointer comes after 0.1 s";
  EXPECT_EQ(Pointers()[0].button, p->btnYiJianShangZhen->name());
  EXPECT_EQ(Pointers()[0].text, "点击一键上阵");
  // OK turns the closing into a visit to that team: the screen stays and the teams are not sent
  // yet.
  EXPECT_TRUE(Open62());
  EXPECT_TRUE(ContestSends().empty());
}

TEST_F(BuZhenContestCloseTest, CancelClosesWithoutSending) {
  Teams(12, {7, 2, 0});
  PreliminaryOpen(true);
  // Opened on team 2, the very team with room, to show that the question does not depend on which
  // team is on screen.
  ASSERT_NE(OpenTeam(2), nullptr);
  sent.clear();
  PressClose();
  ASSERT_TRUE(RunUntil([&] { return Asked() != nullptr; }, 60));
  ui->PressConfirmCancel();
  // Lets go of the screen that is about to be destroyed; the wait then asks the screen system and
  // not this reference.
  panel.Reset();
  EXPECT_TRUE(RunUntil([&] { return !Open62(); }));
  EXPECT_TRUE(ContestSends().empty());
}

TEST_F(BuZhenContestCloseTest, WithNoTeamToAskClosingSendsTheTeamsOnlyInThePreliminary) {
  struct Case {
    const char* name;
    int32_t owned;
    std::vector<int32_t> placed;
    bool preliminary;
    bool sends;
  };
  // Either reason is enough to skip the question: no room in any team, or no hero left to fill it.
  // The last two cases differ in the preliminary alone, so that is what decides about sending.
  const Case cases[] = {
      {"every team full, preliminary", 30, {7, 7, 7}, true, true},
      {"no hero left to place, preliminary", 9, {7, 2, 0}, true, true},
      {"no hero left to place, outside the preliminary", 9, {7, 2, 0}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Teams(c.owned, c.placed);
    PreliminaryOpen(c.preliminary);
    ASSERT_NE(OpenTeam(1), nullptr);
    sent.clear();
    PressClose();
    panel.Reset();
    EXPECT_TRUE(RunUntil([&] { return !Open62(); }));
    // The screen has closed without a question, so the single tap was enough.
    EXPECT_EQ(Asked(), nullptr);
    const std::vector<std::string> sends = ContestSends();
    if (c.sends) {
      ASSERT_EQ(sends.size(), 1u);
      // One message carries all three teams by their formation indexes, whichever team was on
      // screen.
      const Json packet = Json::parse(sends[0]);
      EXPECT_EQ(packet["pktId"], 302);
      EXPECT_EQ(packet["bzId1"], 620);
      EXPECT_EQ(packet["bzId2"], 621);
      EXPECT_EQ(packet["bzId3"], 622);
    } else {
      EXPECT_TRUE(sends.empty());
    }
  }
}

TEST_F(BuZhenContestCloseTest, TeamTabsSwitchTheFormation) {
  Teams(12, {1, 1, 1});
  ASSERT_NE(OpenTeam(3), nullptr);
  EXPECT_EQ(panel->nowIndex, 622);
  // The tab selection follows the team the screen was opened with, not just the formation.
  EXPECT_EQ(panel->selectGroupWeiMianZhan->nowSelect, 3);
  // Tab i is team i + 1, as tapped.
  ASSERT_TRUE(RunUntil([&] { return panel->loadFinish; }));  // loads block input
  const auto& tabs = panel->selectGroupWeiMianZhan->selects;
  ASSERT_EQ(tabs.size(), 3u);
  EXPECT_TRUE(UiObject(tabs[0]->gameObject()).Click());
  RunFrames(2);
  EXPECT_EQ(panel->nowIndex, 620);
  EXPECT_TRUE(UiObject(tabs[1]->gameObject()).Click());
  RunFrames(2);
  EXPECT_EQ(panel->nowIndex, 621);
}

TEST_F(BuZhenPanelSetUpTest, FightOneResetNoticeShowsOnlyAtTheFirstFrame) {
  // The flag is what the first frame looks for. Power 0 means fight 1 is not won, so the won mark
  // has to stay hidden.
  models->wujinModel2->team1ResetTip = true;
  models->wujinModel2->zhanliTeam1 = 0;
  BuZhenPanel* p = OpenWith([](BuZhenPanel& s) { s.InitJinJieShiLian(Enemy(6), Enemy(7), nullptr, false); });
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(RunUntil([&] { return Asked() != nullptr; }, 60));
  EXPECT_EQ(Asked()->desc, "队伍一中伙伴战力发生变化，需重新挑战。");
  EXPECT_EQ(Asked()->strOK, "确认");
  EXPECT_TRUE(Confirm()->oneButton);
  // Showing the notice uses the flag up, so the next opening does not repeat it.
  EXPECT_FALSE(models->wujinModel2->team1ResetTip);
  EXPECT_FALSE(Visible(p->objJinJieTeam1TongGuo));
  // The first notice has to be closed, otherwise the later check for no open question would find
  // it.
  ui->PressConfirmOK();
  RunFrames(2);

  // Later resets only update the won mark.
  models->wujinModel2->team1ResetTip = true;
  // The power is set before the event, whose handler reads it to show the won mark. The flag is
  // cleared again, though this time no notice appears.
  models->wujinModel2->zhanliTeam1 = 100;
  EventCenter::instance().CallEvent(GameEventTypeDefine::WuJinJinJieBattle1Reset);
  RunFrames(5);
  EXPECT_EQ(Asked(), nullptr);
  EXPECT_FALSE(models->wujinModel2->team1ResetTip);
  EXPECT_TRUE(Visible(p->objJinJieTeam1TongGuo));
}

}  // namespace
}  // namespace Veyrun::Testing
