/*
 * Builds the floating battle number in code, registers it as a prefab and takes copies through the
 * pool, so the tests see an effect the way a fight would get it. Create picks sprites by kind and
 * value, and the tests read back the names of the active digit places and the state of the marker
 * groups. Time moves in fixed steps, which is how an effect ends and its copy returns to the pool.
 * The later tests leave the pool aside and drive state icons, the kill streak and the rolling gold
 * label directly.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/effects/BattleTextEffects.h"
#include "framework/effects/IBattleFxReads.h"
#include "framework/effects/NumberEffect.h"
#include "framework/pools/ActivePool.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/time/Player.h"
#include "platform/engine/time/Time.h"
#include "support/screens/ScreenFixture.h"

namespace Veyrun::Testing {
namespace {

// The battle's answers, as a test fills them.
class FakeBattleReads final : public IBattleFxReads {
 public:
  std::string GetNumberFxStrById(int32_t id) override { return "FX_" + std::to_string(id); }
  int32_t ActorState(const BattleActorHandle& actor) override {
    // The handle is read as a pointer to an int, so a test that passes an actor must put an int
    // holding the state behind it. An empty handle gives -1.
    return actor ? *static_cast<const int*>(actor.get()) : -1;
  }
};

// Options for the built template. The prefab callback reads them when it builds a copy, so a test
// has to change them before its first Take; a copy already built keeps its old shape.
struct Template {
  bool markers = true;
  bool numTrs = true;
  int digits = 4;
};

// The number template: four digit places (or `digits`) under "Num", the marker groups with their sprites,
// the state text group and one tween.
Engine::GameObject* BuildNumber(Engine::Transform* parent, Template shape) {
  Engine::GameObject* root = Engine::GameObject::Create("NumberEftFxTxt", parent);
  // The root stays inactive while its parts are wired and is returned that way, so nothing that
  // runs on activation meets a half-filled component.
  root->SetActive(false);
  auto* fx = root->AddComponent<NumberEffect>();
  Engine::GameObject* group = Engine::GameObject::Create("GroupNumber", root->transform());
  fx->groupNumber = group;
  Engine::GameObject* digits = Engine::GameObject::Create("Num", group->transform());
  // Three different values, so a test can tell the axes apart: the shift replaces x, keeps y at 7
  // and sets z to 0.
  digits->transform()->SetLocalPosition({5, 7, 3});
  // The "Num" object and its digits exist either way; only the reference used for the shift is
  // left out.
  if (shape.numTrs) fx->numTrs = digits->transform();
  for (int i = 0; i < shape.digits; ++i)
    fx->nums.emplace_back(
        Engine::GameObject::Create("D" + std::to_string(i), digits->transform())->AddComponent<Ui::Sprite>());
  // The group and sprite arguments are the component's own fields, taken by reference, so the
  // lambda fills them in place.
  auto marker = [&](const char* name, Engine::Ref<Engine::GameObject>& g, Engine::Ref<Ui::Sprite>& s) {
    Engine::GameObject* go = Engine::GameObject::Create(name, group->transform());
    g = go;
    s = Engine::GameObject::Create("Spr", go->transform())->AddComponent<Ui::Sprite>();
    // Starting at 0.2 means that an alpha of 1 found later is not simply the value the sprite was
    // built with.
    s->SetAlpha(0.2f);
  };
  if (shape.markers) {
    marker("Bj", fx->groupBj, fx->baoJiSpr);
    marker("Lose", fx->groupLose, fx->jianHaoSpr);
    marker("Add", fx->groupAdd, fx->jiaHaoSpr);
  }
  Engine::GameObject* buff = Engine::GameObject::Create("GroupBuff", root->transform());
  fx->groupBuff = buff;
  fx->buffSpr = Engine::GameObject::Create("BuffSpr", buff->transform())->AddComponent<Ui::Sprite>();
  root->AddComponent<Ui::TweenPosition>()->SetEnabled(false);
  // Comes after the groups, digits and tween exist, since a reset can only reach what is already
  // wired.
  fx->HandReset();
  return root;
}

class NumberEffectTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // Captures the fixture rather than a copy of shape, so a test body can still change the shape
    // after SetUp.
    AddPrefab(NumberEffect::kPoolPath, [this](Engine::Transform* parent) { return BuildNumber(parent, shape); });
    StartAssets(false);
    CreateManager();
    pools = std::make_unique<ActivePool>();
    BattleFxReadsSeam::Set(&reads);
  }
  void TearDown() override {
    // Reverse of SetUp: the pool was made on top of the base fixture and has to go before it.
    pools.reset();
    ScreenTest::TearDown();
  }

  NumberEffect* Take() {
    Engine::GameObject* go =
        ActivePool::instance->GetRes(NumberEffect::kPoolPath, ui->center.Get(), {}, {1, 1, 1}, {}, {}, false);
    return go ? go->GetComponent<NumberEffect>() : nullptr;
  }
  // Lists active places in order. An active place without a sprite still counts and appears as "",
  // which is how the minus sign shows up in the negative value test.
  static std::vector<std::string> Shown(const NumberEffect& fx) {
    std::vector<std::string> names;
    for (const auto& d : fx.nums)
      if (d->gameObject()->activeSelf()) names.push_back(d->spriteName);
    return names;
  }
  // A missing group counts as off, so the check also works on a template without markers.
  static bool On(const Engine::Ref<Engine::GameObject>& g) { return g && g->activeSelf(); }
  static void FixedSteps(int n) { Engine::Player::RunFrames(n, 0.02); }

  Template shape;
  FakeBattleReads reads;
  std::unique_ptr<ActivePool> pools;
};

TEST_F(NumberEffectTest, KindsSetPrefixSpacingAndMarker) {
  struct Case {
    int32_t kind;
    const char* prefix;
    int32_t spacing;
    const char* marker;  // "" for none
  };
  const Case cases[] = {
      {0, "SHSZ_ps", 16, ""},     {1, "SHSZ_BJ", 16, "Bj"},  {6, "SHSZ_BJ", 16, "Bj"}, {2, "SHSZ_JN", 16, "Lose"},
      {3, "SHSZ_JN", 16, "Lose"}, {4, "SHSZ_zy", 16, "Add"}, {5, "cri_", 10, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind);
    NumberEffect* fx = Take();  // a fresh copy each time: the last one is still working
    ASSERT_NE(fx, nullptr);
    // A one-digit value keeps the expected list to a single name. The -1 stands for no state text,
    // so the number group is used.
    fx->Create(c.kind, 7, -1);
    EXPECT_EQ(fx->spName, c.prefix);
    EXPECT_EQ(fx->jianGeCha, c.spacing);
    EXPECT_EQ(fx->nowType, c.kind);
    EXPECT_EQ(Shown(*fx), std::vector<std::string>{std::string(c.prefix) + "7"});
    const std::string marker = c.marker;
    EXPECT_EQ(On(fx->groupBj), marker == "Bj");
    EXPECT_EQ(On(fx->groupLose), marker == "Lose");
    EXPECT_EQ(On(fx->groupAdd), marker == "Add");
    if (marker == "Bj") {
      EXPECT_EQ(fx->baoJiSpr->alpha(), 1.0f);
    }
  }
}

TEST_F(NumberEffectTest, DigitsRunOutAndShiftByTheSpacing) {
  NumberEffect* fx = Take();
  fx->Create(0, 12345, -1);
  EXPECT_EQ(Shown(*fx), (std::vector<std::string>{"SHSZ_ps1", "SHSZ_ps2", "SHSZ_ps3", "SHSZ_ps4"}));
  // The shift counts all five digits although only four places exist: 16 * (1 - 5) = -64.
  EXPECT_EQ(fx->numTrs->localPosition(), (Engine::Vector3{-64, 7, 0}));
  EXPECT_TRUE(On(fx->groupNumber));
  EXPECT_FALSE(On(fx->groupBuff));
}

TEST_F(NumberEffectTest, AHitPastTwoToTheThirtyFirstShowsItsOwnDigits) {
  // Twelve places for ten digits: the two spare ones must be switched off, or Shown would list
  // them too.
  shape.digits = 12;
  NumberEffect* fx = Take();
  log->Clear();
  // Squeezed into 32 signed bits this value would become -1294967296, whose minus sign has no
  // sprite. The digits and the empty log below rule that out.
  fx->Create(2, 3'000'000'000, -1);
  EXPECT_EQ(Shown(*fx), (std::vector<std::string>{"SHSZ_JN3", "SHSZ_JN0", "SHSZ_JN0", "SHSZ_JN0", "SHSZ_JN0",
                                                  "SHSZ_JN0", "SHSZ_JN0", "SHSZ_JN0", "SHSZ_JN0", "SHSZ_JN0"}));
  // Ten places: 16 * (1 - 10) to the left.
  EXPECT_EQ(fx->numTrs->localPosition(), (Engine::Vector3{-144, 7, 0}));
  EXPECT_EQ(log->Count("no sprite"), 0u);
}

TEST_F(NumberEffectTest, AReusedInstanceKeepsItsKindAndIgnoresCallsWhileWorking) {
  NumberEffect* fx = Take();
  Engine::GameObject* go = fx->gameObject();
  fx->Create(1, 50, -1);
  fx->Create(0, 99, -1);  // within its lifetime
  EXPECT_EQ(Shown(*fx), (std::vector<std::string>{"SHSZ_BJ5", "SHSZ_BJ0"}));

  // 1.1 s of fixed steps, then parked.
  FixedSteps(54);
  // 54 steps of 0.02 s make 1.08 s, just short of the limit; three more make 1.14 s, just past it.
  EXPECT_TRUE(go->activeSelf());
  FixedSteps(3);
  EXPECT_FALSE(go->activeSelf());
  EXPECT_FALSE(fx->ifWorking);

  // Two crits in a row on the same instance both show the marker.
  ASSERT_EQ(Take(), fx);
  fx->Create(1, 8, -1);
  EXPECT_TRUE(On(fx->groupBj));
  FixedSteps(60);
  ASSERT_EQ(Take(), fx);
  // Leaves SHSZ_JN behind as the prefix that the unknown kind 7 then goes on using.
  fx->Create(2, 3, -1);
  FixedSteps(60);
  ASSERT_EQ(Take(), fx);
  fx->Create(7, 4, -1);  // outside the table: the previous prefix, no marker
  EXPECT_EQ(Shown(*fx), std::vector<std::string>{"SHSZ_JN4"});
  EXPECT_EQ(fx->jianGeCha, 16);
  EXPECT_FALSE(On(fx->groupLose));
}

TEST_F(NumberEffectTest, StateTextLivesLongerAndAsksTheBattleForItsSprite) {
  NumberEffect* fx = Take();
  // Hidden on purpose, so Create itself must bring the sprite back to full alpha.
  fx->buffSpr->SetAlpha(0);
  fx->Create(0, 0, 15);
  EXPECT_FALSE(On(fx->groupNumber));
  EXPECT_TRUE(On(fx->groupBuff));
  EXPECT_EQ(fx->buffSpr->spriteName, "FX_15");
  EXPECT_EQ(fx->buffSpr->alpha(), 1.0f);
  // 84 steps are 1.68 s, well past a number's 1.1 s; 87 steps are 1.74 s, so the state text ends
  // between the two.
  FixedSteps(84);
  EXPECT_TRUE(fx->gameObject()->activeSelf());
  FixedSteps(3);
  EXPECT_FALSE(fx->gameObject()->activeSelf());
}

TEST_F(NumberEffectTest, WithoutOptionalWidgetsAndWithANegativeValue) {
  shape = {.markers = false, .numTrs = false};
  NumberEffect* fx = Take();
  log->Clear();
  fx->Create(2, -42, -1);
  // The minus sign takes a place of its own but finds no sprite, so -42 fills three places and the
  // first name is empty.
  EXPECT_EQ(Shown(*fx), (std::vector<std::string>{"", "SHSZ_JN4", "SHSZ_JN2"}));
  // Ends the working state by hand; otherwise the next Create would be ignored, as within a normal
  // lifetime.
  fx->ifWorking = false;
  fx->Create(2, -7, -1);
  // Both calls needed the same missing minus sprite, yet it is logged once.
  EXPECT_EQ(log->Count("no sprite SHSZ_JN-"), 1u);
}

TEST_F(NumberEffectTest, StateIconsAndKillStreak) {
  auto* icon = Engine::GameObject::Create("Icon")->AddComponent<Ui::Sprite>();
  auto* state = Engine::GameObject::Create("State")->AddComponent<SpecialStateUIEft>();
  state->showIcon = icon;
  // Type 99 follows 48 on the same icon, so the sprite expected for it is also the one already
  // showing.
  const std::pair<int32_t, const char*> cases[] = {
      {15, "ZT_XUANYUN"}, {16, "ZT_CHENMO"}, {36, "ZT_MEIHUO"}, {48, "ZT_BINGDONG"}, {99, "ZT_BINGDONG"}};
  for (const auto& [type, sprite] : cases) {
    state->Create(type);
    EXPECT_EQ(icon->spriteName, sprite) << type;
  }
  auto* streak = Engine::GameObject::Create("Streak")->AddComponent<LianShaEffect>();
  streak->Create(3);  // no sprite: nothing to set
  // The icon still carries a state sprite here, so "3sha" can only come from the second streak
  // call.
  streak->uISprite = icon;
  streak->Create(3);
  EXPECT_EQ(icon->spriteName, "3sha");
}

TEST_F(NumberEffectTest, RollingGoldNeverPassesItsTarget) {
  for (int32_t target : {0, 1, 500, -20}) {
    SCOPED_TRACE(target);
    // A seed per target makes each roll repeatable; the offset only makes the seeds differ from
    // the targets.
    Engine::Random::InitState(target + 11);
    auto* fly = Engine::GameObject::Create("Gold")->AddComponent<ResultGoldFly>();
    fly->txtGoldNum = Engine::GameObject::Create("Txt", fly->transform())->AddComponent<Ui::Label>();
    fly->Create(target);
    const double start = Engine::Time::timeAsDouble();
    std::vector<int64_t> shown;
    while (Engine::Time::timeAsDouble() - start < 0.78) {
      RunFrames(1);
      // Before the first update the label may be empty, and stoll throws on an empty string.
      if (!fly->txtGoldNum->text.empty()) shown.push_back(std::stoll(fly->txtGoldNum->text));
    }
    // With 500 the limit is 500; with -20 it is 0, so the label may stand at 0 before it settles
    // on -20.
    for (int64_t v : shown) EXPECT_LE(v, std::max(target, 0));
    RunFrames(3);
    EXPECT_EQ(fly->txtGoldNum->text, std::to_string(target));
  }
}

}  // namespace
}  // namespace Veyrun::Testing
