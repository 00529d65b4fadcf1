/*
 * Checks how a buff record is filled from a table row and an apply request, what is left in a
 * request after clearing, and how an aura record finds the fighter that owns it. The buff tests
 * share one row and vary the request, so an expected value can be traced to one of the two inputs.
 * The aura tests get a new battle centre from their fixture and set its fighter list themselves.
 * The owner is looked up on demand and remembered once found, so the order of list changes and
 * lookups matters.
 */
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "battle/core/BattleCenter.h"
#include "battle/core/BattleControl.h"
#include "battle/fighter/BaseActive.h"
#include "battle/fighter/BattleRoleVo.h"
#include "battle/fighter/BattleSkillVo.h"
#include "battle/fighter/BeiDongVo.h"
#include "battle/fighter/BuffVo.h"
#include "battle/fighter/HaloVo.h"
#include "battle/fighter/RemDmgVo.h"
#include "battle/fighter/SupBuffVo.h"
#include "platform/engine/objects/GameObject.h"
#include "support/EngineFixture.h"
#include "tables/battle/BuffTables.h"
#include "tables/battle/PasSkiEftVo.h"

namespace Veyrun {
namespace {

// ifOk, ifCanQuSan and maxAttch differ from what a default BuffVo holds, so a field that was not
// taken over from the row shows up as a failed expectation.
StaticBuffVo StackingRow() {
  StaticBuffVo row;
  row.buffId = 142;
  row.buffType = 30;
  row.ifOk = false;
  row.ifCanQuSan = true;
  row.buffAddType = 1;
  row.maxAttch = 3;
  row.effectiveForBoss = true;
  row.ifKongZhi = true;
  row.ifSurprise = false;
  row.url = "Effects/Buff/fx_a";
  row.urlUI = "Effects/Buff/fx_ui";
  row.fxPosType = 2;
  row.urlAudio = "Audio/buff";
  return row;
}

TEST(BuffVo, DefaultsAreNotWorking) {
  BuffVo buff;
  EXPECT_EQ(buff.buffId, 0);
  EXPECT_TRUE(buff.ifOk);
  EXPECT_FALSE(buff.ifKeQuSan);
  EXPECT_EQ(buff.buffAddType, 1);
  EXPECT_EQ(buff.maxCeng, 1);
  // -1 marks frames that were never set, which keeps an empty record apart from a buff that starts
  // at frame 0.
  EXPECT_EQ(buff.startFrame, -1);
  EXPECT_EQ(buff.endFrame, -1);
  EXPECT_EQ(buff.buffFxUrl, "");
  EXPECT_EQ(buff.buffFxUIUrl, "");
  EXPECT_EQ(buff.buffAudioUrl, "");
  EXPECT_EQ(buff.from_actor, nullptr);
  EXPECT_EQ(buff.from_skiVo, nullptr);
  EXPECT_FALSE(buff.ifWorking);
}

TEST(BuffVo, RowAndRequestMakeAWorkingBuff) {
  BaseActive source;
  auto request = std::make_shared<SupBuffVo>();
  request->buffId = 142;
  request->fromSkillVo = std::make_shared<BattleSkillVo>();
  request->from_actor = &source;
  request->startlifeFrme = 40;
  request->endlifeFrme = 130;
  request->eftGreen = 80;
  request->parm = 12.34;
  // Added to the row's own limit: 3 + 2 gives the five layers expected below.
  request->excUpCeng = 2;

  BuffVo buff(StackingRow(), *request);
  EXPECT_EQ(buff.buffId, 142);
  EXPECT_EQ(buff.buffType, 30);
  EXPECT_FALSE(buff.ifOk);
  EXPECT_TRUE(buff.ifKeQuSan);
  EXPECT_EQ(buff.buffAddType, 1);
  EXPECT_EQ(buff.maxCeng, 5);
  EXPECT_TRUE(buff.eftForBoss);
  EXPECT_TRUE(buff.ifKongZhi);
  EXPECT_FALSE(buff.ifSurPrise);
  EXPECT_EQ(buff.buffFxUrl, "Effects/Buff/fx_a");
  EXPECT_EQ(buff.buffFxUIUrl, "Effects/Buff/fx_ui");
  EXPECT_EQ(buff.buffAudioUrl, "Audio/buff");
  EXPECT_EQ(buff.buffPosStay, 2);
  EXPECT_EQ(buff.startFrame, 40);
  EXPECT_EQ(buff.endFrame, 130);
  EXPECT_EQ(buff.from_actor, &source);
  // Compares the pointers: the record shares the request's skill object and does not make its own.
  EXPECT_EQ(buff.from_skiVo, request->fromSkillVo);
  EXPECT_EQ(buff.parm, 12.34);
  EXPECT_EQ(buff.hadUseCiShu, 0);
  EXPECT_EQ(buff.remberMaxShield, 0);
  EXPECT_EQ(buff.remberNowShield, 0);
  EXPECT_TRUE(buff.ifWorking);
}

// 2147483647 + 1 must come out as -2147483648. Signed overflow is undefined in C++, so this holds
// only while the sum is formed with wrapping arithmetic.
TEST(BuffVo, LayerLimitBeyondTheIntegerRangeWraps) {
  StaticBuffVo row = StackingRow();
  row.maxAttch = std::numeric_limits<int32_t>::max();
  SupBuffVo request;
  request.excUpCeng = 1;
  EXPECT_EQ(BuffVo(row, request).maxCeng, std::numeric_limits<int32_t>::min());
}

TEST(BuffVo, CoverRewritesARecordAsNew) {
  SupBuffVo request;
  request.parm = 7;
  BuffVo buff;
  // Leftovers of an earlier use. Covering has to zero them, or the new buff would start with spent
  // uses and an old shield.
  buff.hadUseCiShu = 3;
  buff.remberMaxShield = 900;
  buff.remberNowShield = 450;
  buff.remberSusNormalAtk = 2;
  buff.CoverBuffVo(StackingRow(), request);
  EXPECT_EQ(buff.hadUseCiShu, 0);
  EXPECT_EQ(buff.remberMaxShield, 0);
  EXPECT_EQ(buff.remberNowShield, 0);
  EXPECT_EQ(buff.remberSusNormalAtk, 0);
  // The request asks for no extra layers, so the row's limit of 3 stands.
  EXPECT_EQ(buff.maxCeng, 3);
  EXPECT_EQ(buff.parm, 7);
  EXPECT_TRUE(buff.ifWorking);
}

// One request adds every layer; the strength written back into it for the first layer is
// what the second layer starts from, while each layer keeps its own copy.
TEST(BuffVo, LayersOfOneRequestReadItsRewrittenStrength) {
  auto request = std::make_shared<SupBuffVo>();
  request->parm = 12.34;
  BuffVo first(StackingRow(), *request);
  request->parm = 123;  // the component's conversion for points buffs
  BuffVo second(StackingRow(), *request);
  EXPECT_EQ(first.parm, 12.34);
  EXPECT_EQ(second.parm, 123);
}

// A cleared request still holds a reference to its skill, so code that reuses the request for
// another skill must assign fromSkillVo again.
TEST(SupBuffVo, ClearKeepsTheSourceSkill) {
  BaseActive source;
  SupBuffVo request;
  EXPECT_EQ(request.buffId, -1);
  EXPECT_EQ(request.fromSkillVo, nullptr);
  auto skill = std::make_shared<BattleSkillVo>();
  request.buffId = 9;
  request.fromSkillVo = skill;
  request.from_actor = &source;
  request.startlifeFrme = 1;
  request.endlifeFrme = 2;
  request.eftGreen = 3;
  request.parm = 4;
  request.excUpCeng = 5;
  request.Clear();
  EXPECT_EQ(request.buffId, -1);
  EXPECT_EQ(request.fromSkillVo, skill);
  EXPECT_EQ(request.from_actor, nullptr);
  // The values set above are all positive, so a leftover cannot cancel out in the sum.
  EXPECT_EQ(request.startlifeFrme + request.endlifeFrme + request.excUpCeng, 0);
  EXPECT_EQ(request.eftGreen, 0);
  EXPECT_EQ(request.parm, 0);
}

TEST(RemDmgVo, HoldsAmountAndAttacker) {
  BaseActive attacker;
  RemDmgVo none;
  EXPECT_EQ(none.dmg, 0);
  EXPECT_EQ(none.dmgFromActor, nullptr);
  // Five thousand million does not fit in 32 bits, so a narrower amount anywhere on the way would
  // fail here.
  RemDmgVo hit(5000000000LL, &attacker);
  EXPECT_EQ(hit.dmg, 5000000000LL);
  EXPECT_EQ(hit.dmgFromActor, &attacker);
}

class HaloVoTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    control = Engine::GameObject::Create("battle")->AddComponent<BattleControl>();
    control->battleCenter = std::make_shared<BattleCenter>();
  }

  std::shared_ptr<BaseActive> Fighter(int32_t index) {
    auto actor = std::make_shared<BaseActive>();
    actor->battleRoleVo = std::make_shared<BattleRoleVo>();
    actor->battleRoleVo->index = index;
    return actor;
  }
  // The owner record is a new object that shares nothing but the index with a fighter, so a match
  // proves the search goes by index and not by record identity.
  std::shared_ptr<HaloVo> Halo(int32_t ownerIndex) {
    auto owner = std::make_shared<BattleRoleVo>();
    owner->index = ownerIndex;
    return std::make_shared<HaloVo>(owner, PasSkiEftVo("2001|0|10"), nullptr, control);
  }
  BattleCenter& centre() { return *control->battleCenter; }

  BattleControl* control = nullptr;
};

TEST_F(HaloVoTest, HoldsTheSourceRowsParameterList) {
  auto skill = std::make_shared<BattleSkillVo>();
  auto owner = std::make_shared<BattleRoleVo>();
  // The first field of the text is the effect type; the parameter list is checked against the one
  // the entry itself parsed.
  PasSkiEftVo entry("2016|40|150");
  HaloVo halo(owner, entry, skill, control);
  EXPECT_EQ(halo.ownVo, owner);
  EXPECT_EQ(halo.frmoeSkiVo, skill);
  EXPECT_EQ(halo.eftType, 2016);
  EXPECT_EQ(halo.eftParms, entry.skiParms);
  EXPECT_EQ(halo.eftTakeNum, 0);
  EXPECT_EQ(halo.battleControl, control);

  // Built from a passive, the halo takes the source skill from the passive, since this constructor
  // is given none.
  BeiDongVo passive(skill, PasSkiEftVo("2008|5"));
  HaloVo fromPassive(owner, passive, control);
  EXPECT_EQ(fromPassive.eftType, 2008);
  EXPECT_EQ(fromPassive.eftParms, passive.skiParms);
  EXPECT_EQ(fromPassive.frmoeSkiVo, skill);
}

TEST_F(HaloVoTest, OwnerIsTheFirstFighterWithItsIndexAndStaysFound) {
  auto other = Fighter(2);
  auto first = Fighter(3);
  auto second = Fighter(3);
  centre().activeList = {other, first, second};
  auto halo = Halo(3);
  EXPECT_EQ(halo->ownActor(), first.get());
  // The first match has left the list and another fighter with index 3 is still there, yet the
  // remembered one wins. The local shared_ptr keeps it alive, as the halo stores a plain pointer.
  centre().activeList = {second};
  EXPECT_EQ(halo->ownActor(), first.get());
  EXPECT_EQ(halo->_ownActor, first.get());
}

TEST_F(HaloVoTest, OwnerFallsBackToTheMainPlayer) {
  centre().activeList = {Fighter(1)};
  centre().campActor1 = Fighter(-1);
  centre().campActor2 = Fighter(-2);
  // Index -2 is not in the list and campActor1 has -1, so the fallback must also compare indexes
  // and not take the first main player it meets.
  EXPECT_EQ(Halo(-2)->ownActor(), centre().campActor2.get());
}

// A failed search is not remembered; if it were, a fighter that joins later could never become the
// owner.
TEST_F(HaloVoTest, OwnerFoundNowhereIsLookedUpAgain) {
  auto halo = Halo(7);
  centre().activeList = {Fighter(1)};
  EXPECT_EQ(halo->ownActor(), nullptr);
  EXPECT_EQ(halo->_ownActor, nullptr);
  auto late = Fighter(7);
  centre().activeList.push_back(late);
  EXPECT_EQ(halo->ownActor(), late.get());
}

TEST_F(HaloVoTest, NoBattleCentreGivesNoOwner) {
  control->battleCenter.reset();
  EXPECT_EQ(Halo(1)->ownActor(), nullptr);
  // Here the owner record is null as well as the control, so the lookup has to give up before it
  // reads an index.
  HaloVo detached(nullptr, PasSkiEftVo("2001|1"), nullptr, nullptr);
  EXPECT_EQ(detached.ownActor(), nullptr);
}

}  // namespace
}  // namespace Veyrun
