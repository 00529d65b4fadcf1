// The abyss challenge screen and the final-boss win screen over the fixture's stages: the track,
// the enemies and reward of the stage, the rank and best-stage texts, the leader block, the
// final-boss confirm, the reset, refused stages; the win screen's best fighter and damage.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "battle/core/BattleModel.h"
#include "battle/fighter/BattleRoleInfo.h"
#include "core/defines/Opcodes.h"
#include "core/packets/AdventurePackets.h"
#include "features/pve/abyss/AbyssFixture.h"
#include "features/pve/abyss/ShenYuanBattleWinPanel.h"
#include "features/pve/abyss/ShenYuanChallengePanel.h"
#include "framework/audio/AudioManager.h"
#include "framework/tools/UITool.h"
#include "framework/ui/_3DSceneManager.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "ui/common/dialogs/ConfirmPanel.h"
#include "ui/common/items/HeroIcon.h"

namespace Veyrun::Testing {
namespace {

// Drives the challenge screen and the final-boss win screen through the UI manager and reads the
// results back from their widgets. A challenge test writes the season state through Data() and
// Group(), opens the screen, and compares texts and active flags. State changed while the screen
// is open reaches the widgets through Refresh(), which raises the data event with an empty
// payload, so the new values have to be in the model first. The win screen takes its input from a
// BattleModel handed to Create() instead.
class ShenYuanChallengePanelTest : public AbyssScreenTest {
 protected:
  void SetUp() override {
    // Set ahead of the base SetUp so that the flag already holds while the base builds the
    // fixture; the last test waits for the result scene.
    withResultScene = true;
    AbyssScreenTest::SetUp();
    // The season data and the group name the same level row. Stage tests rely on row 2 having
    // stage rows and overwrite the id where they need a row without them.
    Data().shenYuanId = 2;
    Group().groupId = 7, Group().shenYuanId = 2;
  }
  // Returns the component rather than the UiObject, for tests that read fields directly. The
  // result of Open is dropped here, so callers assert the pointer before they use it.
  ShenYuanChallengePanel* Challenge() {
    Open(PANEL_ID::ShenYuanChallengePanel);
    return ui->GetPanelComponentById<ShenYuanChallengePanel>(PANEL_ID::ShenYuanChallengePanel);
  }
  // The empty payload carries no values: whatever a test changed must be written to the model
  // before this call. The two frames let the redraw finish before the widgets are read.
  void Refresh() {
    EventCenter::instance().CallEvent(Opcodes::RESPONSE_SHENYUAN_MEDATA, Payload());
    RunFrames(2);
  }
  // Reads the object's own flag, not that of its parents. An unset reference counts as inactive.
  static bool Active(const Engine::Ref<Engine::GameObject>& o) { return o.Get() && o.Get()->activeSelf(); }
};

TEST_F(ShenYuanChallengePanelTest, TheTrackEnemiesAndRewardOfTheCurrentStage) {
  // Progress counts stages from 1 while the cells count from 0, so progress 2 makes cell 1 the
  // current one.
  Data().progress = 2, Data().maxProgress = 2;
  ShenYuanChallengePanel* panel = Challenge();
  ASSERT_TRUE(panel);
  ASSERT_EQ(panel->progressCells.size(), 10u);
  struct Case {
    size_t cell;
    bool now, clear, lock, dark;
  };
  // One cell on each side of the current stage and the stage itself: cell 0 is cleared, cell 1 is
  // current and cell 2 is locked. The dark line is drawn from the current cell onward, so only the
  // cleared cell lacks it.
  for (const Case& c : {Case{0, false, true, false, false}, Case{1, true, false, false, true},
                        Case{2, false, false, true, true}}) {
    SCOPED_TRACE(c.cell);
    ShenYuanChallengeProgressCell* cell = panel->progressCells[c.cell].Get();
    EXPECT_EQ(Active(cell->objNow), c.now);
    EXPECT_EQ(Active(cell->objClear), c.clear);
    EXPECT_EQ(Active(cell->objLock), c.lock);
    EXPECT_EQ(Active(cell->objDarkLine), c.dark);
  }
  EXPECT_EQ(panel->progressCells[9].Get()->txtProgress.Get()->text, "10");
  EXPECT_EQ(panel->txtEnemyZhenLi.Get()->text, "2000");
  std::vector<bool> shown;
  for (const auto& icon : panel->enemyIcons) shown.push_back(icon.Get()->gameObject()->activeSelf());
  EXPECT_EQ(shown, (std::vector<bool>{true, true, false, false, false})) << "two enemies, three slots hidden";
  // maxProgress names the stage reached, not the last one beaten: a value of 2 reads as stage 1.
  EXPECT_EQ(panel->txtMaxLevel.Get()->text, "第1关");
}

TEST_F(ShenYuanChallengePanelTest, RankBestStageAndDamageTexts) {
  // The arguments after the id are level, progress and damage. k1 has fought up to stage 8, while
  // the player's progress of 1 counts as not having fought, which both the rank and the best-stage
  // text say in words.
  Member("k1", 50, 8, 0);
  Member(kAbyssMe, 50, 1);
  Data().progress = 1, Data().maxProgress = 1;
  ShenYuanChallengePanel* panel = Challenge();
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->txtNowRank.Get()->text, "未参战");
  EXPECT_EQ(panel->txtMaxLevel.Get()->text, "未参战");
  EXPECT_EQ(panel->txtMaxDamage.Get()->text, "0");
  // The player was added last, so members.back() is the player's entry. Progress 10 overtakes k1's
  // 8, which turns the rank from not fought into 1.
  Group().members.back()->progress = 10, Group().members.back()->damage = 250000000;
  Data().progress = 10, Data().maxProgress = 10, Data().bossdamage = 250000000;
  Refresh();
  EXPECT_EQ(panel->txtNowRank.Get()->text, "1");
  EXPECT_EQ(panel->txtMaxLevel.Get()->text, "第10关");
  // The fraction is dropped, not rounded up: 250000000 is 2.5 units of a hundred million and reads
  // as 2.
  EXPECT_EQ(panel->txtMaxDamage.Get()->text, "2亿");
}

TEST_F(ShenYuanChallengePanelTest, TheLeaderShowsOnlyAtTheFinalStageAndOnlyForAMember) {
  Member("lead", 50, 10, 500);
  struct Case {
    int32_t progress;
    const char* bestRoleId;
    bool shown;
  };
  ShenYuanChallengePanel* panel = Challenge();
  ASSERT_TRUE(panel);
  // The first case meets both conditions, and each later case breaks one of them: the stage before
  // the final one, then an id that no group member has. All run on one open screen, so the second
  // also shows that a visible block is hidden again.
  for (const Case& c : {Case{10, "lead", true}, Case{9, "lead", false}, Case{10, "stranger", false}}) {
    SCOPED_TRACE(testing::Message() << c.progress << " " << c.bestRoleId);
    Data().progress = c.progress, Data().bestRoleId = c.bestRoleId;
    Refresh();
    EXPECT_EQ(Active(panel->btnBest), c.shown);
    if (c.shown) {
      EXPECT_EQ(panel->txtBestName.Get()->text, "名lead");
    }
  }
}

TEST_F(ShenYuanChallengePanelTest, TheLeaderShowsAsTypedWithTheNameOfItsServer) {
  Member("lead", 50, 10, 500);
  // The name holds a colour tag and is set before the screen opens, as the first check comes
  // without a Refresh.
  Group().members.back()->roleName = "[ff0000]首领";
  Data().progress = 10, Data().bestRoleId = "lead";
  struct Case {
    bool kept;
    int32_t serverId;
    const char* server;
  };
  ShenYuanChallengePanel* panel = Challenge();
  ASSERT_TRUE(panel);
  // The tag has to appear as typed characters instead of colouring the label, so the expected text
  // is the escaped name.
  EXPECT_EQ(panel->txtBestName.Get()->text, UITool::EscapeMarkup("[ff0000]首领"));
  // Id 2 is found in the list, id 0 is not and falls back to the first server, and without a kept
  // list even id 2 reads as unknown.
  for (const Case& c : {Case{true, 2, "二服"}, Case{true, 0, "一服"}, Case{false, 2, "未知"}}) {
    SCOPED_TRACE(c.serverId);
    if (c.kept)
      KeepServers({{1, "一服"}, {2, "二服"}});
    else
      LoginManager::keptServerListPool.reset();
    // The server list and the id are both in place before Refresh, because the server text is made
    // during the redraw.
    Group().members.back()->serverId = c.serverId;
    Refresh();
    EXPECT_EQ(panel->txtBestServer.Get()->text, c.server);
  }
}

TEST_F(ShenYuanChallengePanelTest, TheFinalBossAsksFirst) {
  // Stage 10 is the last of the track, the one stage whose entry goes through a dialog.
  Data().progress = 10;
  UiObject screen = Open(PANEL_ID::ShenYuanChallengePanel);
  ASSERT_TRUE(screen);
  EXPECT_TRUE(screen.Find("btnEnter").Click());
  UiObject dialog = Shown(PANEL_ID::ShenYuanBattleConfirmPanel);
  ASSERT_TRUE(dialog);
  auto* confirm = dialog.get()->GetComponent<ConfirmPanel>();
  ASSERT_TRUE(confirm);
  EXPECT_EQ(confirm->txtDesc.Get()->text, ShenYuanChallengePanel::kBossText);
  EXPECT_EQ(confirm->txtTitle.Get()->text, "提示");
  EXPECT_EQ(confirm->txtOK.Get()->text, "挑战");
  EXPECT_EQ(confirm->txtCancel.Get()->text, "取消");
}

TEST_F(ShenYuanChallengePanelTest, AStageOutsideTheTrackOrWithoutARowIsRefused) {
  struct Case {
    const char* what;
    int32_t shenYuanId;
    int32_t progress;
    size_t nowCell;  // the cell drawn as current
  };
  // The drawn cell is the progress held within 1 to 10, less one: 0 gives cell 0 and 11 gives cell
  // 9. The third case has a valid stage 3 and cell 2, but its level row has no stage rows to
  // fight.
  for (const Case& c : {Case{"progress 0", 2, 0, 0}, Case{"progress 11", 2, 11, 9}, Case{"no stage rows", 1, 3, 2}}) {
    SCOPED_TRACE(c.what);
    Data().shenYuanId = c.shenYuanId, Data().progress = c.progress;
    ShenYuanChallengePanel* panel = Challenge();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(Active(panel->progressCells[c.nowCell].Get()->objNow));
    // Calls the handler directly with the button object, so it is the handler's own check that has
    // to refuse the stage.
    panel->BtnClick(panel->btnEnter.Get());
    RunFrames(3);
    EXPECT_FALSE(ui->GetPanelById(PANEL_ID::ShenYuanBattleConfirmPanel));
    EXPECT_FALSE(ui->GetPanelById(PANEL_ID::BuZhenPanel)) << "no formation screen";
    // The screen is removed and given frames to go, so the next case opens a new one that reads
    // the new state.
    ui->Destroy(PANEL_ID::ShenYuanChallengePanel);
    RunFrames(3);
  }
}

TEST_F(ShenYuanChallengePanelTest, ResetIsConfirmedThenSentAndTheScreenCloses) {
  Data().progress = 4;
  UiObject screen = Open(PANEL_ID::ShenYuanChallengePanel);
  ASSERT_TRUE(screen);
  // Drops what opening the screen sent, so the later counts cover the reset alone.
  sent.clear();
  EXPECT_TRUE(screen.Find("btnReset").Click());
  UiObject dialog = Shown(kConfirmPanelId);
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog.get()->GetComponent<TestConfirmPanel>()->request.desc, ShenYuanChallengePanel::kResetText);
  EXPECT_TRUE(Sent(Opcodes::REQUEST_SHENYUAN).empty()) << "nothing before the answer";
  EXPECT_TRUE(dialog.Find("BtnOK").Click());
  RunFrames(40);
  const std::vector<Json> resets = Sent(Opcodes::REQUEST_SHENYUAN);
  ASSERT_EQ(resets.size(), 1u);
  EXPECT_EQ(resets[0].value("operate", -1), ShenYuanPacket::Reset);
  EXPECT_FALSE(ui->GetPanelById(PANEL_ID::ShenYuanChallengePanel));
}

// The two damage figures are kept apart on purpose: damage decides who is the best fighter,
// shangHai is what the win screen adds up for its text.
std::shared_ptr<BattleRoleInfo> Fighter(int32_t index, int32_t heroId, int32_t camp, int64_t damage, int64_t shangHai) {
  auto info = std::make_shared<BattleRoleInfo>(index, heroId, camp, "f");
  info->hero_AllOT_Dmg = damage, info->heroShangHai = shangHai;
  return info;
}

TEST_F(ShenYuanChallengePanelTest, TheWinScreenWithoutTheThreeDSettingShowsAtOnce) {
  auto battle = std::make_shared<BattleModel>();
  // Fighter 1 has the highest damage but index -1, so it cannot be the best, though its 40000
  // still counts in the sum. Heroes 302 and 303 tie at 500. Fighter 4 is in camp 2, so its 777777
  // stays out of the total of 100000, which reads as 10万.
  battle->heroDic = {{1, Fighter(-1, 301, 1, 999999, 40000)},
                     {2, Fighter(2, 302, 1, 500, 60000)},
                     {3, Fighter(3, 303, 1, 500, 0)},
                     {4, Fighter(7, 304, 2, 100, 777777)}};
  // The callback holds its own shared pointer, so the battle stays alive however late the screen
  // is built. The 3D flag must be changed before Create, which chooses between the two ways of
  // showing.
  ui->CreateAsync(PANEL_ID::ShenYuanBattleWinPanel, [battle](Engine::GameObject* go) {
    auto* win = go ? go->GetComponent<ShenYuanBattleWinPanel>() : nullptr;
    if (!win) return;
    win->bl3dPanel = false;  // an asset without the setting
    win->Create(battle);
  });
  UiObject screen = Shown(PANEL_ID::ShenYuanBattleWinPanel);
  ASSERT_TRUE(screen);
  auto* win = screen.get()->GetComponent<ShenYuanBattleWinPanel>();
  EXPECT_TRUE(win->objUI.Get()->activeSelf());
  EXPECT_FALSE(win->battleResultScene.Get());
  EXPECT_EQ(win->txtDamage.Get()->text, "10万") << "40000 + 60000 + 0 of the player's side";
  // bestIndex is a position in heroInfos(), not a key of heroDic. It is checked first because a
  // negative value cast to size_t would become a huge index.
  ASSERT_GE(win->bestIndex, 0);
  EXPECT_EQ(battle->heroInfos()[static_cast<size_t>(win->bestIndex)]->heroId, 302)
      << "index -1 passed over; the first of the equal ones";
}

TEST_F(ShenYuanChallengePanelTest, TheWinScreenShowsTheBestFighterInTheResultSceneThenSoundsAndShows) {
  std::vector<std::pair<std::string, int32_t>> sounds;
  using Play = Engine::AudioSource* (AudioManager::*)(const std::string&, int32_t);
  // The cast picks one of the overloads by its signature. The replacement records each call and
  // plays nothing.
  HotFix::MethodSlot<static_cast<Play>(&AudioManager::PlayYinXiao)>().Fill(
      [&](AudioManager*, const std::string& name, int32_t channel) -> Engine::AudioSource* {
        sounds.emplace_back(name, channel);
        return nullptr;
      });
  Engine::GameObject::Create("Audio")->AddComponent<AudioManager>();
  auto battle = std::make_shared<BattleModel>();
  battle->heroDic = {{1, Fighter(1, 301, 1, 100, 40000)}, {2, Fighter(2, 302, 1, 500, 60000)}};
  ui->CreateAsync(PANEL_ID::ShenYuanBattleWinPanel, [battle](Engine::GameObject* go) {
    if (auto* win = go ? go->GetComponent<ShenYuanBattleWinPanel>() : nullptr) win->Create(battle);
  });
  UiObject screen = Shown(PANEL_ID::ShenYuanBattleWinPanel);
  ASSERT_TRUE(screen);
  auto* win = screen.get()->GetComponent<ShenYuanBattleWinPanel>();
  EXPECT_TRUE(win->bl3dPanel);
  // The scene arrives some frames after the screen, so the test waits for it, up to 60 frames,
  // before reading its hero. Hero 302 wins with 500 against 100.
  ASSERT_TRUE(RunUntil([&] { return win->battleResultScene.Get() != nullptr; }, 60));
  EXPECT_EQ(win->battleResultScene->staticHeroVo, tables->staticHeroPool->GetStaticDataVo(302));
  EXPECT_FALSE(win->objUI.Get()->activeSelf()) << "the content waits for the show";
  EXPECT_TRUE(sounds.empty());
  // The show-up's interface step comes after 2 s.
  ASSERT_TRUE(RunUntil([&] { return win->objUI.Get()->activeSelf(); }, 4 * 60));
  EXPECT_EQ(sounds, (std::vector<std::pair<std::string, int32_t>>{{"UI/238-sI-MVP-001", 1}}));
  EXPECT_EQ(win->txtDamage.Get()->text, "10万");
  // The recorder refers to locals of this test, so the slot is emptied before they go out of
  // scope.
  HotFix::MethodSlot<static_cast<Play>(&AudioManager::PlayYinXiao)>().Clear();
  ui->Destroy(PANEL_ID::ShenYuanBattleWinPanel);
  RunFrames(5);
  EXPECT_FALSE(_3DSceneManager::Instance->Get3DScene(Scenes::BattleResultScene)) << "the scene goes with the screen";
}

}  // namespace
}  // namespace Veyrun::Testing
