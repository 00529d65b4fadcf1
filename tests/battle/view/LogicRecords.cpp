/*
 * Flattens the logic state of a battle into a list of named numbers and compares two runs of it,
 * one headless and one shown. LogicRecordsOf walks the fighters and then the skill executions, and
 * the helpers append their fields through one Writer. LogicJournal stores such a list per frame
 * while recording; in a comparing run it builds the list again and holds it against the stored one
 * of the same step. Fields are matched by position, so both runs must write them in the same
 * order. Recording has to come first, and the first difference found is kept as text.
 */
#include "battle/view/LogicRecords.h"

#include <algorithm>
#include <sstream>
#include <string_view>

#include "battle/core/BattleCenter.h"
#include "battle/core/BattleControl.h"
#include "battle/fighter/ActiveBuffComponent.h"
#include "battle/fighter/BaseActive.h"
#include "battle/fighter/BattleRoleVo.h"
#include "battle/fighter/BattleSkillVo.h"
#include "battle/fighter/BeiDongVo.h"
#include "battle/fighter/BuffVo.h"
#include "battle/fighter/StateVo.h"
#include "battle/services/BaseSkillExecute.h"
#include "battle/services/BattleSkiUnitCenter.h"
#include "battle/services/SkiLockTargetData.h"
#include "battle/space/BattleV2.h"
#include "tables/battle/SkillTables.h"

namespace Veyrun::Testing {
namespace {

// Written where a fighter's index is expected but there is no fighter or no record, so that
// absence reads differently from index 0.
constexpr double kNone = -1000;

// Appends fields to a vector it holds by reference, so it must not outlive that vector. The
// helpers below reduce pointers to values that mean the same in two separate battles.
class Writer {
 public:
  explicit Writer(std::vector<LogicField>& out) : out_(out) {}
  // Every value becomes a double. Whole numbers up to 2^53 keep their exact value, which covers
  // frame counts with ample room. The names passed in are string literals, so they last as long as
  // the program.
  void operator()(const char* name, double v) { out_.push_back({name, v}); }
  // Two battles hold different objects for the same fighter, so the index is written and not the
  // address.
  void Actor(const char* name, const BaseActive* a) {
    (*this)(name, a && a->battleRoleVo ? a->battleRoleVo->index : kNone);
  }
  // The length goes first, so lists of different length already differ there and not at some later
  // field. A null entry still takes a place, as kNone.
  void Actors(const char* name, const std::vector<BaseActive*>& list) {
    (*this)(name, static_cast<double>(list.size()));
    for (const BaseActive* a : list) Actor(name, a);
  }
  // The leading 1 or 0 tells an absent vector from one at (0, 0). The coordinates follow only when
  // there is one, so a present vector takes three fields and an absent one takes one.
  void V2(const char* name, const std::shared_ptr<BattleV2>& v) {
    (*this)(name, v ? 1 : 0);
    if (v) {
      (*this)(name, v->x);
      (*this)(name, v->y);
    }
  }
  // An absent passive is a single 0. A present one adds its use count, last frame and cooldown
  // under the same name, so a reported difference is told apart by value and not by label.
  void Passive(const char* name, const std::shared_ptr<BeiDongVo>& p) {
    (*this)(name, p ? p->beiDongType : 0);
    if (p) {
      (*this)(name, p->useCiShu);
      (*this)(name, static_cast<double>(p->oldTakeEftTime));
      (*this)(name, p->cdFrame);
    }
  }

 private:
  std::vector<LogicField>& out_;
};

// Writes one skill's running state. Effect rows and remDmgLongHou are given by count alone, while
// the two fighter lists are written out index by index.
void Skill(Writer& w, const BattleSkillVo& s) {
  // The table id identifies the skill, with 0 when it has no table row.
  w("skill", s.staticSkillVo ? s.staticSkillVo->id : 0);
  w("skill.battleJudgeLv", s.battleJudgeLv);
  w("skill.ifMainSkill", s.ifMainSkill);
  w("skill.effectRows", static_cast<double>(s.skiEffectVos.size()));
  w("skill.allUseNum", s.allUseNum);
  w("skill.useNumForFengNu", s.useNumForFengNu);
  w("skill.oldUseFrame", static_cast<double>(s.oldUseFrame));
  w("skill.BoolHds1013", s.BoolHds1013);
  w("skill.tempOldEftDmg", static_cast<double>(s.tempOldEftDmg));
  w("skill.tempNowEftDmg", static_cast<double>(s.tempNowEftDmg));
  w("skill.allDmgInThisUnit", static_cast<double>(s.allDmgInThisUnit));
  w("skill.allDmgInThisGame", static_cast<double>(s.allDmgInThisGame));
  w("skill.alltrueShangHai", static_cast<double>(s.alltrueShangHai));
  w("skill.alltrueZhiLiao", static_cast<double>(s.alltrueZhiLiao));
  w("skill.tempXuLi", s.tempXuLi);
  w("skill.tempEft_actorCamp", s.tempEft_actorCamp);
  w("skill.tempEft_enemyCamp", s.tempEft_enemyCamp);
  w("skill.ifFengNu0", s.ifFengNu0);
  w("skill.ifFengNu1", s.ifFengNu1);
  w("skill.longWangLianJi", s.longWangLianJi);
  w("skill.nowUnitHadTakeTime", s.nowUnitHadTakeTime);
  w("skill.ifPuGongQiangHua", s.ifPuGongQiangHua);
  w("skill.buLuSiLianXuCiShu", s.buLuSiLianXuCiShu);
  w("skill.luoJieLianXuCiShu", s.luoJieLianXuCiShu);
  w("skill.quSanBuffNum", s.quSanBuffNum);
  w("skill.couldFengNuFrame", static_cast<double>(s.couldFengNuFrame));
  w("skill.remDmgLongHou", static_cast<double>(s.remDmgLongHou.size()));
  w("skill.longHouMaxAbsorbDmg", static_cast<double>(s.longHouMaxAbsorbDmg));
  w("skill.longHouNowAbsorbDmg", static_cast<double>(s.longHouNowAbsorbDmg));
  w("skill.longHouLingYuRadiu", s.longHouLingYuRadiu);
  w("skill.longHouXiShouAbsPfb", s.longHouXiShouAbsPfb);
  w.Actors("skill.shaShaRemList", s.shaShaRemList);
  w.Actors("skill.kstdRemList", s.kstdRemList);
}

void Record(Writer& w, const ActiveVo& vo) {
  // tempLoseHpBiLi is left out: written by main-skill effects, read by nothing in the logic.
  w("templateId", vo.templateId);
  w("initCamp", vo.initCamp);
  w("now_camp", vo.now_camp);
  w("enemy_camp", vo.enemy_camp);
  w("zhongzu", vo.zhongzu);
  w("initHp", static_cast<double>(vo.initHp));
  w("hp", static_cast<double>(vo.hp));
  w("nuqi", vo.nuqi);
  w("nuqiMax", vo.nuqiMax);
  w("huiNuPuGong", vo.huiNuPuGong);
  w("huiNuBeHat", vo.huiNuBeHat);
  w("huiNuMeiMiao", vo.huiNuMeiMiao);
  w("xianShouSpeed", vo.xianShouSpeed);
  w("viewRange", vo.viewRange);
  w("ActorDuty", vo.ActorDuty);
  w("ifPlayer", vo.ifPlayer);
  w("ifBuZhenHero", vo.ifBuZhenHero);
  w("ifCanMove", vo.ifCanMove);
  w("ifBoss", vo.ifBoss);
  w("allInitAtk", vo.allInitAtk);
  w("exc_radiu", vo.exc_radiu);
  w("phy_RenXing", vo.phy_RenXing);
  w("phy_PoRen", vo.phy_PoRen);
  w("magic_RenXing", vo.magic_RenXing);
  w("magic_PoRen", vo.magic_PoRen);
  w("otherAttPercent", vo.otherAttPercent);
  w("bossShowHp", static_cast<double>(vo.bossShowHp));
  w("hadLoseBossGuan", vo.hadLoseBossGuan);
  w("allloseHp", static_cast<double>(vo.allloseHp));
  w("ifKLZHW", vo.ifKLZHW);
  w("ifFuBoss", vo.ifFuBoss);
  w.V2("initPosV2", vo.initPosV2);
  // The count comes before the entries, so an attribute added on one side is reported as a
  // different count and not as a shifted value.
  w("atbVoList", static_cast<double>(vo.atbVoList.size()));
  for (const AttributeVo& a : vo.atbVoList) {
    w("atbVoList.attLogic", a.attLogic);
    w("atbVoList.attValue", a.attValue);
    w("atbVoList.addValue", a.addValue);
  }
  w("beiDongEfts", static_cast<double>(vo.beiDongEfts.size()));
  for (const auto& p : vo.beiDongEfts) w.Passive("beiDongEfts", p);
  // The count includes null entries, but those write no fields of their own. A skill that is null
  // in one battle alone therefore shows up as a change in the names that follow.
  w("battleSkillVos", static_cast<double>(vo.battleSkillVos.size()));
  for (const auto& s : vo.battleSkillVos)
    if (s) Skill(w, *s);
}

// Writes a fighter's changing state. Vectors and other fighters go through the Writer helpers,
// because their addresses differ between the two battles.
void State(Writer& w, const StateVo& s) {
  w("state", s.state);
  // Just the presence of the judge is comparable here, since the pointer differs from one battle
  // to the other.
  w("useJudege", s.useJudege != nullptr);
  w("qianYaoStartFrame", static_cast<double>(s.qianYaoStartFrame));
  w("xuLiStartFrame", static_cast<double>(s.xuLiStartFrame));
  w("xuLiEndFrame", static_cast<double>(s.xuLiEndFrame));
  w("yinDaoStartFrame", static_cast<double>(s.yinDaoStartFrame));
  w("yinDaoEndFrame", static_cast<double>(s.yinDaoEndFrame));
  w("houYaoStartFrame", static_cast<double>(s.houYaoStartFrame));
  w("deadEndFrame", static_cast<double>(s.deadEndFrame));
  w("reviveFrame", static_cast<double>(s.reviveFrame));
  w("doubtEndFrame", static_cast<double>(s.doubtEndFrame));
  w("oldSkillEftTakeFrame", static_cast<double>(s.oldSkillEftTakeFrame));
  w("GetExcYinDaoShiJian", s.GetExcYinDaoShiJian);
  w("ifCouldMoveInSki", s.ifCouldMoveInSki);
  w.V2("findTargetPos", s.findTargetPos);
  w.V2("oldPos", s.oldPos);
  w.V2("nowPos", s.nowPos);
  w.V2("oldPosV2", s.oldPosV2);
  w.V2("newPosV2", s.newPosV2);
  w.V2("nowForward", s.nowForward);
  w.V2("nowPosV2", s.nowPosV2);
  w("tempJumpDesY", s.tempJumpDesY);
  w("ifUseFindTargetPos", s.ifUseFindTargetPos);
  w.Actor("targetEnemy", s.targetEnemy);
  w.Actor("remZhuaBuActor", s.remZhuaBuActor);
  w("ifBeiZhuaBu", s.ifBeiZhuaBu);
  w.Actors("ownSummoneds", s.ownSummoneds);
  w("ifKuiLei", s.ifKuiLei);
  w.Actor("isWhoKuiLeiActor", s.isWhoKuiLeiActor);
  w("ifZhaoHuanWu", s.ifZhaoHuanWu);
  w.Actor("isWhoZhaoHuanWuActor", s.isWhoZhaoHuanWuActor);
  w("limitedLifeTime", static_cast<double>(s.limitedLifeTime));
  w("ls_SLTypeActorLv", s.ls_SLTypeActorLv);
  w.Actor("WZLYFromActor", s.WZLYFromActor);
  w.Actor("WYLZLYFromActor", s.WYLZLYFromActor);
  w.Actor("bd1212Actor", s.bd1212Actor);
  w("ifDiuShiShouDie", s.ifDiuShiShouDie);
  // Asked through a method, unlike the fields around it, so the result is worked out at the moment
  // of writing.
  w("ifYinShen", s.ifYinShen());
  w("showPuGongSpeed", s.showPuGongSpeed);
  w("showSkillCDPer", s.showSkillCDPer);
  w("liuXueBuffUpperLimitParm", s.liuXueBuffUpperLimitParm);
  w("ifCanBeZhiLiao", s.ifCanBeZhiLiao);
  w("shenQiXianZhiCiShu", s.shenQiXianZhiCiShu);
  w("shenQiShangXianCiShu", s.shenQiShangXianCiShu);
  w("mianFeiKaiDaTime", s.mianFeiKaiDaTime);
  w("tempTheShowAtk", static_cast<double>(s.tempTheShowAtk));
  w("tempNowHpPfb", s.tempNowHpPfb);
  w("tempNowHpParm", static_cast<double>(s.tempNowHpParm));
  w("tempNowAtk", s.tempNowAtk);
  w("tempLoseHuDun", static_cast<double>(s.tempLoseHuDun));
  w("xueShiDaoShu", s.xueShiDaoShu);
  w("initXiXue", s.initXiXue);
  w("ifHaveShengXingZhiLiao", s.ifHaveShengXingZhiLiao);
  w("shengXingBeAtkNum", s.shengXingBeAtkNum);
  w("oldShengXingZhiLiaoFrame", static_cast<double>(s.oldShengXingZhiLiaoFrame));
  w("ifHaveXuLiQiJianHuiXue", s.ifHaveXuLiQiJianHuiXue);
  w("nowBd1130Parm", s.nowBd1130Parm);
  w("Bd1130MaxParm", s.Bd1130MaxParm);
  w("Bd1130Parm", s.Bd1130Parm);
  w("beiDongGH2015CFPfb", static_cast<double>(s.beiDongGH2015CFPfb));
  w("beiDongGH2015CD", static_cast<double>(s.beiDongGH2015CD));
  w("beiDongGH2015ChuFaFm", static_cast<double>(s.beiDongGH2015ChuFaFm));
  w("beiDong1168Ceng", static_cast<double>(s.beiDong1168Ceng));
  w("ifCanAllChuFa1162", s.ifCanAllChuFa1162);
  w("beiDong1141Ceng", s.beiDong1141Ceng);
  w("ifHaveBeiDong1167", s.ifHaveBeiDong1167);
  w("qiangWeiBiaoJi1164", s.qiangWeiBiaoJi1164);
  w("beiDong1171Ceng", s.beiDong1171Ceng);
  // The passives of this list are written in full after the count, whereas beiDong1209List further
  // down is covered by its length.
  w("beiDong1174List", static_cast<double>(s.beiDong1174List.size()));
  for (const auto& p : s.beiDong1174List) w.Passive("beiDong1174List", p);
  w("biMengBD1177Ceng", s.biMengBD1177Ceng);
  w("beiDong1179Ceng", s.beiDong1179Ceng);
  w("WYLY_LostHpPfbCeng", static_cast<double>(s.WYLY_LostHpPfbCeng));
  w.Passive("beiDong1181", s.beiDong1181);
  w("beiDong1181Value", static_cast<double>(s.beiDong1181Value));
  w("beiDong1181CD", static_cast<double>(s.beiDong1181CD));
  w("beiDong1183Parm", s.beiDong1183Parm);
  // No count precedes these values, nor those of baoNuPointData. A different length would show as
  // the next field's name turning up in their place.
  for (int32_t v : s.skiCDBDQuicklys) w("skiCDBDQuicklys", v);
  w("beiDong1194", s.beiDong1194);
  for (int32_t v : s.baoNuPointData) w("baoNuPointData", v);
  w("ifHaveBeiDong1191", s.ifHaveBeiDong1191);
  w("ifHaveBeiDong1192", s.ifHaveBeiDong1192);
  w("WhenBeAtk_MakeAtkGetNuQiDown", s.WhenBeAtk_MakeAtkGetNuQiDown);
  w("whenAtk_MakeBeAtkGetNuQiDown", s.whenAtk_MakeBeAtkGetNuQiDown);
  w("beiDong1205LoseHp", static_cast<double>(s.beiDong1205LoseHp));
  w("beiDongSki22XueChi", static_cast<double>(s.beiDongSki22XueChi));
  w("beiDong1201Ceng", static_cast<double>(s.beiDong1201Ceng));
  w("beiDong1201CD", static_cast<double>(s.beiDong1201CD));
  w("trueCostNuQi1207", s.trueCostNuQi1207);
  w("beiDong1209List", static_cast<double>(s.beiDong1209List.size()));
  w("rember1207NuQi", s.rember1207NuQi);
  w("rember1210Ceng", s.rember1210Ceng);
  w("bd1212remberDmg", static_cast<double>(s.bd1212remberDmg));
  w("aDaiBd1214Parm", s.aDaiBd1214Parm);
  w("aDaiTuTengMaxNum", s.aDaiTuTengMaxNum);
  w("aDaiTuTengExcTimeFm", s.aDaiTuTengExcTimeFm);
  w("beiDong1221MaxDmg", static_cast<double>(s.beiDong1221MaxDmg));
  w("beiDong1221GivePower", s.beiDong1221GivePower);
}

// Writes the shield totals and then the buffs one by one in list order, so the same buffs in
// another order count as a difference.
void Buffs(Writer& w, const ActiveBuffComponent& b) {
  w("nowPurpleShield", static_cast<double>(b.nowPurpleShield));
  w("maxPurpleShield", static_cast<double>(b.maxPurpleShield));
  w("nowShield", static_cast<double>(b.nowShield));
  w("maxShieldUpLimit", static_cast<double>(b.maxShieldUpLimit));
  w("shieldBuffVoList", static_cast<double>(b.shieldBuffVoList.size()));
  w("buffList", static_cast<double>(b.buffList.size()));
  for (const auto& buff : b.buffList) {
    // Null entries were counted in the line above the loop, so skipping them here still leaves a
    // trace of them.
    if (!buff) continue;
    w("buff.buffId", buff->buffId);
    w("buff.buffType", buff->buffType);
    w("buff.ifOk", buff->ifOk);
    w("buff.maxCeng", buff->maxCeng);
    w("buff.startFrame", static_cast<double>(buff->startFrame));
    w("buff.endFrame", static_cast<double>(buff->endFrame));
    w("buff.hadUseCiShu", buff->hadUseCiShu);
    w("buff.remberMaxShield", static_cast<double>(buff->remberMaxShield));
    w("buff.remberNowShield", static_cast<double>(buff->remberNowShield));
    w("buff.remberSusNormalAtk", buff->remberSusNormalAtk);
    // Names the fighter that the buff came from by index, or kNone when there is none.
    w.Actor("buff.from_actor", buff->from_actor);
    w("buff.parm", buff->parm);
    w("buff.ifWorking", buff->ifWorking);
  }
}

// Writes one fighter with its record, state and buffs. A part that is missing writes nothing, so
// its absence on one side shows as a mismatch of names at the next field.
void Fighter(Writer& w, const BaseActive& f) {
  // Must stay the first field of a fighter: RecordOf searches backwards for this name to tell
  // whose field differs.
  w("fighter", f.battleRoleVo ? f.battleRoleVo->index : kNone);
  w("startMoveFrame", static_cast<double>(f.startMoveFrame));
  w("endMoveFrame", static_cast<double>(f.endMoveFrame));
  w("excRadiu", f.excRadiu);
  w("ifHadTakeEftAtFirst", f.ifHadTakeEftAtFirst);
  w("tempForDes", f.tempForDes);
  w("tempYardQiWang", f.tempYardQiWang);
  w("tempRadian", f.tempRadian);
  w("tempShowAtk", f.tempShowAtk);
  w("PGTiHuanNum", f.PGTiHuanNum);
  // The replacement effect is reduced to its id, with 0 for none.
  w("tiHuanEftVo", f.tiHuanEftVo ? f.tiHuanEftVo->id : 0);
  w("skillJudges", static_cast<double>(f.skillJudges.size()));
  if (f.battleRoleVo) Record(w, *f.battleRoleVo);
  if (f.stateVo) State(w, *f.stateVo);
  if (f.activeBuff) Buffs(w, *f.activeBuff);
}

// Writes one running skill effect. Its first field, the effect type, is also the marker that
// RecordOf looks for, so it has to stay in front.
void Execution(Writer& w, const BaseSkillExecute& e) {
  // Left out: the kept effect object and the kept sound's source and name.
  w("execution", e.GetSkiEftType());
  w.Actor("ownActive", e.ownActive);
  w("skiEffectVo", e.skiEffectVo ? e.skiEffectVo->id : 0);
  // Both the skill and its table row may be absent, so the two pointers are tested in turn before
  // the id is read. Either gap gives 0.
  w("skillVo", e.skillVo && e.skillVo->staticSkillVo ? e.skillVo->staticSkillVo->id : 0);
  w("createFrame", static_cast<double>(e.createFrame));
  w("takeFrame", static_cast<double>(e.takeFrame));
  w("endFrame", static_cast<double>(e.endFrame));
  w("frameDis", e.frameDis);
  w("needFrame", e.needFrame);
  w("guaiWanFrame", static_cast<double>(e.guaiWanFrame));
  w("unitWorking", e.unitWorking);
  w("ifFengNu", e.ifFengNu);
  w("ifQiangGuanZiJi", e.ifQiangGuanZiJi);
  w("keYiChuFaBeiDong", e.keYiChuFaBeiDong);
  w("ifHaveKill", e.ifHaveKill);
  w.Actor("nowSkiTarget", e.nowSkiTarget);
  w.V2("nowSkillForward", e.nowSkillForward);
  w.V2("nowSkiPos", e.nowSkiPos);
  w.V2("fxEndPos", e.fxEndPos);
  w.V2("startPos", e.startPos);
  w.Actors("remberTargets", e.remberTargets);
  // The flag is written in both cases and the lock's own fields just when there is one, so a lock
  // present on one side alone differs right here.
  w("targetData", e.targetData ? 1 : 0);
  if (const SkiLockTargetData* lock = e.targetData.get()) {
    w("targetData.ifOK", lock->ifOK);
    w("targetData.ifAOE", lock->ifAOE);
    w.Actor("targetData.keyActor", lock->keyActor);
    w.V2("targetData.keyTagPos", lock->keyTagPos);
    w.V2("targetData.keyTagFow", lock->keyTagFow);
  }
}

// The name of the record a field belongs to: the nearest record field at or before it.
std::string RecordOf(const std::vector<LogicField>& fields, size_t at) {
  // Counts down with an unsigned index: the test happens before the decrement, so the body sees at
  // first and 0 last without wrapping. For at = 2 it visits 2, 1 and 0.
  for (size_t i = at + 1; i-- > 0;) {
    const std::string name = fields[i].name;
    if (name == "fighter" || name == "execution") {
      std::ostringstream s;
      // The value beside the name is the fighter's index or the execution's effect type, which
      // gives labels such as "fighter 3".
      s << name << ' ' << fields[i].value;
      return s.str();
    }
  }
  // Reached when no record starts at or before the field, for example at the execution count of a
  // battle without fighters.
  return "battle";
}

}  // namespace

std::vector<LogicField> LogicRecordsOf(BattleControl& control) {
  std::vector<LogicField> fields;
  LogicRecordsOf(control, fields);
  return fields;
}

// Empties the list but keeps its memory, so a caller that passes the same vector each frame avoids
// new allocations. Fighters come first, in the order of the centre's list, and executions after
// them; both orders are part of what gets compared.
void LogicRecordsOf(BattleControl& control, std::vector<LogicField>& fields) {
  fields.clear();
  Writer w(fields);
  if (control.battleCenter)
    for (const auto& f : control.battleCenter->GetAllActiveList())
      if (f) Fighter(w, *f);
  if (control.battleSkiUnitCenter) {
    // Written even when there are no executions. It counts null entries too, which the loop then
    // leaves out.
    w("executions", static_cast<double>(control.battleSkiUnitCenter->GetAllSkillExecuteUnit().size()));
    for (const auto& e : control.battleSkiUnitCenter->GetAllSkillExecuteUnit())
      if (e) Execution(w, *e);
  }
}

// Compares the lists field by field and describes the first mismatch, or returns an empty result
// when they agree in full. The headless list supplies the name of the record.
std::optional<std::string> FirstDifference(const std::vector<LogicField>& headless,
                                           const std::vector<LogicField>& shown, int64_t frame) {
  // Just the shared length can be walked. A list that is a longer copy of the other passes the
  // loop and is caught by the size check after it.
  const size_t n = std::min(headless.size(), shown.size());
  for (size_t i = 0; i < n; ++i) {
    const LogicField& a = headless[i];
    const LogicField& b = shown[i];
    // The same name at the same place: a record that differs in shape shows up as a name.
    if ((a.name == b.name || std::string_view(a.name) == b.name) && a.value == b.value) continue;
    // Values are compared exactly, without a tolerance, because the two runs are expected to
    // calculate the same numbers. A NaN counts as a difference even when both sides have it, since
    // it equals nothing.
    std::ostringstream s;
    s << "frame " << frame << ", " << RecordOf(headless, i) << ": " << a.name << " is " << a.value << " headless, "
      << b.name << " is " << b.value << " shown";
    return s.str();
  }
  if (headless.size() != shown.size()) {
    std::ostringstream s;
    s << "frame " << frame << ": " << headless.size() << " fields headless, " << shown.size() << " shown";
    return s.str();
  }
  return std::nullopt;
}

// Resets the progress, the result and the collected codes for a new run. The stored frames are
// dropped just when recording begins, because a comparing run needs those of the recording before
// it.
void LogicJournal::Start(Mode m) {
  mode = m;
  compared = 0;
  difference.reset();
  codes.clear();
  if (m == Mode::Record) {
    frames.clear();
    frameNumbers.clear();
  }
}

// Called once per logic frame. Recording appends a list, comparing checks the list of the same
// step, and Off does nothing.
void LogicJournal::Take(int64_t frame, BattleControl& control) {
  if (mode == Mode::Off) return;
  // Gathers the effect types that appeared in this run, in order of first appearance and without
  // repeats. It stands before the split by mode, so recording and comparing both fill it.
  // Executions without an owner are passed over.
  if (control.battleSkiUnitCenter)
    for (const auto& e : control.battleSkiUnitCenter->GetAllSkillExecuteUnit())
      if (e && e->ownActive && std::find(codes.begin(), codes.end(), e->GetSkiEftType()) == codes.end())
        codes.push_back(e->GetSkiEftType());
  if (mode == Mode::Record) {
    std::vector<LogicField> fields;
    // Sizes the new list from the previous frame plus some spare room, as neighbouring frames are
    // close in length: after 1000 fields it reserves 1064. The first frame has nothing to go by
    // and reserves none.
    fields.reserve(frames.empty() ? 0 : frames.back().size() + 64);
    LogicRecordsOf(control, fields);
    frames.push_back(std::move(fields));
    // Pushed together with the list, so both vectors share one index and a step can be checked for
    // its frame number too.
    frameNumbers.push_back(frame);
    return;
  }
  // The same vector serves each comparison, so its memory is reused from frame to frame.
  std::vector<LogicField>& now = scratch_;
  LogicRecordsOf(control, now);
  // Takes the old count as this frame's step and moves on even when a difference is already known,
  // so compared counts every frame taken in this mode.
  const size_t step = compared++;
  // The first difference is the useful one; later ones may merely follow from it, so it is not
  // overwritten.
  if (difference) return;
  // The range test has to come first, because the branches below index both vectors with step.
  // With three recorded frames the steps 0 to 2 are compared, and a fourth call, step 3, ends
  // here. The frame number is checked next, so that fields of two different frames are not held
  // against each other.
  if (step >= frames.size())
    difference = "frame " + std::to_string(frame) + ": past the headless battle's last frame";
  else if (frameNumbers[step] != frame)
    difference = "step " + std::to_string(step) + " is frame " + std::to_string(frame) + " shown, " +
                 std::to_string(frameNumbers[step]) + " headless";
  else
    difference = FirstDifference(frames[step], now, frame);
}

}  // namespace Veyrun::Testing
