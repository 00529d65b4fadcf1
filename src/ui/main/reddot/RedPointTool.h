#pragma once
// Whether a feature holds something the player can act on now: one predicate per feature (some
// for one record), reading the models, the tables and the server clock only and keeping no state.
// A record or table row a predicate needs and cannot find makes it false.

#include <cstdint>

namespace Veyrun {

class ChenLiePinVo;
class EverydayFuBenVo;
class HeroVo;
class PackageVo;
class QunXingZanGeVo;
class SkillMainLevelVo;
class TanSuoMapVo;
struct StaticTanSuoMapVo;

class RedPointTool {
 public:
  // ---- Play modes, contests and exploration (RedPointToolModes.cpp) ----
  static bool WuJinJinJie();
  static bool EverydayFuBen(const EverydayFuBenVo& vo);
  static bool EverydayFuBen();
  static bool PVP();
  static bool WuXianBOSS();
  static bool ZhongJiWuXianBoss();
  static bool ShuangMianBoss();
  static bool ShouLingZhan();
  static bool ShouLingZhanBoss();
  static bool ShouLingZhanEmail();
  static bool ShenYuanCanZhan();
  static bool ShenYuanEveryday();
  static bool ShenGeShiLian();
  static bool ShenHuaShiLian();
  static bool JiTan();
  static bool XueZhan();
  static bool XueZhanBuZhen();
  static bool XueZhanBiWu();
  static bool XueZhanEmail();
  static bool WeiMianZhanBaoMing();
  static bool WeiMianZhanDuanWeiReward();
  static bool WeiMianZhanDailyReward();
  static bool WeiMianZhanBiWu();
  static bool WeiMianZhanEmail();
  static bool CaiCai();
  static bool TanSuoDiYuMode(const StaticTanSuoMapVo& map);
  static bool TanSuoDiYu();
  static bool TanSuoProgressBox(const TanSuoMapVo& map);
  static bool TanSuoProgressList(const TanSuoMapVo& map);
  static bool TanSuoProgress(const TanSuoMapVo& map);
  // ---- end of play modes ----



  // ---- Hero growth and collections (RedPointToolGrowth.cpp) ----
  static bool HeroWeiJie(const HeroVo& hero);
  static bool HeroStar(const HeroVo& hero);
  static bool HeroShenQiUp(const HeroVo& hero);
  static bool HeroShenHua(const HeroVo& hero);
  static bool HeroShouHuXing(const HeroVo& hero);
  static bool HeroEquip(const HeroVo& hero, int32_t part);
  static bool HeroEquip(const HeroVo& hero);
  static bool BaoShi(const HeroVo& hero);
  static bool BaoShiHeCheng();
  static bool HeroQingYi(const HeroVo& hero);
  static bool HeroShenQiTask();
  static bool MainSkill(const SkillMainLevelVo& skill);
  static bool MainSkill();
  static bool MainWeiJie();
  static bool TuJianHero(const HeroVo& hero);
  static bool TuJianHero();
  static bool BuZhen();
  // These two also store their answer on the hymn (`skillTip`, `heroTip`).
  static bool QunXingZanGeSkill(QunXingZanGeVo& hymn);
  static bool QunXingZanGeHero(QunXingZanGeVo& hymn);
  static bool QunXingZanGe();
  static bool ChenLiePin(const ChenLiePinVo& exhibit);
  // ---- end of hero growth ----



  // ---- Rewards, tasks, shops and mail (RedPointToolRewards.cpp) ----
  static bool Active15();
  static bool Active30();
  static bool ChengJiu();
  static bool WeiJieTarget();
  static bool ChengHao();
  static bool EverydayTask();
  static bool WuJinTask();
  static bool ZhanLing();
  static bool ZhanLingTask();
  static bool QianDao();
  static bool QianDao30();
  static bool ShouChong();
  static bool LeiChong();
  static bool MeiRiChongZhi();
  static bool MeiRiTeHuiLiBao();
  static bool QiYue();
  static bool MobileAD();
  // Two flags instead of a result: the event's task dot and its special-task dot.
  static void XianDingZhaoMu(bool& blTask, bool& blZhuanJi);
  static void XianDingZhaoMu2(bool& blTask, bool& blZhuanJi);
  static void XianShiDaZao(bool& blTask, bool& blZhuanJi);
  static bool XianDingZhaoMuShop();
  static bool XianDingZhaoMuShop2();
  static bool XianShiDaZaoShop();
  static bool Package(const PackageVo& item);
  static bool Package();
  static bool DaZao();
  static bool ZhaoMu();
  static bool Friend();
  static bool YouXiang();
  // ---- end of rewards ----
};

}  // namespace Veyrun
