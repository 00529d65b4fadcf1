// The ten-draw reveal (scene 9) from the layer's registered template, over the draws fixture's
// recording hero-obtained, replacement and pointer screens, the real day-tag question and a
// recording one-hero show, with the loader synchronous and asynchronous: the rarity lights,
// the card faces, the flips and their skips, the replacement and the close.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/LocalStorage.h"
#include "core/defines/GameEventTypeDefine.h"
#include "features/recruit/DrawsFixture.h"
#include "features/recruit/ZhaoMuReward3DCell.h"
#include "features/recruit/ZhaoMuScene.h"
#include "framework/audio/AudioManager.h"
#include "framework/effects/MatPropChanger.h"
#include "framework/ui/_3DClickListener.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/media/Rendering.h"
#include "platform/ui/Tween.h"
#include "support/ScriptedLogicServer.h"
#include "ui/common/tweens/TweenGroup.h"

namespace Veyrun::Testing {
namespace {

using Play = Engine::AudioSource* (AudioManager::*)(const std::string&, int32_t);
using Cell = ZhaoMuReward3DCell;
using DrawList = std::vector<std::pair<int32_t, int32_t>>;

constexpr int32_t kBlue = 101, kBlue2 = 102;  // quality 1
constexpr int32_t kPoolEnd = 2;               // the pool id the recruitment screen gives

class ZhaoMuSceneTest : public DrawsTest, public ::testing::WithParamInterface<bool> {
 protected:
  // The base SetUp comes first because it makes the tables that the extra hero rows are added to,
  // and Begin comes last so that the loader starts with all prefabs and pictures registered.
  void SetUp() override {
    DrawsTest::SetUp();
    // The layer's own reveal in place of the draws fixture's recording one.
    // (The path is listed in the package already: registering over it is enough.)
    Prefab::Register(realScene, SceneIds::GetSceneString(Scenes::ZhaoMuScene), ZhaoMuScene::Describe());
    for (int32_t color : {1, 2, 3})
      AddPrefab(ZhaoMuScene::LightOf(color), Prefab::Node("light" + std::to_string(color)));
    // Two different heroes of quality 1 let a test fill cards that never stop the flips. Each row
    // names its own fragment item, 9101 for hero 101.
    for (int32_t id : {kBlue, kBlue2}) {
      StaticHeroVo row;
      row.id = id, row.color = 1, row.duty = 1, row.zhongzu = 1;
      row.icon = "h" + std::to_string(id), row.name = "英雄" + std::to_string(id);
      row.suipianId = 9000 + id, row.suipianNum = 10;
      tables->staticHeroPool->datapool.push_back(row);
    }
    // Only the name and channel are noted, and the caller gets no source back, so the reveal has
    // to cope with a null one.
    HotFix::MethodSlot<static_cast<Play>(&AudioManager::PlayYinXiao)>().Fill(
        [this](AudioManager*, const std::string& name, int32_t channel) -> Engine::AudioSource* {
          sounds.push_back(name + "@" + std::to_string(channel));
          return nullptr;
        });
    Engine::GameObject::Create("Audio")->AddComponent<AudioManager>();
    // Only heroes 301 and 302 and the fragment item 9301 have pictures. There is none for a
    // fragment of 302, which the card picture test depends on.
    for (const char* picture :
         {"PicRes/herokapianicon/h301_rwkp.tex", "PicRes/herokapianicon/h302_rwkp.tex", "PicRes/herosuipian/s9301.tex"})
      AddAsset(picture, Assets::AssetKind::Texture, "64 32\nPIXELS");
    // The callback is kept in a member because TearDown must hand the same one to RemoveListener.
    // It counts calls, so a finish sent twice shows up as 2.
    finish =
        CallBackFunctionWithObject::Named(nullptr, "ZhaoMuSceneTest.Finish", [this](const Payload&) { ++finishes; });
    EventCenter::instance().AddListener(GameEventTypeDefine::ZhaoMuRewardFinish, finish);
    Begin();
  }
  // Assets by the test's loader, the managers and captured sends.
  virtual void Begin() { Start(GetParam()); }
  // The listener and the sound slot both hold this test, so they are let go before the base tears
  // down. The scope of the real scene's prefab ends last.
  void TearDown() override {
    EventCenter::instance().RemoveListener(GameEventTypeDefine::ZhaoMuRewardFinish, finish);
    HotFix::MethodSlot<static_cast<Play>(&AudioManager::PlayYinXiao)>().Clear();
    DrawsTest::TearDown();
    realScene.End();
  }

  ZhaoMuScene* OpenScene() {
    auto got = std::make_shared<Engine::Ref<Engine::GameObject>>();
    auto done = std::make_shared<bool>(false);
    _3DSceneManager::Instance->CreateAsync(Scenes::ZhaoMuScene, [got, done](Engine::GameObject* go) {
      *got = go;
      *done = true;
    });
    EXPECT_TRUE(RunUntil([done] { return *done; }));
    ZhaoMuScene* scene = got->Get() ? got->Get()->GetComponent<ZhaoMuScene>() : nullptr;
    EXPECT_NE(scene, nullptr);
    RunFrames(1);
    return scene;
  }
  // The pool's record after a 1035, shown on the scene.
  ZhaoMuScene* Show(const std::string& drawn, int32_t tihuanNum = 0, int32_t shilianTime = 1) {
    // The record has to be answered and given a frame before the scene opens, because ShowResult
    // is handed the pool as that record left it. With the default arguments no replacement is
    // offered, so closing asks nothing.
    Respond(Record(drawn, tihuanNum, shilianTime));
    RunFrames(1);
    ZhaoMuScene* scene = OpenScene();
    if (!scene) return nullptr;
    scene->ShowResult(kPoolEnd, Pool(), [this] { ++closes; });
    return scene;
  }
  static std::string Heroes(std::vector<int32_t> ids) {
    std::string text;
    // Builds the server's text for one of each hero: 101 and 201 give "8|101|1#8|201|1", and an
    // empty list gives "". In these tests the leading 8 marks a hero and 5 an item.
    for (int32_t id : ids) text += (text.empty() ? "" : "#") + std::string("8|") + std::to_string(id) + "|1";
    return text;
  }
  static ZhaoMuRewardComponent& Cards(ZhaoMuScene* scene) { return *scene->rewardComponent.Get(); }
  static Cell& Card(ZhaoMuScene* scene, size_t i) { return *Cards(scene).items[i].Get(); }
  // Gives one entry per anchor, "" where no light hangs. Only the first child is read, so two
  // lights on one anchor look like one here.
  static std::vector<std::string> Lights(ZhaoMuScene* scene) {
    std::vector<std::string> names;
    for (const Engine::Ref<Engine::Transform>& anchor : scene->lightTrans) {
      Engine::Transform* t = anchor.Get();
      names.push_back(t->childCount() ? t->GetChild(0)->gameObject()->name() : "");
    }
    return names;
  }
  // Turns true once the flips are over. The default of 900 frames is about 15 s, enough for the
  // 8.5 s animation and the flips after it, but a high-quality hero holds the flips until
  // CloseHeroGet.
  bool AwaitFaceUp(ZhaoMuScene* scene, int frames = 900) {
    return RunUntil([scene] { return Cards(scene).blClose; }, frames);
  }
  // Frames until the flips stop at a hero-obtained screen.
  bool AwaitHeroGet(size_t count, int frames = 900) {
    // The count is a running total for the test, not for one show, so a second stop is awaited
    // with 2. The second wait makes sure the screen is really open before a caller closes it.
    return RunUntil([count] { return DrawsRecord::Get().heroGets.size() >= count; }, frames) &&
           RunUntil([this] { return IsOpen(PANEL_ID::HeroGetPanel); });
  }
  // Calls the scene's handler directly, without the tap detector. The same button speeds the flips
  // up while cards are face down and closes the show once all are face up.
  void Skip(ZhaoMuScene* scene) { scene->OnClick(scene->btnSkip.Get()); }
  // Counts flips that made a sound, not flips as such: after a skip the cards turn silently and
  // the number stays where it was.
  size_t FlipSounds() const { return std::count(sounds.begin(), sounds.end(), std::string(Cell::kFlipSound) + "@1"); }

  std::vector<std::string> sounds;
  int finishes = 0;
  int closes = 0;
  CallBackFunctionWithObject finish;
  InstallScope realScene;
};

INSTANTIATE_TEST_SUITE_P(Loaders, ZhaoMuSceneTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Async" : "Sync"; });

TEST_P(ZhaoMuSceneTest, OneLightPerRewardSortedByQualityAndNoneForARewardOfNoHero) {
  struct Case {
    std::string drawn;
    std::vector<std::string> lights;
  };
  const std::string o = "light3", p = "light2", b = "light1";
  const Case cases[] = {
      // Qualities 3, 1, 2, 1, 1, 2, 1, 1, 1, 1.
      {Heroes({kHero, kBlue, kLowHero, kBlue, kBlue2, kLowHero, kBlue, kBlue, kBlue2, kBlue}),
       {o, p, p, b, b, b, b, b, b, b}},
      // A fragment item names no hero template: nine lights.
      {Heroes({kBlue, kBlue, kBlue, kBlue, kHero, kBlue, kBlue, kBlue, kBlue}) + "#5|9999|3",
       {o, b, b, b, b, b, b, b, b, ""}},
  };
  for (const Case& c : cases) {
    ZhaoMuScene* scene = Show(c.drawn);
    ASSERT_NE(scene, nullptr);
    // Polls for the whole list at once, because with the asynchronous loader the lights may come
    // in over several frames.
    EXPECT_TRUE(RunUntil([&] { return Lights(scene) == c.lights; })) << testing::PrintToString(Lights(scene));
    EXPECT_EQ(sounds.front(), std::string(ZhaoMuScene::kDrawSound) + "@1");
    _3DSceneManager::Instance->Destroy(Scenes::ZhaoMuScene);
    RunFrames(2);
    // The first sound of the next case must be its own draw sound, so the list is emptied once the
    // old scene is gone.
    sounds.clear();
  }
}

TEST_P(ZhaoMuSceneTest, ANewShowBeforeTheLightsArriveKeepsOnlyItsOwnLights) {
  ZhaoMuScene* scene = Show(Heroes({kHero, kHero, kHero}));
  ASSERT_NE(scene, nullptr);
  // The next draw's record, shown within the same frame: with the asynchronous loader no light
  // of the first show has come yet.
  ChouJiangVo& pool = Pool();
  // The drawn list and the list to show are separate fields. Both are set by hand here because no
  // server record arrives to fill them.
  pool.reward = DropVo::GetList(Heroes({kBlue, kBlue, kBlue}));
  pool.showReward = pool.GetDropList();
  scene->ShowResult(kPoolEnd, Pool(), [this] { ++closes; });
  RunFrames(20);
  const std::vector<std::string> lights = Lights(scene);
  EXPECT_EQ(std::vector<std::string>(lights.begin(), lights.begin() + 4),
            (std::vector<std::string>{"light1", "light1", "light1", ""}));
  // Adds up the children of all anchors, since Lights would not notice a second light hidden
  // behind the first.
  size_t made = 0;
  for (const Engine::Ref<Engine::Transform>& anchor : scene->lightTrans) made += anchor.Get()->childCount();
  EXPECT_EQ(made, 3u) << "no light of the earlier show joins";
  // With the synchronous loader the first show's three lights were loaded before the second began,
  // so their handles stay beside the new three, 6 in all. With the asynchronous one they come late
  // and are let go, leaving 3.
  EXPECT_EQ(scene->assetHandles.size(), GetParam() ? 3u : 6u)
      << "a light of the earlier show that arrived late is released, not kept";
}

TEST_P(ZhaoMuSceneTest, CardsShowHeroesFragmentsAndAFragmentOfNoHero) {
  // The hero has to be owned before the record arrives, as that is what turns its card into
  // fragments.
  Own(kHero);
  ZhaoMuScene* scene = Show(Heroes({kHero, kLowHero}) + "#5|9999|4");
  ASSERT_NE(scene, nullptr);
  // The owned hero shows as its fragments, without a replacement even with tickets.
  Cell& owned = Card(scene, 0);
  EXPECT_TRUE(owned.objSuiPian.Get()->activeSelf());
  EXPECT_EQ(owned.txtNum.Get()->text, "x30");
  EXPECT_EQ(owned.txtName.Get()->text, "英雄301碎片");
  EXPECT_EQ(owned.txtName1.Get()->text, "英雄301碎片");
  EXPECT_EQ(owned.imgColor.Get()->sprite, "VEYM_19");  // the fragment item's quality 2
  EXPECT_TRUE(owned.objHero.Get()->activeSelf());
  EXPECT_FALSE(owned.btnChange.Get()->activeSelf());
  Cell& hero = Card(scene, 1);
  EXPECT_FALSE(hero.objSuiPian.Get()->activeSelf());
  EXPECT_EQ(hero.txtName.Get()->text, "英雄201");
  EXPECT_EQ(hero.txtNum.Get()->text, "");
  EXPECT_EQ(hero.imgColor.Get()->sprite, "VEYM_19");
  EXPECT_EQ(hero.imgColor2.Get()->sprite, "VEYM_38");
  EXPECT_EQ(hero.imgZhongZu.Get()->sprite, "VEYM_10");  // race 201 % 4 = 1
  EXPECT_EQ(hero.imgZhiYe.Get()->sprite, "VEYM_14");    // class 201 % 10 + 1 = 2
  Cell& stray = Card(scene, 2);
  // A fragment of no hero counts as quality 3 and takes that quality's layer, VEYM_39. Its frame
  // is a special one, though: SpritesOf gives VEYM_20 for 3 and never VEYM_34.
  EXPECT_EQ(stray.imgColor.Get()->sprite, "VEYM_34");
  EXPECT_EQ(stray.imgColor2.Get()->sprite, "VEYM_39");
  EXPECT_EQ(stray.color, 3);
  EXPECT_FALSE(stray.objHero.Get()->activeSelf());
  EXPECT_EQ(stray.txtNum.Get()->text, "x4");
  // Three rewards: the spare cards stay out.
  EXPECT_FALSE(Card(scene, 3).gameObject()->activeSelf());
}

// The picture set on a card's material copy as "_MainTex", or "" for none.
std::string PictureOf(const Engine::Ref<MatPropChanger>& holder) {
  // An empty answer also covers a card whose material has not been copied yet. A test that expects
  // "" must therefore let enough frames pass first, or it would succeed too early.
  const MatPropChanger* changer = holder.Get();
  if (!changer || changer->cloneMats.empty() || !changer->cloneMats.front()) return "";
  const Engine::Texture2D* picture = changer->cloneMats.front()->GetPicture(Cell::kMainTex);
  return picture ? picture->name : "";
}

TEST_P(ZhaoMuSceneTest, CardPicturesGoOnTheirMaterialCopiesAndALaterShowsPicturesWin) {
  Own(kOtherHero);  // 302 shows as fragments of no fragment item row: its hero picture only
  ZhaoMuScene* scene = Show(Heroes({kHero, kBlue}));
  ASSERT_NE(scene, nullptr);
  ASSERT_TRUE(RunUntil([&] { return !PictureOf(Card(scene, 0).imgIcon).empty(); }));
  EXPECT_EQ(PictureOf(Card(scene, 0).imgIcon), "PicRes/herokapianicon/h301_rwkp");
  ChouJiangVo& pool = Pool();
  pool.reward = DropVo::GetList(Heroes({kOtherHero, kBlue}));
  pool.showReward = pool.GetDropList();
  scene->ShowResult(kPoolEnd, Pool(), [this] { ++closes; });
  // The card already carries the picture of 301, so waiting for just any picture would return at
  // once. The wait is for the new name.
  ASSERT_TRUE(RunUntil([&] { return PictureOf(Card(scene, 0).imgIcon) == "PicRes/herokapianicon/h302_rwkp"; }));
  EXPECT_TRUE(Card(scene, 0).objSuiPian.Get()->activeSelf());
  EXPECT_EQ(PictureOf(Card(scene, 0).imgIconSuiPian), "") << "no item row, no fragment picture";
  // Then a show of a fragment of no hero, within the frame of a show with a picture: the late
  // picture of that show is dropped and the card keeps none.
  pool.reward = DropVo::GetList(Heroes({kHero, kBlue}));
  pool.showReward = pool.GetDropList();
  scene->ShowResult(kPoolEnd, Pool(), [this] { ++closes; });
  // The first card now holds an item that belongs to no hero, so nothing new is loaded to cover up
  // a wrong picture. The one asked for a moment ago has to be removed or refused.
  pool.reward = DropVo::GetList("5|9999|3#8|101|1");
  pool.showReward = pool.GetDropList();
  scene->ShowResult(kPoolEnd, Pool(), [this] { ++closes; });
  RunFrames(20);
  EXPECT_EQ(PictureOf(Card(scene, 0).imgIcon), "");
}

TEST_P(ZhaoMuSceneTest, TheAtlasTableByValue) {
  struct Case {
    int32_t value;
    const char *frame, *layer, *race, *duty;
  };
  // One lookup serves four separate meanings of the number: quality for frame and layer, race, and
  // duty. A card takes each field from its own call, so a hero of quality 2, race 1 and duty 2
  // uses VEYM_19, VEYM_38, VEYM_10 and VEYM_14.
  const Case cases[] = {
      {0, "", "", "VEYM_09", ""},
      {1, "VEYM_18", "VEYM_37", "VEYM_10", "TY_TANKE"},
      {2, "VEYM_19", "VEYM_38", "VEYM_12", "VEYM_14"},
      {3, "VEYM_20", "VEYM_39", "VEYM_11", "VEYM_15"},
      {4, "HBLB_1", "HBLB_1a", "", "VEYM_13"},
      {5, "", "", "", "TY_SHESHOU"},
      {6, "", "", "", "TY_FUZHU"},
      {7, "", "", "", "TY_ZHILIAO"},
      {8, "", "", "", ""},
      {-1, "", "", "", ""},
  };
  for (const Case& c : cases) {
    // Values outside a column's range give an empty string, never null. Race starts at 0, while
    // the other columns start at 1.
    const ZhaoMuCardSprites s = Cell::SpritesOf(c.value);
    EXPECT_STREQ(s.frame, c.frame) << c.value;
    EXPECT_STREQ(s.layer, c.layer) << c.value;
    EXPECT_STREQ(s.race, c.race) << c.value;
    EXPECT_STREQ(s.duty, c.duty) << c.value;
  }
}

TEST_P(ZhaoMuSceneTest, TheFlipsStopAtEveryHighQualityHeroAndFinishOnce) {
  ZhaoMuScene* scene = Show(Heroes({kBlue, kHero, kLowHero, kOtherHero}));
  ASSERT_NE(scene, nullptr);
  scene->showResultTime = 8.5f;
  ASSERT_TRUE(AwaitHeroGet(1));
  EXPECT_EQ(DrawsRecord::Get().heroGets, std::vector<int32_t>{kHero});
  EXPECT_EQ(DrawsRecord::Get().heroGetFlags.front(), std::make_pair(true, false));
  // The index stays on the hero's own card, the second one. It moves on only when the screen
  // closes, which the 60 frames below confirm.
  EXPECT_EQ(Cards(scene).nowIndex, 1) << "the flips wait for the screen";
  EXPECT_FALSE(scene->gameObject()->activeSelf()) << "the show scene covers the reveal";
  ASSERT_TRUE(RunUntil([] { return DrawsRecord::Get().shows == std::vector<int32_t>{kHero}; }));
  RunFrames(60);
  EXPECT_EQ(Cards(scene).nowIndex, 1);
  Base3DScene* show = _3DSceneManager::Instance->Get3DScene(Scenes::ZhaoMuRewardScene);
  ASSERT_NE(show, nullptr);
  EXPECT_TRUE(show->gameObject()->activeSelf());
  CloseHeroGet();
  EXPECT_TRUE(scene->gameObject()->activeSelf());
  // Closing hides the one-hero show and does not destroy it, so it is still there for the next
  // hero.
  EXPECT_FALSE(show->gameObject()->activeSelf());
  // The quality 2 hero in between is flipped without a stop, so the second screen belongs to the
  // last card.
  ASSERT_TRUE(AwaitHeroGet(2));
  EXPECT_EQ(DrawsRecord::Get().heroGets, (std::vector<int32_t>{kHero, kOtherHero}));
  // All four cards have been reached, but the last one still waits on its screen, so the finish
  // event must not have been sent yet.
  EXPECT_EQ(finishes, 0);
  CloseHeroGet();
  ASSERT_TRUE(AwaitFaceUp(scene));
  // A few frames past the end would bring out a second finish event if there were one.
  RunFrames(5);
  EXPECT_EQ(finishes, 1);
  EXPECT_EQ(FlipSounds(), 4u);
}

TEST_P(ZhaoMuSceneTest, ASkipDuringTheAnimationFlipsTheRestFastAndSilentlyButStillStopsAtHeroes) {
  ZhaoMuScene* scene = Show(Heroes({kBlue, kHero, kBlue, kBlue}));
  ASSERT_NE(scene, nullptr);
  RunFrames(30);
  Skip(scene);
  EXPECT_TRUE(scene->blAnimEnd);
  // The skip shortens the tween of all the cards in one go, including those whose turn comes only
  // after the stop at the hero.
  for (size_t i = 0; i < 4; ++i)
    EXPECT_FLOAT_EQ(Card(scene, i).tc.Get()->tws.front().Get()->duration, Cell::kSkipDuration);
  ASSERT_TRUE(AwaitHeroGet(1, 30)) << "well before the 8.5 s animation";
  EXPECT_EQ(FlipSounds(), 0u);
  // The faster flips must not run past an open screen. Half a second is far more than the
  // remaining cards would need.
  RunFrames(30);
  EXPECT_EQ(Cards(scene).nowIndex, 1);
  CloseHeroGet();
  ASSERT_TRUE(AwaitFaceUp(scene, 30));
  EXPECT_EQ(FlipSounds(), 0u);
  EXPECT_EQ(DrawsRecord::Get().heroGets, std::vector<int32_t>{kHero});
  EXPECT_TRUE(Draws().empty()) << "a skip before the last flip closes nothing";
}

TEST_P(ZhaoMuSceneTest, ASecondSkipAfterTheAnimationOnlyShortensTheFlips) {
  ZhaoMuScene* scene = Show(Heroes({kBlue, kBlue2, kBlue, kHero, kBlue}));
  ASSERT_NE(scene, nullptr);
  scene->showResultTime = 0.5f;  // rescheduled below with the shorter animation
  scene->ShowResult(kPoolEnd, Pool(), [this] { ++closes; });
  // The animation now ends after 0.5 s, about 30 frames, so 60 is a comfortable limit. Two more
  // frames let the flips get under way before the skip.
  ASSERT_TRUE(RunUntil([scene] { return scene->blAnimEnd; }, 60));
  RunFrames(2);
  const int32_t flipping = Cards(scene).nowIndex;
  Skip(scene);
  EXPECT_EQ(Cards(scene).nowIndex, flipping) << "the flips are not restarted";
  // The fifth card has not been flipped yet, so the shorter time still matters for it.
  EXPECT_FLOAT_EQ(Card(scene, 4).tc.Get()->tws.front().Get()->duration, Cell::kSkipDuration);
  ASSERT_TRUE(AwaitHeroGet(1, 60));
  CloseHeroGet();
  ASSERT_TRUE(AwaitFaceUp(scene, 60));
  RunFrames(5);
  EXPECT_EQ(DrawsRecord::Get().heroGets, std::vector<int32_t>{kHero});
  EXPECT_EQ(finishes, 1);
}

TEST_P(ZhaoMuSceneTest, TheReplaceButtonNeedsATicketTwoDrawsAHighQualityHeroAndAnUnchangedCard) {
  struct Case {
    const char* name;
    int32_t hero, tihuanNum, shilianTime;
    bool offered;
  };
  // Each refused case differs from the first in a single condition, so a failure points at the
  // rule that broke.
  const Case cases[] = {
      {"all met", kHero, 1, 2, true},
      {"no ticket", kHero, 0, 2, false},
      {"one draw", kHero, 1, 1, false},
      {"quality 2", kLowHero, 1, 2, false},
  };
  for (const Case& c : cases) {
    ZhaoMuScene* scene = Show(Heroes({c.hero, kBlue}), c.tihuanNum, c.shilianTime);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(Card(scene, 0).btnChange.Get()->activeSelf(), c.offered) << c.name;
    // CheckConfirm has to agree with the buttons. The quality 1 card beside the hero can never
    // offer a replacement, so the first card alone decides.
    EXPECT_EQ(scene->CheckConfirm(), c.offered) << c.name;
    _3DSceneManager::Instance->Destroy(Scenes::ZhaoMuScene);
    RunFrames(2);
  }
}

TEST_P(ZhaoMuSceneTest, TheInfoButtonOpensAHeroOnlyOnceEveryCardIsFaceUp) {
  ZhaoMuScene* scene = Show(Heroes({kBlue, kLowHero}));
  ASSERT_NE(scene, nullptr);
  // The cards are still face down, so this tap must be ignored and not remembered for later.
  scene->OnClick(Card(scene, 1).btnInfo.Get());
  RunFrames(5);
  EXPECT_TRUE(DrawsRecord::Get().heroGets.empty());
  // Neither hero is of high quality, so the flips run to the end without a screen to close.
  Skip(scene);
  ASSERT_TRUE(AwaitFaceUp(scene, 60));
  scene->OnClick(Card(scene, 1).btnInfo.Get());
  ASSERT_TRUE(AwaitHeroGet(1, 60));
  EXPECT_EQ(DrawsRecord::Get().heroGets, std::vector<int32_t>{kLowHero});
}

TEST_P(ZhaoMuSceneTest, AReplacementRefreshesEveryCardInPlaceAndOpensTheNewHero) {
  ZhaoMuScene* scene = Show(Heroes({kBlue, kHero, kLowHero}), 1, 2);
  ASSERT_NE(scene, nullptr);
  Skip(scene);
  ASSERT_TRUE(AwaitHeroGet(1, 60));
  CloseHeroGet();
  ASSERT_TRUE(AwaitFaceUp(scene, 60));
  // Holds on to the card object itself, so that the checks after the server's record can tell a
  // refreshed card from a new one.
  Engine::Ref<Cell> card(&Card(scene, 1));
  scene->OnClick(card.Get()->btnChange.Get());
  ASSERT_TRUE(RunUntil([] { return !DrawsRecord::Get().changes.empty(); }));
  EXPECT_EQ(DrawsRecord::Get().changes.front(), std::make_pair(1, kHero));
  // Plays the part of the replacement screen reporting success. The card must lose its button
  // right then, before any new record comes from the server.
  DrawsRecord::Get().changed();
  EXPECT_FALSE(card.Get()->btnChange.Get()->activeSelf());
  EXPECT_TRUE(card.Get()->changed);
  // The server's record with the new hero at that place.
  Respond(Record(Heroes({kBlue, kOtherHero, kLowHero}), 0, 2));
  ASSERT_TRUE(AwaitHeroGet(2, 60));
  EXPECT_EQ(DrawsRecord::Get().heroGets.back(), kOtherHero);
  EXPECT_EQ(card.Get(), &Card(scene, 1)) << "the same card, refreshed";
  EXPECT_EQ(card.Get()->txtName.Get()->text, "英雄302");
  EXPECT_TRUE(Cards(scene).blClose) << "the flips are not reset";
  // -1 means that no card is waiting for its replacement. A leftover index would make a later
  // record open a hero again.
  EXPECT_EQ(Cards(scene).changeIndex, -1);
}

TEST_P(ZhaoMuSceneTest, ClosingWithAReplacementLeftAsksUnlessTickedTodayAndSendsTheEndOncePerShow) {
  DataPool::instance->SetServerTime(1709856000000);  // 2024-03-08 08:00 at UTC+8
  // An emptied entry counts as not ticked, so a choice stored earlier cannot suppress the
  // question.
  localStorage::setItem(ZhaoMuPanel::ConfirmKey(), "");
  ZhaoMuScene* scene = Show(Heroes({kBlue, kHero}), 1, 2);
  ASSERT_NE(scene, nullptr);
  Skip(scene);
  ASSERT_TRUE(AwaitHeroGet(1, 60));
  CloseHeroGet();
  ASSERT_TRUE(AwaitFaceUp(scene, 60));
  // All cards are face up now, so the same button means close. With a replacement still open it
  // has to ask first, and nothing may be sent until the answer.
  Skip(scene);
  UiObject question = Shown(PANEL_ID::TagConfirmPanel);
  ASSERT_TRUE(question);
  auto* tag = question.get()->GetComponent<TagConfirmPanel>();
  EXPECT_EQ(tag->desc, "有替换次数可用，是否暂时放弃？");
  EXPECT_EQ(tag->strLeft, "继续替换");
  EXPECT_EQ(tag->strRight, "放弃");
  EXPECT_TRUE(Draws().empty());
  // The tick has to be set before the answer is given, because the later shows of the same day
  // depend on it.
  ASSERT_TRUE(question.Find("checkTip").Click());
  tag->cb();
  ui->Destroy(PANEL_ID::TagConfirmPanel);
  RunFrames(2);
  // One request with operation 3 and the pool id that was given to ShowResult.
  EXPECT_EQ(Draws(), (DrawList{{3, kPoolEnd}}));
  EXPECT_EQ(closes, 1);
  // After the close the button does nothing until the next show.
  Skip(scene);
  RunFrames(3);
  EXPECT_EQ(Draws().size(), 1u);
  EXPECT_FALSE(IsOpen(PANEL_ID::TagConfirmPanel));
  // The same day the next show closes at once; the next day asks again.
  for (const bool nextDay : {false, true}) {
    // 24 hours later is 08:00 on the following day, so yesterday's tick no longer applies.
    if (nextDay) DataPool::instance->SetServerTime(1709856000000 + 24 * 3600'000LL);
    sent.clear();
    scene->ShowResult(kPoolEnd, Pool(), [this] { ++closes; });
    Skip(scene);
    // The screens of earlier shows stay in the record, so the wait is for one more than there are:
    // 2 in the first round, 3 in the second.
    ASSERT_TRUE(AwaitHeroGet(DrawsRecord::Get().heroGets.size() + 1, 60));
    CloseHeroGet();
    ASSERT_TRUE(AwaitFaceUp(scene, 60));
    Skip(scene);
    RunFrames(3);
    EXPECT_EQ(IsOpen(PANEL_ID::TagConfirmPanel), nextDay);
    // The two outcomes exclude each other. On the same day the end is sent and no question
    // appears, and on the next day the question appears and nothing is sent.
    EXPECT_EQ(Draws().empty(), nextDay);
  }
}

TEST_P(ZhaoMuSceneTest, RewardsPastTheLastCardAreLoggedAndTheShowStillRunsToItsClose) {
  std::vector<int32_t> twelve(12, kBlue);
  twelve[11] = kHero;  // beyond the cards: never flipped, never shown
  ZhaoMuScene* scene = Show(Heroes(twelve));
  ASSERT_NE(scene, nullptr);
  bool logged = false;
  // The warning has to name both numbers, so the extra rewards are reported and not dropped in
  // silence.
  for (const auto& line : log->Lines())
    if (line.text.find("12 rewards for 10 cards") != std::string::npos) logged = true;
  EXPECT_TRUE(logged);
  Skip(scene);
  // The end of the flips must be judged by the ten cards. Waiting for twelve would never finish,
  // and the close would stay out of reach.
  ASSERT_TRUE(AwaitFaceUp(scene, 60));
  EXPECT_TRUE(DrawsRecord::Get().heroGets.empty());
  Skip(scene);
  RunFrames(2);
  EXPECT_EQ(Draws(), (DrawList{{3, kPoolEnd}}));
  EXPECT_EQ(closes, 1);
}

TEST_P(ZhaoMuSceneTest, TheRecruitmentScreenRevealsAPendingTenDrawAndGetsItsControlsBackOnTheClose) {
  // The result is put in the pool before the screen opens, so the screen itself has to find it and
  // start the reveal.
  Pool().reward = DropVo::GetList(Heroes({kBlue, kLowHero, kBlue2}));
  Pool().showReward = Pool().GetDropList();
  UiObject screen = Open(PANEL_ID::ZhaoMuPanel);
  ZhaoMuScene* scene = nullptr;
  ASSERT_TRUE(RunUntil([&] {
    // The scene is created by the screen and may not exist for some frames. A null result passes
    // through the cast as null, and the check before Cards keeps it from being dereferenced.
    scene = dynamic_cast<ZhaoMuScene*>(_3DSceneManager::Instance->Get3DScene(Scenes::ZhaoMuScene));
    return scene && Cards(scene).playing;
  }));
  EXPECT_FALSE(screen.Find("groupUI").Active());
  EXPECT_EQ(Cards(scene).zhaomuId, ZhaoMuPanel::kShiLian);
  Skip(scene);
  ASSERT_TRUE(AwaitFaceUp(scene, 60));
  // Nothing is left to replace, so the next tap closes the show at once without the question.
  EXPECT_FALSE(scene->CheckConfirm());
  Skip(scene);
  RunFrames(2);
  EXPECT_EQ(Draws(), (DrawList{{3, ZhaoMuPanel::kShiLian}}));
  EXPECT_TRUE(screen.Find("groupUI").Active());
  EXPECT_FALSE(Cards(scene).playing);
}

TEST_P(ZhaoMuSceneTest, ARecordOfOneRewardOrNoneLeavesTheCardsAndTheRevealTakesTheShowWithIt) {
  ZhaoMuScene* scene = Show(Heroes({kHero, kBlue}));
  ASSERT_NE(scene, nullptr);
  Skip(scene);
  ASSERT_TRUE(AwaitHeroGet(1, 60));
  CloseHeroGet();
  ASSERT_TRUE(AwaitFaceUp(scene, 60));
  // A record with a single reward or with none is not a ten-draw result. The cards must keep what
  // they show, even though the first one names another hero.
  for (const char* drawn : {"8|302|1", ""}) {
    Respond(Record(drawn));
    RunFrames(2);
    EXPECT_EQ(Card(scene, 0).txtName.Get()->text, "英雄301") << drawn;
    EXPECT_EQ(Card(scene, 1).txtName.Get()->text, "英雄101") << drawn;
  }
  // The one-hero show was only hidden when its screen closed. It has to be present here, or the
  // check after the destruction would prove nothing.
  ASSERT_NE(_3DSceneManager::Instance->Get3DScene(Scenes::ZhaoMuRewardScene), nullptr);
  _3DSceneManager::Instance->Destroy(Scenes::ZhaoMuScene);
  RunFrames(2);
  EXPECT_EQ(_3DSceneManager::Instance->Get3DScene(Scenes::ZhaoMuRewardScene), nullptr);
}

TEST_P(ZhaoMuSceneTest, AFlipEffectArrivingAfterTheNextShowBeganIsDropped) {
  ZhaoMuScene* scene = Show(Heroes({kBlue, kBlue2}));
  ASSERT_NE(scene, nullptr);
  Skip(scene);  // the first card flips and asks for its effect
  scene->ShowResult(kPoolEnd, Pool(), [this] { ++closes; });
  RunFrames(20);  // the new show's animation is still on: no card has flipped
  // With the synchronous loader the effect was already on the card and the new show has to clear
  // it. With the asynchronous one it arrives afterwards and has to be refused.
  EXPECT_EQ(Card(scene, 0).tsEft.Get()->childCount(), 0);
  EXPECT_TRUE(Card(scene, 0).particles.empty());
}

TEST_P(ZhaoMuSceneTest, KeepReplacingPointsAtTheFirstOfferedReplaceButtonAfterATenthOfASecond) {
  localStorage::setItem(ZhaoMuPanel::ConfirmKey(), "");
  // Only the third card, of quality 3, can offer its button, so the pointer has to pass over the
  // first two.
  ZhaoMuScene* scene = Show(Heroes({kBlue, kLowHero, kHero}), 1, 2);
  ASSERT_NE(scene, nullptr);
  Skip(scene);
  ASSERT_TRUE(AwaitHeroGet(1, 60));
  CloseHeroGet();
  ASSERT_TRUE(AwaitFaceUp(scene, 60));
  Skip(scene);
  UiObject question = Shown(PANEL_ID::TagConfirmPanel);
  ASSERT_TRUE(question);
  // Calls the "继续替换" answer directly.
  question.get()->GetComponent<TagConfirmPanel>()->cbCancel();
  // Two frames are about 0.03 s. The wait of up to 30 frames that follows, half a second, leaves
  // ample room for the 0.1 s delay.
  RunFrames(2);  // under 0.1 s
  EXPECT_TRUE(DrawsRecord::Get().pointers.empty());
  ASSERT_TRUE(RunUntil([] { return !DrawsRecord::Get().pointers.empty(); }, 30));
  EXPECT_EQ(DrawsRecord::Get().pointers, std::vector<std::string>{"继续替换"});
  EXPECT_TRUE(Draws().empty()) << "nothing is closed";
  // The show is still running, so the player can go on to use the replacement.
  EXPECT_TRUE(Cards(scene).playing);
}

TEST_P(ZhaoMuSceneTest, ARarityEffectHiddenBehindTheShowGoesOnWhereItStopped) {
  ZhaoMuScene* scene = Show(Heroes({kHero}));
  ASSERT_NE(scene, nullptr);
  Skip(scene);
  Cell& card = Card(scene, 0);
  // The list fills only after the card has flipped and its effect has been loaded, so the skip
  // above keeps this wait short.
  ASSERT_TRUE(RunUntil([&] { return !card.particles.empty(); }, 60));
  EXPECT_EQ(card.tsEft.Get()->GetChild(0)->gameObject()->name(), "Fx");
  Engine::ParticleSystem* sparks = card.particles.front().Get();
  sparks->time = 0.7f;
  scene->gameObject()->SetActive(false);
  // One time is saved for each particle system at the moment the scene is hidden, in the same
  // order as the list of systems.
  EXPECT_EQ(card.nowEftPlayingTime, std::vector<float>{0.7f});
  // Setting the time back to 0 by hand means the 0.7 below can only come from the saved value.
  sparks->time = 0;
  scene->gameObject()->SetActive(true);
  EXPECT_NEAR(sparks->time, 0.7f, 1e-4);
  EXPECT_TRUE(sparks->isPlaying());
  // The saved times are used once. If they stayed, a later hide and show could restore old ones.
  EXPECT_TRUE(card.nowEftPlayingTime.empty());
  // A new show clears the effect.
  scene->ShowResult(kPoolEnd, Pool(), [this] { ++closes; });
  RunFrames(1);
  EXPECT_EQ(card.tsEft.Get()->childCount(), 0);
  EXPECT_TRUE(card.particles.empty());
}

// The reveal linked to the logic-server stand-in, which answers every recruitment request with
// the pool's record and no result.
class ZhaoMuSceneServerTest : public ZhaoMuSceneTest {
 protected:
  // Takes the place of the base's Start, which captures what is sent. The loader and managers are
  // set up the same way, but requests travel over a link to a server that really receives them.
  void Begin() override {
    server = std::make_unique<ScriptedLogicServer>(ScriptedLogicServer::Options{}, [](int, const std::string& text) {
      // Parsing without exceptions turns bad text into a value that is not an object, so it gets
      // an empty reply like any packet whose id is not 6.
      Json packet = Json::parse(text, nullptr, false);
      if (!packet.is_object() || packet.value("pktId", 0) != 6) return ScriptedLogicServer::Reply{};
      // The answer is a record without rewards, which leaves the cards as they are, so it cannot
      // disturb the show being tested.
      return ScriptedLogicServer::Reply{{DrawsTest::Record("")}};
    });
    StartAssets(GetParam());
    CreateManager();
    CreateSceneManager();
    LinkTo(*server);
    RunFrames(1);
  }
  // The recruitment requests the server received, as (operate, id).
  DrawList Received() const {
    DrawList out;
    for (const std::string& text : server->Received()) {
      Json packet = Json::parse(text, nullptr, false);
      if (packet.is_object() && packet.value("pktId", 0) == 6)
        out.emplace_back(packet.value("operate", -1), packet.value("id", -1));
    }
    return out;
  }
  std::unique_ptr<ScriptedLogicServer> server;
};

INSTANTIATE_TEST_SUITE_P(Loaders, ZhaoMuSceneServerTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Async" : "Sync"; });

TEST_P(ZhaoMuSceneServerTest, TheServerIsToldOfTheCloseOncePerShow) {
  ZhaoMuScene* scene = OpenScene();
  ASSERT_NE(scene, nullptr);
  ChouJiangVo& pool = Pool();
  pool.reward = DropVo::GetList(Heroes({kBlue, kLowHero}));
  pool.showReward = pool.GetDropList();
  // Both shows use the same scene, so the guard against a second close must be lifted by
  // ShowResult and not by building a new scene.
  for (int show = 1; show <= 2; ++show) {
    scene->ShowResult(kPoolEnd, Pool(), [this] { ++closes; });
    Skip(scene);
    ASSERT_TRUE(AwaitFaceUp(scene, 60));
    for (int i = 0; i < 3; ++i) Skip(scene);  // the close, then taps that must send nothing
    ASSERT_TRUE(server->WaitForReceived(static_cast<size_t>(show)));
    // The wait before this one counts whatever the server has received. This one counts
    // recruitment requests only, and keeps frames running while it waits.
    ASSERT_TRUE(EntryTest::RunUntil([&] { return Received().size() >= static_cast<size_t>(show); }));
    for (int i = 0; i < 3; ++i) Skip(scene);
    RunFrames(10);
    // This wait is meant to run out: for 300 ms no further request may come in. It adds that time
    // to each of the two shows.
    EXPECT_FALSE(
        server->WaitFor([&] { return Received().size() > static_cast<size_t>(show); }, std::chrono::milliseconds(300)))
        << "a second close request of show " << show;
    // Builds a list of `show` equal pairs, so after the second show exactly two requests are
    // expected in total.
    EXPECT_EQ(Received(), DrawList(static_cast<size_t>(show), {3, kPoolEnd})) << "show " << show;
    EXPECT_EQ(closes, show);
  }
}

// A finger's tap reaches a button only through the scene's tap detector, which sees one layer.
TEST_P(ZhaoMuSceneTest, TheSkipButtonAndTheCardButtonsTakeAFingersTap) {
  ZhaoMuScene* scene = Show(Heroes({kHero, kBlue, kBlue}));
  ASSERT_NE(scene, nullptr);
  RunFrames(2);
  const _3DClickListener* touch = scene->clickListener.Get();
  ASSERT_TRUE(touch && touch->nowCamera.Get());
  for (Engine::GameObject* button : {scene->btnSkip.Get(), Card(scene, 0).btnInfo.Get()}) {
    const Engine::Camera* camera = touch->nowCamera.Get();
    // The button's position is turned into a screen point and back into a ray, as a finger placed
    // on its centre would be.
    const Engine::Vector3 screen = camera->WorldToScreenPoint(button->transform()->position());
    Engine::RaycastHit hit;
    // Uses the detector's own distance and layer mask, so a button that is too far away or on
    // another layer fails here just as it would for a player.
    ASSERT_TRUE(Engine::Physics::Raycast(camera->ScreenPointToRay(screen), &hit, static_cast<float>(touch->distance),
                                         touch->layerMask))
        << button->name() << " is not on the layer the tap detector sees";
    // The ray has to meet the button itself, so no other collider on that layer may lie in front
    // of it.
    EXPECT_EQ(hit.collider->gameObject(), button);
  }
}

}  // namespace
}  // namespace Veyrun::Testing
