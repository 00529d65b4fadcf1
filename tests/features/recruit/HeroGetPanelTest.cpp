// The hero-obtained screen for one hero and for a queue, the fragment-obtained screen, and the
// real hero-obtained screens behind the models' seam.

#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/defines/GameEventTypeDefine.h"
#include "features/FeaturesInstall.h"
#include "features/recruit/HeroGetPanel.h"
#include "features/recruit/HeroGetScreens.h"
#include "features/recruit/HeroScreensFixture.h"
#include "features/recruit/HeroSuiPianGetPanel.h"
#include "features/recruit/ZhaoMuRewardScene.h"
#include "framework/audio/AudioManager.h"
#include "models/services/IHeroGetScreens.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"

namespace Veyrun::Testing {
namespace {

using ModelServices::HeroGetScreensSeam;

// Heroes 401 to 404 cover one quality each, 410 has all four skills and 411 lacks one. Sounds are
// noted instead of played.
class HeroGetPanelTest : public HeroScreensTest {
 protected:
  void SetUp() override {
    HeroScreensTest::SetUp();
    // Quality, race and class are set apart on purpose of the checks: 401 gets quality 1, race 0
    // and class 2, and 404 gets 4, 3 and 5.
    for (int32_t color = 1; color <= 4; ++color) AddHero(400 + color, color, color - 1, color + 1);
    // Each returned reference is finished with before the next AddHero, in case adding a row moves
    // the earlier ones.
    StaticHeroVo& full = AddHero(410, 4, 2, 5);
    full.skillIdZhuDong = 1, full.skillIdBeiDong1 = 2, full.skillIdBeiDong2 = 3, full.skillIdShenQi = 4;
    StaticHeroVo& some = AddHero(411, 3, 1, 7);
    // skillIdBeiDong1 stays unset, which leaves the second of the four skill places without a
    // skill.
    some.skillIdZhuDong = 1, some.skillIdBeiDong2 = 3, some.skillIdShenQi = 4;
    for (int32_t skill : {1, 2, 3, 4}) AddSkill(skill);
    // The fragment items differ in colour from their heroes (3 against quality 4 for 410, 2
    // against 3 for 411), so a frame chosen from the wrong one of the two is noticed.
    AddItem(9410, 3);
    AddItem(9411, 2);
    AddItem(8888, 1);  // a fragment item of no hero
    Engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
    // The cast picks the overload that takes a name and a channel. The filled slot takes the place
    // of the method, so no sound asset is needed; a call is noted as name@channel, such as
    // "UI/26-hdjs@1".
    HotFix::MethodSlot<static_cast<Engine::AudioSource* (AudioManager::*)(const std::string&, int32_t)>(
        &AudioManager::PlayYinXiao)>{}
        .Fill([this](AudioManager*, const std::string& name, int32_t channel) -> Engine::AudioSource* {
          played.push_back(name + "@" + std::to_string(channel));
          return nullptr;
        });
  }
  void TearDown() override {
    // The slot is not part of the test object, and its function captures this. Left filled, it
    // would call into a destroyed test the next time a sound is played.
    HotFix::MethodSlot<static_cast<Engine::AudioSource* (AudioManager::*)(const std::string&, int32_t)>(
        &AudioManager::PlayYinXiao)>{}
        .Clear();
    HeroScreensTest::TearDown();
  }

  const StaticHeroVo* Row(int32_t id) const { return tables->staticHeroPool->GetStaticDataVo(id); }
  HeroGetPanel* Panel() { return ui->GetPanelComponentById<HeroGetPanel>(PANEL_ID::HeroGetPanel); }
  // Create runs in the load callback, because the panel does not exist before it. The destroy
  // callback writes to order, which the closing test reads.
  UiObject OpenOne(int32_t heroId, bool showSuiPian = false, int32_t layer = kLayerOfId) {
    ui->CreateAsync(
        PANEL_ID::HeroGetPanel,
        [this, heroId, showSuiPian](Engine::GameObject* go) {
          // The object may be null or lack the component; then nothing is created, and the checks
          // on the returned screen report it.
          if (auto* panel = go ? go->GetComponent<HeroGetPanel>() : nullptr)
            panel->Create(
                Row(heroId), [this] { order.push_back("destroyCallBack"); }, true, showSuiPian);
        },
        false, layer);
    return Shown(PANEL_ID::HeroGetPanel);
  }
  // The skill widgets shown, by name.
  std::vector<std::string> SkillRow(const UiObject& screen) {
    std::vector<std::string> names;
    for (int i = 0; i < 4; ++i) {
      // Asks the four places by their fixed names, so a missing skill shows as a gap: hero 411
      // gives 0, 2 and 3.
      UiObject slot = screen.Find("groupSkill/skillWidget" + std::to_string(i));
      if (slot.Active()) names.push_back("skillWidget" + std::to_string(i));
    }
    return names;
  }

  std::vector<std::string> played;
  // Closing events in the order in which they happened.
  std::vector<std::string> order;
};

TEST_F(HeroGetPanelTest, FramesAndSoundFollowTheQuality) {
  struct Case {
    int32_t color;
    const char* frame;
    const char* frame2;
    const char* sound;
  };
  // Qualities 3 and 4 share the first frame and the sound; the second frame alone tells them
  // apart. Likewise, 1 and 2 share a sound but no frame.
  const Case cases[] = {
      {1, "VEYM_25", "VEYM_25a", "UI/26-hdjs@1"},
      {2, "VEYM_26", "VEYM_26a", "UI/26-hdjs@1"},
      {3, "VEYM_27", "VEYM_27a", "UI/27-ck-ck@1"},
      {4, "VEYM_27", "VEYM_74", "UI/27-ck-ck@1"},
  };
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.color);
    // The list grows with each screen opened; emptied here, it can be compared as a whole below,
    // which also catches a sound played twice.
    played.clear();
    UiObject screen = OpenOne(400 + c.color);
    EXPECT_EQ(screen.Find("imgColor").SpriteName(), c.frame);
    EXPECT_EQ(screen.Find("imgColor2").SpriteName(), c.frame2);
    EXPECT_EQ(played, std::vector<std::string>{c.sound});
    ui->Destroy(PANEL_ID::HeroGetPanel);
    // The old screen must be gone before the next round, or the lookup could find it instead of
    // the new one.
    ASSERT_TRUE(RunUntil([&] { return !ui->HadOpenPanel(PANEL_ID::HeroGetPanel); }));
  }
}

TEST_F(HeroGetPanelTest, OneHeroShowsItsPage) {
  Start();
  UiObject screen = OpenOne(410);
  EXPECT_EQ(screen.Find("txtName").Text(), "英雄410");
  EXPECT_EQ(screen.Find("txtCV").Text(), "CV:配音410");
  EXPECT_EQ(screen.Find("imgZhongZu").SpriteName(), "VEYM_12") << "race 2";
  EXPECT_EQ(screen.Find("imgZhiYe").SpriteName(), "TY_SHESHOU") << "class 5";
  EXPECT_TRUE(screen.Find("groupHuoDe").Active());
  EXPECT_FALSE(screen.Find("objSuiPian").Active()) << "not obtained as fragments";
  EXPECT_EQ(SkillRow(screen),
            (std::vector<std::string>{"skillWidget0", "skillWidget1", "skillWidget2", "skillWidget3"}));
}

TEST_F(HeroGetPanelTest, MissingSkillsLeaveTheirPlaceAndTheRowStaysCentred) {
  Start();
  UiObject screen = OpenOne(411);
  EXPECT_EQ(SkillRow(screen), (std::vector<std::string>{"skillWidget0", "skillWidget2", "skillWidget3"}));
  const float first = screen.Find("groupSkill/skillWidget0").get()->transform()->localPosition().x;
  const float last = screen.Find("groupSkill/skillWidget3").get()->transform()->localPosition().x;
  EXPECT_FLOAT_EQ(first, -last) << "three widgets of 100 centred with spacing 0";
  // The outer centres stand at -100 and 100. If the row kept room for the missing widget, they
  // would be 300 apart.
  EXPECT_FLOAT_EQ(last - first, 200);
}

TEST_F(HeroGetPanelTest, FragmentsOfAFullHeroShowTheHeroesFragmentCount) {
  Start();
  UiObject screen = OpenOne(410, true);
  EXPECT_TRUE(screen.Find("objSuiPian").Active());
  // OpenOne passes no count, so the number comes from the hero's row. In a queue the entry brings
  // its own count.
  EXPECT_EQ(screen.Find("objSuiPian/txtSuiPianNum").Text(), "x20");
}

TEST_F(HeroGetPanelTest, PicturesArriveFromTheirPaths) {
  // The text of each asset starts with its size, 64 by 48, which the fragment screen takes on
  // below. Item 9410 has two pictures: the hero screen uses the one in itemIcon, the fragment
  // screen the one in herosuipian.
  for (const char* file : {"PicRes/huobanmingcheng/h410.tex", "PicRes/skillIcon/s1.tex", "PicRes/skillIcon/s4.tex",
                           "PicRes/itemIcon/i9410.tex", "PicRes/herosuipian/i9410.tex"})
    AddAsset(file, Assets::AssetKind::Texture, "64 48\nPIXELS");
  Start();
  UiObject screen = OpenOne(410, true);
  // Pictures arrive after the screen is shown, so the test first waits for the fragment icon.
  ASSERT_TRUE(RunUntil([&] {
    return !screen.Find("objSuiPian/imgSuiPianIcon").get()->GetComponent<Ui::Texture>()->mainTexture.empty();
  }));
  const auto picture = [&](const UiObject& root, const char* path) {
    return root.Find(path).get()->GetComponent<Ui::Texture>()->mainTexture;
  };
  // The texture keeps its path without the ".tex" of the asset file.
  EXPECT_EQ(picture(screen, "imgName"), "PicRes/huobanmingcheng/h410");
  EXPECT_EQ(picture(screen, "groupSkill/skillWidget0/icon"), "PicRes/skillIcon/s1");
  EXPECT_EQ(picture(screen, "groupSkill/skillWidget3/icon"), "PicRes/skillIcon/s4");
  EXPECT_EQ(picture(screen, "objSuiPian/imgSuiPianIcon"), "PicRes/itemIcon/i9410");

  ui->CreateAsync(PANEL_ID::HeroSuiPianGetPanel, [](Engine::GameObject* go) {
    if (auto* panel = go ? go->GetComponent<HeroSuiPianGetPanel>() : nullptr) panel->Create(DropVo(5, 9410, 3));
  });
  UiObject fragment = Shown(PANEL_ID::HeroSuiPianGetPanel);
  ASSERT_TRUE(RunUntil([&] { return !picture(fragment, "imgIconSuiPian").empty(); }));
  EXPECT_EQ(picture(fragment, "imgIconSuiPian"), "PicRes/herosuipian/i9410");
  auto* sized = fragment.Find("imgIconSuiPian").get()->GetComponent<Ui::Texture>();
  EXPECT_EQ(sized->width, 64) << "sized to its picture";
  EXPECT_EQ(sized->height, 48);
}

TEST_F(HeroGetPanelTest, SkillsAndDetailsOpenTheirPages) {
  // One owned hero and one without an owner's record, so both ways of opening the last skill
  // widget are covered.
  Own(411, 3);
  Start();
  UiObject screen = OpenOne(410, false, 4);  // not owned
  // One at a time: input waits while a screen loads.
  size_t expected = 0;
  for (const char* path : {"groupSkill/skillWidget0", "groupSkill/skillWidget2", "groupSkill/skillWidget3"}) {
    ASSERT_TRUE(screen.Find(path).Click()) << path;
    ++expected;
    // Counting the recorded pages shows that this click's page has opened, not just an earlier
    // one.
    ASSERT_TRUE(RunUntil([&] { return HeroScreensRecord::Get().skills.size() == expected; })) << path;
  }
  ASSERT_TRUE(screen.Find("btnXiangQing").Click());
  ASSERT_TRUE(RunUntil([&] { return HeroScreensRecord::Get().albums.size() == 1; }));
  // A reference into the shared record, usable only until skills is cleared further down.
  const auto& skills = HeroScreensRecord::Get().skills;
  EXPECT_EQ(skills[0].panelId, PANEL_ID::HeroSkillInfoPanel);
  EXPECT_EQ(skills[0].heroTemplateId, 0) << "no owned hero";
  EXPECT_EQ(skills[0].skillId, 1);
  EXPECT_EQ(skills[0].level, 1);
  EXPECT_EQ(skills[0].skillType, 0);
  EXPECT_EQ(skills[1].skillId, 3);
  // The third widget passes level 0 and type 1, where the first passed level 1 and type 0.
  EXPECT_EQ(skills[1].level, 0);
  EXPECT_EQ(skills[1].skillType, 1);
  // The fourth widget opens another page, which takes a hero and not just a skill, so the template
  // id is filled in even though nobody owns the hero.
  EXPECT_EQ(skills[2].panelId, PANEL_ID::HeroShenQiSkillInfoPanel);
  EXPECT_EQ(skills[2].heroTemplateId, 410) << "a new record of the template";
  EXPECT_FALSE(skills[2].owned);
  const auto& album = HeroScreensRecord::Get().albums[0];
  EXPECT_EQ(album.panelId, PANEL_ID::HuoBanTuJianPanel);
  EXPECT_EQ(album.heroId, 410);
  EXPECT_FALSE(album.hasOnClose);
  EXPECT_FALSE(album.showGroupGuide);
  EXPECT_EQ(ui->GetPanelComponentById<BasePanel>(PANEL_ID::HuoBanTuJianPanel)->nowLayer, 4)
      << "in the screen's own layer";

  // An owned hero is handed on as it is.
  ui->Destroy(PANEL_ID::HeroGetPanel);
  ASSERT_TRUE(RunUntil([&] { return !ui->HadOpenPanel(PANEL_ID::HeroGetPanel); }));
  // Emptied so that the wait for one entry below can only be met by the new click.
  HeroScreensRecord::Get().skills.clear();
  UiObject owned = OpenOne(411);
  ASSERT_TRUE(owned.Find("groupSkill/skillWidget3").Click());
  ASSERT_TRUE(RunUntil([&] { return HeroScreensRecord::Get().skills.size() == 1; }));
  EXPECT_TRUE(HeroScreensRecord::Get().skills[0].owned);
}

TEST_F(HeroGetPanelTest, TheCloseRunsTheDestroyCallBackThenRaisesPnCloseWithTheScreen) {
  Start();
  auto listener = CallBackFunctionWithObject::Named(static_cast<Engine::Object*>(nullptr), "test.PnClose",
                                                    [this](const Payload& obj) {
                                                      // As() gives null when the payload holds another
                                                      // type, and the reference may be empty, so both are
                                                      // tested before typeid looks at the object.
                                                      const auto* ref = obj.As<Engine::Ref<BasePanel>>();
                                                      const BasePanel* closed = ref ? ref->Get() : nullptr;
                                                      // Other panels raise the same event; comparing the
                                                      // exact type keeps their closes out of order.
                                                      if (closed && typeid(*closed) == typeid(HeroGetPanel))
                                                        order.push_back("PnClose HeroGetPanel");
                                                    });
  EventCenter::instance().AddListener(GameEventTypeDefine::PnClose, listener);
  UiObject screen = OpenOne(401);
  ASSERT_TRUE(screen.Find("BtnCloseBg").Click());
  ASSERT_TRUE(RunUntil([&] { return !ui->HadOpenPanel(PANEL_ID::HeroGetPanel) && order.size() >= 2; }));
  // The checks look at the end of the list, so a few more frames give a late event time to arrive
  // and spoil them.
  RunFrames(5);
  // The listener captures this and must not stay registered after the test.
  EventCenter::instance().RemoveListener(GameEventTypeDefine::PnClose, listener);
  ASSERT_GE(order.size(), 2u);
  // The base close raises one first; the destroy raises the last one after the callback.
  EXPECT_EQ(order[order.size() - 2], "destroyCallBack");
  EXPECT_EQ(order.back(), "PnClose HeroGetPanel");
}

// Runs the queue with synchronous and with asynchronous loads.
class HeroGetQueueTest : public HeroGetPanelTest, public ::testing::WithParamInterface<bool> {};

TEST_P(HeroGetQueueTest, AQueueOfThreeNeedsThreeClosesAndTakesItsShowAlong) {
  Start(GetParam());
  int destroyed = 0;
  // The entries of kind 8 carry a hero id. The one of kind 5 carries a fragment item, 9411, from
  // which the screen finds hero 411, and its count of 7.
  HeroGetScreensSeam::Get().CreateItem(
      {DropVo(8, 410, 1), DropVo(5, 9411, 7), DropVo(8, 402, 1)}, [&] { ++destroyed; }, 2);
  UiObject screen = Shown(PANEL_ID::HeroGetPanel);
  // The one-hero show loads separately from the panel, so the panel being shown does not mean that
  // the entry is.
  ASSERT_TRUE(RunUntil([&] { return !HeroScreensRecord::Get().show.empty(); }));
  EXPECT_EQ(screen.Find("txtName").Text(), "英雄410");
  EXPECT_FALSE(screen.Find("objSuiPian").Active());
  EXPECT_TRUE(ShowOpen());

  // A close with entries left moves the same panel on to the next one, so screen stays valid and a
  // few frames are enough.
  ASSERT_TRUE(screen.Find("BtnCloseBg").Click());
  RunFrames(2);
  EXPECT_EQ(screen.Find("txtName").Text(), "英雄411") << "fragments show the hero they belong to";
  EXPECT_TRUE(screen.Find("objSuiPian").Active());
  EXPECT_EQ(screen.Find("objSuiPian/txtSuiPianNum").Text(), "x7") << "the entry's own count";

  ASSERT_TRUE(screen.Find("BtnCloseBg").Click());
  RunFrames(2);
  EXPECT_EQ(screen.Find("txtName").Text(), "英雄402");
  EXPECT_FALSE(screen.Find("objSuiPian").Active());
  EXPECT_TRUE(ui->HadOpenPanel(PANEL_ID::HeroGetPanel));
  // The callback belongs to the whole queue, so the two closes so far must not have run it.
  EXPECT_EQ(destroyed, 0);

  ASSERT_TRUE(screen.Find("BtnCloseBg").Click());
  ASSERT_TRUE(RunUntil([&] { return !ui->HadOpenPanel(PANEL_ID::HeroGetPanel); }));
  RunFrames(2);
  EXPECT_FALSE(ShowOpen());
  EXPECT_EQ(destroyed, 1);
  // The show is cleared before each hero, the first included, so two heroes never stand there
  // together. The last close adds no entry, because the whole scene goes.
  EXPECT_EQ(HeroScreensRecord::Get().show,
            (std::vector<std::string>{"Clear", "Create 410", "Clear", "Create 411", "Clear", "Create 402"}));
}

INSTANTIATE_TEST_SUITE_P(Loads, HeroGetQueueTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Async" : "Sync"; });

TEST_F(HeroGetPanelTest, AQueueCannotBeClosedBeforeItsFirstEntryShows) {
  Start(true);
  UiObject screen = Open(PANEL_ID::HeroGetPanel);
  HeroGetPanel* panel = Panel();
  ASSERT_NE(panel, nullptr);
  // Called on a panel that is already open, with loads still pending, to reach the moment between
  // taking the queue and showing its first entry.
  panel->CreateItem({DropVo(8, 401, 1), DropVo(8, 402, 1)}, nullptr);
  ASSERT_TRUE(HeroScreensRecord::Get().show.empty()) << "the show loads asynchronously";
  EXPECT_FALSE(panel->closeable);
  // The click's result is not checked: what counts is that it has no effect.
  screen.Find("BtnCloseBg").Click();
  ASSERT_TRUE(RunUntil([&] { return !HeroScreensRecord::Get().show.empty(); }));
  EXPECT_TRUE(panel->closeable);
  EXPECT_EQ(screen.Find("txtName").Text(), "英雄401") << "the early close skipped nothing";
  // Hero 402 still waits. Had the early click counted, the queue would have moved on to it and be
  // empty.
  EXPECT_EQ(panel->nextList.size(), 1u);
}

TEST_F(HeroGetPanelTest, AnEntryOfNoHeroShowsEmptyAndTheQueueGoesOn) {
  Start();
  HeroGetScreensSeam::Get().CreateItem({DropVo(8, 12345, 1), DropVo(8, 403, 1)}, nullptr, 2);
  UiObject screen = Shown(PANEL_ID::HeroGetPanel);
  // The wait also ends for an entry without a hero, since the show records its clearing too.
  ASSERT_TRUE(RunUntil([&] { return !HeroScreensRecord::Get().show.empty(); }));
  EXPECT_EQ(screen.Find("txtName").Text(), "");
  ASSERT_TRUE(screen.Find("BtnCloseBg").Click());
  RunFrames(2);
  EXPECT_EQ(screen.Find("txtName").Text(), "英雄403");
}

TEST_F(HeroGetPanelTest, FragmentScreenFramesByTheItemOrVeym34WithoutAHero) {
  struct Case {
    int32_t item;
    const char* frame;
    const char* frame2;
    bool badges;
  };
  // For 8888 the item's own colour, 1, plays no part: the second frame is that of quality 3, and
  // the first is one used just for this case.
  const Case cases[] = {
      {9410, "VEYM_20", "VEYM_39", true},   // item colour 3 of hero 410
      {9411, "VEYM_19", "VEYM_38", true},   // item colour 2 of hero 411
      {8888, "VEYM_34", "VEYM_39", false},  // belongs to no hero: quality 3
  };
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    // Capturing c by reference works because Shown waits for the panel within the same round of
    // the loop.
    ui->CreateAsync(PANEL_ID::HeroSuiPianGetPanel, [&](Engine::GameObject* go) {
      if (auto* panel = go ? go->GetComponent<HeroSuiPianGetPanel>() : nullptr) panel->Create(DropVo(5, c.item, 9));
    });
    UiObject screen = Shown(PANEL_ID::HeroSuiPianGetPanel);
    EXPECT_EQ(screen.Find("imgColor").SpriteName(), c.frame);
    EXPECT_EQ(screen.Find("imgColor2").SpriteName(), c.frame2);
    EXPECT_EQ(screen.Find("txtNum").Text(), "x9");
    EXPECT_EQ(screen.Find("txtName").Text(), "碎片" + std::to_string(c.item));
    EXPECT_EQ(screen.Find("objHero").Active(), c.badges);
    EXPECT_FALSE(screen.Find("imgIcon").Active());
    ui->Destroy(PANEL_ID::HeroSuiPianGetPanel);
    ASSERT_TRUE(RunUntil([&] { return !ui->HadOpenPanel(PANEL_ID::HeroSuiPianGetPanel); }));
  }
}

TEST_F(HeroGetPanelTest, TheLayerPutsTheRealScreensBehindTheModelsSeam) {
  // Before the layer is installed, the seam answers with its own standIn() object.
  EXPECT_EQ(&HeroGetScreensSeam::Get(), static_cast<IHeroGetScreens*>(&HeroGetScreensSeam::standIn()));
  {
    // The block ends the layer's life before the last check, which needs the seam to have returned
    // to its first state.
    InstallScope layer = Features::Install();
    for (int32_t id : {PANEL_ID::HeroGetPanel}) UsePrefab(PathOf(id));
    StartAssets();
    CreateManager();
    CreateSceneManager();
    RunFrames(1);
    EXPECT_NE(dynamic_cast<HeroGetScreens*>(&HeroGetScreensSeam::Get()), nullptr);

    auto hero = std::make_shared<HeroVo>();
    hero->templateId = 404;
    // Goes the way the game does: the model finds the new hero and asks the seam, which opens the
    // real screen; the test does not touch the panel itself.
    heroes().newHeros.push_back(hero);
    heroes().CheckFirstGet();
    UiObject screen = Shown(PANEL_ID::HeroGetPanel);
    EXPECT_EQ(screen.Find("txtName").Text(), "英雄404");
    ASSERT_TRUE(RunUntil([&] { return ShowOpen(); }));
    // The layer's own one-hero show stands at scene 102 now, in place of the recording one.
    auto* shown = dynamic_cast<ZhaoMuRewardScene*>(_3DSceneManager::Instance->Get3DScene(Scenes::ZhaoMuRewardScene));
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(shown->staticHeroVo, nullptr);
    EXPECT_EQ(shown->staticHeroVo->id, 404);
    ASSERT_TRUE(screen.Find("BtnCloseBg").Click());
    ASSERT_TRUE(RunUntil([&] { return !ui->HadOpenPanel(PANEL_ID::HeroGetPanel) && !ShowOpen(); }));
    // The flag falls when the screen reports its close, so this also shows that the model's
    // callback ran.
    EXPECT_FALSE(heroes().playingFirstGet);
    // Panels are cleared while the layer is still installed, since it is removed at the end of
    // this block.
    ui->ClearAllPanel();
    RunFrames(2);
  }
  EXPECT_EQ(&HeroGetScreensSeam::Get(), static_cast<IHeroGetScreens*>(&HeroGetScreensSeam::standIn()));
}

}  // namespace
}  // namespace Veyrun::Testing
