// The smithing screen over a real game controller in a stand-in for scene 24: the multipliers a
// smithing total offers and their cost, the furnace bar, the start on the server with its hammer
// check, the in-game display (rounds, gold-ore pointer, perfect combo), the return on the result
// screen's close, and a game left mid-way reported as lost.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "core/defines/GameEventTypeDefine.h"
#include "features/recruit/smithing/DaTieController.h"
#include "features/recruit/smithing/DaTieHappyTimeCell.h"
#include "features/recruit/smithing/DaTieKuangShiCell.h"
#include "features/recruit/smithing/DaTiePanel.h"
#include "features/recruit/smithing/DaTieResultPanel.h"
#include "features/recruit/smithing/DaTieScene.h"
#include "features/recruit/smithing/DaTieScreensFixture.h"
#include "features/recruit/smithing/HappyTimeController.h"
#include "features/recruit/smithing/KuangShiVo.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/_3DSceneManager.h"
#include "framework/widgets/SelectGroup.h"
#include "models/role/PackageModel.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/media/Animator.h"
#include "platform/ui/Widget.h"

namespace Veyrun::Testing {
namespace {

// Fixture for the screen's tests. `Smithing()` is filled in before `Start()` when a test needs the
// screen to open in a certain state, and `Respond(State(...))` changes the state while the screen
// is open. `ui` is null until `Start()`, so `Screen()`, `Scene()`, `Game()` and the helpers built
// on them may run only after it.
class DaTiePanelTest : public DaTieScreensTest {
 protected:
  void SetUp() override {
    DaTieScreensTest::SetUp();
    UsePrefab(PathOf(PANEL_ID::DaTiePanel));
    UsePrefab(PathOf(PANEL_ID::DaTieConfirmPanel));
    for (auto [id, name] :
         {std::pair{PANEL_ID::ShopDaTiePanel, "ShopDaTiePanel"}, std::pair{PANEL_ID::DaTieRulePanel, "DaTieRulePanel"}})
      AddScreen(id, ScreenBuilder({.name = name, .intPanelId = id, .useDestroyTween = false}));
    // The real scene 24 with stand-in models: bare ores, the bonus object with its clip.
    using namespace Prefab;
    UsePrefab(SceneIds::GetSceneString(Scenes::DaTieScene));
    UsePrefab(DaTieKuangShiCell::kAssetPath);
    UsePrefab(DaTieHappyTimeCell::kAssetPath);
    // The number ties the prefabs to the kind table below: kind 4 has icon `ore4` and effect
    // `fx4`. The effect's root node is named `strike4` instead, so a test can tell from the node's
    // name which effect was put on screen.
    for (int32_t kind = 1; kind <= 5; ++kind) {
      AddPrefab("Model/DaTie/ore" + std::to_string(kind), Node("ore" + std::to_string(kind)));
      AddPrefab("Effects/UIFX/fx" + std::to_string(kind), Node("strike" + std::to_string(kind)));
    }
    AddPrefab(DaTieHappyTimeCell::kModel,
              Node("hero098").Children({Node("body").Add(Script<Engine::Animator>([](Engine::Animator& a) {
                auto c = std::make_shared<Engine::RuntimeAnimatorController>();
                c->animationClips = {{"Idle", 1.0f}};
                c->parameters = {{DaTieHappyTimeCell::kHappy, Engine::AnimatorControllerParameterType::Bool}};
                a.runtimeAnimatorController = c;
              }))}));
    AddPrefab(DaTieHappyTimeCell::kCoinEffect, Node("coin"));
    AddPrefab(DaTieHappyTimeCell::kEndEffect, Node("coinEnd"));
    AddPrefab(DaTieScene::kHappyBackground, Node("background"));
    AddAsset(std::string(DaTieConfig::kAssetPath) + ".txt", Assets::AssetKind::Text, "{}");
    // Gold 1 to 3 (100 points, a perfect); by weight 4 (70) and 5 (40).
    auto kinds = std::make_shared<StaticDaTieOddsPool>();
    // Columns are id, limit, weight and points. The gold kinds have limit 1 and weight 0, the
    // others limit 0 and weight 10, so kinds 4 and 5 are equally likely wherever a draw goes by
    // weight.
    const int32_t rows[][4] = {{1, 1, 0, 100}, {2, 1, 0, 100}, {3, 1, 0, 100}, {4, 0, 10, 70}, {5, 0, 10, 40}};
    for (const auto& r : rows) {
      StaticDaTieOddsVo kind;
      // Both weight columns get the same number, so the odds in these tests do not depend on which
      // of the two columns is read.
      kind.id = r[0], kind.limit = r[1], kind.rate0_499 = kind.rate500_1000 = r[2], kind.jifen = r[3];
      kind.icon = "ore" + std::to_string(r[0]), kind.uieffect = "fx" + std::to_string(r[0]);
      kinds->datapool.push_back(kind);
    }
    tables->staticDaTieOddsPool = kinds;
    // The first guided game: gold 1 at position 0 beside kind 4; the second: kind 4 and gold 2.
    auto guide = std::make_shared<StaticDaTieYinDaoPool>();
    // A row holds the round, the guided game (1 or 2) and the kinds at positions 0, 1 and 2, where
    // 0 leaves the position empty. Tests that tap a fixed index rely on this order: in the first
    // game index 0 is gold kind 1 and index 1 is kind 4.
    for (int32_t round = 1; round <= 5; ++round) {
      guide->datapool.push_back(StaticDaTieYinDaoVo{round, 1, 1, 4, 0});
      guide->datapool.push_back(StaticDaTieYinDaoVo{round, 2, 4, 0, 2});
    }
    tables->staticDaTieYinDaoPool = guide;
    // A fixed seed gives every run the same sequence of random numbers, so a failure in an
    // unguided game can be repeated.
    Engine::Random::InitState(77);
    // Three games already counted puts a test past the guided games by default. A test that needs
    // fixed ores sets 0 for the first guided game or 1 for the second before it opens the screen.
    Smithing().gameTime = 3;
    // The connection query now answers with the fixture's `connected`, which a test can flip at
    // any time. The lambda captures `this`, so `TearDown` has to remove it before the fixture goes
    // away.
    VEYRUN_HOTFIX_FILL(&GameMain::GetNetConnecting, [this](GameMain*) { return connected; });
  }
  // The order matters. The screen closes first, while the connection hook and the base fixture's
  // objects still exist, and two frames let the close take effect. Then the hook is cleared and
  // the base is torn down last. `ui` may still be null if a test ended before `Start()`.
  void TearDown() override {
    if (ui) ui->Destroy(PANEL_ID::DaTiePanel);
    RunFrames(2);
    VEYRUN_HOTFIX_FILL(&GameMain::GetNetConnecting, nullptr);
    DaTieScreensTest::TearDown();
  }
  // Appends one package entry holding `n` hammers. It does not look for an existing entry, so a
  // second call would add another with the same index instead of changing the count; the tests
  // call it once at most.
  void Hammers(int32_t n) {
    auto entry = std::make_shared<PackageVo>();
    entry->index = 1, entry->recordId = DaTiePanel::kHammerItem, entry->num = n;
    models->packageModel->items.push_back(entry);
  }
  // Opening the panel does not yet give a scene, so this runs frames until the panel holds one.
  // The outcome of the wait is not asserted here: tests that need a game check `Game()` or
  // `Scene()` themselves.
  UiObject OpenScreen() {
    UiObject screen = Open(PANEL_ID::DaTiePanel);
    RunUntil([this] { return Scene() != nullptr; });
    return screen;
  }
  bool connected = true;
  // These three look the objects up anew on each call and give null as soon as one link is absent,
  // for example after the panel has been destroyed. That lets wait conditions call them in every
  // frame.
  DaTiePanel* Screen() const { return ui->GetPanelComponentById<DaTiePanel>(PANEL_ID::DaTiePanel); }
  DaTieScene* Scene() const { return Screen() ? Screen()->daTieScene.Get() : nullptr; }
  DaTieController* Game() const { return Scene() ? Scene()->daTieController.get() : nullptr; }
  // Presses start and, for a paid game, the question's OK.
  void StartGame(const UiObject& screen, bool paid = true) {
    // With `paid` false the function returns right after the press, which lets a test read the
    // question itself or expect none. An `ASSERT` that fails here leaves only this helper, not the
    // calling test.
    ASSERT_TRUE(screen.Find("groupStart/btnStart").Click());
    if (paid) {
      UiObject question = Shown(PANEL_ID::DaTieConfirmPanel);
      ASSERT_TRUE(question.Find("btnOK").Click());
      RunFrames(2);
    }
  }
  // The server's answer to a start: a game in progress.
  void Started() {
    Respond(State([](DaTieModel& m) { m.inGame = true; }));
  }
  // Collects the labels of the active buttons in button order and skips hidden ones, so an empty
  // result means that no multiplier is offered.
  std::vector<std::string> ShownBeiLvs(const UiObject& screen) const {
    std::vector<std::string> out;
    for (int i = 0; i < DaTiePanel::kBeiLvButtons; ++i) {
      UiObject button = screen.Find("groupStart/selectWidget/beiLv" + std::to_string(i));
      if (button.Active()) out.push_back(button.Find("txtBeiLv").Text());
    }
    return out;
  }
  // Taps an ore of the current round once it is there.
  void TapWhenRoundRuns(int32_t index = 0) {
    // A strike is sent only when the round has started, its end time is set and its ores exist.
    // `index` is a position in `nowKuangShiVos`. The wait guarantees one ore, so a caller passing
    // 1 must know that the round has a second, as the first guided game does.
    ASSERT_TRUE(RunUntil([this] {
      const DaTieController* game = Game();
      return game && game->roundStart && game->tartgetRoundEndTime > 0 && !game->nowKuangShiVos.empty();
    }));
    Scene()->daTieController->Hit(index);
  }
  // Joins the sprite names of the active digits, each followed by a space. Round 10 therefore
  // reads "DaTie_game_shuzi_1 DaTie_game_shuzi_0 ", and a one-digit round leaves the second digit
  // out.
  std::string Round(const UiObject& screen) const {
    std::string text;
    for (int i = 0; i < 2; ++i) {
      UiObject digit = screen.Find("groupInGame/fitWidgetRound/txtRound" + std::to_string(i));
      if (digit.Active()) text += digit.SpriteName() + " ";
    }
    return text;
  }
};

TEST_F(DaTiePanelTest, TheSmithingTotalUnlocksTheMultipliersAndTheCostFollowsTheChoice) {
  struct Case {
    int32_t totalTie;
    std::vector<std::string> shown;
  };
  // The totals sit on the edges: 19 offers nothing and 20 the first two, while 1359 lacks the 100
  // that 1360 adds. They rise from case to case, so the same open screen has to add buttons with
  // each answer.
  const Case cases[] = {
      {19, {}},
      {20, {"1", "2"}},
      {60, {"1", "2", "5"}},
      {1359, {"1", "2", "5", "10", "50"}},
      {1360, {"1", "2", "5", "10", "50", "100"}},
  };
  Hammers(1000);
  Start();
  UiObject screen = OpenScreen();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.totalTie);
    Respond(State([&](DaTieModel& m) { m.totalTie = c.totalTie; }));
    EXPECT_EQ(ShownBeiLvs(screen), c.shown);
  }
  EXPECT_EQ(Screen()->nowBeiLv, 1);
  // Buttons are numbered from 0, so `beiLv4` is the fifth in the list 1, 2, 5, 10, 50. It must be
  // offered before it can be clicked, which the last case's total of 1360 ensures.
  ASSERT_TRUE(screen.Find("groupStart/selectWidget/beiLv4").Click());
  EXPECT_EQ(Screen()->nowBeiLv, 50);
  StartGame(screen);
  // The first number of a send is 1 for a start and 2 for a lost game, as the mid-game close below
  // shows. The second is the multiplier and the third the score, still 0 at a start.
  EXPECT_EQ(SmithingSends(), (std::vector<std::vector<int32_t>>{{1, 50, 0, 0}}));
}

// Ten hammers are exactly the cost at multiplier 1, so this is the smallest count that passes the
// check; the test with nine covers the other side. Having no button to choose from does not
// prevent a start, since the multiplier stays at 1.
TEST_F(DaTiePanelTest, BelowTwentyNoButtonIsOfferedAndAGameCostsTenHammersAtMultiplierOne) {
  Smithing().totalTie = 19;
  Hammers(10);
  Start();
  UiObject screen = OpenScreen();
  EXPECT_TRUE(ShownBeiLvs(screen).empty());
  StartGame(screen, false);
  UiObject question = Shown(PANEL_ID::DaTieConfirmPanel);
  EXPECT_EQ(question.Find("lbDesc").Text(), "是否消耗10铁锤开启打铁");
  ASSERT_TRUE(question.Find("btnOK").Click());
  RunFrames(2);
  EXPECT_EQ(SmithingSends(), (std::vector<std::vector<int32_t>>{{1, 1, 0, 0}}));
}

TEST_F(DaTiePanelTest, TheFurnaceBarFillsOverTwoHundredAndHidesItsMarkerAtZero) {
  struct Case {
    int32_t luhuo;
    float fill;
    bool marker;
  };
  Start();
  UiObject screen = OpenScreen();
  // The fill is the value divided by 200 and capped at 1: 100 gives 0.5 and puts the marker at x =
  // 200, while 450 gives 1 although the text still reads 450. The second image shows the
  // remainder. Zero comes last, so the marker has to disappear after having been visible.
  for (const Case c : {Case{100, 0.5f, true}, Case{200, 1, true}, Case{450, 1, true}, Case{0, 0, false}}) {
    SCOPED_TRACE(c.luhuo);
    Respond(State([&](DaTieModel& m) { m.luhuo = c.luhuo; }));
    EXPECT_EQ(screen.Find("groupStart/txtLuHuoZhi").Text(), std::to_string(c.luhuo));
    EXPECT_FLOAT_EQ(Screen()->imgLuHuoZhi->fillAmount, c.fill);
    EXPECT_FLOAT_EQ(Screen()->imgLuHuoZhi2->fillAmount, 1 - c.fill);
    EXPECT_EQ(screen.Find("groupStart/imgLuHuoZhi/objLiHuo").Active(), c.marker);
    if (c.marker) {
      EXPECT_FLOAT_EQ(Screen()->objLiHuo->transform()->localPosition().x, c.fill * 400);
    }
  }
}

// Nine hammers are one short. The count stays at nine when the state turns free, so the send that
// follows can only come from skipping the check.
TEST_F(DaTiePanelTest, TooFewHammersTipAndSendNothingWhileAFreeGameSkipsTheCheck) {
  Hammers(9);
  Start();
  UiObject screen = OpenScreen();
  ASSERT_TRUE(screen.Find("groupStart/btnStart").Click());
  RunFrames(3);
  EXPECT_EQ(Tips(), std::vector<std::string>{"铁锤不足"});
  EXPECT_FALSE(IsOpen(PANEL_ID::DaTieConfirmPanel));
  EXPECT_TRUE(SmithingSends().empty());

  Respond(State([](DaTieModel& m) { m.free = true; }));
  ASSERT_TRUE(screen.Find("groupStart/btnStart").Click());
  RunFrames(3);
  EXPECT_FALSE(IsOpen(PANEL_ID::DaTieConfirmPanel)) << "no question for a free game";
  EXPECT_EQ(SmithingSends(), (std::vector<std::vector<int32_t>>{{1, 1, 0, 0}}));
}

TEST_F(DaTiePanelTest, WhileTheStartWaitsButtonsAreIgnoredUntilTheServerReportsTheGame) {
  Hammers(100);
  Start();
  UiObject screen = OpenScreen();
  StartGame(screen);
  ASSERT_EQ(SmithingSends().size(), 1u);
  ASSERT_TRUE(screen.Find("groupStart/btnShop").Click());
  ASSERT_TRUE(screen.Find("groupStart/btnStart").Click());
  // The frames give a shop or a question time to open, without which the two checks below would
  // hold too early to mean anything.
  RunFrames(5);
  EXPECT_FALSE(IsOpen(PANEL_ID::ShopDaTiePanel));
  EXPECT_FALSE(IsOpen(PANEL_ID::DaTieConfirmPanel));
  // An answer without a game keeps the screen waiting.
  Respond(State());
  EXPECT_EQ(Game(), nullptr);
  EXPECT_TRUE(screen.Find("groupStart").Active());
  Started();
  // Keeps the address of the first controller. A second start would replace the controller, and
  // the comparison at the end of the test would show it.
  DaTieController* started = Game();
  ASSERT_NE(started, nullptr);
  EXPECT_TRUE(screen.Find("groupInGame").Active());
  EXPECT_FALSE(screen.Find("groupStart").Active());
  EXPECT_FALSE(Screen()->clickStart);
  // After 0.1 s further answers start nothing.
  RunFrames(10);
  Started();
  EXPECT_EQ(Game(), started);
}

// The state already reports a game before the panel opens, so nobody presses start. The empty send
// list shows that taking up the game does not ask the server for a new one.
TEST_F(DaTiePanelTest, AGameInProgressAtOpeningStartsOnceTheSceneIsThere) {
  Smithing().inGame = true;
  Start();
  UiObject screen = OpenScreen();
  ASSERT_NE(Scene(), nullptr);
  ASSERT_NE(Game(), nullptr);
  EXPECT_EQ(Game()->bonus, 1);
  EXPECT_TRUE(screen.Find("groupInGame").Active());
  EXPECT_TRUE(SmithingSends().empty());
}

// The controller counts on to round 11 to find that the game is over, so its number and the
// displayed one differ at the end. Ten strikes in time leave all three lives visible.
TEST_F(DaTiePanelTest, TheRoundShownNeverPassesTenAndLivesAndScoreFollowTheGame) {
  Smithing().inGame = true;
  Start();
  UiObject screen = OpenScreen();
  ASSERT_NE(Game(), nullptr);
  EXPECT_EQ(screen.Find("groupInGame/txtTargetPoint").Text(), "750");
  for (int round = 1; round <= 10; ++round) {
    TapWhenRoundRuns(0);
    EXPECT_EQ(Round(screen), round == 10 ? "DaTie_game_shuzi_1 DaTie_game_shuzi_0 "
                                         : "DaTie_game_shuzi_" + std::to_string(round) + " ");
  }
  // The check that would begin round 11 ends the game; the display still reads 10.
  ASSERT_TRUE(RunUntil([this] { return !Scene()->daTieController->gameStart; }));
  EXPECT_EQ(Scene()->daTieController->nowRound, 11);
  EXPECT_EQ(Round(screen), "DaTie_game_shuzi_1 DaTie_game_shuzi_0 ");
  EXPECT_EQ(screen.Find("groupInGame/txtNowPoint").Text(), std::to_string(Scene()->daTieController->nowPoint));
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(screen.Find("groupInGame/objLife" + std::to_string(i)).Active());
}

TEST_F(DaTiePanelTest, AStrikeShowsItsKindsScreenEffectInPlaceOfTheLast) {
  Smithing().gameTime = 0;  // guided: gold 1 at 0 and kind 4 at 1 every round
  Smithing().inGame = true;
  Start();
  UiObject screen = OpenScreen();
  Engine::Transform* effects = Screen()->groupInGame->tsEffect.Get();
  for (const auto& [index, name] : {std::pair{0, "strike1"}, std::pair{1, "strike4"}}) {
    const std::string effect = name;
    SCOPED_TRACE(effect);
    TapWhenRoundRuns(index);
    // Waits for exactly one child with the expected name. On the second pass this holds only once
    // `strike1` has gone and `strike4` has arrived, so an effect added on top of the old one would
    // fail.
    ASSERT_TRUE(RunUntil([&] {
      return effects->childCount() == 1 && effects->GetChild(0)->gameObject()->name() == effect;
    })) << (effects->childCount() ? effects->GetChild(0)->gameObject()->name() : "none");
  }
}

// The strike finds no kind for id 9, so it has neither points nor an effect name to offer. The
// round must survive this: the score stays at 0 and the effect holder stays empty.
TEST_F(DaTiePanelTest, AnOreWithoutAKindRatesBadAndShowsNoEffect) {
  // The first guided game's rows name kind 9, which the kind table does not hold.
  auto guide = std::make_shared<StaticDaTieYinDaoPool>();
  for (int32_t round = 1; round <= 5; ++round) guide->datapool.push_back(StaticDaTieYinDaoVo{round, 1, 9, 0, 0});
  tables->staticDaTieYinDaoPool = guide;
  Smithing().gameTime = 0;
  Smithing().inGame = true;
  Start();
  UiObject screen = OpenScreen();
  TapWhenRoundRuns(0);
  RunFrames(5);
  EXPECT_EQ(Screen()->groupInGame->tsEffect->childCount(), 0);
  EXPECT_FALSE(screen.Find("groupInGame/objGuideGame2").Active()) << "no gold ore to point at";
  EXPECT_EQ(screen.Find("groupInGame/txtNowPoint").Text(), "0");
}

// Kind 3 is the last of the gold ids, whereas the fixture's own rows for this game use kind 1.
// Kind 8 is absent from the kind table, so the pointer must also cope with an unknown ore beside
// the gold.
TEST_F(DaTiePanelTest, GoldKindThreeIsPointedAt) {
  // The first guided game's rows put gold kind 3 beside kinds 8 and 4.
  auto guide = std::make_shared<StaticDaTieYinDaoPool>();
  for (int32_t round = 1; round <= 5; ++round) guide->datapool.push_back(StaticDaTieYinDaoVo{round, 1, 3, 8, 4});
  tables->staticDaTieYinDaoPool = guide;
  Smithing().gameTime = 0;
  Smithing().inGame = true;
  Start();
  UiObject screen = OpenScreen();
  ASSERT_NE(Game(), nullptr);
  ASSERT_TRUE(RunUntil([&] { return Scene()->daTieController->nowRound == 1; }));
  RunFrames(10);
  EXPECT_TRUE(screen.Find("groupInGame/objGuideGame2").Active());
}

TEST_F(DaTiePanelTest, TheGoldOrePointerShowsInRoundsOneAndTwoOfTheFirstGuidedGameOnly) {
  struct Case {
    int32_t gameTime;
    std::vector<bool> shown;  // rounds 1 to 3
  };
  for (const Case& c : {Case{0, {true, true, false}}, Case{2, {false, false, false}}}) {
    SCOPED_TRACE(c.gameTime);
    Smithing().gameTime = c.gameTime;
    Smithing().inGame = true;
    // Both cases run in one test body, so the UI is started in the first pass only. The state is
    // set before each opening because the screen is opened anew for every case.
    if (!ui) Start();
    UiObject screen = OpenScreen();
    ASSERT_NE(Game(), nullptr);
    EXPECT_EQ(screen.Find("groupInGame/objGuide").Active(), c.gameTime == 0);
    for (size_t round = 0; round < c.shown.size(); ++round) {
      ASSERT_TRUE(RunUntil([&] { return Scene()->daTieController->nowRound == static_cast<int32_t>(round) + 1; }));
      // The ore cells load after the round begins; the pointer follows them.
      RunFrames(10);
      // The pointer is checked before the tap, since the strike moves the game towards the next
      // round, for which another value is expected.
      EXPECT_EQ(screen.Find("groupInGame/objGuideGame2").Active(), c.shown[round]) << "round " << round + 1;
      TapWhenRoundRuns(0);
    }
    // Closes the running game and lets the frames clear the panel and its scene, so the next case
    // does not meet the old controller.
    ui->Destroy(PANEL_ID::DaTiePanel);
    RunFrames(60);
  }
}

TEST_F(DaTiePanelTest, TheComboShowsFromTheSecondPerfectInARowAndAnyOtherRatingResetsIt) {
  struct Step {
    int32_t jifen;
    int32_t rank;
    bool combo;
    const char* count;
  };
  // The run of perfects goes 1, 2, 3 and then 70 points break it. The following 100 is the first
  // of a new run, so the combo stays hidden; without the reset it would show 4.
  const Step steps[] = {{100, 3, false, ""}, {100, 3, true, "2"}, {100, 3, true, "3"},
                        {70, 2, false, ""},  {100, 3, false, ""}, {40, 0, false, ""}};
  Start();
  UiObject screen = OpenScreen();
  DaTieInGameRankCell* cell = Screen()->groupInGame->rankCell.Get();
  ASSERT_NE(cell, nullptr);
  // No game runs in this test, so the group is switched on by hand and the cell is driven directly
  // with ratings. In the bands checked last, 101 points rate 2 and not 3: a perfect is an exact
  // match with 100, not a lower limit.
  Screen()->groupInGame->gameObject()->SetActive(true);
  cell->Init();
  for (const Step& s : steps) {
    SCOPED_TRACE(s.jifen);
    cell->SetRank(DaTieInGameUIComponent::GetRank(s.jifen));
    EXPECT_EQ(cell->nowRank, s.rank);
    UiObject widget = screen.Find("groupInGame/rankCell/widget");
    EXPECT_EQ(widget.Active(), s.combo);
    if (s.combo) {
      EXPECT_EQ(widget.Find("imgNum0").SpriteName(), s.count);
    }
  }
  // The ratings' bands: exactly 100, from 70, from 50, below.
  for (auto [jifen, rank] : {std::pair{100, 3}, {99, 2}, {70, 2}, {69, 1}, {50, 1}, {49, 0}, {101, 2}})
    EXPECT_EQ(DaTieInGameUIComponent::GetRank(jifen), rank) << jifen;
}

// The screen listens for closes of other panels and must tell them apart. The result panel is
// opened directly, without playing a game to its end, so the return depends on its close alone.
TEST_F(DaTiePanelTest, TheResultScreensCloseReturnsToTheStartAreaOtherClosesDoNot) {
  Smithing().inGame = true;
  Start();
  UiObject screen = OpenScreen();
  ASSERT_TRUE(screen.Find("groupInGame").Active());
  Open(PANEL_ID::ShopDaTiePanel);
  ui->Destroy(PANEL_ID::ShopDaTiePanel);
  RunFrames(5);
  EXPECT_TRUE(screen.Find("groupInGame").Active()) << "another screen's close changes nothing";
  ui->CreateAsync(PANEL_ID::DaTieResultPanel);
  Shown(PANEL_ID::DaTieResultPanel);
  ui->Destroy(PANEL_ID::DaTieResultPanel);
  RunFrames(5);
  EXPECT_FALSE(screen.Find("groupInGame").Active());
  EXPECT_TRUE(screen.Find("groupStart").Active());
}

TEST_F(DaTiePanelTest, ClosingMidGameReportsItLostWithTheScoreSoFarAndDestroysTheScene) {
  Smithing().inGame = true;
  Start();
  UiObject screen = OpenScreen();
  TapWhenRoundRuns(0);
  // The score is copied before the close because `Scene()` is null afterwards. Requiring more than
  // 0 makes sure the reported number is the real score and not a default.
  const int32_t score = Scene()->daTieController->nowPoint;
  ASSERT_GT(score, 0);
  ui->Destroy(PANEL_ID::DaTiePanel);
  RunFrames(60);
  EXPECT_EQ(SmithingSends(), (std::vector<std::vector<int32_t>>{{2, 1, score, 0}}));
  // The fixture starts with three games counted, so the abandoned one is reported as number 4.
  EXPECT_EQ(Smithing().sendGameTime, 4);
  EXPECT_EQ(_3DSceneManager::Instance->Get3DScene(Scenes::DaTieScene), nullptr);
}

// One game counted keeps the screen open without a connection, two close it. `connected` is set
// back to true in each pass, since the first pass leaves it false and the second screen would
// otherwise open without a connection.
TEST_F(DaTiePanelTest, ALostConnectionClosesTheScreenOnlyAfterTheFirstTwoGames) {
  Start();
  for (auto [gameTime, closes] : {std::pair{1, false}, std::pair{2, true}}) {
    SCOPED_TRACE(gameTime);
    connected = true;
    Smithing().gameTime = gameTime;
    OpenScreen();
    ASSERT_TRUE(IsOpen(PANEL_ID::DaTiePanel));
    connected = false;
    RunFrames(30);
    EXPECT_EQ(IsOpen(PANEL_ID::DaTiePanel), !closes);
    ui->Destroy(PANEL_ID::DaTiePanel);
    RunFrames(30);
  }
}

TEST_F(DaTiePanelTest, ALostGameOpensTheResultScreenWhoseCloseReturnsToTheStartArea) {
  Smithing().inGame = true;
  Start();
  UiObject screen = OpenScreen();
  ASSERT_NE(Game(), nullptr);
  // Each round the ore with the fewest points: ten rounds stay below the target of 750.
  for (int round = 1; round <= 10; ++round) {
    ASSERT_TRUE(RunUntil([this] {
      const DaTieController* game = Scene()->daTieController.get();
      return game->roundStart && game->tartgetRoundEndTime > 0 && !game->nowKuangShiVos.empty();
    }));
    const DaTieController::Ores& ores = Scene()->daTieController->nowKuangShiVos;
    // Starts from ore 0 and moves only to one with strictly fewer points, so the first of equals
    // wins: 100, 70, 40 gives index 2. Taking kind 4 in ten rounds would make 10 × 70 = 700, still
    // under the target.
    int32_t lowest = 0;
    for (size_t i = 1; i < ores.size(); ++i)
      if (ores[i]->staticDaTieOddsVo->jifen < ores[static_cast<size_t>(lowest)]->staticDaTieOddsVo->jifen)
        lowest = static_cast<int32_t>(i);
    Scene()->daTieController->Hit(lowest);
  }
  UiObject result = Shown(PANEL_ID::DaTieResultPanel);
  ASSERT_TRUE(result);
  EXPECT_TRUE(result.Find("tsMain/groupFail").Active());
  EXPECT_EQ(result.Find("tsMain/txtNowPoint").Text(), std::to_string(Scene()->daTieController->nowPoint));
  RunFrames(70);
  std::string coins;
  for (int i = 0; i < DaTieResultPanel::kDigitSprites; ++i)
    if (UiObject digit = result.Find("tsMain/fitWidget1/num" + std::to_string(i)); digit.Active())
      coins += digit.SpriteName();
  EXPECT_EQ(coins, "x700") << "the loss reward at multiplier 1";
  EXPECT_FALSE(result.Find("BtnCloseBg").Active()) << "the server has not counted the game";
  // The close button stays hidden until the server's count reaches this game, from 3 to 4. The
  // answer also ends the game in the state, and only then does the test close the top panel.
  Respond(State([](DaTieModel& m) {
    m.gameTime = 4;
    m.inGame = false;
  }));
  RunFrames(1);
  ASSERT_TRUE(ui->DestroyTopPanel());
  RunFrames(60);
  EXPECT_FALSE(IsOpen(PANEL_ID::DaTieResultPanel));
  EXPECT_TRUE(screen.Find("groupStart").Active());
  EXPECT_FALSE(screen.Find("groupInGame").Active());
}

TEST_F(DaTiePanelTest, TheSecondGuidedGamesBonusRoundShowsStepOneAndCountsTaps) {
  Smithing().gameTime = 1;
  Smithing().inGame = true;
  Start();
  UiObject screen = OpenScreen();
  // The second guided game has rows for five rounds, and the bonus round is expected after the
  // fifth strike. Index 0 is kind 4 in this game.
  for (int round = 1; round <= 5; ++round) TapWhenRoundRuns(0);
  ASSERT_TRUE(RunUntil([&] { return screen.Find("groupInHappyTime").Active(); }));
  EXPECT_FALSE(screen.Find("groupInGame").Active());
  EXPECT_TRUE(screen.Find("groupInHappyTime/objEft").Active());
  EXPECT_FALSE(screen.Find("groupInHappyTime/txtBeiLv").Active()) << "step 1 shows no step sprite";
  EXPECT_EQ(screen.Find("groupInHappyTime/txtHitTime").Text(), "0");
  std::shared_ptr<HappyTimeController> round = Scene()->daTieController->happyTimeController;
  ASSERT_NE(round, nullptr);
  // This tap comes before `happyTimeStart` and must not count, so the three taps after the wait
  // read 3 and not 4.
  round->Hit(Engine::RaycastHit{});  // during the entry delay: nothing
  ASSERT_TRUE(RunUntil([&] { return round->happyTimeStart; }));
  for (int tap = 0; tap < 3; ++tap) round->Hit(Engine::RaycastHit{});
  EXPECT_EQ(screen.Find("groupInHappyTime/txtHitTime").Text(), "3");
  RunFrames(60);
  // The text shows hundredths of a second, so frames added or removed before this check would
  // change the expected value.
  EXPECT_EQ(screen.Find("groupInHappyTime/txtCountDown").Text(), "4.00");
  ASSERT_TRUE(RunUntil([&] { return !screen.Find("groupInHappyTime/objEft").Active(); }, 400));
  EXPECT_EQ(screen.Find("groupInHappyTime/txtCountDown").Text(), "0.00");
}

// A total of 60 offers three buttons, together 300 wide. Centred on the pivot the row runs from
// -150 to 150, which puts the button centres at -100, 0 and 100.
TEST_F(DaTiePanelTest, TheOfferedMultipliersAreCentredInTheirRow) {
  Smithing().totalTie = 60;
  Start();
  UiObject screen = OpenScreen();
  // Three buttons 100 wide side by side without spacing, centred on the row's pivot.
  for (auto [i, x] : {std::pair{0, -100.0f}, {1, 0.0f}, {2, 100.0f}})
    EXPECT_FLOAT_EQ(
        screen.Find("groupStart/selectWidget/beiLv" + std::to_string(i)).get()->transform()->localPosition().x, x);
  // Recorded from the screen's own output: it only detects a change of the start area.
  ExpectDump(screen.Find("groupStart"), "DaTiePanel-start.txt");
}

// The skip button has two uses: while a line is being typed it completes the line, and once the
// line is complete it moves to the next. The start button replaces it after the last line. No
// hammers are given, as the first game is free and asks no question.
TEST_F(DaTiePanelTest, TheFirstVisitTalksTwoLinesThenOffersTheStart) {
  Smithing().gameTime = 0;
  Smithing().free = true;
  Start();
  UiObject screen = OpenScreen();
  EXPECT_FALSE(screen.Find("groupStart").Active());
  ASSERT_TRUE(screen.Find("groupGuide").Active());
  EXPECT_FALSE(screen.Find("groupGuide/btnStart").Active());
  UiObject text = screen.Find("groupGuide/txtDesc");
  EXPECT_NE(text.Text(), "主人，臭臭会为您砸碎所有金矿石！臭臭是最好的铁匠！") << "typed out over time";
  ASSERT_TRUE(screen.Find("groupGuide/btnSkip").Click());  // finishes the line at once
  EXPECT_TRUE(Screen()->groupGuide->ifEnd);
  EXPECT_EQ(text.Text(), "主人，臭臭会为您砸碎所有金矿石！臭臭是最好的铁匠！");
  EXPECT_FALSE(screen.Find("groupGuide/btnStart").Active()) << "a line follows";
  ASSERT_TRUE(screen.Find("groupGuide/btnSkip").Click());  // the next line
  EXPECT_EQ(Screen()->groupGuide->nowIndex, 1);
  EXPECT_FALSE(Screen()->groupGuide->ifEnd);
  // Left to the typewriter, the line finishes by itself.
  ASSERT_TRUE(RunUntil([this] { return Screen()->groupGuide->ifEnd; }));
  // The leading space belongs to the line itself and has to stay in the comparison.
  EXPECT_EQ(text.Text(), " 只要你愿意带伟大的小骷髅臭臭离开这里，我就为你干活，成交吗？");
  EXPECT_TRUE(screen.Find("groupGuide/btnStart").Active());
  EXPECT_FALSE(screen.Find("groupGuide/btnSkip").Active());
  ASSERT_TRUE(screen.Find("groupGuide/btnStart").Click());
  RunFrames(2);
  EXPECT_EQ(SmithingSends(), (std::vector<std::vector<int32_t>>{{1, 1, 0, 0}}));
}

}  // namespace
}  // namespace Veyrun::Testing
