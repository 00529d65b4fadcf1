#pragma once
// The runtime state of one fighter in one battle. Links to other fighters do not own them:
// the battle centre owns every fighter for the whole battle. Nothing saves or sends a state;
// every battle builds new fighters and so new states.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/space/BattleV2.h"

namespace Veyrun {

class BaseActive;
class BaseJudgerSkillCast;
class BeiDongVo;

class StateVo {
 public:
  StateVo();

  // Invisibility changes only through SetYinShenState.
  bool ifYinShen() const { return _ifYinShen; }
  void SetYinShenState(bool ys);

  // State and the phases of the current skill.
  int32_t state = 0;
  BaseJudgerSkillCast* useJudege = nullptr;
  int64_t qianYaoStartFrame = 0;
  int64_t xuLiStartFrame = 0;
  int64_t xuLiEndFrame = 0;
  int64_t yinDaoStartFrame = 0;
  int64_t yinDaoEndFrame = 0;
  int64_t houYaoStartFrame = 0;
  int64_t deadEndFrame = 0;
  int64_t reviveFrame = 0;
  int64_t doubtEndFrame = 0;
  int64_t oldSkillEftTakeFrame = 0;
  int32_t GetExcYinDaoShiJian = 0;
  bool ifCouldMoveInSki = false;

  // Position and facing; each state has its own vectors.
  std::shared_ptr<BattleV2> findTargetPos;
  std::shared_ptr<BattleV2> oldPos;
  std::shared_ptr<BattleV2> nowPos;
  std::shared_ptr<BattleV2> oldPosV2;
  std::shared_ptr<BattleV2> newPosV2;
  std::shared_ptr<BattleV2> nowForward;
  std::shared_ptr<BattleV2> nowPosV2;
  int32_t tempJumpDesY = 0;
  bool ifUseFindTargetPos = false;

  // Target and links to other fighters.
  BaseActive* targetEnemy = nullptr;
  BaseActive* remZhuaBuActor = nullptr;
  bool ifBeiZhuaBu = false;
  std::vector<BaseActive*> ownSummoneds;
  bool ifKuiLei = false;
  BaseActive* isWhoKuiLeiActor = nullptr;
  bool ifZhaoHuanWu = false;
  BaseActive* isWhoZhaoHuanWuActor = nullptr;
  int64_t limitedLifeTime = 0;
  int32_t ls_SLTypeActorLv = 0;
  BaseActive* WZLYFromActor = nullptr;
  BaseActive* WYLZLYFromActor = nullptr;
  BaseActive* bd1212Actor = nullptr;
  bool ifDiuShiShouDie = false;

  // Percentages and limits.
  int32_t showPuGongSpeed = 100;
  int32_t showSkillCDPer = 100;
  int32_t liuXueBuffUpperLimitParm = 20;
  bool ifCanBeZhiLiao = true;
  int32_t shenQiXianZhiCiShu = 999;
  int32_t shenQiShangXianCiShu = 999;
  int32_t mianFeiKaiDaTime = 0;

  // Scratch values, written and read within one operation.
  int64_t tempTheShowAtk = 0;
  int32_t tempNowHpPfb = 0;
  int64_t tempNowHpParm = 0;
  int32_t tempNowAtk = 0;
  int64_t tempLoseHuDun = 0;
  int32_t xueShiDaoShu = 0;
  double initXiXue = 0;

  // Passives of the record looked up once on the first frame, with their counters.
  bool ifHaveShengXingZhiLiao = false;
  std::shared_ptr<BeiDongVo> bd1077;
  int32_t shengXingBeAtkNum = 0;
  int64_t oldShengXingZhiLiaoFrame = 0;
  bool ifHaveXuLiQiJianHuiXue = false;
  std::shared_ptr<BeiDongVo> bd1049;
  double nowBd1130Parm = 0;
  double Bd1130MaxParm = 0;
  double Bd1130Parm = 0;
  std::shared_ptr<BeiDongVo> beiDong1134;
  std::shared_ptr<BeiDongVo> beiDong1138;
  std::shared_ptr<BeiDongVo> beiDong1139;
  std::shared_ptr<BeiDongVo> beiDong1140;
  std::shared_ptr<BeiDongVo> beiDong1168;
  int64_t beiDongGH2015CFPfb = 0;
  int64_t beiDongGH2015CD = 0;
  int64_t beiDongGH2015ChuFaFm = 0;
  int64_t beiDong1168Ceng = 0;
  bool ifCanAllChuFa1162 = false;
  int32_t beiDong1141Ceng = 0;
  bool ifHaveBeiDong1167 = false;
  int32_t qiangWeiBiaoJi1164 = 0;
  std::shared_ptr<BeiDongVo> beiDong1171;
  int32_t beiDong1171Ceng = 0;
  std::shared_ptr<BeiDongVo> beiDong1172;
  std::shared_ptr<BeiDongVo> beiDong1173;
  // This passive stacks: every one of them, in record order.
  std::vector<std::shared_ptr<BeiDongVo>> beiDong1174List;
  std::shared_ptr<BeiDongVo> beiDong1177;
  int32_t biMengBD1177Ceng = 0;
  int32_t beiDong1179Ceng = 0;
  std::shared_ptr<BeiDongVo> beiDong1179;
  int64_t WYLY_LostHpPfbCeng = 0;
  std::shared_ptr<BeiDongVo> beiDong1181;
  int64_t beiDong1181Value = 0;
  int64_t beiDong1181CD = 0;
  double beiDong1183Parm = 0;
  // First small skill, second small skill, artifact skill.
  std::array<int32_t, 3> skiCDBDQuicklys{};
  std::shared_ptr<BeiDongVo> beiDong1196;
  std::shared_ptr<BeiDongVo> beiDong1197;
  std::shared_ptr<BeiDongVo> beiDong1198;
  std::shared_ptr<BeiDongVo> beiDong1188;
  std::shared_ptr<BeiDongVo> beiDong1189;
  bool beiDong1194 = false;
  std::shared_ptr<BeiDongVo> beiDong1190;
  std::array<int32_t, 3> baoNuPointData{};
  bool ifHaveBeiDong1191 = false;
  // True when the fighter does NOT have the passive; the first frame sets it.
  bool ifHaveBeiDong1192 = false;
  int32_t WhenBeAtk_MakeAtkGetNuQiDown = 0;
  int32_t whenAtk_MakeBeAtkGetNuQiDown = 0;
  int64_t beiDong1205LoseHp = 0;
  int64_t beiDongSki22XueChi = 0;
  std::shared_ptr<BeiDongVo> beiDong1201;
  int64_t beiDong1201Ceng = 0;
  int64_t beiDong1201CD = 0;
  int32_t trueCostNuQi1207 = 0;
  std::vector<std::shared_ptr<BeiDongVo>> beiDong1209List;
  int32_t rember1207NuQi = 0;
  int32_t rember1210Ceng = 0;
  std::shared_ptr<BeiDongVo> beiDong1212;
  int64_t bd1212remberDmg = 0;
  std::shared_ptr<BeiDongVo> beiDong1213;
  double aDaiBd1214Parm = 0;
  int32_t aDaiTuTengMaxNum = 0;
  int32_t aDaiTuTengExcTimeFm = 0;
  std::shared_ptr<BeiDongVo> beiDong1221;
  int64_t beiDong1221MaxDmg = 0;
  int32_t beiDong1221GivePower = 0;
  std::shared_ptr<BeiDongVo> beiDong1218;
  std::shared_ptr<BeiDongVo> beiDong1225;
  std::shared_ptr<BeiDongVo> beiDong1223;

 private:
  bool _ifYinShen = false;
};

}  // namespace Veyrun
