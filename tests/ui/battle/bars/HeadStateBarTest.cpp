// The bar over a fighter's head, the plain hp bar and a buff slot, drawn from a fighter the
// tests set by hand.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/HotFix.h"
#include "battle/fighter/ActiveBuffComponent.h"
#include "battle/fighter/BaseActive.h"
#include "battle/fighter/BattleRoleVo.h"
#include "battle/fighter/BuffVo.h"
#include "battle/fighter/StateVo.h"
#include "battle/view/BattleFxCenter.h"
#include "core/defines/BattleDefine.h"
#include "framework/audio/AudioManager.h"
#include "framework/effects/BattleTextEffects.h"
#include "framework/pools/ActivePool.h"
#include "framework/prefab/Prefab.h"
#include "platform/engine/media/Audio.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Atlases.h"
#include "platform/ui/Widget.h"
#include "support/screens/ScreenFixture.h"
#include "ui/battle/BattlePanel.h"
#include "ui/battle/bars/BattleStateBars.h"
#include "ui/battle/bars/HadeBuffCell.h"
#include "ui/battle/bars/HeadStateBar.h"
#include "ui/battle/bars/HpBar.h"

namespace Veyrun::Testing {
namespace {

using Play = Engine::AudioSource* (AudioManager::*)(const std::string&, const std::string&, int32_t);

// Builds bars from their own descriptions and binds them to one hand-made fighter. Sounds and kill
// effects are caught in hot-fix slots and recorded instead of played, so a test can compare their
// names, numbers and frames.
class HeadStateBarTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // The atlas is declared only when nobody has done so, and declaredAtlas_ remembers it, so that
    // TearDown forgets just what this fixture added.
    if (!Ui::Atlases::Known(BattlePanel::kAtlas)) {
      Ui::Atlases::Declare(BattlePanel::kAtlas);
      declaredAtlas_ = true;
    }
    using namespace Prefab;
    // A bare node with the effect script is enough here, since Create is filled below and only
    // records the call.
    AddPrefab(HeadStateBar::kLianShaFxPath, Node("lianShaFx1").Add(Script<LianShaEffect>()));
    StartAssets(false);
    CreateManager();
    // An existing pool is used as it is; pools_ stays empty then, and TearDown's reset leaves that
    // pool alone.
    if (!ActivePool::instance) pools_ = std::make_unique<ActivePool>();
    Engine::GameObject::Create("Audio")->AddComponent<AudioManager>();
    // The cast to Play names the overload by its signature. A call is noted as path, name, "@" and
    // group, for example "jinengyinxiao/4sha@2", and the null result means that no audio source
    // comes back.
    VEYRUN_HOTFIX_SLOT_(static_cast<Play>(&AudioManager::PlayYinXiao))
        .Fill([this](AudioManager*, const std::string& path, const std::string& name, int32_t group) {
          sounds.push_back(path + name + "@" + std::to_string(group));
          return nullptr;
        });
    // The frame is kept with the number so that the distance between two effects can be measured.
    VEYRUN_HOTFIX_FILL(&LianShaEffect::Create, [this](LianShaEffect*, int32_t num) {
      effects.push_back({num, frame});
    });
    // The starting fighter: full hp of 1000, anger at half its maximum, side 1. Tests change
    // single fields before binding a bar or before a redraw.
    actor = std::make_shared<BaseActive>();
    actor->battleRoleVo = std::make_shared<BattleRoleVo>();
    actor->stateVo = std::make_shared<StateVo>();
    BattleRoleVo& role = *actor->battleRoleVo;
    role.heroName = "Dravik";
    role.initHp = role.hp = 1000;
    role.nuqi = 50;
    role.nuqiMax = 100;
    role.now_camp = role.initCamp = 1;
  }
  // Both fills capture this fixture, so the slots are emptied before it goes away; a later call
  // would otherwise reach a dead object.
  void TearDown() override {
    VEYRUN_HOTFIX_SLOT_(static_cast<Play>(&AudioManager::PlayYinXiao)).Clear();
    VEYRUN_HOTFIX_FILL(&LianShaEffect::Create, nullptr);
    ScreenTest::TearDown();
    pools_.reset();
    if (declaredAtlas_) Ui::Atlases::Forget(BattlePanel::kAtlas);
  }

  // Gives null, after a recorded failure, when the tree was not built, and also null when its root
  // has no T. Callers therefore assert the result before using it.
  template <class T>
  T* Build(const Prefab::Node& description) {
    Engine::GameObject* go = Prefab::Build::Tree("test/bar", description, ui->center.Get());
    EXPECT_NE(go, nullptr);
    return go ? go->GetComponent<T>() : nullptr;
  }
  // Each call makes a further bar on the same fighter. CreateInit gets a raw pointer, and the
  // fixture's shared pointer keeps the fighter alive for the length of the test.
  HeadStateBar* BoundBar() {
    HeadStateBar* bar = Build<HeadStateBar>(HeadStateBar::Describe());
    if (bar) bar->CreateInit(actor.get());
    return bar;
  }
  // The count goes up before the frame runs, so an effect made during the first frame is stamped
  // 1. Frames run in any other way are not counted, which matters to a test that measures gaps.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      ++frame;
      RunFrames(1);
    }
  }
  static float X(const Engine::Ref<Ui::Sprite>& sprite) { return sprite->transform()->localPosition().x; }

  struct Played {
    int32_t num;
    int frame;
  };
  std::shared_ptr<BaseActive> actor;
  std::vector<std::string> sounds;
  std::vector<Played> effects;
  int frame = 0;

 private:
  std::unique_ptr<ActivePool> pools_;
  bool declaredAtlas_ = false;
};

TEST_F(HeadStateBarTest, FillsFollowHpOverFullWithThePurpleShieldAfterIt) {
  // "purple shield" by numbers: full is 1000 + 250, the hp fill 1000 / 1250 = 0.8 and the purple
  // fill 250 / 1250 = 0.2. The hp sprite then stands at 0.8·180 - 180 = -36 and the purple one at
  // 144, where the hp ends.
  struct Case {
    const char* name;
    int64_t hp, initHp, maxPurple, nowPurple;
    float hpFill, purpleFill;
  };
  // full = initHp + the largest purple shield; f = min(hp / full, 1); hp x = f·180 - 180, purple x = f·180.
  const Case cases[] = {
      {"purple shield", 1000, 1000, 250, 250, 0.8f, 0.2f}, {"half hp, shield spent", 500, 1000, 250, 0, 0.4f, 0.0f},
      {"overheal", 1500, 1000, 0, 0, 1.0f, 0.0f},          {"negative hp and shield", -5, 1000, 0, -10, 0.0f, 0.0f},
      {"no full at all", 0, 0, 0, 0, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    actor->battleRoleVo->hp = c.hp;
    actor->battleRoleVo->initHp = c.initHp;
    actor->activeBuff->maxPurpleShield = c.maxPurple;
    // The bar is bound with the shield whole. In "half hp, shield spent" it then drops from 250 to
    // 0 while f stays 0.4, so only a redraw that reads the shield again can show 0.
    actor->activeBuff->nowPurpleShield = c.maxPurple;
    HeadStateBar* bar = BoundBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->sprite_Hp->fillAmount, c.hpFill);
    EXPECT_FLOAT_EQ(bar->sprite_HpGenSui->fillAmount, c.hpFill);
    EXPECT_FLOAT_EQ(X(bar->sprite_Hp), c.hpFill * 180 - 180);
    EXPECT_FLOAT_EQ(X(bar->sprite_ZiXue), c.hpFill * 180);
    // The redraw reads the current purple shield and tweens nothing when f did not change.
    actor->activeBuff->nowPurpleShield = c.nowPurple;
    bar->UpdateShowView();
    EXPECT_FLOAT_EQ(bar->sprite_ZiXue->fillAmount, c.purpleFill);
    EXPECT_FALSE(bar->ts0) << "a redraw of the same ratio starts a tween";
    EXPECT_FLOAT_EQ(static_cast<float>(bar->oldHpZhanBi), c.hpFill);
    // The bar goes at once, so the next case starts without one that is still bound to the same
    // fighter.
    Engine::Object::DestroyImmediate(bar->gameObject());
  }
}

TEST_F(HeadStateBarTest, ARedrawOfANewRatioTweensHpAndItsPlaceInAFifthOfASecond) {
  HeadStateBar* bar = BoundBar();
  ASSERT_NE(bar, nullptr);
  // From 1000 to 250 of 1000 hp, the ratio falls from 1 to 0.25.
  actor->battleRoleVo->hp = 250;
  bar->UpdateShowView();
  ASSERT_TRUE(bar->ts0 && bar->tp0 && bar->ts1);
  // The remembered ratio jumps to the new value at once, while the sprites are still moving; it is
  // what the next redraw compares with.
  EXPECT_DOUBLE_EQ(bar->oldHpZhanBi, 0.25);
  EXPECT_FLOAT_EQ(bar->ts0->duration, 0.2f);
  EXPECT_FLOAT_EQ(bar->ts1->duration, bar->genSuiShiJian);
  // Twelve frames of 1/60 s make 0.2 s exactly, so one more makes sure that the tween has ended.
  Frames(13);  // 0.2 s and a frame
  EXPECT_FLOAT_EQ(bar->sprite_Hp->fillAmount, 0.25f);
  // 0.25·180 - 180 = -135; the height stays that of hpTrsV3.
  EXPECT_FLOAT_EQ(X(bar->sprite_Hp), -135);
  EXPECT_FLOAT_EQ(bar->sprite_Hp->transform()->localPosition().y, bar->hpTrsV3.y);
  // The trailing sprite runs on its own duration, genSuiShiJian, so it is looked at only after the
  // last tween.
  ASSERT_TRUE(RunUntilTweensEnd());
  EXPECT_FLOAT_EQ(bar->sprite_HpGenSui->fillAmount, 0.25f);
}

TEST_F(HeadStateBarTest, AngerWithoutAMaximumStaysHiddenAndUntouched) {
  HeadStateBar* bar = BoundBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->sprite_nuQi->gameObject()->activeSelf());
  // Anger 50 of 100 fills half, and its place follows the hp rule: 0.5·180 - 180 = -90.
  EXPECT_FLOAT_EQ(bar->sprite_nuQi->fillAmount, 0.5f);
  EXPECT_FLOAT_EQ(X(bar->sprite_nuQi), -90);

  // With a maximum of 0 there is no ratio to draw. A second bar is bound, because the first was
  // set up with a maximum of 100.
  actor->battleRoleVo->nuqiMax = 0;
  HeadStateBar* none = BoundBar();
  ASSERT_NE(none, nullptr);
  EXPECT_FALSE(none->sprite_nuQi->gameObject()->activeSelf());
  const float fill = none->sprite_nuQi->fillAmount;
  actor->battleRoleVo->nuqi = 80;
  none->UpdateShowView();
  EXPECT_FALSE(none->sprite_nuQi->gameObject()->activeSelf());
  // Compared exactly, not nearly: the redraw must not write the fill at all, although anger rose
  // to 80.
  EXPECT_EQ(none->sprite_nuQi->fillAmount, fill);
}

TEST_F(HeadStateBarTest, SideEliteAndShieldPickTheirSpritesAndMarks) {
  actor->battleRoleVo->now_camp = 2;
  actor->battleRoleVo->jingYingType = 2;
  auto shield = std::make_shared<BuffVo>();
  shield->remberNowShield = 30;
  shield->remberMaxShield = 120;
  // An entry left at its defaults stands first in the list, so the expected 30 / 120 = 0.25 also
  // shows that it does not disturb the shield after it.
  auto spent = std::make_shared<BuffVo>();
  actor->activeBuff->shieldBuffVoList = {spent, shield};
  actor->activeBuff->nowShield = 30;
  HeadStateBar* bar = BoundBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->sprite_Hp->spriteName, "hp02");
  EXPECT_EQ(bar->sprite_ZiXue->spriteName, "hp02sx");
  EXPECT_FALSE(bar->objIfJingYing->activeSelf());
  EXPECT_TRUE(bar->objIfJingYing2->activeSelf());
  EXPECT_TRUE(bar->groupHuDun->activeSelf());
  EXPECT_FLOAT_EQ(bar->sprite_Shield->fillAmount, 0.25f);
  // Gone shield: the group hides, the fill keeps what it showed.
  actor->activeBuff->nowShield = 0;
  // The total and the buff's own remainder are both set to 0, as the two describe the same shield.
  shield->remberNowShield = 0;
  bar->UpdateShowView();
  EXPECT_FALSE(bar->groupHuDun->activeSelf());
  EXPECT_FLOAT_EQ(bar->sprite_Shield->fillAmount, 0.25f);
}

// The bar reads the state when it is redrawn, so each change of state is followed by
// UpdateShowView. What hides is leftPoint, the content.
TEST_F(HeadStateBarTest, AFallenFighterHidesTheContentUntilTheRedrawAfterItsRevive) {
  HeadStateBar* bar = BoundBar();
  ASSERT_NE(bar, nullptr);
  actor->stateVo->state = StateDefine::DYING;
  bar->UpdateShowView();
  EXPECT_FALSE(bar->leftPoint->activeSelf());
  actor->stateVo->state = StateDefine::TUJI;
  bar->UpdateShowView();
  EXPECT_TRUE(bar->leftPoint->activeSelf());
}

TEST_F(HeadStateBarTest, TheHpNumberShowsOnlyInTheTestBattle) {
  auto* centre = Engine::GameObject::Create("BattleFxCenter")->AddComponent<BattleFxCenter>();
  // The number is written for both types and only its visibility differs; 20 is the type that
  // shows it. The type is set before the bar is bound.
  for (int32_t type : {1, 20}) {
    SCOPED_TRACE(type);
    centre->nowBattleType = type;
    HeadStateBar* bar = BoundBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->labelHpHuDun->gameObject()->activeSelf(), type == 20);
    EXPECT_EQ(bar->labelHpHuDun->text, "1000");
  }
  Engine::Object::DestroyImmediate(centre->gameObject());
}

// Kills are queued rather than shown at once. The first effect comes with the next frame and each
// later one waits its second, while the numbers keep counting from 1 through the whole test.
TEST_F(HeadStateBarTest, KillsPlayOneEffectASecondApartAndTheSoundStartsWithTheFourth) {
  HeadStateBar* bar = BoundBar();
  ASSERT_NE(bar, nullptr);
  // Two kills in one frame, two more later; the enemy side's kills are not the bar's.
  bar->UpdateLianSha();
  bar->UpdateLianSha();
  Frames(1);
  ASSERT_EQ(effects.size(), 1u);
  EXPECT_EQ(effects[0].num, 1);
  // Frame 60 has passed here, 59 after the first effect, so the second must still be waiting.
  Frames(59);
  EXPECT_EQ(effects.size(), 1u) << "the second effect came before a second had passed";
  Frames(2);
  ASSERT_EQ(effects.size(), 2u);
  const int gap = effects[1].frame - effects[0].frame;
  // Adding up frame times in floats may reach a full second one frame late, hence two accepted
  // gaps.
  EXPECT_TRUE(gap == 60 || gap == 61) << gap;
  EXPECT_TRUE(sounds.empty());
  bar->UpdateLianSha();
  bar->UpdateLianSha();
  // Kills three and four need about 61 frames each, so 200 leave room for the queue to empty and
  // lianShaFxWork to fall back.
  Frames(200);
  ASSERT_EQ(effects.size(), 4u);
  EXPECT_EQ(effects[3].num, 4);
  EXPECT_EQ(sounds, (std::vector<std::string>{"jinengyinxiao/4sha@2"}));
  EXPECT_FALSE(bar->lianShaFxWork);
  // Kills five to eight take at most about 244 frames. The eighth plays 7sha again, because the
  // sound's number stops at 7.
  for (int k = 0; k < 4; ++k) bar->UpdateLianSha();
  Frames(300);
  EXPECT_EQ(sounds, (std::vector<std::string>{"jinengyinxiao/4sha@2", "jinengyinxiao/5sha@2", "jinengyinxiao/6sha@2",
                                              "jinengyinxiao/7sha@2", "jinengyinxiao/7sha@2"}));

  // Only initCamp changes and now_camp stays 1, so the count must go by the side the fighter
  // started on.
  actor->battleRoleVo->initCamp = 2;
  const int32_t counted = bar->hadLianSha;
  bar->UpdateLianSha();
  EXPECT_EQ(bar->hadLianSha, counted);
}

// The hidden bar adds the kill to hadLianSha but starts nothing, and showing it again does not
// start the queue either. The next kill does, and then the missed one plays first.
TEST_F(HeadStateBarTest, AKillWhileHiddenIsCountedAndPlaysWithTheNextStart) {
  HeadStateBar* bar = BoundBar();
  ASSERT_NE(bar, nullptr);
  actor->stateVo->state = StateDefine::REVIVE;
  bar->UpdateShowView();
  bar->UpdateLianSha();
  Frames(3);
  EXPECT_TRUE(effects.empty());
  EXPECT_EQ(bar->hadLianSha, 1);
  actor->stateVo->state = StateDefine::NONE;
  bar->UpdateShowView();
  bar->UpdateLianSha();
  // Two effects a second apart fit into 70 frames: number 1 at the start and number 2 about 60
  // frames later.
  Frames(70);
  ASSERT_EQ(effects.size(), 2u);
  EXPECT_EQ(effects[1].num, 2);
}

// Recorded from the bar's own output (VEYRUN_WRITE_GOLDENS=1): it only detects change; the
// worked fills and places are pinned by the cases above.
TEST_F(HeadStateBarTest, LayoutOfABoundBar) {
  actor->battleRoleVo->hp = 600;
  actor->activeBuff->maxPurpleShield = actor->activeBuff->nowPurpleShield = 200;
  // Elite type 1 puts the other mark into the recorded layout; the sprite test above covers type
  // 2.
  actor->battleRoleVo->jingYingType = 1;
  HeadStateBar* bar = BoundBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_FLOAT_EQ(bar->sprite_Hp->fillAmount, 0.5f);  // 600 / (1000 + 200)
  ExpectDump(UiObject(bar->gameObject()), "HeadStateBar.txt");
}

TEST_F(HeadStateBarTest, TheBossBarHoldsTheHiddenBarASecondaryBossShares) {
  BattleStateBoss* boss = Build<BattleStateBoss>(BattleStateBoss::Describe());
  ASSERT_NE(boss, nullptr);
  HeadStateBar* shared = boss->bossFuXueTiao.Get();
  ASSERT_NE(shared, nullptr);
  // The shared bar sits directly under the boss bar and starts inactive, yet its references are
  // already wired, so whoever borrows it can use it without building anything.
  EXPECT_EQ(shared->transform()->parent(), boss->transform());
  EXPECT_FALSE(shared->gameObject()->activeSelf());
  EXPECT_TRUE(shared->lianShaFxTrs && shared->buffUIFXTrs && shared->sprite_Hp);
}

TEST_F(HeadStateBarTest, ABuffSlotShowsItsIdCountAndColourAtItsPlace) {
  struct Case {
    int32_t id, buffId;
    bool gain;
    int32_t ceng;
    bool shown;
    const char* count;
    float x;
    Engine::Color colour;
  };
  // The two places fit 8 + 20·id: slot 0 at 8 and slot 2 at 48. A gain is green and a loss red, a
  // count of 0 leaves its label empty, and a buffId of -1 hides the slot.
  const Case cases[] = {
      {2, 501, true, 0, true, "", 48, {0, 1, 0, 1}},
      {0, 502, false, 3, true, "3", 8, {1, 0, 0, 1}},
      {1, -1, true, 1, false, nullptr, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.buffId);
    HadeBuffCell* cell = Build<HadeBuffCell>(HadeBuffCell::Describe());
    ASSERT_NE(cell, nullptr);
    cell->UpdateBuffVo(c.id, c.buffId, c.gain, c.ceng);
    EXPECT_EQ(cell->gameObject()->activeSelf(), c.shown);
    // A hidden slot is not looked at further; its count is null here and must not reach the text
    // comparison.
    if (!c.shown) continue;
    EXPECT_EQ(cell->labelId->text, std::to_string(c.buffId));
    EXPECT_EQ(cell->labelNum->text, c.count);
    EXPECT_EQ(cell->transform()->localPosition(), (Engine::Vector3{c.x, 0, 0}));
    EXPECT_EQ(cell->sprite_Col->color, c.colour);
  }
}

TEST_F(HeadStateBarTest, AnHpBarShowsTheLevelAndATickEvery5000Hp) {
  HpBar* bar = Build<HpBar>(HpBar::Describe());
  ASSERT_NE(bar, nullptr);
  // A maximum of 0 must give an empty bar and no ticks instead of a division by zero. Level 12
  // shows as "2" and level 3 below as "3".
  bar->SetHp(0, 0, 12);
  ASSERT_TRUE(RunUntilTweensEnd());
  EXPECT_EQ(bar->txtLevel->text, "2");
  EXPECT_FLOAT_EQ(bar->hp->transform()->localScale().x, 0);
  for (const auto& tick : bar->hpsutiaos) EXPECT_FALSE(tick->activeSelf());

  // 12000 hp: 2 ticks, 80 / 3 = 26 apart.
  bar->SetHp(6000, 12000, 3);
  ASSERT_TRUE(RunUntilTweensEnd());
  EXPECT_EQ(bar->txtLevel->text, "3");
  EXPECT_FLOAT_EQ(bar->hp->transform()->localScale().x, 0.5f);
  EXPECT_FLOAT_EQ(bar->hpGenSui->transform()->localScale().x, 0.5f);
  // Guards the index 2 read below: the third tick exists but stays off, since 12000 / 5000 gives
  // two.
  ASSERT_GE(bar->hpsutiaos.size(), 3u);
  EXPECT_TRUE(bar->hpsutiaos[0]->activeSelf());
  EXPECT_FLOAT_EQ(bar->hpsutiaos[0]->transform()->localPosition().x, 26);
  EXPECT_FLOAT_EQ(bar->hpsutiaos[1]->transform()->localPosition().x, 52);
  EXPECT_FALSE(bar->hpsutiaos[2]->activeSelf());

  // 60 fills half, so a full bar is 120; a negative value is held at 0.
  bar->nowSetNuQi(60);
  EXPECT_FLOAT_EQ(bar->nuQi->fillAmount, 0.5f);
  bar->nowSetNuQi(-6);
  EXPECT_FLOAT_EQ(bar->nuQi->fillAmount, 0);
}

}  // namespace
}  // namespace Veyrun::Testing
