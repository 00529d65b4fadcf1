#pragma once
// The red-dot flags of the whole client: recomputed from the predicates when a response or client
// event that can change them arrives, and only read by the screens. A screen showing a dot listens
// to the same code and reads the flag in its handler; the manager registers at the end of the
// start sequence, before any screen exists, so its handler runs first and the screen reads the
// value just recomputed.

#include <array>
#include <cstdint>

#include "base/Payload.h"
#include "core/services/IRedPointManager.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun {

// Every flag, in declaration order.
#define VEYRUN_RED_POINT_FLAGS(X)                                                                        \
  X(blShenQiTask) X(blRoleHero) X(blBuZhen) X(blRoleHeroQingYi) X(blRoleSkill) X(blChenLiePin)           \
  X(blTanSuoProgress) X(blEmail) X(blFriend) X(blTuJianHero) X(blShenGeShiLian) X(blQunXingZanGe)        \
  X(blQianDao) X(blQianDao30) X(blEverydayTask) X(blShenHuaShiLian) X(blChengJiu) X(blActive30)          \
  X(blWeiJieTarget) X(blZhaoMu) X(blXueZhan) X(blXueZhanBuZhen) X(blXueZhanBiWu) X(blXueZhanEmail)       \
  X(blPackage) X(blShenYuanEveryday) X(blShenYuanCanZhan) X(blWuJinTask) X(blDaZao) X(blPVP)             \
  X(blEveryDayFuBen) X(blXianDingZhaoMuShop) X(blXianDingZhaoMuShop2) X(blXianDingZhaoMuZhuanJi)         \
  X(blXianDingZhaoMuZhuanJi2) X(blXianDingZhaoMu) X(blXianDingZhaoMu2) X(blShouChong) X(blQiYue)         \
  X(blLeiChong) X(blMeiRiChongZhi) X(blTeHuiRiChongZhi) X(blTeHuiZhouChongZhi) X(blTeHuiYueChongZhi)     \
  X(blWuXianBoss) X(blTanSuoDiYuMode) X(blZJWXBoss) X(blXianShiDaZaoShop) X(blXianShiDaZaoZhuanJi)       \
  X(blXianShiDaZao) X(blMobileAD) X(blCaiCai) X(blWeiMianZhanBiWu) X(blWeiMianZhanBaoMing)               \
  X(blWeiMianZhanDailyReward) X(blWeiMianZhanDuanWeiReward) X(blWeiMianZhanEmail) X(blJiTan)             \
  X(blZhanLing) X(blZhanLingTask) X(blShuangMianBoss) X(blChengHao) X(blShouLingZhan)                    \
  X(blShouLingZhanEmail) X(blShouLingZhanBoss) X(blActive15) X(blBaoShi) X(blWuJinJinJie)

class RedPointManager final : public IRedPointManager, public Engine::Trackable {
 public:
#define VEYRUN_RED_POINT_ENUM(name) name,
  enum class Flag : int32_t { VEYRUN_RED_POINT_FLAGS(VEYRUN_RED_POINT_ENUM) kCount };
#undef VEYRUN_RED_POINT_ENUM
  static constexpr int32_t kFlagCount = static_cast<int32_t>(Flag::kCount);

  // The single instance, created on first use with every flag false.
  static RedPointManager& Instance();

#define VEYRUN_RED_POINT_FIELD(name) bool name = false;
  VEYRUN_RED_POINT_FLAGS(VEYRUN_RED_POINT_FIELD)
#undef VEYRUN_RED_POINT_FIELD

  // Registers the listeners unless this bus already holds them (they go once per bus lifetime:
  // again only after a logout has cleared it), then recomputes every flag.
  void Init() override;

  // One handler per feature; the payload is ignored.
  void OnShenQiTask(const Payload& payload);
  void OnMainTask(const Payload& payload);
  void OnTanSuoMap(const Payload& payload);
  void OnRoleHero(const Payload& payload);
  void OnRoleSkill(const Payload& payload);
  void OnChenLiePin(const Payload& payload);
  void OnEmail(const Payload& payload);
  void OnRoleInfo(const Payload& payload);
  void OnFriendInfo(const Payload& payload);
  void OnHeroTuJian(const Payload& payload);
  void OnQingYi(const Payload& payload);
  void OnBuZhen(const Payload& payload);
  void OnShenGeShiLian(const Payload& payload);
  void OnQunXingZanGe(const Payload& payload);
  void OnChongZhi(const Payload& payload);
  void OnQianDao30(const Payload& payload);
  void OnEverydayTask(const Payload& payload);
  void OnWuJinTask(const Payload& payload);
  void OnShenHuaShiLian(const Payload& payload);
  void OnChengJiu(const Payload& payload);
  void OnActive30(const Payload& payload);
  void OnPackage(const Payload& payload);
  void OnXueZhan(const Payload& payload);
  void OnXueZhanBiWu(const Payload& payload);
  void OnXueZhanEmail(const Payload& payload);
  void OnShenYuan(const Payload& payload);
  void OnPVPData(const Payload& payload);
  void OnEverydayFuBen(const Payload& payload);
  void OnXianDingZhaoMu(const Payload& payload);
  void OnXianDingZhaoMu2(const Payload& payload);
  void OnXianShiDaZao(const Payload& payload);
  void OnShop(const Payload& payload);
  void OnWuJin(const Payload& payload);
  void OnWuXianBoss(const Payload& payload);
  void OnMobileADRedpoint(const Payload& payload);
  void OnCaiCai(const Payload& payload);
  void OnZJWXBoss(const Payload& payload);
  void OnWeiMianZhanBiWu(const Payload& payload);
  void OnWeiMianZhanData(const Payload& payload);
  void OnWeiMianZhanEmail(const Payload& payload);
  void OnJiTan(const Payload& payload);
  void OnZhanLing(const Payload& payload);
  void OnShuangMianBoss(const Payload& payload);
  void OnChengHao(const Payload& payload);
  void OnBossRaidDataMeData(const Payload& payload);
  void OnBossRaidData(const Payload& payload);
  void OnBossRaidDataEmail(const Payload& payload);
  void OnActive15(const Payload& payload);
  void OnBaoShi(const Payload& payload);
  void OnWuJinJinJie(const Payload& payload);

  // The hero aggregates: growth flags of every hero with blRoleHero, bond flags with
  // blRoleHeroQingYi, and the codex with blTuJianHero.
  void UpdateHeroPoint();
  void UpdateHeroQingYiPoint();
  void UpdateTuJianHeroPoint();

  // How many times a handler has written the flag: what each code recomputes is counted here.
  uint64_t Writes(Flag flag) const;
  static const char* FlagName(Flag flag);
  bool Value(Flag flag) const;

 private:
  void Put(Flag flag, bool value);
  // blRoleHero from the heroes' stored growth flags and the default main formation.
  void CountHeroes();
  void UpdateMapTips();
  void UpdateExhibitTips();
  void ExhibitStoppingPass();

  bool registered_ = false;
  uint64_t seenClearCount_ = 0;
  std::array<uint64_t, kFlagCount> writes_{};
};

}  // namespace Veyrun
