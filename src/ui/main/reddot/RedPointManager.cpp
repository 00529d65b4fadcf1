/*
 * Keeps one boolean per red dot and recomputes it when a server response or game event may have
 * changed the answer. Init binds the handlers to their codes on EventCenter, then runs each
 * handler in its list once so that the flags reflect the present models. A handler does not read
 * its payload: it asks RedPointTool or walks the models, so the models must already hold the new
 * data when it runs. Answers are stored through Put, which also counts the writes. The hero, map
 * and exhibit dots have two levels: tips on the single objects are refreshed first, then folded
 * into one flag, and that order matters.
 */
#include "ui/main/reddot/RedPointManager.h"

#include <iterator>
#include <memory>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "models/ModelSet.h"
#include "models/collections/ChenLiePinModel.h"
#include "models/economy/PayModel.h"
#include "models/exploration/TanSuoMapVo.h"
#include "models/exploration/TanSuoModel.h"
#include "models/formation/BuZhenModel.h"
#include "models/formation/BuZhenVo.h"
#include "models/hero/HeroModel.h"
#include "models/hero/HeroVo.h"
#include "models/services/IChenLiePinRedPoint.h"
#include "models/services/IHeroRedPointTool.h"
#include "ui/main/reddot/RedPointTool.h"

namespace Veyrun {

namespace {

using Handler = void (RedPointManager::*)(const Payload&);
using M = RedPointManager;

// The listeners, in registration order: 52 registrations of 50 handlers.
struct Registration {
  // A response opcode or a GameEventTypeDefine event; both kinds share the number space of the one
  // bus.
  int32_t code;
  Handler handler;
  const char* name;
};
// Builds a row from one handler name, so the member pointer and the text cannot drift apart:
// OnEmail gives &M::OnEmail and "RedPointManager.OnEmail".
#define VEYRUN_RED_POINT_ON(code, handler) Registration{code, &M::handler, "RedPointManager." #handler}
// OnShuangMianBoss and OnBossRaidDataMeData stand here twice, each under two codes, which is why
// there are two more rows than handlers. A code may be changed without touching the handler, since
// handlers do not look at which code called them.
constexpr Registration kRegistrations[] = {
    VEYRUN_RED_POINT_ON(Opcodes::RESPONSE_SHENQITASK, OnShenQiTask),
    VEYRUN_RED_POINT_ON(Opcodes::RESPONSE_ROLE_HERO_INFO, OnRoleHero),
    VEYRUN_RED_POINT_ON(Opcodes::RESPONSE_ROLE_SKILL, OnRoleSkill),
    VEYRUN_RED_POINT_ON(Opcodes::RESPONSE_CHENLIEPIN, OnChenLiePin),
    VEYRUN_RED_POINT_ON(Opcodes::RESPONSE_PACKAGE, OnPackage),
    VEYRUN_RED_POINT_ON(Opcodes::RESPONSE_MAINTASK, OnMainTask),
    VEYRUN_RED_POINT_ON(Opcodes::RESPONSE_WORLD, OnTanSuoMap),
    VEYRUN_RED_POINT_ON(Opcodes::RESPONSE_EMAIL, OnEmail),
    VEYRUN_RED_POINT_ON(Opcodes::RESPONSE_ROLE_INFO, OnRoleInfo),
    VEYRUN_RED_POINT_ON(Opcodes::RESPONSE_FRIEND_IFNO, OnFriendInfo),
    VEYRUN_RED_POINT_ON(Opcodes::RESPONSE_HERO_TUJIAN, OnHeroTuJian),
    VEYRUN_RED_POINT_ON(Opcodes::RESPONSE_QINGYI, OnQingYi),
    VEYRUN_RED_POINT_ON(Opcodes::RESPONSE_BUZHEN, OnBuZhen),
    VEYRUN_RED_POINT_ON(Opcodes::RESPONSE_ShenGeShiLian, OnShenGeShiLian),
    VEYRUN_RED_POINT_ON(Opcodes::RESPONSE_QunXingZanGe, OnQunXingZanGe),
    VEYRUN_RED_POINT_ON(Opcodes::RESPONSE_CHONGZHI, OnChongZhi),
    VEYRUN_RED_POINT_ON(Opcodes::RESPONSE_QIANDAO, OnQianDao30),
    VEYRUN_RED_POINT_ON(Opcodes::RESPONSE_EVERYDAYTASK, OnEverydayTask),
    VEYRUN_RED_POINT_ON(Opcodes::RESPONSE_ShenHuaBoss, OnShenHuaShiLian),
    VEYRUN_RED_POINT_ON(Opcodes::RESPONSE_CHENGJIU, OnChengJiu),
    VEYRUN_RED_POINT_ON(Opcodes::RESPONSE_ACTIVE30, OnActive30),
    VEYRUN_RED_POINT_ON(Opcodes::RESPONSE_XUEZHAN, OnXueZhan),
    VEYRUN_RED_POINT_ON(Opcodes::RESPONSE_XUEZHAN_BIWU, OnXueZhanBiWu),
    VEYRUN_RED_POINT_ON(Opcodes::RESPONSE_XUEZHAN_EMAIL, OnXueZhanEmail),
    VEYRUN_RED_POINT_ON(Opcodes::RESPONSE_SHENYUAN_MEDATA, OnShenYuan),
    VEYRUN_RED_POINT_ON(Opcodes::RESPONSE_ACTIVE_MANHUANG, OnWuJinTask),
    VEYRUN_RED_POINT_ON(Opcodes::RESPONSE_JJC_DATA, OnPVPData),
    VEYRUN_RED_POINT_ON(Opcodes::RESPONSE_FUBEN_EVERYDAY, OnEverydayFuBen),
    VEYRUN_RED_POINT_ON(Opcodes::RESPONSE_XIANDINGZHAOMU, OnXianDingZhaoMu),
    VEYRUN_RED_POINT_ON(Opcodes::RESPONSE_XIANDINGZHAOMU2, OnXianDingZhaoMu2),
    VEYRUN_RED_POINT_ON(Opcodes::RESPONSE_XIANSHICLP, OnXianShiDaZao),
    VEYRUN_RED_POINT_ON(GameEventTypeDefine::OnMobileADRedpoint, OnMobileADRedpoint),
    VEYRUN_RED_POINT_ON(Opcodes::RESPONSE_SHOP, OnShop),
    VEYRUN_RED_POINT_ON(Opcodes::RESPONSE_WUJING, OnWuJin),
    VEYRUN_RED_POINT_ON(Opcodes::RESPONSE_WUXIANBOSS, OnWuXianBoss),
    VEYRUN_RED_POINT_ON(Opcodes::RESPONSE_CAICAI, OnCaiCai),
    VEYRUN_RED_POINT_ON(Opcodes::RESPONSE_ZHONGJIBOSS, OnZJWXBoss),
    VEYRUN_RED_POINT_ON(Opcodes::RESPONSE_WEIMIANZHAN_BIWU, OnWeiMianZhanBiWu),
    VEYRUN_RED_POINT_ON(Opcodes::RESPONSE_WEIMIANZHAN_DATA, OnWeiMianZhanData),
    VEYRUN_RED_POINT_ON(Opcodes::RESPONSE_WEIMIANZHAN_EMAIL, OnWeiMianZhanEmail),
    VEYRUN_RED_POINT_ON(Opcodes::RESPONSE_YINGLING, OnJiTan),
    VEYRUN_RED_POINT_ON(Opcodes::RESPONSE_ZHANLING, OnZhanLing),
    VEYRUN_RED_POINT_ON(Opcodes::RESPONSE_BOSS_HUODONG_DATA2, OnShuangMianBoss),
    VEYRUN_RED_POINT_ON(Opcodes::RESPONSE_BOSS_HUODONG_ME_INFO2, OnShuangMianBoss),
    VEYRUN_RED_POINT_ON(GameEventTypeDefine::ChengHaoTip, OnChengHao),
    VEYRUN_RED_POINT_ON(GameEventTypeDefine::ShouLingZhanTip, OnBossRaidDataMeData),
    VEYRUN_RED_POINT_ON(Opcodes::RESPONSE_BOSSRAID_DATA, OnBossRaidData),
    VEYRUN_RED_POINT_ON(Opcodes::RESPONSE_BOSSRAID_MEDATA, OnBossRaidDataMeData),
    VEYRUN_RED_POINT_ON(Opcodes::RESPONSE_BOSSRAID_EMAIL, OnBossRaidDataEmail),
    VEYRUN_RED_POINT_ON(Opcodes::RESPONSE_ACTIVE15, OnActive15),
    VEYRUN_RED_POINT_ON(Opcodes::RESPONSE_BAOSHI, OnBaoShi),
    VEYRUN_RED_POINT_ON(Opcodes::RESPONSE_WUJING2, OnWuJinJinJie),
};
#undef VEYRUN_RED_POINT_ON
// Adding or dropping a row stops the build until the number is changed too, a reminder to look at
// kInitOrder as well.
static_assert(std::size(kRegistrations) == 52);

// The order in which Init recomputes everything.
constexpr Handler kInitOrder[] = {
    &M::OnShenQiTask,      &M::OnMainTask,         &M::OnTanSuoMap,          &M::OnRoleHero,
    &M::OnRoleSkill,       &M::OnChenLiePin,       &M::OnEmail,              &M::OnRoleInfo,
    &M::OnFriendInfo,      &M::OnHeroTuJian,       &M::OnQingYi,             &M::OnBuZhen,
    &M::OnShenGeShiLian,   &M::OnQunXingZanGe,     &M::OnChongZhi,           &M::OnQianDao30,
    &M::OnEverydayTask,    &M::OnWuJinTask,        &M::OnShenHuaShiLian,     &M::OnChengJiu,
    &M::OnActive30,        &M::OnPackage,          &M::OnXueZhan,            &M::OnXueZhanBiWu,
    &M::OnXueZhanEmail,    &M::OnShenYuan,         &M::OnPVPData,            &M::OnEverydayFuBen,
    &M::OnXianDingZhaoMu,  &M::OnXianDingZhaoMu2,  &M::OnXianShiDaZao,       &M::OnShop,
    &M::OnWuJin,           &M::OnWuXianBoss,       &M::OnMobileADRedpoint,   &M::OnCaiCai,
    &M::OnZJWXBoss,        &M::OnWeiMianZhanBiWu,  &M::OnWeiMianZhanData,    &M::OnWeiMianZhanEmail,
    &M::OnJiTan,           &M::OnZhanLing,         &M::OnShuangMianBoss,     &M::OnChengHao,
    &M::OnBossRaidDataMeData, &M::OnBossRaidData,  &M::OnBossRaidDataEmail,  &M::OnActive15,
    &M::OnBaoShi,          &M::OnWuJinJinJie,
};
// One entry per distinct handler: the 52 registrations less the two repeats. OnRoleHero comes
// fourth and OnBaoShi forty-ninth, and that order must stay, because OnBaoShi counts hero tips
// that the hero refresh has to have filled in before.
static_assert(std::size(kInitOrder) == 50);

#define VEYRUN_RED_POINT_MEMBER(name) &RedPointManager::name,
// Expands the flag list into member pointers, so a flag's number finds its boolean without a
// switch. The number of a Flag must equal its place in this list.
constexpr bool RedPointManager::* kFields[] = {VEYRUN_RED_POINT_FLAGS(VEYRUN_RED_POINT_MEMBER)};
#undef VEYRUN_RED_POINT_MEMBER
#define VEYRUN_RED_POINT_NAME(name) #name,
// Comes from the same list as kFields, so one index gives both the boolean and its name.
// Reordering the list moves both together.
constexpr const char* kNames[] = {VEYRUN_RED_POINT_FLAGS(VEYRUN_RED_POINT_NAME)};
#undef VEYRUN_RED_POINT_NAME
// Checks the list against the declared flag count; kNames has the same length because it expands
// the same list.
static_assert(std::size(kFields) == 68 && RedPointManager::kFlagCount == 68);

// Tells whether a hero stands in the given formation, by comparing hero indexes over its
// positions. With no formation the answer is false for everyone, so CountHeroes then looks only at
// star upgrades.
bool InDefaultFormation(const BuZhenVo* formation, int32_t heroIndex) {
  if (!formation) return false;
  for (const BuZhenPosVo& pos : formation->poses)
    if (pos.heroIndex == heroIndex) return true;
  return false;
}

}  // namespace

using F = RedPointManager::Flag;

// The function-local static is built on the first call and lives until the program ends, so the
// this pointer bound into the listeners stays valid while the bus may call them.
RedPointManager& RedPointManager::Instance() {
  VEYRUN_HOTFIX(&RedPointManager::Instance);
  static RedPointManager instance;
  return instance;
}

// Registers the listeners when needed, then recomputes the flags on every call. With a clear count
// of 0, the first call registers 52 rows and a second call only recomputes; once the count reads
// 1, the next call registers the rows again.
void RedPointManager::Init() {
  VEYRUN_HOTFIX(&RedPointManager::Init, this);
  EventCenter& bus = EventCenter::instance();
  // A reconnection repeats the start sequence on the same bus: a second set of listeners would
  // only run every handler twice.
  if (!registered_ || bus.clearCount() != seenClearCount_) {
    registered_ = true;
    // The count is remembered so that a later clearing of the bus shows as a difference;
    // registered_ alone would stay true and the listeners would not be added again.
    seenClearCount_ = bus.clearCount();
    for (const Registration& row : kRegistrations)
      bus.AddListener(row.code, CallBackFunctionWithObject::Make(this, row.handler));
  }
  // An empty payload is enough because the handlers work from the models and at most pass the
  // payload on to each other.
  const Payload none;
  for (Handler handler : kInitOrder) (this->*handler)(none);
}

// Returns a string literal from kNames, which the caller must not free. As in Value, Writes and
// Put, the flag is used directly as an index, so it has to lie below kFlagCount.
const char* RedPointManager::FlagName(Flag flag) {
  VEYRUN_HOTFIX(&RedPointManager::FlagName, flag);
  return kNames[static_cast<size_t>(flag)];
}

// Reads the boolean through its member pointer, so it gives the same result as reading the field
// by name. It returns the last stored answer and computes nothing.
bool RedPointManager::Value(Flag flag) const {
  VEYRUN_HOTFIX(&RedPointManager::Value, this, flag);
  return this->*kFields[static_cast<size_t>(flag)];
}

// Gives how often Put has stored the flag, not how often its value changed. Compare two readings
// to learn whether a recomputation took place in between.
uint64_t RedPointManager::Writes(Flag flag) const {
  VEYRUN_HOTFIX(&RedPointManager::Writes, this, flag);
  return writes_[static_cast<size_t>(flag)];
}

// Stores the answer and counts the write even when the value stays the same. One Init, for
// example, stores blXianDingZhaoMuShop three times: through OnXianDingZhaoMu, OnShop and OnWuJin.
// A handler that wrote the field directly would leave the count behind.
void RedPointManager::Put(Flag flag, bool value) {
  VEYRUN_HOTFIX(&RedPointManager::Put, this, flag, value);
  this->*kFields[static_cast<size_t>(flag)] = value;
  ++writes_[static_cast<size_t>(flag)];
}

// Refreshes the tips of each hero before folding them into blRoleHero. CountHeroes only reads
// stored tips, so calling it first would give the dot of the previous state.
void RedPointManager::UpdateHeroPoint() {
  VEYRUN_HOTFIX(&RedPointManager::UpdateHeroPoint, this);
  if (HeroModel* heroes = ModelOf(&ModelSet::heroModel))
    for (const std::shared_ptr<HeroVo>& hero : heroes->heros)
      if (hero) hero->UpdateTip();
  // Runs even without a hero model, so the flag is then written as false and does not keep an old
  // dot.
  CountHeroes();
}

// Folds the stored hero tips into blRoleHero without refreshing them. A hero in the default main
// formation counts with any of seven tips, another hero with starTip alone: if equipTip is the
// only tip set, the first lights the dot and the second does not. The qingyi tip is left out
// because it has a flag of its own.
void RedPointManager::CountHeroes() {
  VEYRUN_HOTFIX(&RedPointManager::CountHeroes, this);
  bool any = false;
  HeroModel* heroes = ModelOf(&ModelSet::heroModel);
  BuZhenModel* formations = ModelOf(&ModelSet::buZhenModel);
  if (heroes) {
    // The shared pointer keeps the formation alive for the whole loop, which hands out only its
    // raw pointer. A missing model and a missing formation both end up as null.
    std::shared_ptr<BuZhenVo> formation = formations ? formations->GetBuZhenVo(formations->defaultMainIndex) : nullptr;
    for (const std::shared_ptr<HeroVo>& hero : heroes->heros) {
      if (!hero) continue;
      // Outside the default main formation only a star upgrade counts.
      const bool counts = InDefaultFormation(formation.get(), hero->index)
                              ? hero->weiJieTip || hero->starTip || hero->shenqiTip || hero->shenhuaTip ||
                                    hero->equipTip || hero->shouhuxingTip || hero->baoshiTip
                              : hero->starTip;
      if (counts) {
        any = true;
        // One hero is enough, and stopping early loses nothing here because the loop changes no
        // tip.
        break;
      }
    }
  }
  Put(F::blRoleHero, any);
}

// Refreshes the qingyi tip of each hero and folds the results into blRoleHeroQingYi in the same
// pass. There is no break after the first hit, since the heroes behind it would keep outdated
// tips.
void RedPointManager::UpdateHeroQingYiPoint() {
  VEYRUN_HOTFIX(&RedPointManager::UpdateHeroQingYiPoint, this);
  bool any = false;
  if (HeroModel* heroes = ModelOf(&ModelSet::heroModel))
    for (const std::shared_ptr<HeroVo>& hero : heroes->heros) {
      if (!hero) continue;
      // Stands as its own statement before the fold; placed behind the || it would be skipped as
      // soon as any is true.
      hero->UpdateQingYiTip();
      any = any || hero->qingyiTip;
    }
  Put(F::blRoleHeroQingYi, any);
}

// Shared by OnRoleHero, OnRoleInfo and OnHeroTuJian, so that hero changes, role changes and the
// tujian response store the flag by one rule.
void RedPointManager::UpdateTuJianHeroPoint() {
  VEYRUN_HOTFIX(&RedPointManager::UpdateTuJianHeroPoint, this);
  Put(F::blTuJianHero, RedPointTool::TuJianHero());
}

// Refreshes the tip of each exploration map and sets blTanSuoProgress if at least one has a tip.
// Like the qingyi pass it visits the whole list, and it writes false when there is no model or no
// map.
void RedPointManager::UpdateMapTips() {
  VEYRUN_HOTFIX(&RedPointManager::UpdateMapTips, this);
  bool any = false;
  if (TanSuoModel* maps = ModelOf(&ModelSet::tanSuoModel))
    for (const std::shared_ptr<TanSuoMapVo>& map : maps->mapVos) {
      if (!map) continue;
      map->UpdateTip();
      any = any || map->tip;
    }
  Put(F::blTanSuoProgress, any);
}

// Refreshes the tips of the single exhibits only; blChenLiePin is written by ExhibitStoppingPass.
// The rule is fetched once through its seam and asked for each exhibit that is not null.
void RedPointManager::UpdateExhibitTips() {
  VEYRUN_HOTFIX(&RedPointManager::UpdateExhibitTips, this);
  if (ChenLiePinModel* exhibits = ModelOf(&ModelSet::chenLiePinModel)) {
    IChenLiePinRedPoint& rule = ModelServices::ChenLiePinRedPointSeam::Get();
    for (const std::shared_ptr<ChenLiePinVo>& exhibit : exhibits->chenliepin)
      if (exhibit) exhibit->tip = rule.ChenLiePin(*exhibit);
  }
}

// Asks the rule exhibit by exhibit up to the first dot, then stores blChenLiePin. If the rule
// answers no, yes, yes for three exhibits, the first two tips are rewritten, the third is left as
// it was and the flag is true.
void RedPointManager::ExhibitStoppingPass() {
  VEYRUN_HOTFIX(&RedPointManager::ExhibitStoppingPass, this);
  bool any = false;
  if (ChenLiePinModel* exhibits = ModelOf(&ModelSet::chenLiePinModel)) {
    IChenLiePinRedPoint& rule = ModelServices::ChenLiePinRedPointSeam::Get();
    // Later exhibits keep their tips: the exhibit model refreshed those the response carried.
    for (const std::shared_ptr<ChenLiePinVo>& exhibit : exhibits->chenliepin) {
      if (!exhibit) continue;
      exhibit->tip = rule.ChenLiePin(*exhibit);
      if (exhibit->tip) {
        any = true;
        break;
      }
    }
  }
  Put(F::blChenLiePin, any);
}

void RedPointManager::OnShenQiTask(const Payload& payload) {
  VEYRUN_HOTFIX(&RedPointManager::OnShenQiTask, this, payload);
  Put(F::blShenQiTask, RedPointTool::HeroShenQiTask());
}

// Task progress can move the map tips, the daily tasks and the diyu mode of the exploration, so
// the three are recomputed together. blEverydayTask is also stored by OnRoleInfo and
// OnEverydayTask, by the same rule, so it does not matter which of them runs last.
void RedPointManager::OnMainTask(const Payload& payload) {
  VEYRUN_HOTFIX(&RedPointManager::OnMainTask, this, payload);
  UpdateMapTips();
  Put(F::blEverydayTask, RedPointTool::EverydayTask());
  Put(F::blTanSuoDiYuMode, RedPointTool::TanSuoDiYu());
}

void RedPointManager::OnTanSuoMap(const Payload& payload) {
  VEYRUN_HOTFIX(&RedPointManager::OnTanSuoMap, this, payload);
  UpdateMapTips();
  Put(F::blTanSuoDiYuMode, RedPointTool::TanSuoDiYu());
}

// A change to the heroes reaches well beyond their own dots: four more flags are asked again here
// by the same rules that their own handlers use. The qingyi pass is called separately because
// UpdateHeroPoint does not write its flag.
void RedPointManager::OnRoleHero(const Payload& payload) {
  VEYRUN_HOTFIX(&RedPointManager::OnRoleHero, this, payload);
  UpdateHeroPoint();
  UpdateHeroQingYiPoint();
  UpdateTuJianHeroPoint();
  Put(F::blQunXingZanGe, RedPointTool::QunXingZanGe());
  Put(F::blPVP, RedPointTool::PVP());
  Put(F::blWuXianBoss, RedPointTool::WuXianBOSS());
  Put(F::blJiTan, RedPointTool::JiTan());
}

void RedPointManager::OnRoleSkill(const Payload& payload) {
  VEYRUN_HOTFIX(&RedPointManager::OnRoleSkill, this, payload);
  Put(F::blRoleSkill, RedPointTool::MainSkill());
}

void RedPointManager::OnChenLiePin(const Payload& payload) {
  VEYRUN_HOTFIX(&RedPointManager::OnChenLiePin, this, payload);
  ExhibitStoppingPass();
}

void RedPointManager::OnEmail(const Payload& payload) {
  VEYRUN_HOTFIX(&RedPointManager::OnEmail, this, payload);
  Put(F::blEmail, RedPointTool::YouXiang());
}

// Recomputes what may depend on the role's own data. The exhibits get fresh tips here while
// blChenLiePin is not written, and the hero dot is refreshed without the qingyi dot.
void RedPointManager::OnRoleInfo(const Payload& payload) {
  VEYRUN_HOTFIX(&RedPointManager::OnRoleInfo, this, payload);
  UpdateExhibitTips();
  Put(F::blRoleSkill, RedPointTool::MainSkill());
  UpdateHeroPoint();
  UpdateTuJianHeroPoint();
  Put(F::blEverydayTask, RedPointTool::EverydayTask());
  Put(F::blEveryDayFuBen, RedPointTool::EverydayFuBen());
  Put(F::blTanSuoDiYuMode, RedPointTool::TanSuoDiYu());
  Put(F::blCaiCai, RedPointTool::CaiCai());
  Put(F::blZJWXBoss, RedPointTool::ZhongJiWuXianBoss());
}

void RedPointManager::OnFriendInfo(const Payload& payload) {
  VEYRUN_HOTFIX(&RedPointManager::OnFriendInfo, this, payload);
  Put(F::blFriend, RedPointTool::Friend());
}

void RedPointManager::OnHeroTuJian(const Payload& payload) {
  VEYRUN_HOTFIX(&RedPointManager::OnHeroTuJian, this, payload);
  UpdateTuJianHeroPoint();
}

void RedPointManager::OnQingYi(const Payload& payload) {
  VEYRUN_HOTFIX(&RedPointManager::OnQingYi, this, payload);
  UpdateHeroQingYiPoint();
}

// The hero dots follow the formation, because CountHeroes judges members and others differently. A
// hero with only equipTip set starts to light blRoleHero when moved into the default main
// formation and stops when taken out.
void RedPointManager::OnBuZhen(const Payload& payload) {
  VEYRUN_HOTFIX(&RedPointManager::OnBuZhen, this, payload);
  Put(F::blBuZhen, RedPointTool::BuZhen());
  Put(F::blXueZhanBuZhen, RedPointTool::XueZhanBuZhen());
  UpdateHeroPoint();
  UpdateHeroQingYiPoint();
}

void RedPointManager::OnShenGeShiLian(const Payload& payload) {
  VEYRUN_HOTFIX(&RedPointManager::OnShenGeShiLian, this, payload);
  Put(F::blShenGeShiLian, RedPointTool::ShenGeShiLian());
}

void RedPointManager::OnQunXingZanGe(const Payload& payload) {
  VEYRUN_HOTFIX(&RedPointManager::OnQunXingZanGe, this, payload);
  Put(F::blQunXingZanGe, RedPointTool::QunXingZanGe());
}

// One payment response can touch seven dots, so they are all asked again. blActive15 is among them
// and is also stored by OnActive15, with the same rule.
void RedPointManager::OnChongZhi(const Payload& payload) {
  VEYRUN_HOTFIX(&RedPointManager::OnChongZhi, this, payload);
  Put(F::blQianDao, RedPointTool::QianDao());
  Put(F::blShouChong, RedPointTool::ShouChong());
  Put(F::blQiYue, RedPointTool::QiYue());
  Put(F::blLeiChong, RedPointTool::LeiChong());
  Put(F::blMeiRiChongZhi, RedPointTool::MeiRiChongZhi());
  Put(F::blTeHuiRiChongZhi, RedPointTool::MeiRiTeHuiLiBao());
  Put(F::blActive15, RedPointTool::Active15());
}

void RedPointManager::OnQianDao30(const Payload& payload) {
  VEYRUN_HOTFIX(&RedPointManager::OnQianDao30, this, payload);
  // Closed, the 30-day sign-in shows no dot whatever the sign-in model holds.
  const PayModel* pay = ModelOf(&ModelSet::payModel);
  // The order of the conditions matters: without a pay model, or with the sign-in closed, the
  // result is false and the rule is not asked at all.
  Put(F::blQianDao30, pay && pay->ifOpen30QianDao && RedPointTool::QianDao30());
}

void RedPointManager::OnEverydayTask(const Payload& payload) {
  VEYRUN_HOTFIX(&RedPointManager::OnEverydayTask, this, payload);
  Put(F::blEverydayTask, RedPointTool::EverydayTask());
}

void RedPointManager::OnWuJinTask(const Payload& payload) {
  VEYRUN_HOTFIX(&RedPointManager::OnWuJinTask, this, payload);
  Put(F::blWuJinTask, RedPointTool::WuJinTask());
}

void RedPointManager::OnShenHuaShiLian(const Payload& payload) {
  VEYRUN_HOTFIX(&RedPointManager::OnShenHuaShiLian, this, payload);
  Put(F::blShenHuaShiLian, RedPointTool::ShenHuaShiLian());
}

void RedPointManager::OnChengJiu(const Payload& payload) {
  VEYRUN_HOTFIX(&RedPointManager::OnChengJiu, this, payload);
  Put(F::blChengJiu, RedPointTool::ChengJiu());
  Put(F::blWeiJieTarget, RedPointTool::WeiJieTarget());
}

void RedPointManager::OnActive30(const Payload& payload) {
  VEYRUN_HOTFIX(&RedPointManager::OnActive30, this, payload);
  Put(F::blActive30, RedPointTool::Active30());
}

// Unlike OnChenLiePin, this handler needs the full exhibit pass first: the stopping pass alone
// would leave the tips behind the first dot as they were before the package changed.
void RedPointManager::OnPackage(const Payload& payload) {
  VEYRUN_HOTFIX(&RedPointManager::OnPackage, this, payload);
  // Every exhibit's tip, then the stopping pass: it re-asks up to the first dot, so it sets the
  // flag exactly when the full pass found one.
  UpdateExhibitTips();
  ExhibitStoppingPass();
  Put(F::blRoleSkill, RedPointTool::MainSkill());
  UpdateHeroPoint();
  Put(F::blZhaoMu, RedPointTool::ZhaoMu());
  Put(F::blPackage, RedPointTool::Package());
  Put(F::blDaZao, RedPointTool::DaZao());
}

// The formation dot blXueZhanBuZhen is stored here and in OnBuZhen, since both this response and a
// formation change can alter its answer.
void RedPointManager::OnXueZhan(const Payload& payload) {
  VEYRUN_HOTFIX(&RedPointManager::OnXueZhan, this, payload);
  Put(F::blXueZhanBuZhen, RedPointTool::XueZhanBuZhen());
  Put(F::blXueZhan, RedPointTool::XueZhan());
}

void RedPointManager::OnXueZhanBiWu(const Payload& payload) {
  VEYRUN_HOTFIX(&RedPointManager::OnXueZhanBiWu, this, payload);
  Put(F::blXueZhanBiWu, RedPointTool::XueZhanBiWu());
}

void RedPointManager::OnXueZhanEmail(const Payload& payload) {
  VEYRUN_HOTFIX(&RedPointManager::OnXueZhanEmail, this, payload);
  Put(F::blXueZhanEmail, RedPointTool::XueZhanEmail());
}

void RedPointManager::OnShenYuan(const Payload& payload) {
  VEYRUN_HOTFIX(&RedPointManager::OnShenYuan, this, payload);
  Put(F::blShenYuanCanZhan, RedPointTool::ShenYuanCanZhan());
  Put(F::blShenYuanEveryday, RedPointTool::ShenYuanEveryday());
}

void RedPointManager::OnPVPData(const Payload& payload) {
  VEYRUN_HOTFIX(&RedPointManager::OnPVPData, this, payload);
  Put(F::blPVP, RedPointTool::PVP());
}

void RedPointManager::OnEverydayFuBen(const Payload& payload) {
  VEYRUN_HOTFIX(&RedPointManager::OnEverydayFuBen, this, payload);
  Put(F::blEveryDayFuBen, RedPointTool::EverydayFuBen());
}

// One call to the rule yields two answers through its arguments, stored as separate flags; the
// shop has its own rule and flag. The handlers for the second event and for XianShiDaZao follow
// the same pattern with their own three flags.
void RedPointManager::OnXianDingZhaoMu(const Payload& payload) {
  VEYRUN_HOTFIX(&RedPointManager::OnXianDingZhaoMu, this, payload);
  // Both start as false, so an answer the rule does not set is stored as no dot.
  bool task = false, zhuanJi = false;
  RedPointTool::XianDingZhaoMu(task, zhuanJi);
  Put(F::blXianDingZhaoMu, task);
  Put(F::blXianDingZhaoMuZhuanJi, zhuanJi);
  Put(F::blXianDingZhaoMuShop, RedPointTool::XianDingZhaoMuShop());
}

void RedPointManager::OnXianDingZhaoMu2(const Payload& payload) {
  VEYRUN_HOTFIX(&RedPointManager::OnXianDingZhaoMu2, this, payload);
  bool task = false, zhuanJi = false;
  RedPointTool::XianDingZhaoMu2(task, zhuanJi);
  Put(F::blXianDingZhaoMu2, task);
  Put(F::blXianDingZhaoMuZhuanJi2, zhuanJi);
  Put(F::blXianDingZhaoMuShop2, RedPointTool::XianDingZhaoMuShop2());
}

void RedPointManager::OnXianShiDaZao(const Payload& payload) {
  VEYRUN_HOTFIX(&RedPointManager::OnXianShiDaZao, this, payload);
  bool task = false, zhuanJi = false;
  RedPointTool::XianShiDaZao(task, zhuanJi);
  Put(F::blXianShiDaZao, task);
  Put(F::blXianShiDaZaoZhuanJi, zhuanJi);
  Put(F::blXianShiDaZaoShop, RedPointTool::XianShiDaZaoShop());
}

// Recomputes just the shop flag of each of the three limited events; their task and zhuanJi flags
// are left alone. Each shop flag is also stored at the end of its event's own handler, by the same
// rule.
void RedPointManager::OnShop(const Payload& payload) {
  VEYRUN_HOTFIX(&RedPointManager::OnShop, this, payload);
  Put(F::blXianDingZhaoMuShop, RedPointTool::XianDingZhaoMuShop());
  Put(F::blXianDingZhaoMuShop2, RedPointTool::XianDingZhaoMuShop2());
  Put(F::blXianShiDaZaoShop, RedPointTool::XianShiDaZaoShop());
}

// Runs the three event handlers directly, so nine flags are stored: task, zhuanJi and shop for
// each event. A flag added to one of those handlers is therefore covered here as well.
void RedPointManager::OnWuJin(const Payload& payload) {
  VEYRUN_HOTFIX(&RedPointManager::OnWuJin, this, payload);
  // The tower's battles feed the three limited events' tasks; each event's shop follows.
  OnXianDingZhaoMu(payload);
  OnXianDingZhaoMu2(payload);
  OnXianShiDaZao(payload);
}

void RedPointManager::OnWuXianBoss(const Payload& payload) {
  VEYRUN_HOTFIX(&RedPointManager::OnWuXianBoss, this, payload);
  Put(F::blWuXianBoss, RedPointTool::WuXianBOSS());
}

void RedPointManager::OnMobileADRedpoint(const Payload& payload) {
  VEYRUN_HOTFIX(&RedPointManager::OnMobileADRedpoint, this, payload);
  Put(F::blMobileAD, RedPointTool::MobileAD());
}

void RedPointManager::OnCaiCai(const Payload& payload) {
  VEYRUN_HOTFIX(&RedPointManager::OnCaiCai, this, payload);
  Put(F::blCaiCai, RedPointTool::CaiCai());
}

void RedPointManager::OnZJWXBoss(const Payload& payload) {
  VEYRUN_HOTFIX(&RedPointManager::OnZJWXBoss, this, payload);
  Put(F::blZJWXBoss, RedPointTool::ZhongJiWuXianBoss());
}

void RedPointManager::OnWeiMianZhanBiWu(const Payload& payload) {
  VEYRUN_HOTFIX(&RedPointManager::OnWeiMianZhanBiWu, this, payload);
  Put(F::blWeiMianZhanBiWu, RedPointTool::WeiMianZhanBiWu());
}

// Covers the biwu flag by calling its handler, then stores three more, so a data response leaves
// four flags fresh. The email flag is not among them; OnWeiMianZhanEmail stores it.
void RedPointManager::OnWeiMianZhanData(const Payload& payload) {
  VEYRUN_HOTFIX(&RedPointManager::OnWeiMianZhanData, this, payload);
  OnWeiMianZhanBiWu(payload);
  Put(F::blWeiMianZhanBaoMing, RedPointTool::WeiMianZhanBaoMing());
  Put(F::blWeiMianZhanDailyReward, RedPointTool::WeiMianZhanDailyReward());
  Put(F::blWeiMianZhanDuanWeiReward, RedPointTool::WeiMianZhanDuanWeiReward());
}

void RedPointManager::OnWeiMianZhanEmail(const Payload& payload) {
  VEYRUN_HOTFIX(&RedPointManager::OnWeiMianZhanEmail, this, payload);
  Put(F::blWeiMianZhanEmail, RedPointTool::WeiMianZhanEmail());
}

void RedPointManager::OnJiTan(const Payload& payload) {
  VEYRUN_HOTFIX(&RedPointManager::OnJiTan, this, payload);
  Put(F::blJiTan, RedPointTool::JiTan());
}

void RedPointManager::OnZhanLing(const Payload& payload) {
  VEYRUN_HOTFIX(&RedPointManager::OnZhanLing, this, payload);
  Put(F::blZhanLing, RedPointTool::ZhanLing());
  Put(F::blZhanLingTask, RedPointTool::ZhanLingTask());
}

// Bound to two codes, the DATA2 and the ME_INFO2 response, because either can change the answer.
// Init still runs it once.
void RedPointManager::OnShuangMianBoss(const Payload& payload) {
  VEYRUN_HOTFIX(&RedPointManager::OnShuangMianBoss, this, payload);
  Put(F::blShuangMianBoss, RedPointTool::ShuangMianBoss());
}

void RedPointManager::OnChengHao(const Payload& payload) {
  VEYRUN_HOTFIX(&RedPointManager::OnChengHao, this, payload);
  Put(F::blChengHao, RedPointTool::ChengHao());
}

// Bound to both the ShouLingZhanTip event and the BOSSRAID_MEDATA response. It stores
// blShouLingZhan, while OnBossRaidData stores the separate blShouLingZhanBoss.
void RedPointManager::OnBossRaidDataMeData(const Payload& payload) {
  VEYRUN_HOTFIX(&RedPointManager::OnBossRaidDataMeData, this, payload);
  Put(F::blShouLingZhan, RedPointTool::ShouLingZhan());
}

void RedPointManager::OnBossRaidData(const Payload& payload) {
  VEYRUN_HOTFIX(&RedPointManager::OnBossRaidData, this, payload);
  Put(F::blShouLingZhanBoss, RedPointTool::ShouLingZhanBoss());
}

void RedPointManager::OnBossRaidDataEmail(const Payload& payload) {
  VEYRUN_HOTFIX(&RedPointManager::OnBossRaidDataEmail, this, payload);
  Put(F::blShouLingZhanEmail, RedPointTool::ShouLingZhanEmail());
}

void RedPointManager::OnActive15(const Payload& payload) {
  VEYRUN_HOTFIX(&RedPointManager::OnActive15, this, payload);
  Put(F::blActive15, RedPointTool::Active15());
}

// Stores the gem-combining dot, then brings the hero dot up to date with less work than
// UpdateHeroPoint. If the only tip in the default main formation was one hero's baoshiTip and the
// rule now answers no, blRoleHero goes out, provided no other hero has starTip.
void RedPointManager::OnBaoShi(const Payload& payload) {
  VEYRUN_HOTFIX(&RedPointManager::OnBaoShi, this, payload);
  Put(F::blBaoShi, RedPointTool::BaoShiHeCheng());
  // Only the gem dot changes here; the other growth flags are read as stored.
  if (HeroModel* heroes = ModelOf(&ModelSet::heroModel)) {
    IHeroRedPointTool& rules = ModelServices::HeroRedPointToolSeam::Get();
    for (const std::shared_ptr<HeroVo>& hero : heroes->heros)
      if (hero) hero->baoshiTip = rules.BaoShi(*hero);
  }
  // Must follow the loop, since it folds the baoshiTip values just written. It also relies on an
  // earlier UpdateHeroPoint for the other tips, which Init provides through OnRoleHero.
  CountHeroes();
}

// Answers RESPONSE_WUJING2 and stores only its own flag; RESPONSE_WUJING goes to OnWuJin, which
// does not write this one.
void RedPointManager::OnWuJinJinJie(const Payload& payload) {
  VEYRUN_HOTFIX(&RedPointManager::OnWuJinJinJie, this, payload);
  Put(F::blWuJinJinJie, RedPointTool::WuJinJinJie());
}

}  // namespace Veyrun
