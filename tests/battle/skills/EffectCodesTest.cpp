/*
 * Applies one effect entry, such as "7|1.2|30", to one target through SkillTakeEffect and compares
 * the calls this causes with expected text. The entry's first number is the effect code and the
 * rest are its parameters. Fighters, the follow-up centre and the settlement functions are
 * replaced by recorders that write to one shared log, so the recorded damage, healing and anger
 * changes are not carried out. Each table case runs Reset, then its own set-up, then Apply, and
 * the whole log is compared, so both missing and surplus calls fail.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/HotFix.h"
#include "battle/SkillTestSupport.h"
#include "battle/fighter/ActorLogicDataVo.h"
#include "battle/services/EmptySkiUnitCenter.h"
#include "battle/services/SkiLockTargetData.h"
#include "battle/settlement/SkillTool.h"
#include "battle/skills/SkillTakeEffect.h"
#include "tables/battle/PasSkiEftVo.h"

namespace Veyrun {
namespace {

using namespace Testing;

// Shortest text that reads back as the same double: a coefficient computed in another order
// shows up as other digits.
std::string Num(double v) {
  // The shortest form of a double needs at most 24 characters, so 32 cannot run out and the error
  // code need not be read. Integers and flags pass through here as doubles too, which is why
  // 30000000 appears as 3e+07.
  char buf[32];
  const auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
  // to_chars writes no terminating zero, so the string is built from the two ends.
  return std::string(buf, end);
}

// A fighter whose anger, revival and jump calls are only written down.
class CodeFighter : public ProbeFighter {
 public:
  // Anger does not drop here, so whatever a code computes after this call still sees the anger
  // that the case set up.
  void LoseNuQi(int32_t points) override { Note("LoseNuQi " + Num(points)); }
  void AddExcessEnergy(int32_t percent) override { Note("AddExcessEnergy " + Num(percent)); }
  void AddExcessEnergyPoint(int32_t points) override { Note("AddExcessEnergyPoint " + Num(points)); }
  void ReviveToActor(int32_t syHp, int32_t initNuQi, int32_t revAniTime) override {
    Note("Revive " + Num(syHp) + " " + Num(initNuQi) + " " + Num(revAniTime));
  }
  void MakeZhuJueTuJiMaxAtkEnemy() override { Note("Jump"); }

  // Needs `log` to be set: there is no null check. The name prefix tells which fighter was called,
  // as in "M.AddExcessEnergyPoint 40".
  void Note(const std::string& call) { log->push_back(name + "." + call); }
  std::string name;
  std::vector<std::string>* log = nullptr;
};

// Writes down the follow-up executions the codes ask for, with their locks.
class FollowUpCentre : public EmptySkiUnitCenter {
 public:
  // Does not launch anything; the log line keeps the two ways of launching apart by their first
  // word.
  void CreateSkillByExcEftId(BaseActive* from, std::shared_ptr<SkiLockTargetData> lock,
                             std::shared_ptr<BattleSkillVo> skill, std::shared_ptr<BattleSkillVo> source,
                             int32_t id) override {
    Note("ExcEft", from, *lock, skill, source, id);
  }
  void CreateSkillByEftIdWhenMainTake(BaseActive* from, std::shared_ptr<SkiLockTargetData> lock,
                                      std::shared_ptr<BattleSkillVo> skill, std::shared_ptr<BattleSkillVo> source,
                                      int32_t id) override {
    Note("MainTake", from, *lock, skill, source, id);
  }
  // The lock's position and direction must be non-null, since both are dereferenced; its actor may
  // be null and then prints as "-". A wrong skill or source adds text that no expected line
  // contains, so correct lines need not mention the skill.
  void Note(const std::string& what, BaseActive* from, const SkiLockTargetData& lock,
            const std::shared_ptr<BattleSkillVo>& skill, const std::shared_ptr<BattleSkillVo>& source, int32_t id) {
    log->push_back(what + " " + (*names)(from) + " " + Num(id) + " ok=" + Num(lock.ifOK) + " aoe=" + Num(lock.ifAOE) +
                   " key=" + (*names)(lock.keyActor) + " pos=" + Num(lock.keyTagPos->x) + "," + Num(lock.keyTagPos->y) +
                   " fow=" + Num(lock.keyTagFow->x) + "," + Num(lock.keyTagFow->y) +
                   (skill == expected && source == expected ? "" : " wrong skill"));
  }
  std::vector<std::string>* log = nullptr;
  // A pointer, because SetUp connects the centre before Record assigns the function; a copy taken
  // at that point would be empty.
  std::function<std::string(const BaseActive*)>* names = nullptr;
  std::shared_ptr<BattleSkillVo> expected;
};

// The caster A (camp 1, cell (2, 1)) with attribute attack 1000, shown attack 2000 and summed
// attack 5000; the target T (camp 2, cell (2, 3)); an enemy X (camp 2) and A's summoner M.
// Every settlement call is written down, with who gave it to whom, and nothing is settled.
class EffectCodesTest : public SkillTest {
 public:
  // The base set-up comes first because Make uses `control`. The applier and the follow-up centre
  // are given the same `control` and skill, so a launch asked for by the applier ends up in the
  // log.
  void SetUp() override {
    SkillTest::SetUp();
    // The last two numbers are the cell in reverse order: 1, 2 is cell (2, 1), and T's 3, 2 is
    // cell (2, 3).
    A = Make("A", {1, 1, 100, 1, 2});
    T = Make("T", {2, 5, 100, 3, 2});
    X = Make("X", {2, 6, 100, 5, 4});
    M = Make("M", {1, 2, 100, 0, 0});
    skill = std::make_shared<BattleSkillVo>(SkillRow(50001));
    applier.ownActive = A.get();
    applier.skillVo = skill;
    applier.battleControl = control;
    // Differs from the cells of A and T, so a lock shows where its position came from: code 34
    // logs pos=3,4, this point, while code 33 logs pos=2,1.
    applier.nowSkiPos = BattleV2::New(3, 4);
    followUps = std::make_shared<FollowUpCentre>();
    followUps->Init(control);
    followUps->log = &log;
    followUps->names = &names;
    followUps->expected = skill;
    // Replaces the centre held by `control`; without this, codes 33 and 34 would not reach the
    // recorder.
    control->battleSkiUnitCenter = followUps;
    Record();
  }

  // The name, log and buff list are set before Create, so anything called during creation already
  // finds them. Fighters made here must also be listed in Record's name lookup, or they print as
  // "?".
  std::shared_ptr<CodeFighter> Make(const std::string& name, const FighterSpec& spec) {
    auto f = std::make_shared<CodeFighter>();
    f->name = name;
    f->log = &log;
    f->activeBuff = std::make_shared<ListBuffs>();
    f->Create(BattleTest::Record(spec), control);
    centre()->AddBaseActiveWhenBefore(f);
    return f;
  }

  void Record() {
    names = [this](const BaseActive* a) -> std::string {
      for (const CodeFighter* f : {A.get(), T.get(), X.get(), M.get()})
        if (a == f) return f->name;
      return a ? "?" : "-";
    };
    // Adds nothing when the call carries the fixture's skill and is not flagged as coming from a
    // buff. Hooks whose function has no such flag pass false.
    const auto tail = [this](BattleSkillVo* s, bool ifBuff) {
      return std::string(s == skill.get() && !ifBuff ? "" : " wrong skill");
    };
    // The numbers after the two names are kind, coefficient and extra damage: "Hurt A T 5 1.2 300"
    // is kind 5, coefficient 1.2, extra 300.
    VEYRUN_HOTFIX_FILL(&SkillTool::HurtSettlement,
                       [=, this](BaseActive* from, BaseActive* on, int32_t kind, double xiShu, int64_t extra,
                                 BattleSkillVo* s, bool ifBuff, BattleControl&) {
                         log.push_back("Hurt " + names(from) + " " + names(on) + " " + Num(kind) + " " + Num(xiShu) +
                                       " " + Num(static_cast<double>(extra)) + tail(s, ifBuff));
                       });
    // The numbers are kind, coefficient, attack, `wuShi`, `zeng` and cap, so in "Main A T 5 1.2 0
    // 0 0 1500" the last one is the cap.
    VEYRUN_HOTFIX_FILL(
        &SkillTool::MainSkillHurtSettlement,
        [=, this](BaseActive* from, BaseActive* on, int32_t kind, double xiShu, int32_t atk, double wuShi, double zeng,
                  int64_t cap, BattleSkillVo* s, bool ifBuff, BattleControl&) {
          log.push_back("Main " + names(from) + " " + names(on) + " " + Num(kind) + " " + Num(xiShu) + " " + Num(atk) +
                        " " + Num(wuShi) + " " + Num(zeng) + " " + Num(static_cast<double>(cap)) + tail(s, ifBuff));
        });
    VEYRUN_HOTFIX_FILL(&SkillTool::TreatSettlement,
                       [=, this](BaseActive* from, BaseActive* on, int32_t kind, double xiShu, int64_t amount,
                                 BattleSkillVo* s, BattleControl&) {
                         log.push_back("Treat " + names(from) + " " + names(on) + " " + Num(kind) + " " + Num(xiShu) +
                                       " " + Num(static_cast<double>(amount)) + tail(s, false));
                       });
    // The numbers are buff id, time, chance, coefficient and layers.
    VEYRUN_HOTFIX_FILL(&SkillTool::TongYongAddBuff,
                       [=, this](BaseActive* from, BaseActive* on, double id, double time, double chance, double xiShu,
                                 int32_t layers, BattleSkillVo* s, BattleControl&) {
                         log.push_back("Buff " + names(from) + " " + names(on) + " " + Num(id) + " " + Num(time) + " " +
                                       Num(chance) + " " + Num(xiShu) + " " + Num(layers) + tail(s, false));
                       });
    VEYRUN_HOTFIX_FILL(&SkillTool::QuSanMuBiaoBuff, [=, this](BaseActive* from, BaseActive* on, bool good, int32_t most,
                                                              BattleSkillVo* s, BattleControl&) {
      log.push_back("QuSan " + names(from) + " " + names(on) + " " + Num(good) + " " + Num(most) + tail(s, false));
    });
    // Three different attack values reveal which one a code reads: 30 percent gives 300 of the
    // attribute attack, 600 of this shown attack and 1500 of the summed attack.
    VEYRUN_HOTFIX_FILL(&ActorLogicDataVo::GetShowAtk, [](const ActorLogicDataVo*) { return int64_t{2000}; });
  }

  // The records of the fixture before each case.
  void Reset(int32_t targets, bool mainSkill) {
    // Cases change these records, so each field that a case touches has to be restored here, or it
    // would leak into the cases after it.
    BattleRoleVo& a = *A->battleRoleVo;
    a.atbVoList = {{AttributeDefine::Core_Attack, 1000}};
    a.allInitAtk = 5000;
    a.initHp = 1000;
    a.hp = 800;
    a.enemy_camp = 2;
    // Three layers make code 39 with parameter 10 heal with 30; the 400 below makes code 40 with
    // parameter 50 deal 200.
    A->stateVo->rember1210Ceng = 3;
    A->stateVo->bd1212remberDmg = 400;
    A->stateVo->isWhoZhaoHuanWuActor = nullptr;
    // Code 112 counts buffs by id, so leftovers from an earlier case would raise its coefficient.
    Buffs(*A).buffList.clear();
    BattleRoleVo& t = *T->battleRoleVo;
    t.initHp = 1000;
    t.hp = 500;
    t.nuqi = 300;
    t.nuqiMax = 1000;
    t.zhongzu = 2;
    t.ifBoss = false;
    T->stateVo->ifBeiZhuaBu = false;
    M->battleRoleVo->hp = 1000;
    X->battleRoleVo->hp = 1000;
    // Equal to A's `enemy_camp`, which is what lets code 106 strike X; M fails that test.
    X->battleRoleVo->now_camp = 2;
    skill->ifMainSkill = mainSkill;
    skill->tempOldEftDmg = 200;
    skill->remDmgLongHou = {{1000, X.get()}, {700, M.get()}};
    applier.targetNum = targets;
    log.clear();
  }

  // Returns a copy of everything logged since the last Reset or clear, not just this call's lines.
  // `wei` is the target's position in the target list, counted from 0.
  std::vector<std::string> Apply(const std::string& entry, int32_t wei) {
    applier.ExecutreEftToOneTag(T.get(), PasSkiEftVo(entry), wei);
    return log;
  }

  std::shared_ptr<CodeFighter> A, T, X, M;
  std::shared_ptr<BattleSkillVo> skill;
  SkillTakeEffect applier;
  std::shared_ptr<FollowUpCentre> followUps;
  std::vector<std::string> log;
  std::function<std::string(const BaseActive*)> names;
};

TEST_F(EffectCodesTest, EveryCodeCallsItsRuleWithItsArguments) {
  struct Case {
    const char* entry;
    std::vector<std::string> calls;
    // Stays 0 throughout this table; the next two tests vary it.
    int32_t wei = 0;
    // Code 103 divides by it: 300 over 3 targets gives 100, over 7 gives 42 with the fraction
    // dropped, and 0 targets gives no call. Code 27 acts with 1 target but not 2, code 28 the
    // other way round.
    int32_t targets = 3;
    // Turns the Hurt call of codes 7, 26, 29 and 32 into a Main call, where the share of attack
    // becomes a cap, and stops the launches of codes 33 and 34.
    bool mainSkill = false;
    std::function<void(EffectCodesTest&)> setUp = nullptr;
  };
  const auto race = [](int32_t r) { return [r](EffectCodesTest& f) { f.T->battleRoleVo->zhongzu = r; }; };
  // An empty list demands that nothing is logged. Codes 101 and 102 act exactly like 1 and 2,
  // while 0, -1, 41, 77, 100 and 113 do nothing.
  const Case cases[] = {
      {"1|1.5", {"Hurt A T 7 1.5 0"}},
      {"101|1.5", {"Hurt A T 7 1.5 0"}},
      {"2|1.25", {"Hurt A T 17 1.25 0"}},
      {"102|1.25", {"Hurt A T 17 1.25 0"}},
      {"3|80", {"Treat A T 1 80 0"}},
      {"4|50|2|90", {"Treat A T 1 90 0"}},  // the target's race is trunc(p1)
      {"4|50|2.9|90", {"Treat A T 1 90 0"}},
      {"4|50|3|90", {"Treat A T 1 50 0"}},
      {"5|3001|60|100|10", {"Buff A T 3001 60 100 10 1"}},
      // Shown attack 2000 × nearest(p0) against the target's hit points 500 × 100.
      {"6|24.5|1.5|0.5", {"Hurt A T 17 1.5 0"}},  // 48000 < 50000
      {"6|25|1.5|0.5", {"Hurt A T 17 0.5 0"}},    // 50000 is not below
      // Attribute attack 1000, not the shown attack; a main player's skill caps by 5000.
      {"7|1.2|30", {"Hurt A T 5 1.2 300"}},
      {"7|1.2|30", {"Main A T 5 1.2 0 0 0 1500"}, 0, 3, true},
      {"25|1.2|30.5", {"Hurt A T 5 1.2 300"}},
      {"8|1.2|30", {"Hurt A T 15 1.2 300"}},
      {"26|1.2|30", {"Main A T 15 1.2 0 0 0 1500"}, 0, 3, true},
      {"31|1.2|30", {"Hurt A T 8 1.2 300"}},
      {"32|1.2|30", {"Hurt A T 18 1.2 300"}},
      {"32|1.2|30", {"Main A T 18 1.2 0 0 0 1500"}, 0, 3, true},
      // A share of a large attack is a 64-bit product: 30 000 000 × 100 does not wrap.
      {"7|1|100",
       {"Main A T 5 1 0 0 0 3e+07"},
       0,
       3,
       true,
       [](EffectCodesTest& f) { f.A->battleRoleVo->allInitAtk = 30000000; }},
      {"9|20", {"Treat A T 4 20 0"}},
      // The target has 50 percent of its hit points.
      {"10|49.5|1.5|0.5", {"Hurt A T 17 0.5 0"}},  // nearest(49.5) is 50
      {"10|48.5|1.5|0.5", {"Hurt A T 17 1.5 0"}},
      {"10|50|1.5|0.5", {"Hurt A T 17 0.5 0"}},
      {"12|2500.5", {"Main A T 20 0 0 0 0 2500"}},
      {"13|100", {}},
      // The previous hit of the execution dealt 200.
      {"14|50", {"Hurt A T 3 100 100"}},
      {"14|0", {}},
      {"14|50", {}, 0, 3, false, [](EffectCodesTest& f) { f.skill->tempOldEftDmg = 0; }},
      {"15|50", {"Hurt A T 13 100 100"}},
      {"16|50", {"Treat A T 3 50 200"}},
      {"16|50", {}, 0, 3, false, [](EffectCodesTest& f) { f.skill->tempOldEftDmg = 0; }},
      {"18|1.1|2000.5|30|15", {"Main A T 6 1.1 2000 30 15 0"}},
      {"19|1.1|2000|30|15", {"Main A T 16 1.1 2000 30 15 0"}},
      {"20|50.5", {"T.Revive 50 0 60"}},
      {"21|300", {"Treat A T 2 100 300"}},
      {"22|30", {"T.AddExcessEnergy 30"}},
      {"24|1|2", {"QuSan A T 1 2"}},
      {"24|0|2.5", {"QuSan A T 0 2"}},
      {"27|3001|60|100|10", {"Buff A T 3001 60 100 10 1"}, 0, 1},
      {"27|3001|60|100|10", {}, 0, 2},
      {"28|3001|60|100|10", {"Buff A T 3001 60 100 10 1"}, 0, 2},
      {"28|3001|60|100|10", {}, 0, 1},
      // The target holds 300 of 1000 anger, 30 percent.
      {"29|20|1.5|40", {"T.LoseNuQi 200", "Hurt A T 15 30 400"}},
      {"29|40|1.5|40", {"T.LoseNuQi 9999", "Hurt A T 15 45 400"}},
      {"29|20|1.5|40", {"T.LoseNuQi 200", "Main A T 15 30 0 0 0 2000"}, 0, 3, true},
      {"29|20|1.5|40", {}, 0, 3, false, [](EffectCodesTest& f) { f.T->battleRoleVo->nuqi = 9; }},
      {"33|7001.9", {"MainTake A 7001 ok=1 aoe=0 key=T pos=2,1 fow=0,2"}},
      {"33|7001", {}, 0, 3, true},
      {"34|7002", {"ExcEft A 7002 ok=1 aoe=1 key=- pos=3,4 fow=0,1"}},
      {"34|7002", {}, 0, 3, true},
      // 10 percent of the caster's 1000, at most the 800 it has; then it pays as much.
      {"35|10", {"Treat A T 2 100 100", "Hurt A A 20 100 100"}},
      {"35|10",
       {"Treat A T 2 100 50", "Hurt A A 20 100 50"},
       0,
       3,
       false,
       [](EffectCodesTest& f) { f.A->battleRoleVo->hp = 50; }},
      {"36|25", {"Hurt A A 20 100 200"}},
      {"37|25|40", {}},
      {"37|25|40",
       {"M.AddExcessEnergyPoint 40", "Hurt A A 20 100 200"},
       0,
       3,
       false,
       [](EffectCodesTest& f) { f.A->stateVo->isWhoZhaoHuanWuActor = f.M.get(); }},
      {"37|25|40",
       {},
       0,
       3,
       false,
       [](EffectCodesTest& f) {
         f.A->stateVo->isWhoZhaoHuanWuActor = f.M.get();
         // With its summoner dead, A gives no energy and is not charged the hit points either.
         f.M->battleRoleVo->hp = 0;
       }},
      {"38|1.2|2|1.8", {"Hurt A T 17 1.8 0"}},
      {"38|1.2|2|1.8", {"Hurt A T 17 1.2 0"}, 0, 3, false, race(1)},
      {"39|10", {"Treat A T 4 30 0"}},  // 3 layers × 10
      {"40|50", {"Hurt A T 3 100 200"}},
      {"40|50", {}, 0, 3, false, [](EffectCodesTest& f) { f.A->stateVo->bd1212remberDmg = 0; }},
      {"41|1.5", {}},
      {"77|1.5", {}},
      {"100|1.5", {}},
      {"0|1.5", {}},
      {"113|1.5", {}},
      {"-1|1.5", {}},
      {"103|300", {"Hurt A T 17 100 0"}, 0, 3},
      {"103|300", {"Hurt A T 17 42 0"}, 0, 7},
      {"103|300", {}, 0, 0},
      // The target at 30 percent health.
      {"104|30|2", {}, 0, 3, false, [](EffectCodesTest& f) { f.T->battleRoleVo->hp = 300; }},
      {"104|31|2", {"Hurt A T 22 100 0"}, 0, 3, false, [](EffectCodesTest& f) { f.T->battleRoleVo->hp = 300; }},
      {"104|31|2",
       {"Hurt A T 7 2 0"},
       0,
       3,
       false,
       [](EffectCodesTest& f) {
         f.T->battleRoleVo->hp = 300;
         // A boss takes an ordinary kind 7 hit with the second parameter, 2, as coefficient,
         // instead of the kind 22 hit.
         f.T->battleRoleVo->ifBoss = true;
       }},
      {"104|31|2", {}, 0, 3, false, [](EffectCodesTest& f) { f.T->battleRoleVo->hp = 0; }},
      {"105|150", {"Main A T 20 0 0 0 0 300"}},
      // Anger at 30 percent: 40 takes all of it; at 50 percent 40 of the 1000.
      {"107|40", {"T.LoseNuQi 9999"}},
      {"107|40", {"T.LoseNuQi 400"}, 0, 3, false, [](EffectCodesTest& f) { f.T->battleRoleVo->nuqi = 500; }},
      {"108|55", {"T.LoseNuQi 55"}},
      {"109", {"T.Jump"}},
      {"110|35", {"T.AddExcessEnergyPoint 35"}},
      {"112|3001|1.5", {}},
      {"112|3001|1.5",
       {"Hurt A T 7 3 0"},
       0,
       3,
       false,
       [](EffectCodesTest& f) {
         // Two of the three buffs carry the id 3001, so the coefficient is 2 × 1.5 = 3; the one
         // with id 3002 does not count.
         Buffs(*f.A).Add(BuffTypeDefine::Atk_Percent, 0, 3001);
         Buffs(*f.A).Add(BuffTypeDefine::Atk_Percent, 0, 3001);
         Buffs(*f.A).Add(BuffTypeDefine::Atk_Percent, 0, 3002);
       }},
  };
  for (const Case& c : cases) {
    Reset(c.targets, c.mainSkill);
    // Has to follow Reset, which would overwrite its changes.
    if (c.setUp) c.setUp(*this);
    EXPECT_EQ(Apply(c.entry, c.wei), c.calls)
        << c.entry << (c.mainSkill ? " in a main player's skill" : "") << ", " << c.targets << " targets";
  }
}

TEST_F(EffectCodesTest, HealingDwindlesAlongTheTargetList) {
  struct Case {
    const char* entry;
    int32_t wei;
    int32_t race;
    const char* coefficient;
  };
  // Each position takes off 10 percent of the starting value: 1, 0.9, 0.8, and 120, 108 for the
  // matching race. The race parameter 1.5 matches race 2, so it is rounded here, whereas code 4
  // truncates. The text "-0.1" also pins the arithmetic: 1 - 1.1 in doubles would print
  // -0.10000000000000009.
  const Case cases[] = {
      {"17|1|2|20|10", 0, 1, "1"},
      {"17|1|2|20|10", 1, 1, "0.9"},
      {"17|1|2|20|10", 2, 1, "0.8"},
      {"17|1|2|20|10", 0, 2, "120"},
      {"17|1|2|20|10", 1, 2, "108"},
      {"17|1|1.5|20|10", 0, 2, "120"},
      // Kept: the eleventh target gets nothing and every later one a negative heal.
      {"17|1|2|20|10", 10, 1, "0"},
      {"17|1|2|20|10", 11, 1, "-0.1"},
  };
  for (const Case& c : cases) {
    // Makes the target count just large enough to contain position `wei`.
    Reset(c.wei + 1, false);
    T->battleRoleVo->zhongzu = c.race;
    EXPECT_EQ(Apply(c.entry, c.wei), std::vector<std::string>{std::string("Treat A T 1 ") + c.coefficient + " 0"})
        << c.entry << " on target " << c.wei << " of race " << c.race;
  }
}

TEST_F(EffectCodesTest, TheFieldBlastStrikesTheAttackerOfItsRecordNotTheTarget) {
  // Records: X dealt 1000 (an enemy), M dealt 700 (A's own camp). Shown attack 2000.
  struct Case {
    const char* entry;
    // Selects the damage record, not a fighter: 0 is X, 1 is M, and -1 and 2 fall outside the two
    // records, which must be harmless.
    int32_t wei;
    std::vector<std::string> calls;
    std::function<void(EffectCodesTest&)> setUp = nullptr;
  };
  const Case cases[] = {
      {"106|50|10", 0, {"Hurt A X 13 100 200"}},  // min(2000 × 10 %, 1000 × 50 %)
      {"106|10|50", 0, {"Hurt A X 13 100 100"}},  // min(1000, 100)
      {"106|50|10", 1, {}},                       // not of A's enemy camp
      {"106|50|10", 2, {}},                       // no such record
      {"106|50|10", -1, {}},
      {"106|50|10", 0, {}, [](EffectCodesTest& f) { f.X->battleRoleVo->hp = 0; }},
      {"106|50|10", 0, {}, [](EffectCodesTest& f) { f.skill->remDmgLongHou[0].dmgFromActor = nullptr; }},
  };
  for (const Case& c : cases) {
    Reset(1, false);
    // A dead dealer or a record without one yields no hit; both changes would be undone if Reset
    // ran later.
    if (c.setUp) c.setUp(*this);
    EXPECT_EQ(Apply(c.entry, c.wei), c.calls) << c.entry << " on target " << c.wei;
  }
}

TEST_F(EffectCodesTest, AngerShareWithoutAnAngerBarIsZero) {
  // The rules would divide by zero: the share counts as 0, so the theft does nothing and the cut
  // takes everything.
  Reset(1, false);
  T->battleRoleVo->nuqiMax = 0;
  // Same outcome as 9 of 1000 anger in the main table, a share below one percent. Nothing is
  // logged, so the next check needs no clear.
  EXPECT_EQ(Apply("29|20|1.5|40", 0), std::vector<std::string>{});
  EXPECT_EQ(Apply("107|40", 0), std::vector<std::string>{"T.LoseNuQi 9999"});
}

TEST_F(EffectCodesTest, GrabMarksAndReplacementsArm) {
  Reset(1, false);
  // Writes no log line; its effect is the flag on T, which Reset has just lowered.
  Apply("23", 0);
  EXPECT_TRUE(T->stateVo->ifBeiZhuaBu);
  // The row must exist before the entry is applied, because code 111 takes the replacement from
  // it.
  Row(6001);
  Apply("111|2.5|6001", 0);
  // Halves go to the even neighbour: 2.5 becomes 2 here, while 49.5 becomes 50 and 24.5 becomes 24
  // in the main table.
  EXPECT_EQ(T->PGTiHuanNum, 2) << "nearest(2.5) is 2";
  ASSERT_NE(T->tiHuanEftVo, nullptr);
  EXPECT_EQ(T->tiHuanEftVo->id, 6001);
  // No row 6002 was made, so the count of 3 is not taken and the earlier arming stays.
  Apply("111|3|6002", 0);
  EXPECT_EQ(T->PGTiHuanNum, 2) << "a missing row arms nothing";
}

TEST_F(EffectCodesTest, MissingParametersReadZero) {
  Reset(1, false);
  EXPECT_EQ(Apply("5|3001", 0), std::vector<std::string>{"Buff A T 3001 0 0 0 1"});
  // Without this the next result would still begin with the Buff line.
  log.clear();
  // A zero coefficient and zero extra still reach the settlement, unlike code 14, which makes no
  // call when its parameter is 0.
  EXPECT_EQ(Apply("7", 0), std::vector<std::string>{"Hurt A T 5 0 0"});
}

}  // namespace
}  // namespace Veyrun
