#pragma once
// The logic core of one battle: the fighters in acting order, the two main players, the frame
// counters and the per-camp anger records; one logic frame in a fixed order of steps; the
// judgements of victory, defeat and time-out; the seeded random and the main-skill record.
// Its owner creates a fresh one for every battle.

#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Veyrun {

class BaseActive;
class BattleControl;
class BattleRoleInfo;
class BattleRoleVo;
class AttributeVo;
class BuffVo;
class KuiLeiVo;
struct StaticZhaoHuanVo;

// What a test battle without visual layer hands to the test bench when it ends.
struct TestBattleStats {
  int32_t result = 0;
  int32_t seed = 0;
  int64_t nowFrame = 0;
  std::vector<std::shared_ptr<BattleRoleInfo>> heroInfos;
};

class BattleCenter {
 public:
  using Fighters = std::vector<std::shared_ptr<BaseActive>>;

  static constexpr int32_t kFrameLimit = 1800;

  void Init(BattleControl* batControl);
  // Resets the battle before the fighters are added; recorded main-skill uses to replay are
  // given as two parallel lists (null: a live battle).
  void InitInBattleBefore(bool ifpvp, const std::vector<int32_t>* useFrames, const std::vector<int32_t>* useSkis);
  void AddBaseActiveWhenBefore(std::shared_ptr<BaseActive> baseActive);
  // Creates the main player of the record's camp. `mainActor` stands for the presented fighter
  // the presentation makes; null makes a logic fighter.
  void AddZhuJueWhenBefore(std::shared_ptr<BattleRoleVo> roleVo, int32_t zhujueNuQi,
                           std::shared_ptr<BaseActive> mainActor = nullptr);
  void MakeBattleStart(int32_t suiJiShu);
  void UpdateOnFrame();

  bool IFWorking() const noexcept { return ifWorking; }
  bool GetIfPVP() const noexcept { return ifPVP; }
  Fighters& GetAllActiveList() noexcept { return activeList; }
  Fighters& GetWaitActiveList() noexcept { return waitActiveList; }
  // The listed fighter as effects hold it, weakly; empty for one the battle does not list.
  std::weak_ptr<BaseActive> HeldOf(const BaseActive* fighter) const;
  BaseActive* GetZhuJueActiveByIndex(int32_t indexId) const;
  BaseActive* GetBatActiveByIndex(int32_t indexId) const;
  std::shared_ptr<BattleRoleVo> GetZhuJueRoleVoByCamp(int32_t needCamp) const;
  BaseActive* GetWantResActor(int32_t camp) const;
  int32_t GetEquipCampActorAtbPoRenAverageValue(int32_t camp, bool ifPhyPR) const;
  int32_t GetEquipCampActorAtbRenXingAverageValue(int32_t camp, bool ifPhy) const;
  // The penetration factor of a hit (percent): by penetration minus toughness for physical (0)
  // and magic (1) hits, 100 for any other kind.
  int32_t GetDValueToughness(const BattleRoleVo& attackVo, const BattleRoleVo& targetVo, int32_t dmgWuLi) const;

  // A fighter died, revived or turned invisible.
  void ClearAllTagAboutThis(BaseActive* actor, bool ifYinShen);
  // Adds a fighter made during a frame (a summon); it joins the acting order at the frame's end.
  void AddWaitingActor(std::shared_ptr<BaseActive> actor);
  // A summon (with kuiLeiVo, a puppet) of the fighter whose record is battleRoleVo at cell
  // (zh_x, zh_y), numbered from 101, with some of its summoner's passives; it waits for the
  // frame's end.
  BaseActive* AddZhaoHuanWuActor(const StaticZhaoHuanVo& zhw, int32_t zh_x, int32_t zh_y, int32_t zh_camp,
                                 const BattleRoleVo& battleRoleVo, const std::vector<AttributeVo>& atbs,
                                 const KuiLeiVo* kuiLeiVo);
  void CreatTheCampNuQiPointRem(int32_t toCamp, int32_t zhongZu, int32_t chgNuQi);

  // Victory, defeat and time-out.
  void ZhanDouKaiShiPanDuanShengFu();
  void PanDuanShengFu(int32_t initCamp, bool ifCanAddTiBu);
  void ShiJianJieShuPanDuanShengFu();
  void BattleEndResult(int32_t jieJuType);
  void CeShiZhanDouJieShu(int32_t jieJuType);
  void BattleEndInterrupt();
  void WhenBattleStartBeforeAddHold() {}

  // The battle random: the next number in [0, 100) for a non-negative seed. `hs` and `id`
  // name the caller in the trace.
  double GetBattleRandom(std::string_view hs, int32_t id);
  int32_t GetPVESuiJiShu() const noexcept { return remberAtFirstRamNumber; }
  // Queues a main-skill button's use for the next frame.
  void ShouDongShiYongJiNeng(int32_t needCamp, int32_t indexID);
  // Records a main-skill cast (frame and slot).
  void AddAndSaveOperationRecords(int32_t index);
  std::vector<int32_t>& GetRemUseSKiFrameJsonData() noexcept { return remUseSkiFrames; }
  std::vector<int32_t>& GetRemUseSKiJsonData() noexcept { return remUseSkis; }

  // The row depth used for ordering: 0 on each camp's back row, 3 on its front row.
  static int32_t RowDepth(float y);

  Fighters activeList;
  Fighters waitActiveList;
  std::vector<BaseActive*> remberDeadActor;
  std::shared_ptr<BaseActive> campActor1;
  std::shared_ptr<BaseActive> campActor2;
  int64_t zhuJueNuQiShuaXinTim = 0;
  bool ifWorking = false;
  int64_t nowFrame = 0;
  int64_t surplusFrame = kFrameLimit;
  bool ifAddNewInThisFm = false;
  std::vector<double> seed;
  int32_t tongYong_Index = 100;
  int32_t allDeadActorNum = 0;
  bool ifPVP = false;
  bool tempJumpBol = false;
  int32_t nowShengFuState = 0;
  int32_t remberAtFirstRamNumber = 0;
  int32_t campA_WaitUse_Index = -1;
  int32_t campB_WaitUse_Index = -1;
  bool ifShouDongSkiVideo = false;
  bool ifPveAndHandState = false;
  std::vector<int32_t> remUseSkiFrames;
  std::vector<int32_t> remUseSkis;
  std::array<int32_t, 4> camp1LoseNuQiPointRem{};
  std::array<int32_t, 4> camp2LoseNuQiPointRem{};
  BattleControl* battleControl = nullptr;
  // Nesting of the running damage settlements, and whether a dropped one was logged.
  int32_t settlementDepth = 0;
  bool settlementDepthLogged = false;
  // Buff ids asked for without a table row, each logged once per battle.
  std::set<int32_t> missingBuffRows;
  // Buff ids whose row has an add type outside 0 to 2, each logged once per battle.
  std::set<int32_t> badBuffAddTypes;
  mutable bool toughnessMissLogged = false;
  // Copies of by-type buff lists, one per settlement walk in progress (the settlement's
  // BuffWalk); kept, so that a warm walk allocates nothing.
  std::vector<std::unique_ptr<std::vector<std::shared_ptr<BuffVo>>>> buffWalks;
  size_t buffWalksInUse = 0;
  // Faults of table rows (table and fault, row id) already logged in this battle.
  std::set<std::pair<std::string, int32_t>> loggedRowFaults;

 private:
  void TuJiStartAtGameFirst();
  void AddActorFromWaittoList();
  void OnFrameMainActor();
  void TakeAtbNuQiPointCampJiLuKouChu();
  void ReplayRecordedUses();
  // Result codes 17 (abyss at its last progress) and 22 count every end as a win.
  bool EveryEndWins() const;
  void LogBattleEnd() const;
};

// Logs "battle: <table> row <id><what>" the first time the battle of `control` meets that fault
// of that row, and every time without a battle. A table fault shows once per battle, so what one
// battle logs never depends on what ran before it in the process.
void LogRowFaultOnce(const BattleControl* control, std::string_view table, int32_t id, const std::string& what);

}  // namespace Veyrun
