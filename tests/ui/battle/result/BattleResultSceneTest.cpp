// The result 3D scene (12): the show's timing and skip, and the MVP setting it honours.

#include <gtest/gtest.h>

#include "core/GameMain.h"
#include "platform/store/PlayerPrefs.h"
#include "ui/battle/result/BattleFailFixture.h"

namespace Veyrun::Testing {
namespace {

class BattleResultSceneTest : public BattleFailFixture {
 protected:
  void SetUp() override {
    BattleFailFixture::SetUp();
    Owned({{1, 1}, {2, 1}});
    StartScreens();
  }
  BattleResultScene* Load() {
    bool done = false;
    scenes->CreateAsync(Scenes::BattleResultScene, [&](Engine::GameObject*) { done = true; });
    EXPECT_TRUE(RunUntil([&] { return done; }));
    return ResultScene();
  }
  const StaticHeroVo* Row(int32_t id) const { return StaticDataPool::instance->staticHeroPool->GetStaticDataVo(id); }
};

TEST_F(BattleResultSceneTest, TheShowBeginsAtOnceAndLetsTheInterfaceAppearAfterTwoSeconds) {
  BattleResultScene* scene = Load();
  ASSERT_TRUE(scene);
  int started = 0, shown = 0;
  scene->Create(Row(kHeroTemplate), true, [&] { ++shown; }, [&] { ++started; }, false);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(shown, 0);
  RunFrames(60 * 2 - 6);
  EXPECT_EQ(shown, 0);
  EXPECT_TRUE(RunUntil([&] { return shown == 1; }, 12));
  RunFrames(60);
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(scene->animEnded);
}

TEST_F(BattleResultSceneTest, SkipAnimEndsTheShowAtOnceAndTheInterfaceAppearsOnce) {
  BattleResultScene* scene = Load();
  ASSERT_TRUE(scene);
  int shown = 0;
  scene->Create(Row(kHeroTemplate), false, [&] { ++shown; }, nullptr, false);
  scene->SkipAnim();
  EXPECT_EQ(shown, 1);
  scene->SkipAnim();
  RunFrames(60 * 3);
  EXPECT_EQ(shown, 1);
}

TEST_F(BattleResultSceneTest, TheStoredChoiceReplacesTheMvpOnlyWhenHonouredAndStillOwned) {
  struct Case {
    const char* what;
    int32_t stored;  // -2: nothing stored
    bool changeMVP;
    int32_t shown;
  };
  const Case cases[] = {
      {"nothing stored", -2, true, kHeroTemplate},
      {"the actual MVP", -1, true, kHeroTemplate},
      {"hero 2, honoured", 2, true, Template(1)},
      {"hero 2, not honoured", 2, false, kHeroTemplate},
      {"a hero no longer owned", 9, true, kHeroTemplate},
  };
  BattleResultScene* scene = Load();
  ASSERT_TRUE(scene);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.stored == -2)
      Store::PlayerPrefs::DeleteKey(BattleMVPSetting::Key());
    else
      BattleMVPSetting::Store(c.stored);
    scene->Create(Row(kHeroTemplate), false, nullptr, nullptr, c.changeMVP);
    ASSERT_TRUE(scene->shownHero);
    EXPECT_EQ(scene->shownHero->id, c.shown);
    scene->SkipAnim();
  }
}

TEST_F(BattleResultSceneTest, TheSettingKeyIsPerAccountAndServer) {
  main->loginName = "acc";
  EXPECT_EQ(BattleMVPSetting::Key(), GameMain::AccountServerKey() + "_BattleMVPSetting");
  EXPECT_EQ(BattleMVPSetting::Key().rfind("acc_", 0), 0u);
  EXPECT_EQ(BattleMVPSetting::Stored(), -1);
  BattleMVPSetting::Store(3);
  EXPECT_EQ(Store::PlayerPrefs::GetInt(BattleMVPSetting::Key(), 0), 3);
  main->loginName = "other";
  EXPECT_EQ(BattleMVPSetting::Stored(), -1);
}

TEST_F(BattleResultSceneTest, TheDefeatPanelShowsTheChosenHeroStillOwnedAndTheBattleMvpOtherwise) {
  struct Case {
    int32_t stored;
    int32_t shown;
  };
  for (const Case& c : {Case{2, Template(1)}, Case{7, kHeroTemplate}}) {
    SCOPED_TRACE(c.stored);
    BattleMVPSetting::Store(c.stored);
    ASSERT_TRUE(OpenFail(BattleTypeDefine::FUBEN));
    ASSERT_TRUE(RunUntil([&] { return ResultScene() && ResultScene()->shownHero; }));
    EXPECT_EQ(ResultScene()->shownHero->id, c.shown);
    EXPECT_FALSE(ResultScene()->win);
    ui->Destroy(PANEL_ID::BattleFailPanel);
    RunUntil([&] { return !ui->HadOpenPanel(PANEL_ID::BattleFailPanel) && !ResultScene(); });
  }
}

}  // namespace
}  // namespace Veyrun::Testing
