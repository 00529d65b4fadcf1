/*
 * Builds a small battle of a giver and a holder, feeds buff requests into the holder's real buff
 * component and checks the outcome in the component's list and totals, in the fighters' records
 * and in the text trace. A request usually goes from Request through Add into AddBuffUnitToActor.
 * What follows is driven by hand through UpdateBuffsLogic and WhenWhileBeDamage, so an update sees
 * the frame that the test passes in. The trace has to be in text mode before the first request,
 * because draws are counted by searching it.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "base/HotFix.h"
#include "battle/BattleTestSupport.h"
#include "battle/core/BattleTrace.h"
#include "battle/fighter/ActiveBuffComponent.h"
#include "battle/fighter/BeiDongVo.h"
#include "battle/fighter/SupBuffVo.h"
#include "core/defines/AttributeDefine.h"
#include "platform/engine/Debug.h"
#include "tables/battle/BuffTables.h"

namespace Veyrun {
namespace {

using namespace Testing;

// A fighter with the real buff component that counts the immune texts it shows.
class Holder : public ProbeFighter {
 public:
  void MianYiWenZi() override { ++immune; }
  int immune = 0;
};

class ActiveBuffComponentTest : public BattleTest {
 public:
  void SetUp() override {
    BattleTest::SetUp();
    Reset();
  }
  // A new battle with the giver and the holder.
  void Reset() {
    InitBattle();
    control->trace().SetMode(BattleTraceMode::Text);
    // Emptied before the fighters are made, so a repeated Reset leaves no text of the previous
    // case for Draws to count.
    control->trace().Clear();
    // The giver has template 11 and the holder template 22. The trace calls them 1 and 2, as in
    // atk:1target:2.
    source = Make({1, 1, 100, 2, 2}, 11);
    holder = Make({2, 2, 100, 3, 2}, 22);
  }
  // The record is filled before Create receives it. Its 10000 hp is the base of many expected
  // amounts, such as 10000 × 10 % = 1000 for a magic shield. The template matters for stacking,
  // where two fighters with the same templateId count as one giver.
  std::shared_ptr<Holder> Make(const FighterSpec& spec, int32_t templateId) {
    auto vo = Record(spec);
    vo->templateId = templateId;
    vo->initHp = vo->hp = 10000;
    vo->atbVoList.emplace_back(AttributeDefine::Core_Attack, 1000);
    auto fighter = std::make_shared<Holder>();
    fighter->Create(vo, control);
    centre()->AddBaseActiveWhenBefore(fighter);
    return fighter;
  }
  // The life runs from the centre's current frame to end. The chance goes into eftGreen and is 100
  // by default, so a refusal comes from a rule and not from an unlucky draw.
  SupBuffVo Request(int32_t id, BaseActive* from, double chance = 100, double parm = 0, int64_t end = 300) {
    SupBuffVo request;
    request.buffId = id;
    request.from_actor = from;
    request.startlifeFrme = centre()->nowFrame;
    request.endlifeFrme = end;
    request.eftGreen = chance;
    request.parm = parm;
    return request;
  }
  // The request is local, so whatever the component writes into it is lost on return. A test that
  // needs the changed request calls AddBuffUnitToActor itself. A null on stands for the holder.
  bool Add(const StaticBuffVo& row, BaseActive* from, Holder* on = nullptr, double parm = 0, int64_t end = 300) {
    SupBuffVo request = Request(row.buffId, from, 100, parm, end);
    return (on ? on : holder.get())->activeBuff->AddBuffUnitToActor(row, request);
  }
  // The prefix fun: marks a draw and keeps out the plain AddBuffUnitToActor:501 line, which is
  // written for refused requests as well. Searching again from at + 1 makes the loop move past the
  // last match.
  size_t Draws() const {
    const std::string& text = control->logData();
    size_t n = 0;
    for (size_t at = text.find("fun:AddBuffUnitToActor"); at != std::string::npos;
         at = text.find("fun:AddBuffUnitToActor", at + 1))
      ++n;
    return n;
  }
  ActiveBuffComponent& Buffs() { return *holder->activeBuff; }
  // A working buff of that type on the holder, put straight into its list.
  void Give(int32_t type) {
    // The id is 400 + type, so type 43 gives 443, clear of the tested row 501. Going round
    // AddBuffUnitToActor leaves no draw in the trace, so the count belongs to the tested request
    // alone.
    const StaticBuffVo row = BuffRow(400 + type, type);
    holder->activeBuff->buffList.push_back(std::make_shared<BuffVo>(row, Request(row.buffId, source.get())));
  }

  std::shared_ptr<Holder> source, holder;
};

TEST_F(ActiveBuffComponentTest, LandingDrawsOncePerRequestThatPassesTheHolderChecks) {
  struct Case {
    const char* name;
    std::function<void(ActiveBuffComponentTest&, StaticBuffVo&)> setUp;
    bool lands;
    size_t draws;
    int immune;
  };
  // The draws column shows the order of the checks. A dying holder or a player record is refused
  // before the draw and leaves 0, while the immunities and add type 3 refuse after it and leave 1.
  // Only the immunities show the immune text.
  const std::vector<Case> cases = {
      {"chance 100 still draws", [](auto&, auto&) {}, true, 1, 0},
      {"boss with a row not for bosses",
       [](auto& t, auto& row) {
         t.holder->battleRoleVo->ifBoss = true;
         row.effectiveForBoss = false;
       },
       false, 1, 1},
      {"control on an immune fighter",
       [](auto& t, auto& row) {
         row.ifKongZhi = true;
         t.holder->battleRoleVo->ifBoss = true;
       },
       false, 1, 1},
      {"control under a control immunity (43)",
       [](auto& t, auto& row) {
         row.ifKongZhi = true;
         t.Give(43);
       },
       false, 1, 1},
      {"control under a timed debuff immunity (77)",
       [](auto& t, auto& row) {
         row.ifKongZhi = true;
         t.Give(77);
       },
       false, 1, 1},
      {"control on a channel kept by 1038",
       [](auto& t, auto& row) {
         row.ifKongZhi = true;
         t.holder->stateVo->state = StateDefine::USESKILL_CONTINUE;
         AddPassive(*t.holder->battleRoleVo, 1038, {0});
       },
       false, 1, 1},
      {"control on a channel without 1038",
       [](auto& t, auto& row) {
         row.ifKongZhi = true;
         t.holder->stateVo->state = StateDefine::USESKILL_CONTINUE;
       },
       true, 1, 0},
      {"add type 3", [](auto&, auto& row) { row.buffAddType = 3; }, false, 1, 0},
      {"a dying holder", [](auto& t, auto&) { t.holder->stateVo->state = StateDefine::DYING; }, false, 0, 0},
      {"a main player record", [](auto& t, auto&) { t.holder->battleRoleVo->ifPlayer = true; }, false, 0, 0},
  };
  for (const Case& c : cases) {
    // The set-ups change the holder's record, state and buff list, so a case needs a new battle to
    // start from.
    Reset();
    StaticBuffVo row = BuffRow(501, 7);
    c.setUp(*this, row);
    EXPECT_EQ(Add(row, source.get()), c.lands) << c.name;
    EXPECT_EQ(Draws(), c.draws) << c.name;
    EXPECT_EQ(holder->immune, c.immune) << c.name;
    EXPECT_EQ(Buffs().GetBuffNumByBuffId(501), c.lands ? 1 : 0) << c.name;
    // The request is traced whatever becomes of it, even when the holder is refused before the
    // draw.
    EXPECT_NE(control->logData().find(" AddBuffUnitToActor:501\n"), std::string::npos) << c.name;
  }
}

TEST_F(ActiveBuffComponentTest, AnUnknownAddTypeIsLoggedOncePerBuff) {
  // Has to exist before the first request, since that is the one expected to write the log line.
  Engine::LogRecorder log;
  StaticBuffVo row = BuffRow(502, 7, 3);
  EXPECT_FALSE(Add(row, source.get()));
  EXPECT_FALSE(Add(row, source.get()));
  EXPECT_EQ(log.Count("buff 502 has add type 3"), 1u);
  EXPECT_TRUE(Buffs().buffList.empty());
}

// The type 24 buff is used up by the first debuff it refuses, so the same request lands the second
// time. ifOk = false is what makes the row a debuff here.
TEST_F(ActiveBuffComponentTest, OneProtectionBuffRefusesOneDebuffAndIsSpent) {
  Add(BuffRow(600, 24), source.get());
  StaticBuffVo debuff = BuffRow(601, 7);
  debuff.ifOk = false;
  EXPECT_FALSE(Add(debuff, source.get()));
  EXPECT_EQ(holder->immune, 1);
  EXPECT_TRUE(Add(debuff, source.get()));
}

TEST_F(ActiveBuffComponentTest, StunReflectionWithinAndOutsideItsCooldown) {
  // The passive is placed both in the record's list and in the state's beiDong1223 field. No frame
  // passes between the two requests, so the second falls within the 100 frames of cooldown.
  auto passive = AddPassive(*holder->battleRoleVo, 1223, {0});
  passive->cdFrame = 100;
  holder->stateVo->beiDong1223 = passive;
  const StaticBuffVo stun = BuffRow(700, 15);
  // The result speaks for the holder alone: it is false although the stun did land, on the source.
  EXPECT_FALSE(Add(stun, source.get()));
  EXPECT_EQ(source->activeBuff->GetBuffNumByBuffId(700), 1) << "sent back";
  EXPECT_EQ(Draws(), 2u) << "the reflected request draws again on the source";
  EXPECT_TRUE(Add(stun, source.get())) << "inside the cooldown the stun lands";
}

// Layers are counted by the giver's template, not by fighter and not over the whole list. Source
// and other share template 11, stranger has 33. After three requests the list is 1, 2, 9 and
// template 11 is at its limit of 2, so the fourth request drops 1 and appends 3. Counting over the
// whole list would have left 9, 3.
TEST_F(ActiveBuffComponentTest, Stacking) {
  auto other = Make({1, 3, 100, 1, 2}, 11);
  auto stranger = Make({1, 4, 100, 1, 1}, 33);
  const StaticBuffVo layers = BuffRow(800, 7, 1, 2);
  Add(layers, source.get(), nullptr, 1);
  Add(layers, other.get(), nullptr, 2);
  Add(layers, stranger.get(), nullptr, 9);
  EXPECT_TRUE(Add(layers, source.get(), nullptr, 3));
  std::vector<double> parms;
  for (const auto& b : Buffs().buffList) parms.push_back(b->parm);
  EXPECT_EQ(parms, (std::vector<double>{2, 9, 3})) << "the oldest layer of the template went";

  // Add type 0 keeps one buff for a template and refuses the newcomer instead of replacing the old
  // one.
  const StaticBuffVo once = BuffRow(801, 7, 0);
  EXPECT_TRUE(Add(once, source.get()));
  EXPECT_FALSE(Add(once, other.get())) << "same template, other fighter";
  EXPECT_TRUE(Add(once, stranger.get()));
}

// The parameter is turned into whole tenths: 12.34 becomes 123 and the rest is dropped. The
// caller's request is changed too, so using it a second time would convert it again.
TEST_F(ActiveBuffComponentTest, PointsBuffsConvertTheRequestInPlace) {
  SupBuffVo request = Request(900, source.get(), 100, 12.34);
  ASSERT_TRUE(Buffs().AddBuffUnitToActor(BuffRow(900, 30), request));
  EXPECT_EQ(request.parm, 123);
  EXPECT_EQ(Buffs().GetBuffEftParmByType(30), 123);
}

TEST_F(ActiveBuffComponentTest, ShieldsTakeHitsPurpleFirst) {
  Add(BuffRow(1000, 60), source.get(), nullptr, 500);
  Add(BuffRow(1001, 71), source.get(), nullptr, 3);  // 10000 × 30 / 1000
  EXPECT_EQ(Buffs().maxPurpleShield, 300);
  // The purple 300 goes first and leaves 300 of the hit for the ordinary shield, which keeps 500 −
  // 300 = 200. The emptied purple buff stops working but is still in the list.
  EXPECT_EQ(Buffs().WhenWhileBeDamage(600, 0), 0);
  EXPECT_EQ(holder->stateVo->tempLoseHuDun, 600);
  EXPECT_EQ(Buffs().nowPurpleShield, 0);
  EXPECT_EQ(Buffs().nowShield, 200);
  EXPECT_FALSE(Buffs().buffList[1]->ifWorking);
  EXPECT_NE(control->logData().find(" maxPurpleShield:300 nowPurpleShield:300\n"), std::string::npos);
}

TEST_F(ActiveBuffComponentTest, TheOrdinaryShieldsAreWalkedEvenWhenThePurpleOnesTookTheHit) {
  struct Case {
    const char* name;
    double ordinary, purple;  // strengths: an ordinary shield of -300 or 500, a purple one
    // through is the damage returned and used is hit − through, so it turns negative when a shield
    // adds damage. In the first case purple takes 200 of its 300, the remaining 0 minus −300 gives
    // 300 through, and used is 200 − 300 = −100.
    int64_t hit, through, used, purpleLeft;
  };
  // A shield of negative strength breaks on any walk over it and hands its strength back.
  const Case cases[] = {
      {"the purple shield takes it all, the negative one gives 300 back", -300, 3, 200, 300, -100, 100},
      {"the purple shield breaks, the negative one adds to the rest", -300, 3, 400, 400, 0, 0},
      {"no purple shield", -300, 0, 200, 500, -300, 0},
      {"a positive shield after a purple one that took it all stays whole", 500, 3, 200, 0, 200, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    Add(BuffRow(1000, 60), source.get(), nullptr, c.ordinary);
    if (c.purple != 0) Add(BuffRow(1001, 71), source.get(), nullptr, c.purple);  // 10000 × 30 / 1000
    EXPECT_EQ(Buffs().WhenWhileBeDamage(c.hit, 0), c.through);
    EXPECT_EQ(holder->stateVo->tempLoseHuDun, c.used);
    EXPECT_EQ(Buffs().nowPurpleShield, c.purpleLeft);
    EXPECT_EQ(Buffs().nowShield, c.ordinary < 0 ? 0 : c.ordinary);
    // The ordinary shield was added first, so it is at index 0 with or without a purple one.
    EXPECT_EQ(Buffs().buffList[0]->ifWorking, c.ordinary > 0);
  }
  // Strengths past the 64-bit range wrap: after −(2^63 − 1) the hit is −2^63 + 9, which a shield
  // of 100 takes, left at 100 − (−2^63 + 9).
  Reset();
  Add(BuffRow(1000, 60), source.get(), nullptr, 0);
  Add(BuffRow(1002, 60), source.get(), nullptr, 100);
  // Written straight into the field because a request's strength is a double, which cannot hold
  // 2^63 − 1 exactly.
  Buffs().buffList[0]->remberNowShield = -std::numeric_limits<int64_t>::max();
  Buffs().UpdateALlShieldWhenBuffNumChange();
  EXPECT_EQ(Buffs().WhenWhileBeDamage(10, 0), 0);
  EXPECT_EQ(holder->stateVo->tempLoseHuDun, 10);
  EXPECT_EQ(Buffs().buffList[1]->remberNowShield, std::numeric_limits<int64_t>::min() + 91);
}

TEST_F(ActiveBuffComponentTest, AMagicShieldLetsAPhysicalHitThrough) {
  Add(BuffRow(1100, 101), source.get(), nullptr, 10);  // 10 % of 10000
  Buffs().nowShield = 0;                               // the refresh must put it back
  // No purple buff stands behind this 1. The full 50 still comes through, so a bare total takes
  // nothing off the hit.
  Buffs().nowPurpleShield = 1;
  EXPECT_EQ(Buffs().WhenWhileBeDamage(50, 0), 50);
  EXPECT_EQ(Buffs().nowShield, 1000);
  // The second argument is the kind of hit: the same 50 passes with 0 and is taken with 1.
  EXPECT_EQ(Buffs().WhenWhileBeDamage(50, 1), 0);
}

// One point of anger pays for 5 damage, the buff's parameter. A hit of 12 costs 2 points and the
// odd 2 damage are not charged. A hit of 30 needs 6 points, so 4 pay for 20, 10 comes through and
// the buff ends with the anger.
TEST_F(ActiveBuffComponentTest, AngerPaysForHitsUnderType109) {
  holder->battleRoleVo->nuqi = 4;
  Add(BuffRow(1200, 109), source.get(), nullptr, 5);
  EXPECT_EQ(Buffs().WhenWhileBeDamage(12, 0), 0);
  EXPECT_EQ(holder->battleRoleVo->nuqi, 2);
  holder->battleRoleVo->nuqi = 4;
  EXPECT_EQ(Buffs().WhenWhileBeDamage(30, 0), 10);
  EXPECT_EQ(holder->battleRoleVo->nuqi, 0);
  EXPECT_FALSE(Buffs().GetIfHaveByBuffType(109));
}

TEST_F(ActiveBuffComponentTest, ABuffEndingThisFrameTicksNowAndGoesNextUpdate) {
  std::vector<int64_t> ticks;
  // The replacement only notes the frame, which shows when a tick is due without running its
  // effect.
  VEYRUN_HOTFIX_FILL(&ActiveBuffComponent::UpdateTheOneBuffVo, [&](ActiveBuffComponent*, const std::shared_ptr<BuffVo>&,
                                                                   int64_t frame) { ticks.push_back(frame); });
  Add(BuffRow(1300, 7), source.get(), nullptr, 0, 5);
  Buffs().UpdateBuffsLogic(5);
  Buffs().UpdateBuffsLogic(6);
  // The hook is set on the class's method, not on one object, and the lambda refers to the local
  // ticks. Left in place, it would be called after that list is gone.
  VEYRUN_HOTFIX_FILL(&ActiveBuffComponent::UpdateTheOneBuffVo, nullptr);
  EXPECT_EQ(ticks, (std::vector<int64_t>{5}));
  EXPECT_TRUE(Buffs().buffList.empty());
  EXPECT_NE(control->logData().find("A:2 buffID:1300 Lose\n"), std::string::npos);
}

// A count of 0 is treated as 1. With false nothing is removed, even with a count of 5, because the
// two buffs left are of the kind that true takes.
TEST_F(ActiveBuffComponentTest, ADispelOfNoneStillTakesOne) {
  for (int32_t id : {1400, 1401, 1402}) Add(BuffRow(id, 7), source.get());
  EXPECT_EQ(Buffs().ClearShuGeBuff(true, 0), 1);
  EXPECT_EQ(Buffs().buffList.size(), 2u);
  EXPECT_EQ(Buffs().ClearShuGeBuff(false, 5), 0);
}

// A charm gives the holder the source's enemy camp, here 2. Its end does not bring back the 3 from
// before the charm; the camp is worked out again from the holder's first camp 2, which gives 1.
TEST_F(ActiveBuffComponentTest, ACharmEndsOnTheCampOppositeTheFirst) {
  holder->battleRoleVo->enemy_camp = 3;  // as another rule left it
  source->battleRoleVo->enemy_camp = 2;
  Add(BuffRow(1500, 36), source.get());
  EXPECT_EQ(holder->battleRoleVo->enemy_camp, 2);
  Buffs().ClearAllBuff();
  EXPECT_EQ(holder->battleRoleVo->enemy_camp, 1);
}

// A second query overwrites what the first reference shows, so a caller has to finish with a
// result, or copy it, before asking again.
TEST_F(ActiveBuffComponentTest, TheScratchListIsOneObject) {
  Add(BuffRow(1600, 7), source.get());
  Add(BuffRow(1601, 8), source.get());
  const auto& first = Buffs().GetBuffVoByType(7);
  const auto& second = Buffs().GetBuffVoByType(8);
  EXPECT_EQ(&first, &second);
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0]->buffId, 1601);
}

TEST_F(ActiveBuffComponentTest, PeriodicBuffsTickOnceASecondFromTheirStart) {
  // Low enough that four heals of 1000, 10 % of 10000, stay below the full hp.
  holder->battleRoleVo->hp = 1000;
  SupBuffVo request = Request(1700, source.get(), 100, 10, 190);
  request.startlifeFrme = 100;
  ASSERT_TRUE(Buffs().AddBuffUnitToActor(BuffRow(1700, 5), request));
  // Goes one frame past the end at 190, because a buff still ticks on its last frame and is
  // removed by the update after it.
  for (int64_t frame = 100; frame <= 191; ++frame) Buffs().UpdateBuffsLogic(frame);
  size_t heals = 0;
  const std::string& text = control->logData();
  for (size_t at = text.find("atk:1target:2value:1000\n"); at != std::string::npos;
       at = text.find("atk:1target:2value:1000\n", at + 1))
    ++heals;
  EXPECT_EQ(heals, 4u) << "frames 100, 130, 160 and 190";
  EXPECT_TRUE(Buffs().buffList.empty());
}

TEST_F(ActiveBuffComponentTest, DamageOverTimeIsCappedByTheSourcesAttack) {
  source->battleRoleVo->atbVoList = {{AttributeDefine::Core_Attack, 5000}};
  holder->battleRoleVo->initHp = holder->battleRoleVo->hp = 20000;
  SupBuffVo purple = Request(1800, holder.get(), 100, 5);  // 20000 × 50 / 1000
  ASSERT_TRUE(Buffs().AddBuffUnitToActor(BuffRow(1800, 71), purple));
  ASSERT_EQ(Buffs().nowPurpleShield, 1000);
  // The base is the hp plus the purple shield, 20000 + 1000. The result 672 is below the cap of 20
  // % of 5000 and is taken from the shield.
  SupBuffVo burn = Request(1801, source.get(), 100, 3.25);  // tenths 32: 32 × 21000 / 1000
  ASSERT_TRUE(Buffs().AddBuffUnitToActor(BuffRow(1801, 12), burn));
  Buffs().UpdateBuffsLogic(centre()->nowFrame);
  EXPECT_EQ(Buffs().nowPurpleShield, 1000 - 672);

  auto other = Make({2, 5, 100, 4, 4}, 44);
  other->battleRoleVo->initHp = other->battleRoleVo->hp = 1000000;
  // By the burn's formula, 500 tenths of 1000000 hp would be 500000, so here the cap of 1000
  // decides.
  SupBuffVo bleed = Request(1802, source.get(), 100, 50);
  ASSERT_TRUE(other->activeBuff->AddBuffUnitToActor(BuffRow(1802, 10), bleed));
  other->activeBuff->UpdateBuffsLogic(centre()->nowFrame);
  const int64_t lost = 1000000 - other->battleRoleVo->hp;
  EXPECT_GT(lost, 0);
  EXPECT_LE(lost, 1000) << "20 % of the source's attack";
}

TEST_F(ActiveBuffComponentTest, SomePeriodicTypesNeverAct) {
  for (int32_t type : {53, 94}) {
    SupBuffVo request = Request(1900 + type, source.get(), 100, 50);
    ASSERT_TRUE(Buffs().AddBuffUnitToActor(BuffRow(1900 + type, type), request));
  }
  // The current frame is also the start frame, on which a periodic buff has its first tick, so one
  // update is enough to show that these two do nothing.
  Buffs().UpdateBuffsLogic(centre()->nowFrame);
  EXPECT_EQ(holder->battleRoleVo->hp, 10000);
  EXPECT_EQ(control->logData().find("MainSkill id:"), std::string::npos);
}

}  // namespace
}  // namespace Veyrun
