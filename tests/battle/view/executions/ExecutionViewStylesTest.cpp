// Every execution code's view: which start effect and sound it shows, which hit explosions, and
// what its end and the battle's end take away, read from the spawn journal and the sounds.

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "base/HotFix.h"
#include "battle/view/executions/ExecutionViewsFixture.h"

namespace Veyrun::Testing {
namespace {

enum class Start { OneShot, Kept, Shell, Totem };  // Totem: kept, without a sound
enum class Hits { Standard, None, AtTotem };
enum class End { Plain, Kept, SoundOnly };

struct Style {
  int32_t code;
  Start start;
  Hits hits;
  End end;
  End battleEnd;
};

// One row per execution code, as the view of that code is specified.
constexpr Style kStyles[] = {
    {1, Start::OneShot, Hits::Standard, End::Plain, End::Plain},
    {2, Start::OneShot, Hits::Standard, End::Plain, End::Plain},
    {3, Start::OneShot, Hits::Standard, End::Plain, End::Plain},
    {4, Start::Kept, Hits::Standard, End::Kept, End::Kept},
    {5, Start::OneShot, Hits::Standard, End::Plain, End::Plain},
    {6, Start::OneShot, Hits::Standard, End::Plain, End::Plain},
    {7, Start::OneShot, Hits::None, End::SoundOnly, End::Plain},
    {8, Start::Kept, Hits::Standard, End::Kept, End::Kept},
    {9, Start::OneShot, Hits::Standard, End::Plain, End::Plain},
    {10, Start::Kept, Hits::Standard, End::Kept, End::Kept},
    {11, Start::Kept, Hits::Standard, End::Kept, End::Kept},
    {12, Start::OneShot, Hits::Standard, End::Plain, End::Plain},
    {13, Start::Kept, Hits::Standard, End::Kept, End::Kept},
    {14, Start::Kept, Hits::Standard, End::Kept, End::Kept},
    {15, Start::Shell, Hits::Standard, End::Plain, End::Plain},
    {16, Start::Shell, Hits::Standard, End::Plain, End::Plain},
    {17, Start::Kept, Hits::Standard, End::Kept, End::Kept},
    {18, Start::Kept, Hits::Standard, End::Kept, End::Kept},
    {19, Start::Kept, Hits::None, End::Kept, End::Kept},
    {20, Start::Kept, Hits::Standard, End::Kept, End::Kept},
    {21, Start::Kept, Hits::None, End::Kept, End::Kept},
    {22, Start::Kept, Hits::Standard, End::Kept, End::Kept},
    {23, Start::Totem, Hits::AtTotem, End::Kept, End::Kept},
};

class ExecutionViewStylesTest : public ExecutionViewTest {
 protected:
  // A view of `code` holding what its logic would have set: cast by the caster on the target,
  // from (1, 2) to (3, 4), now at (5, 6), 12 frames of flight.
  std::shared_ptr<BaseSkillExecute> Armed(int32_t code, const StaticEffectVo& row) {
    std::shared_ptr<BaseSkillExecute> unit = skills().GetSkiUnitByEffectType(code);
    unit->battleControl = control;
    unit->ownActive = caster.get();
    unit->skillVo = Skill(2);
    unit->skiEffectVo = &row;
    unit->targetData = LockOn(target.get());
    *unit->startPos = BattleV2(1, 2);
    *unit->fxEndPos = BattleV2(3, 4);
    *unit->nowSkiPos = BattleV2(5, 6);
    unit->needFrame = 12;
    return unit;
  }
  void Clear() {
    Mark();
    sounds.clear();
    faded.clear();
  }
};

TEST_F(ExecutionViewStylesTest, EachCodesViewShowsAndClearsItsRowOfStyles) {
  const Engine::Vector3 nowPos{5, 0, 6};
  const Engine::Vector3 wrist = caster->GetActivePosV3ByType(4);
  for (const Style& style : kStyles) {
    SCOPED_TRACE(style.code);
    StaticEffectVo& row = Row(style.code);
    Clear();
    std::shared_ptr<BaseSkillExecute> unit = Armed(style.code, row);
    ExecutionViewState& shown = Shown(*unit);

    // The start effect and sound.
    unit->TianJiaJiBenTeXiao();
    const auto starts = SpawnsOf(kStart);
    ASSERT_EQ(starts.size(), 1u);
    Engine::GameObject* startFx = starts[0].object.Get();
    ASSERT_NE(startFx, nullptr);
    EXPECT_EQ(startFx->transform()->localPosition(), style.start == Start::Shell ? wrist : nowPos);
    const bool keptFx = style.start == Start::Kept || style.start == Start::Totem;
    EXPECT_EQ(shown.effectUnitfxObj.Get(), keptFx ? startFx : nullptr);
    ASSERT_EQ(sounds.size(), style.start == Start::Totem ? 0u : 1u);
    const bool keptSound = style.start == Start::Kept;
    EXPECT_EQ(shown.remSoundEffect.Get(), keptSound ? sounds[0] : nullptr);
    EXPECT_EQ(unit->remSoundName, keptSound ? kSound : "");
    const std::vector<Engine::AudioSource*> startSounds = sounds;

    // Hit explosions: one per distinct actor, in the order met; none for a "null" explosion.
    Mark();
    sounds.clear();
    unit->TianJiaBaoDianTeXiao({target.get(), other.get(), target.get()});
    ReleaseQueuedExplosions();
    std::vector<Engine::Transform*> hitAt;
    for (const auto& s : SpawnsOf(kHit)) hitAt.push_back(style.hits == Hits::AtTotem ? nullptr : s.parent.Get());
    switch (style.hits) {
      case Hits::Standard:
        EXPECT_EQ(hitAt, (std::vector<Engine::Transform*>{target->GetFxTrsByPosType(0), other->GetFxTrsByPosType(0)}));
        EXPECT_TRUE(sounds.empty());
        break;
      case Hits::None:
        EXPECT_TRUE(hitAt.empty());
        EXPECT_TRUE(sounds.empty());
        break;
      case Hits::AtTotem:
        ASSERT_EQ(hitAt.size(), 1u);
        EXPECT_EQ(SpawnsOf(kHit)[0].object->transform()->localPosition(), nowPos);
        EXPECT_EQ(sounds.size(), 1u);
        break;
    }
    row.baoDianFxUrl = "null";
    Mark();
    const size_t requests = loads->pooledRequests.size();
    unit->TianJiaBaoDianTeXiao({target.get()});
    ReleaseQueuedExplosions();
    EXPECT_TRUE(Spawned().empty());
    EXPECT_EQ(loads->pooledRequests.size(), requests);
    row.baoDianFxUrl = kHit;

    // The end: a kept effect fades out and a kept sound stops; nothing else is touched.
    faded.clear();
    unit->ownActive = nullptr;
    unit->OnDestroy();
    const bool fades = style.end == End::Kept && keptFx;
    EXPECT_EQ(faded, fades ? std::vector<Engine::GameObject*>{startFx} : std::vector<Engine::GameObject*>{});
    EXPECT_EQ(Playing(startSounds), style.end != End::Plain && keptSound ? 0u : startSounds.size());
    EXPECT_FALSE(startFx->IsDestroyPending());

    // The battle's end: a kept effect goes at once, without fading.
    Clear();
    std::shared_ptr<BaseSkillExecute> cleared = Armed(style.code, row);
    cleared->TianJiaJiBenTeXiao();
    ASSERT_EQ(SpawnsOf(kStart).size(), 1u);
    Engine::GameObject* clearedFx = SpawnsOf(kStart)[0].object.Get();
    const std::vector<Engine::AudioSource*> clearedSounds = sounds;
    cleared->ClearFxWhenBattleEnd();
    EXPECT_TRUE(faded.empty());
    EXPECT_EQ(clearedFx->IsDestroyPending(), style.battleEnd == End::Kept && keptFx);
    EXPECT_EQ(Shown(*cleared).effectUnitfxObj.Get(), style.battleEnd == End::Kept || !keptFx ? nullptr : clearedFx);
    EXPECT_EQ(Playing(clearedSounds), style.battleEnd != End::Plain && keptSound ? 0u : clearedSounds.size());
  }
}

// Each view class has hook slots of its own name: a script that fills one view's hook leaves
// the other views alone.
TEST_F(ExecutionViewStylesTest, EachViewsHooksHaveSlotsOfItsOwnName) {
  static constexpr const char* kViews[] = {
      "SkillPuTongUnit",        "SkillZiDanUnit",        "SkillZhiFeiUnit",
      "SkillBaoFengXueUnit",    "SkillHuiXuanUnit",      "SkillTuoShouBaoFengXueUnit",
      "SkillAmuLianJiUnit",     "SkillLongWangUnit",     "SkillTeShuZhiFeiUnit",
      "SkillZhengYiUnit",       "SkillXuanFengZhanUnit", "SkillYanShiHuoJianUnit",
      "SkillLongHouMoFaUnit",   "SkillXueShiLianJiUnit", "SkillHuoJianBaoFengXueUnit",
      "SkillPaoJiPaoUnit",      "SkillLongHouUnit",      "SkillShaShaUnit",
      "SkillWZLYUnit",          "SkillAnDongNiUnit",     "SkillWYLZLYUnit",
      "SkillLangRenLianJiUnit", "SkillTuTengZhuUnit",
  };
  auto& registry = HotFix::Registry::Instance();
  for (const char* hook : {"TianJiaJiBenTeXiao", "TianJiaBaoDianTeXiao", "OnDestroy", "ClearFxWhenBattleEnd"}) {
    SCOPED_TRACE(hook);
    EXPECT_TRUE(registry.Find(std::string("ExecutionView.") + hook).empty());
    for (const char* view : kViews) EXPECT_FALSE(registry.Find(std::string(view) + "." + hook).empty()) << view;
  }
  int calls = 0;
  for (HotFix::RegisteredSlot* slot : registry.Find("SkillZiDanUnit.TianJiaJiBenTeXiao"))
    ASSERT_TRUE(slot->FillDynamic([&calls](auto) {
      ++calls;
      return std::optional<HotFix::DynamicValue>(HotFix::DynamicValue());
    }));
  struct ClearSlots {
    ~ClearSlots() { HotFix::Registry::Instance().ClearAll(); }
  } clearSlots;
  Clear();
  Armed(2, Row(2))->TianJiaJiBenTeXiao();  // the bullet's view: replaced
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(SpawnsOf(kStart).empty());
  Clear();
  Armed(3, Row(3))->TianJiaJiBenTeXiao();  // the flight's view: its own start effect
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(SpawnsOf(kStart).size(), 1u);
}

TEST_F(ExecutionViewStylesTest, AKeptSoundIsStoppedOnlyWhileItsPooledSourceStillPlaysIt) {
  struct Case {
    const char* name;
    const char* nowPlaying;  // the source's clip at the end
    bool stopped;
  };
  for (const Case& c : {Case{"still its own clip", kSound, true}, Case{"reused for another sound", "other", false}}) {
    SCOPED_TRACE(c.name);
    sounds.clear();
    std::shared_ptr<BaseSkillExecute> unit = Armed(S::Execute_BaoFengXue, Row(S::Execute_BaoFengXue));
    unit->TianJiaJiBenTeXiao();
    ASSERT_EQ(sounds.size(), 1u);
    Engine::AudioSource* source = sounds[0];
    source->SetClip(std::make_shared<Engine::AudioClip>(Engine::AudioClip{c.nowPlaying, 5}));
    source->Play();
    unit->ownActive = nullptr;
    unit->OnDestroy();
    EXPECT_EQ(source->isPlaying(), !c.stopped);
    EXPECT_EQ(Shown(*unit).remSoundEffect.Get(), c.stopped ? nullptr : source);
    EXPECT_EQ(unit->remSoundName, c.stopped ? "" : kSound);
  }

  // A row without a sound keeps none, and its end touches no source.
  sounds.clear();
  StaticEffectVo& silent = Row(S::Execute_BaoFengXue);
  silent.soundEffect.clear();
  std::shared_ptr<BaseSkillExecute> unit = Armed(S::Execute_BaoFengXue, silent);
  unit->TianJiaJiBenTeXiao();
  EXPECT_TRUE(sounds.empty());
  EXPECT_FALSE(Shown(*unit).remSoundEffect);
  EXPECT_EQ(unit->remSoundName, "");
}

}  // namespace
}  // namespace Veyrun::Testing
