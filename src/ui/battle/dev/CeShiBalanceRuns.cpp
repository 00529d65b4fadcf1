/*
 * Plays the bench's battles without a battle screen and tallies the results. CeShiXuNiBattle holds
 * one BattleControl and advances it in bursts of logic frames; the two test behaviours start a
 * battle on it and call Step from their FixedUpdate until it reports the end. In a series,
 * nowWorking marks it as under way and nowTime is the index of the current battle; the next-battle
 * method either starts one and returns, or closes the series with a summary. Line-ups travel
 * through the shared BattleCeShiModel, so they must be written there before a battle starts.
 */
#include "ui/battle/dev/CeShiBalanceRuns.h"

#if VEYRUN_DEV_TOOLS

#include <algorithm>
#include <limits>
#include <set>
#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "battle/core/BattleCenter.h"
#include "battle/core/BattleControl.h"
#include "battle/core/BattleSetUpTable.h"
#include "battle/fighter/BattleRoleInfo.h"
#include "core/defines/GameDefine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/HeroTables.h"

namespace Veyrun {
namespace {

// A free cell is found within this many draws whenever one exists (at most seven of nine or
// more cells are taken); the bound only keeps a broken generator from hanging the bench.
constexpr int kCellDraws = 10000;

// An empty function counts as unset. The choice is made at each draw, so a generator put in place
// while a series runs takes effect from the next draw.
int32_t DrawWith(const CeShiRandomRange& random, int32_t minInclusive, int32_t maxExclusive) {
  return random ? random(minInclusive, maxExclusive) : Engine::Random::Range(minInclusive, maxExclusive);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// BattleShuLiangCeShi

int32_t BattleShuLiangCeShi::Draw(int32_t minInclusive, int32_t maxExclusive) {
  VEYRUN_HOTFIX(&BattleShuLiangCeShi::Draw, this, minInclusive, maxExclusive);
  return DrawWith(random, minInclusive, maxExclusive);
}

// The two position ranges overlap and each camp checks for duplicates on its own, so the same hero
// may stand in both camps.
void BattleShuLiangCeShi::AddSuiJi24Hero() {
  VEYRUN_HOTFIX(&BattleShuLiangCeShi::AddSuiJi24Hero, this);
  FillCamp(1, 3, 66);
  FillCamp(2, 17, 60);
  // Leaves no cell marked as taken for a later direct call of GetRandomPosIdByType.
  remberPosIds.clear();
}

// Gathers the rows first and places them afterwards. The model's line-up is not touched until the
// gathering is over.
void BattleShuLiangCeShi::FillCamp(int32_t camp, int32_t first, int32_t last) {
  VEYRUN_HOTFIX(&BattleShuLiangCeShi::FillCamp, this, camp, first, last);
  BattleCeShiModel* model = ModelOf(&ModelSet::battleCeShiModel);
  const StaticDataPool* tables = StaticDataPool::instance;
  StaticHeroPool* heroes = tables ? tables->staticHeroPool.get() : nullptr;
  if (!model || !heroes) {
    Engine::Debug::LogWarning("BattleShuLiangCeShi: no bench model or hero table; camp " + std::to_string(camp) +
                              " is left as it was");
    return;
  }
  std::vector<const StaticHeroVo*> list;
  auto has = [&list](const StaticHeroVo* row) { return std::find(list.begin(), list.end(), row) != list.end(); };
  // Fixed heroes go in ahead of the draws and so get the first places. An id without a row is
  // skipped, and a drawn hero can fill its place.
  for (int32_t id : guDingHeroIds)
    if (const StaticHeroVo* row = heroes->GetStaticDataVo(id)) list.push_back(row);
  // Every position is drawn until seven heroes are found, or until each was tried once: a
  // table with fewer distinct heroes there would otherwise never end.
  std::set<int32_t> tried;
  // Both ends count: 3 to 66 makes 66 - 3 + 1 = 64 positions.
  const size_t positions = static_cast<size_t>(last - first + 1);
  while (list.size() < static_cast<size_t>(kLineUp) && tried.size() < positions) {
    const int32_t at = Draw(first, last + 1);
    // A position that has no row, or a hero already listed, counts as tried too; otherwise the
    // loop could not run out of positions.
    if (at >= first && at <= last) tried.insert(at);
    const StaticHeroVo* row = heroes->GetStaticDataVoIndex(at);
    if (row && !has(row)) list.push_back(row);
  }
  if (list.size() < static_cast<size_t>(kLineUp))
    Engine::Debug::LogWarning("BattleShuLiangCeShi: table positions " + std::to_string(first) + "-" +
                              std::to_string(last) + " hold " + std::to_string(list.size()) +
                              " distinct heroes; camp " + std::to_string(camp) + " gets only those");

  auto& lineUp = camp == 1 ? model->heroesCamp1 : model->heroesCamp2;
  lineUp.clear();
  // Taken cells are remembered for one camp at a time. Camp 1 draws below 20 and camp 2 from 20
  // up, so forgetting the other camp's cells cannot put two heroes on one cell.
  remberPosIds.clear();
  // The list of fixed ids has no upper bound, so it can exceed a line-up: of nine rows found, the
  // first seven are placed.
  const size_t count = std::min(list.size(), static_cast<size_t>(kLineUp));
  for (size_t k = 0; k < count; ++k) {
    int32_t cell = -1;
    // GetRandomPosIdByType makes a single draw and answers -1 for a taken cell, so the retry sits
    // here. The cell found is recorded before the next hero draws, which keeps the cells of a camp
    // distinct.
    for (int draws = 0; cell == -1 && draws < kCellDraws; ++draws) cell = GetRandomPosIdByType(camp, list[k]->duty);
    if (cell == -1) {
      Engine::Debug::LogWarning("BattleShuLiangCeShi: no free cell for hero " + std::to_string(list[k]->id) +
                                " of camp " + std::to_string(camp) + "; it is left out");
      continue;
    }
    remberPosIds.push_back(cell);
    lineUp.push_back(std::make_shared<CeShiHeroVo>(cell, camp, heroes->Hold(list[k]), false));
  }
}

int32_t BattleShuLiangCeShi::GetRandomPosIdByType(int32_t now_camp, int32_t heroType) {
  VEYRUN_HOTFIX(&BattleShuLiangCeShi::GetRandomPosIdByType, this, now_camp, heroType);
  if (now_camp != 1 && now_camp != 2) return -1;
  const bool one = now_camp == 1;
  int32_t cell;
  // Upper bounds are exclusive. In camp 1, duties 1 and 2 draw cells 10 to 18, duties 3 and 6 draw
  // 0 to 18, and other duties 0 to 8; in camp 2 the ranges are 20 to 28, 20 to 38 and 30 to 38.
  // For example, duty 5 in camp 2 may draw 34, which is returned unless remberPosIds already holds
  // it.
  if (heroType == 1 || heroType == 2)
    cell = one ? Draw(10, 19) : Draw(20, 29);
  else if (heroType == 3 || heroType == 6)
    cell = one ? Draw(0, 19) : Draw(20, 39);
  else
    cell = one ? Draw(0, 9) : Draw(30, 39);
  if (std::find(remberPosIds.begin(), remberPosIds.end(), cell) != remberPosIds.end()) return -1;
  return cell;
}

void BattleShuLiangCeShi::XuNiZhanDouYiCi() {
  VEYRUN_HOTFIX(&BattleShuLiangCeShi::XuNiZhanDouYiCi, this);
  // Both flags are tested because the single battle and the bulk test share xuNiZhanDou.
  if (nowWorking || xuNiZhanDou.Running()) {
    Engine::Debug::LogWarning("BattleShuLiangCeShi: a virtual battle is under way; no other starts");
    return;
  }
  const BattleCeShiModel* model = ModelOf(&ModelSet::battleCeShiModel);
  // Kept in a member because the end is logged from a later FixedUpdate. If the start fails,
  // Running stays false and nothing is logged there.
  seed_ = CeShiSeed(model ? model->remberSeed : 0);
  xuNiZhanDou.Start(gameObject(), seed_);
}

void BattleShuLiangCeShi::KaiShiCeShiWuMoXingZhanDou() {
  VEYRUN_HOTFIX(&BattleShuLiangCeShi::KaiShiCeShiWuMoXingZhanDou, this);
  if (nowWorking || xuNiZhanDou.Running()) {
    Engine::Debug::LogWarning("BattleShuLiangCeShi: a virtual battle is under way; the bulk test does not start");
    return;
  }
  nowWorking = true;
  nowTime = 0;
  // Must be set before MakeAllSuiJiBattle, which draws this many seeds. Changing maxTimes during
  // the run no longer affects it, and a negative value gives an empty series that NextSeriesBattle
  // closes at once.
  shiYanNum = std::max(maxTimes, 0);
  wins_[0] = wins_[1] = 0;
  refused_ = 0;
  MakeAllSuiJiBattle();
  Engine::Debug::Log("BattleShuLiangCeShi: the bulk test starts: " + std::to_string(shiYanNum) +
                     " battles of random line-ups");
  NextSeriesBattle();
}

void BattleShuLiangCeShi::MakeAllSuiJiBattle() {
  VEYRUN_HOTFIX(&BattleShuLiangCeShi::MakeAllSuiJiBattle, this);
  suiJiMaths.clear();
  // Seeds run from 1 to 2147483646, and a double holds such integers exactly. All are drawn before
  // the first line-up, so the number of draws a line-up takes does not shift them.
  for (int32_t k = 0; k < shiYanNum; ++k) suiJiMaths.push_back(Draw(1, std::numeric_limits<int32_t>::max()));
}

// An unfinished battle ends the call early. A finished single battle is logged and nothing
// follows; a finished series battle is counted, and the same call goes on to set up the next.
void BattleShuLiangCeShi::FixedUpdate() {
  VEYRUN_HOTFIX(&BattleShuLiangCeShi::FixedUpdate, this);
  if (xuNiZhanDou.Running()) {
    if (!xuNiZhanDou.Step(fmMultiple)) return;
    if (!nowWorking) {
      LogEnded("the virtual battle", seed_);
      return;
    }
    // A result without a winning camp adds to neither count but still uses up a battle, so the two
    // win counts may sum to less than the battles run.
    if (const int32_t winner = xuNiZhanDou.Winner(); winner == 1 || winner == 2) ++wins_[winner - 1];
    ++nowTime;
  }
  if (nowWorking) NextSeriesBattle();
}

// Battles that cannot be set up are passed over in this loop, within one call. Once a battle
// starts, nowTime stays on it until FixedUpdate sees its end. With 100 battles of which 3 are
// refused, the summary reports 97 run.
void BattleShuLiangCeShi::NextSeriesBattle() {
  VEYRUN_HOTFIX(&BattleShuLiangCeShi::NextSeriesBattle, this);
  while (nowTime < shiYanNum) {
    // The new line-ups have to be in the model before the log line, the check and the start below,
    // which all work from the model.
    AddSuiJi24Hero();
    seed_ = static_cast<int32_t>(suiJiMaths[static_cast<size_t>(nowTime)]);
    BattleCeShiModel* model = ModelOf(&ModelSet::battleCeShiModel);
    // Each battle's line-up line: the one a failing battle leaves last sets it up again.
    if (model) model->MakeDebugLogDataString(seed_);
    if (model && model->GetCeShiZhanDouIfCouldStart() && xuNiZhanDou.Start(gameObject(), seed_)) return;
    ++refused_;
    ++nowTime;
  }
  nowWorking = false;
  Engine::Debug::Log("BattleShuLiangCeShi: the bulk test ran " + std::to_string(shiYanNum - refused_) +
                     " battles: camp 1 won " + std::to_string(wins_[0]) + ", camp 2 won " + std::to_string(wins_[1]) +
                     "; " + std::to_string(refused_) + " could not be set up");
}

// Reads the winner and the end frame from the battle control, so it has to run before another
// Start sets that control up again.
void BattleShuLiangCeShi::LogEnded(const char* what, int32_t seed) {
  VEYRUN_HOTFIX(&BattleShuLiangCeShi::LogEnded, this, what, seed);
  Engine::Debug::Log(std::string("BattleShuLiangCeShi: ") + what + " of seed " + std::to_string(seed) +
                     " ended at frame " + std::to_string(xuNiZhanDou.EndFrame()) + ": camp " +
                     std::to_string(xuNiZhanDou.Winner()) + " won");
}

// ---------------------------------------------------------------------------------------------
// GuDingZhenRongCeShi

void GuDingZhenRongCeShi::Start() {
  VEYRUN_HOTFIX(&GuDingZhenRongCeShi::Start, this);
  EventCenter& bus = EventCenter::instance();
  // If Start runs again, the earlier handler goes first; with two registered, a battle would be
  // counted twice.
  if (handler_) bus.RemoveListener(GameEventTypeDefine::ZhanDouCeShiShuaXinJiLu, handler_);
  handler_ = CallBackFunctionWithObject::Make(this, &GuDingZhenRongCeShi::ShuaXinLeiJiaZhanDouTongJi);
  bus.AddListener(GameEventTypeDefine::ZhanDouCeShiShuaXinJiLu, handler_);
}

void GuDingZhenRongCeShi::OnDestroy() {
  VEYRUN_HOTFIX(&GuDingZhenRongCeShi::OnDestroy, this);
  // The bus is shared and removal needs the handler that was added, which is why it is kept in a
  // member. Clearing it leaves a second call nothing to remove.
  if (handler_) EventCenter::instance().RemoveListener(GameEventTypeDefine::ZhanDouCeShiShuaXinJiLu, handler_);
  handler_ = {};
}

void GuDingZhenRongCeShi::ShuaXinLeiJiaZhanDouTongJi(const Payload& obj) {
  VEYRUN_HOTFIX(&GuDingZhenRongCeShi::ShuaXinLeiJiaZhanDouTongJi, this, obj);
  const TestBattleStats* stats = obj.As<TestBattleStats>();
  if (!stats) {
    Engine::Debug::LogError("GuDingZhenRongCeShi: a test battle's result that is no TestBattleStats; ignored");
    return;
  }
  // Any other result changes neither win count, but the fighters' figures below are still taken
  // in.
  if (stats->result == 1) ++camp1VinNum;
  if (stats->result == 2) ++camp2VinNum;
  for (const std::shared_ptr<BattleRoleInfo>& info : stats->heroInfos) {
    if (!info) {
      Engine::Debug::LogError("GuDingZhenRongCeShi: a null fighter record in a test battle's result; skipped");
      continue;
    }
    // The fighter index alone is the key; hero id and camp stay those of the battle that opened
    // the record.
    auto found = ceShiBatDtaDic.find(info->index);
    // A fighter's first battle only opens its record: its figures are not added.
    if (found == ceShiBatDtaDic.end()) {
      ceShiBatDtaDic.emplace(info->index, HeroCeShiBatDataVo(info->index, info->heroId, info->initCamp));
      continue;
    }
    HeroCeShiBatDataVo& vo = found->second;
    vo.heroKill += info->hero_killNum;
    vo.allOT_Dmg += info->hero_AllOT_Dmg;
    vo.allOT_Heal += info->hero_OT_ZhiLiao;
    vo.all_Dmg += info->heroShangHai;
    vo.all_BeDmg += info->heroChengShang;
    vo.all_Heal += info->heroZhiLiao;
  }
}

void GuDingZhenRongCeShi::FindSevenFromByRandom() {
  VEYRUN_HOTFIX(&GuDingZhenRongCeShi::FindSevenFromByRandom, this);
  tempPosIds.clear();
  // Twenty cells are on offer and at most six are taken at any draw, so a repeated cell is simply
  // drawn again.
  while (tempPosIds.size() < 7) {
    const int32_t cell = DrawWith(random, 0, 20);
    if (std::find(tempPosIds.begin(), tempPosIds.end(), cell) == tempPosIds.end()) tempPosIds.push_back(cell);
  }
}

// The result has two entries even without records, camp 1 at index 0 and camp 2 at index 1, and
// the panel callback indexes them unchecked. The records are visited by reference, so UpdateFenShu
// changes the kept ones; the copies and maxima are taken after it and hold averaged figures.
std::vector<GuDingZhenRongCeShi::CampTotals> GuDingZhenRongCeShi::AverageByCamp() {
  VEYRUN_HOTFIX(&GuDingZhenRongCeShi::AverageByCamp, this);
  std::vector<CampTotals> camps(2);
  for (auto& [index, vo] : ceShiBatDtaDic) {
    vo.UpdateFenShu(maxTimes);
    // Any other camp number would index outside the two entries.
    if (vo.camp != 1 && vo.camp != 2) continue;
    CampTotals& camp = camps[vo.camp - 1];
    camp.roles.push_back(vo);
    camp.maxDmg = std::max(camp.maxDmg, vo.allOT_Dmg);
    camp.maxHeal = std::max(camp.maxHeal, vo.allOT_Heal);
  }
  return camps;
}

void GuDingZhenRongCeShi::OpenShowXuNiZhanDouInfoPanel() {
  VEYRUN_HOTFIX(&GuDingZhenRongCeShi::OpenShowXuNiZhanDouInfoPanel, this);
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  // The panel may arrive after this component is gone. The tracked reference can be tested for
  // that, where a captured this would dangle.
  Engine::Ref<GuDingZhenRongCeShi> self(this);
  ui->CreateAsync(PANEL_ID::XuNiZhanDouTongJiPanel, [self](Engine::GameObject* go) {
    GuDingZhenRongCeShi* runs = self.Get();
    auto* panel = go ? go->GetComponent<XuNiZhanDouTongJiPanel>() : nullptr;
    if (!runs || !panel) return;
    // Averaging waits until the panel exists, so a failed creation leaves the totals as they were.
    std::vector<CampTotals> camps = runs->AverageByCamp();
    panel->Create(std::move(camps[0].roles), std::move(camps[1].roles), camps[0].maxDmg, camps[1].maxDmg,
                  camps[0].maxHeal, camps[1].maxHeal);
  });
}

void GuDingZhenRongCeShi::StartQiangDuPVPNoModelBattle() {
  VEYRUN_HOTFIX(&GuDingZhenRongCeShi::StartQiangDuPVPNoModelBattle, this);
  const BattleCeShiModel* model = ModelOf(&ModelSet::battleCeShiModel);
  if (nowWorking || !model) {
    Engine::Debug::LogWarning(std::string("GuDingZhenRongCeShi: ") +
                              (nowWorking ? "the strength test runs already" : "no bench model") +
                              "; the strength test does not start");
    return;
  }
  // Copies the pointers, not the heroes. Replacing a hero on the bench during the series does not
  // affect it, but a change made inside a shared CeShiHeroVo does.
  heroesCamp1 = model->heroesCamp1;
  heroesCamp2 = model->heroesCamp2;
  nowWorking = true;
  nowTime = 0;
  shiYanNum = std::max(maxTimes, 0);
  refused_ = 0;
  // One log line serves the whole series, since the line-ups stay the same. The seed in it is the
  // bench's, not one of those drawn for the battles.
  model->MakeDebugLogDataString(model->remberSeed);
  QiangDuPVPBattleStart();
}

void GuDingZhenRongCeShi::QiangDuPVPBattleStart() {
  VEYRUN_HOTFIX(&GuDingZhenRongCeShi::QiangDuPVPBattleStart, this);
  while (nowTime < shiYanNum) {
    BattleCeShiModel* model = ModelOf(&ModelSet::battleCeShiModel);
    // The line-ups are put back before each battle because the bench may have replaced the model's
    // lists since the last one.
    if (model) {
      model->heroesCamp1 = heroesCamp1;
      model->heroesCamp2 = heroesCamp2;
    }
    // A refused start uses up its seed and its place in the series, and the loop moves on to the
    // next battle.
    if (xuNiZhanDou.Start(gameObject(), DrawWith(random, 1, std::numeric_limits<int32_t>::max()))) return;
    ++refused_;
    ++nowTime;
  }
  nowWorking = false;
  Engine::Debug::Log("GuDingZhenRongCeShi: the strength test ran " + std::to_string(shiYanNum - refused_) +
                     " battles: camp 1 won " + std::to_string(camp1VinNum) + ", camp 2 won " +
                     std::to_string(camp2VinNum) + " in all; " + std::to_string(refused_) + " could not be set up");
  OpenShowXuNiZhanDouInfoPanel();
}

void GuDingZhenRongCeShi::FixedUpdate() {
  VEYRUN_HOTFIX(&GuDingZhenRongCeShi::FixedUpdate, this);
  // Step is false both while the battle goes on and when none is under way, so the series moves on
  // just once for each end.
  if (!nowWorking || !xuNiZhanDou.Step(fmMultiple)) return;
  ++nowTime;
  QiangDuPVPBattleStart();
}

// ---------------------------------------------------------------------------------------------
// CeShiXuNiBattle

bool CeShiXuNiBattle::Start(Engine::GameObject* runner, int32_t seed) {
  VEYRUN_HOTFIX(&CeShiXuNiBattle::Start, this, runner, seed);
  if (Running() || !runner) return false;
  BattleControl* control = control_.Get();
  // The control is made on first use and then reused. If its object has been destroyed, the
  // reference reads null and a new one is made.
  if (!control) {
    Engine::GameObject* host = Engine::GameObject::Create("xuNiZhanDou");
    host->transform()->SetParent(runner->transform(), false);
    control = host->AddComponent<BattleControl>();
    // Its logic frames are run by Step, never by the engine's fixed steps.
    control->SetEnabled(false);
    control_ = Engine::Ref<BattleControl>(control);
  }
  const BattleCeShiModel* model = ModelOf(&ModelSet::battleCeShiModel);
  // The versus flag the battle screen gives a test battle: its own camp 2 unless a template's.
  const bool ifPVP = !model || model->ceShiPveBattleId < 1;
  control->Init(BattleTypeDefine::CESHI_ZHANDOU, ifPVP, false, nullptr, 0, nullptr);
  control->InitCeShi(seed);
  // Whether the control is working after both set-up calls is the sign that the battle could be
  // set up.
  return control->ifWorking;
}

bool CeShiXuNiBattle::Step(int32_t frames) {
  VEYRUN_HOTFIX(&CeShiXuNiBattle::Step, this, frames);
  BattleControl* control = control_.Get();
  if (!control || !control->ifWorking) return false;
  // The flag is checked before each frame, so none runs past the end: of 300 frames asked for, a
  // battle that ends on the 120th runs 120 and the result is true. The next call returns false.
  for (int32_t k = 0; k < frames && control->ifWorking; ++k) control->FixedUpdate();
  return !control->ifWorking;
}

bool CeShiXuNiBattle::Running() const {
  VEYRUN_HOTFIX(&CeShiXuNiBattle::Running, this);
  const BattleControl* control = control_.Get();
  return control && control->ifWorking;
}

int32_t CeShiXuNiBattle::Winner() const {
  VEYRUN_HOTFIX(&CeShiXuNiBattle::Winner, this);
  const BattleControl* control = control_.Get();
  // With no control or battle centre yet, 0 stands for no winner, which the bulk test counts for
  // neither camp.
  return control && control->battleCenter ? control->battleCenter->nowShengFuState : 0;
}

int64_t CeShiXuNiBattle::EndFrame() const {
  VEYRUN_HOTFIX(&CeShiXuNiBattle::EndFrame, this);
  const BattleControl* control = control_.Get();
  return control && control->battleCenter ? control->battleCenter->nowFrame : 0;
}

}  // namespace Veyrun

#endif
