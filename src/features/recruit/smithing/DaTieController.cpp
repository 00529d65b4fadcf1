/*
 * Runs one smithing game: timed rounds of up to three ores, scoring, lives, an optional bonus
 * round and the report to the server. Init must come before GameStart, which sets up a new game
 * from its settings; Update then drives the game. It ends a game without lives through GameOver,
 * and otherwise CheckRound opens, times out and counts rounds until GameEnd. Hit strikes an ore,
 * whose callback HitAction scores it, and closes the round. GameEnd settles at once or starts a
 * HappyTimeController, whose finish leads to GameWin. GameWin, GameFail and QuitGame report
 * through SendEnd.
 */
#include "features/recruit/smithing/DaTieController.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/IntMath.h"
#include "core/GameMain.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/packets/EconomyPackets.h"
#include "core/services/GuideCommonManagerBase.h"
#include "features/recruit/smithing/DaTieTargets.h"
#include "features/recruit/smithing/HappyTimeController.h"
#include "features/recruit/smithing/KuangShiVo.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/events/DaTieModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Time.h"
#include "tables/StaticDataPool.h"
#include "tables/economy/RecruitTables.h"

namespace Veyrun {

namespace {

using Engine::Debug;

constexpr int32_t kGoldLimit = 1;
constexpr int32_t kWeightedLimit = 0;
constexpr int32_t kGoldDraw = 3;
constexpr int32_t kHighBand = 500;  // weights switch to the second rate from this score
constexpr std::array<int32_t, 2> kLifeKinds = {6, 8};

float Clock() { return Engine::Time::realtimeSinceStartup(); }

// Calling an empty std::function throws std::bad_function_call, so callbacks nobody has set are
// skipped here.
void Call(const std::function<void()>& callback) {
  if (callback) callback();
}

const StaticDaTieOddsPool* Kinds() {
  const StaticDataPool* tables = StaticDataPool::instance;
  return tables ? tables->staticDaTieOddsPool.get() : nullptr;
}

const StaticDaTieYinDaoPool* GuideRounds() {
  const StaticDataPool* tables = StaticDataPool::instance;
  return tables ? tables->staticDaTieYinDaoPool.get() : nullptr;
}

DaTieModel* Model() { return ModelOf(&ModelSet::daTieModel); }

int32_t GameTime() {
  const DaTieModel* model = Model();
  return model ? model->gameTime : 0;
}

int32_t Heat() {
  const DaTieModel* model = Model();
  return model ? model->luhuo : 0;
}

// Saturated: table weights are outside input.
int64_t WeightOf(const StaticDaTieOddsVo& kind, int32_t point) {
  // Each band is a straight line in the score, the upper one counted from 500. With rate0_499 =
  // 100 and jifenUp = 2, a score of 50 weighs 100 + 2 * 50 = 200; at 500 the weight is exactly
  // rate500_1000. The 64-bit arithmetic keeps the product from overflowing before the clamp.
  const int64_t w = point <= kHighBand - 1
                        ? int64_t{kind.rate0_499} + int64_t{kind.jifenUp} * point
                        : int64_t{kind.rate500_1000} + int64_t{kind.jifenUp} * (int64_t{point} - kHighBand);
  return std::clamp<int64_t>(w, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
}

// Each loaded table is looked at once: a reload (a new pool) is looked at again.
template <class Pool>
bool FirstLook(std::weak_ptr<const Pool>& seen, const std::shared_ptr<Pool>& now) {
  // A missing table is not marked as seen, so it is still looked at once it loads. The weak
  // pointer does not keep a replaced pool alive; an expired one locks to null and so differs from
  // now.
  if (!now || seen.lock() == now) return false;
  seen = now;
  return true;
}

std::weak_ptr<const StaticDaTieOddsPool> checkedKinds;
std::weak_ptr<const StaticDaTieYinDaoPool> checkedGuide;
std::weak_ptr<const StaticDaTieOddsPool> loggedShortGold;

std::shared_ptr<StaticDaTieOddsPool> KindsHeld() {
  const StaticDataPool* tables = StaticDataPool::instance;
  return tables ? tables->staticDaTieOddsPool : nullptr;
}

}  // namespace

// Logs gaps in the tables and changes nothing. FirstLook is false for a missing table, so kinds
// and guide are non-null inside their blocks.
void CheckDaTieTables() {
  VEYRUN_HOTFIX(&CheckDaTieTables);
  const StaticDaTieOddsPool* kinds = Kinds();
  if (FirstLook(checkedKinds, KindsHeld())) {
    const size_t golds = kinds->GetData(kGoldLimit).size();
    if (golds < static_cast<size_t>(kGoldDraw))
      Debug::LogError("Config/DaTieOdds: " + std::to_string(golds) +
                      " kinds with limit 1 where random rounds pick one of three; a pick past them puts no gold ore");
    // The reachable scores: every round struck with the lowest or the highest points.
    int32_t low = 0;
    int32_t high = 0;
    for (const StaticDaTieOddsVo& kind : kinds->datapool) {
      low = std::min(low, kind.jifen);
      high = std::max(high, kind.jifen);
    }
    // low and high both start at 0, so the range holds the starting score and from never passes
    // to. The cut at 100000 either way bounds the loop when the table's points are huge.
    const int64_t from = std::max<int64_t>(int64_t{low} * DaTieController::kRounds, -100000);
    const int64_t to = std::min<int64_t>(int64_t{high} * DaTieController::kRounds, 100000);
    const std::vector<const StaticDaTieOddsVo*> weighted = kinds->GetData(kWeightedLimit);
    int64_t firstGap = std::numeric_limits<int64_t>::min();
    for (int64_t s = from; s <= to && firstGap == std::numeric_limits<int64_t>::min(); ++s) {
      bool any = false;
      for (const StaticDaTieOddsVo* kind : weighted) any = any || WeightOf(*kind, static_cast<int32_t>(s)) >= 1;
      if (!any) firstGap = s;
    }
    if (firstGap != std::numeric_limits<int64_t>::min())
      Debug::LogError("Config/DaTieOdds: no kind with limit 0 has a weight of 1 or more at score " +
                      std::to_string(firstGap) + "; such positions get an ore without a kind, which cannot be hit");
  }
  const StaticDaTieYinDaoPool* guide = GuideRounds();
  const StaticDataPool* tables = StaticDataPool::instance;
  if (tables && FirstLook(checkedGuide, tables->staticDaTieYinDaoPool)) {
    for (const StaticDaTieYinDaoVo& row : guide->datapool)
      for (int32_t id : {row.pos1, row.pos2, row.pos3})
        if (id != 0 && !(kinds && kinds->GetStaticDataVo(id)))
          Debug::LogError("Config/DaTieYinDao: game " + std::to_string(row.id) + " round " + std::to_string(row.round) +
                          " names kind " + std::to_string(id) +
                          ", not in Config/DaTieOdds; that ore has no kind and cannot be hit");
  }
}

DaTieController::~DaTieController() = default;

// Asks the model anew at each call; a missing model counts as 0 games. Init, GameStart, NewRound
// and GameWin each ask, so gameTime must stay fixed during a game. SendEnd writes sendGameTime and
// leaves gameTime alone.
bool DaTieController::Guided() const {
  VEYRUN_HOTFIX(&DaTieController::Guided, this);
  return GameTime() < kGuidedGames;
}

void DaTieController::Init(const DaTieConfig& config_) {
  VEYRUN_HOTFIX(&DaTieController::Init, this, config_);
  config = config_;
  maxLife = config.maxLife;
  happyTimePoint = config.happyTimePoint;
  winReward = config.winReward;
  failReward = config.failReward;
  roundWaitTime = config.roundWaitTime;
  winPoint = Guided() ? 0 : config.winPoint;
  CheckDaTieTables();
}

void DaTieController::GameStart(int32_t bonus_) {
  VEYRUN_HOTFIX(&DaTieController::GameStart, this, bonus_);
  bonus = bonus_;
  happyTimeStart = false;
  happyTimeController.reset();
  nowRound = 0;
  nowPoint = 0;
  roundStart = true;
  gameStart = true;
  nowLife = maxLife;
  totalRoundCount = Guided() ? kGuidedRounds : kRounds;
  Call(updateUICallBack);
}

void DaTieController::Update() {
  VEYRUN_HOTFIX(&DaTieController::Update, this);
  if (gameStart) {
    // Lives are checked here and not in HitAction, so Hit finishes closing the round before a
    // later Update ends the game.
    if (nowLife <= 0) {
      GameOver();
      return;
    }
    CheckRound();
    Call(updateUITimeCallBack);
  } else if (happyTimeStart && happyTimeController) {
    // Finishing drops the controller from here; it lives until its step returns.
    std::shared_ptr<HappyTimeController> running = happyTimeController;
    running->Update();
  }
}

// Steps through three states: roundStart false is the pause between rounds, a zero
// tartgetRoundEndTime means a round is due, and a non-zero one is the running round's deadline.
// The update that ends the pause only marks the next round as due; the following one opens it, or
// ends the game when nowRound passes totalRoundCount.
void DaTieController::CheckRound() {
  VEYRUN_HOTFIX(&DaTieController::CheckRound, this);
  const float now = Clock();
  if (!roundStart) {
    if (now > nextRundStartTime) {
      roundStart = true;
      tartgetRoundEndTime = 0;
    }
    return;
  }
  if (tartgetRoundEndTime == 0) {
    nowRound += 1;
    if (nowRound > totalRoundCount) {
      GameEnd();
      return;
    }
    roundTime = GetRoundTime(nowPoint);
    tartgetRoundEndTime = now + roundTime;
    NewRound();
    return;
  }
  if (now > tartgetRoundEndTime) DestroyNowKuangShi();
}

float DaTieController::GetRoundTime(int32_t point) const {
  VEYRUN_HOTFIX(&DaTieController::GetRoundTime, this, point);
  const std::array<float, 10> bands = {config._0Sec,   config._100Sec, config._200Sec, config._300Sec, config._400Sec,
                                       config._500Sec, config._600Sec, config._700Sec, config._800Sec, config._900Sec};
  // A score of 100 still gets _0Sec and 101 gets _100Sec; 900 gets _800Sec, and 901 falls through
  // to the last band. Negative scores take the first.
  for (size_t i = 0; i + 1 < bands.size(); ++i)
    if (int64_t{point} <= int64_t{100} * static_cast<int64_t>(i + 1)) return bands[i];
  return bands.back();
}

void DaTieController::NewRound() {
  VEYRUN_HOTFIX(&DaTieController::NewRound, this);
  nowKuangShiVos.clear();
  if (Guided())
    GetGuideRound();
  else
    GetRandomRound();
  // A receiver may add another; only those present now are called.
  const std::vector<std::function<void(const Ores&)>> receivers = newRoundCallBack;
  for (const auto& receiver : receivers)
    if (receiver) receiver(nowKuangShiVos);
  Call(updateUICallBack);
}

void DaTieController::GetGuideRound() {
  VEYRUN_HOTFIX(&DaTieController::GetGuideRound, this);
  const StaticDaTieYinDaoPool* guide = GuideRounds();
  if (!guide) return;
  const StaticDaTieYinDaoVo* row = nullptr;
  // The table's game number is one above gameTime: count 1 reads game 2. With no row for this
  // round the list stays empty, and the round still runs until its time is up.
  for (const StaticDaTieYinDaoVo* candidate : guide->GetData(GameTime() + 1))
    if (candidate->round == nowRound) {
      row = candidate;
      break;
    }
  if (!row) return;
  const StaticDaTieOddsPool* kinds = Kinds();
  const std::array<int32_t, 3> ids = {row->pos1, row->pos2, row->pos3};
  for (int32_t pos = 0; pos < 3; ++pos) {
    const int32_t id = ids[static_cast<size_t>(pos)];
    // An empty position makes no ore, so list index and position can differ: ids 0, 4, 5 give a
    // list of two whose first ore has position 1. Hit takes the list index.
    if (id == 0) continue;
    auto ore = std::make_shared<KuangShiVo>();
    const StaticDaTieOddsVo* kind = kinds ? kinds->GetStaticDataVo(id) : nullptr;
    // An ore of unknown kind is still placed, but without a callback. The callback holds a bare
    // this, so the controller must outlive every ore that can still be struck.
    ore->Init(pos, kind, kind ? KuangShiVo::HitAction([this](KuangShiVo& hit) { HitAction(hit); }) : nullptr);
    nowKuangShiVos.push_back(std::move(ore));
  }
}

const StaticDaTieOddsVo* DaTieController::GetRandomGold() const {
  VEYRUN_HOTFIX(&DaTieController::GetRandomGold, this);
  const StaticDaTieOddsPool* kinds = Kinds();
  const std::vector<const StaticDaTieOddsVo*> golds =
      kinds ? kinds->GetData(kGoldLimit) : std::vector<const StaticDaTieOddsVo*>{};
  // The draw is taken even when the list is short, so the generator's sequence stays the same.
  const int32_t pick = Engine::Random::Range(0, kGoldDraw);
  if (pick < static_cast<int32_t>(golds.size())) return golds[static_cast<size_t>(pick)];
  if (FirstLook(loggedShortGold, KindsHeld())) {
    Debug::LogError("DaTieController: gold pick " + std::to_string(pick) + " of " + std::to_string(golds.size()) +
                    " gold kinds; this round has no gold ore");
  }
  return nullptr;
}

void DaTieController::GetRandomRound() {
  VEYRUN_HOTFIX(&DaTieController::GetRandomRound, this);
  const StaticDaTieOddsVo* gold = GetRandomGold();
  for (int32_t pos = 0; pos < 3; ++pos) {
    auto ore = std::make_shared<KuangShiVo>();
    nowKuangShiVos.push_back(ore);
    // A gold kind's id also sets its place: id 2 lands at pos 1, and an id outside 1 to 3 appears
    // nowhere. That position skips the weighted draw; the others draw with the score the round
    // opened at.
    const StaticDaTieOddsVo* kind = gold && gold->id == pos + 1 ? gold : GetRandomType(nowPoint);
    ore->Init(pos, kind, kind ? KuangShiVo::HitAction([this](KuangShiVo& hit) { HitAction(hit); }) : nullptr);
  }
}

const StaticDaTieOddsVo* DaTieController::GetRandomType(int32_t point) const {
  VEYRUN_HOTFIX(&DaTieController::GetRandomType, this, point);
  const StaticDaTieOddsPool* kinds = Kinds();
  if (!kinds) return nullptr;
  // Pairs each usable kind with the running total of weights. Weights 10, 0 and 30 give the sums
  // 10 and 40; r is drawn from 0 to 40, and the first sum not below r wins: 10 picks the first
  // kind, 11 the third.
  std::vector<std::pair<const StaticDaTieOddsVo*, int64_t>> running;
  int64_t total = 0;
  for (const StaticDaTieOddsVo* kind : kinds->GetData(kWeightedLimit)) {
    const int64_t weight = WeightOf(*kind, point);
    if (weight < 1) continue;
    total += weight;
    running.emplace_back(kind, total);
  }
  if (running.empty()) return nullptr;
  // The draw's upper end must fit the generator's range.
  const int64_t limit = std::numeric_limits<int32_t>::max() - 1;
  if (total > limit) Debug::LogError("Config/DaTieOdds: weights sum past 32 bits; the draw is cut at the limit");
  const int32_t r = Engine::Random::Range(0, static_cast<int32_t>(std::min(total, limit) + 1));
  for (const auto& [kind, sum] : running)
    if (sum >= r) return kind;
  return running.back().first;
}

void DaTieController::Hit(int32_t index) {
  VEYRUN_HOTFIX(&DaTieController::Hit, this, index);
  if (index < 0 || index >= static_cast<int32_t>(nowKuangShiVos.size())) return;
  // An ore without a kind cannot be hit: the round goes on.
  if (!nowKuangShiVos[static_cast<size_t>(index)]->staticDaTieOddsVo) return;
  // Scoring may call out; the round's list is walked as it was.
  const Ores ores = nowKuangShiVos;
  // With index 1 of three, ore 1 is struck and ores 0 and 2 are disabled; only then are all three
  // destroyed, so scoring callbacks run before any Destroy. EndRound comes last, so the pause is
  // measured from after the callbacks.
  for (size_t i = 0; i < ores.size(); ++i) {
    if (static_cast<int32_t>(i) == index)
      ores[i]->Hit();
    else
      ores[i]->SetDisable();
  }
  for (const auto& ore : ores) ore->Destroy(false);
  EndRound();
}

void DaTieController::HitAction(KuangShiVo& ore) {
  VEYRUN_HOTFIX(&DaTieController::HitAction, this, ore);
  const StaticDaTieOddsVo* kind = ore.staticDaTieOddsVo;
  if (!kind) return;
  // Score and lives change before anything is called, so receivers read the new values. A kind
  // that costs a life still adds its jifen.
  nowPoint += kind->jifen;
  if (std::find(kLifeKinds.begin(), kLifeKinds.end(), kind->id) != kLifeKinds.end()) nowLife -= 1;
  if (hitUICallBack) hitUICallBack(ore);
  Call(updateUICallBack);
  EventCenter::instance().CallEvent(GameEventTypeDefine::DaTieUIEffect, Payload::Of(kind));
}

void DaTieController::DestroyNowKuangShi() {
  VEYRUN_HOTFIX(&DaTieController::DestroyNowKuangShi, this);
  // The list is emptied first, so a Hit made while the ores are being destroyed finds no valid
  // index and does nothing. One ore at random gets Destroy(true), whereas after a Hit all get
  // false. An empty round skips the loop but still ends.
  const Ores ores = std::move(nowKuangShiVos);
  nowKuangShiVos.clear();
  const int32_t d = Engine::Random::Range(0, static_cast<int32_t>(ores.size()));
  for (size_t i = 0; i < ores.size(); ++i) ores[i]->Destroy(static_cast<int32_t>(i) == d);
  EndRound();
}

void DaTieController::EndRound() {
  VEYRUN_HOTFIX(&DaTieController::EndRound, this);
  roundStart = false;
  nextRundStartTime = Clock() + roundWaitTime;
}

void DaTieController::GameOver() {
  VEYRUN_HOTFIX(&DaTieController::GameOver, this);
  gameStart = false;
  // Running out of lives does not by itself lose the game: a score at or above the target still
  // wins, though without a bonus round.
  if (nowPoint >= winPoint)
    GameWin(0, 0);
  else
    GameFail();
}

void DaTieController::GameEnd() {
  VEYRUN_HOTFIX(&DaTieController::GameEnd, this);
  gameStart = false;
  const int32_t gameTime = GameTime();
  const int32_t heat = Heat();
  const bool secondGuided = gameTime == 1;
  // The game played at count 1 gets the bonus round whatever its score and heat; other games need
  // both a full heat step and happyTimePoint.
  if (!secondGuided && !(heat >= kHeatPerStep && nowPoint >= happyTimePoint)) {
    if (nowPoint >= winPoint)
      GameWin(0, 0);
    else
      GameFail();
    return;
  }
  happyTimeStart = true;
  happyTimeController = std::make_shared<HappyTimeController>();
  happyTimeController->Init(config);
  const int32_t step = secondGuided ? 1 : std::clamp(heat / kHeatPerStep, 1, kMaxBonusStep);
  happyTimeController->Start(step, [this](int32_t reward) { HappyTimeFinish(reward); });
  if (enterHappytimeCallBack) enterHappytimeCallBack(*happyTimeController);
}

// The reward is passed twice: once to be added to the prize, once as the tie value reported.
// winPoint is not compared again, so a finished bonus round is a win. happyTimeStart stays true;
// dropping the controller is what makes InProgress false.
void DaTieController::HappyTimeFinish(int32_t reward) {
  VEYRUN_HOTFIX(&DaTieController::HappyTimeFinish, this, reward);
  Call(endHappyTimeCallBack);
  GameWin(reward, reward);
  happyTimeController.reset();
  Debug::Log("happytime reward:" + std::to_string(reward));
}

void DaTieController::GameWin(int32_t addReward, int32_t happyTimePoint_) {
  VEYRUN_HOTFIX(&DaTieController::GameWin, this, addReward, happyTimePoint_);
  // With winReward 1000, bonus 2 and a bonus-round reward of 3000, gameOverCallBack gets 5000,
  // while the panel gets 2000 and 3000 separately.
  const int32_t reward = addReward + winReward * bonus;
  Debug::Log("GameWin:" + std::to_string(reward));
  Call(updateUICallBack);
  if (gameOverCallBack) gameOverCallBack(kWon, reward);
  if (UIManager* ui = UIManager::Instance()) {
    // The values are captured by copy because the panel may arrive after this controller has
    // started another game or is gone.
    ui->CreateAsync(PANEL_ID::DaTieResultPanel, [shown = bonus * winReward, happy = happyTimePoint_, point = nowPoint,
                                                 target = winPoint](Engine::GameObject* panel) {
      auto* result = panel ? panel->GetComponentInChildren<IDaTieResultTarget>(true) : nullptr;
      if (result) result->Create(true, shown, happy, point, target);
    });
  }
  SendEnd(Guided() ? kGuideReportScore : nowPoint, happyTimePoint_);
  CheckMainTask();
}

void DaTieController::GameFail() {
  VEYRUN_HOTFIX(&DaTieController::GameFail, this);
  const int32_t reward = failReward * bonus;
  Debug::Log("GameFail:" + std::to_string(reward));
  Call(updateUICallBack);
  if (gameOverCallBack) gameOverCallBack(kLost, reward);
  if (UIManager* ui = UIManager::Instance()) {
    ui->CreateAsync(PANEL_ID::DaTieResultPanel,
                    [reward, point = nowPoint, target = winPoint](Engine::GameObject* panel) {
                      auto* result = panel ? panel->GetComponentInChildren<IDaTieResultTarget>(true) : nullptr;
                      if (result) result->Create(false, reward, 0, point, target);
                    });
  }
  SendEnd(nowPoint, 0);
  CheckMainTask();
}

void DaTieController::Destroy() { VEYRUN_HOTFIX(&DaTieController::Destroy, this); }

bool DaTieController::InProgress() const {
  VEYRUN_HOTFIX(&DaTieController::InProgress, this);
  return gameStart || (happyTimeStart && happyTimeController);
}

// Leaving sends the score with a tie of 0, but opens no result panel and does not call
// gameOverCallBack. The InProgress guard and the cleared flags make a second call send nothing.
void DaTieController::QuitGame() {
  VEYRUN_HOTFIX(&DaTieController::QuitGame, this);
  if (!InProgress()) return;
  gameStart = false;
  happyTimeStart = false;
  happyTimeController.reset();
  Debug::Log("DaTieController: game left in round " + std::to_string(nowRound) + "; reported lost with " +
             std::to_string(nowPoint));
  SendEnd(nowPoint, 0);
}

void DaTieController::SendEnd(int32_t score, int32_t tie) {
  VEYRUN_HOTFIX(&DaTieController::SendEnd, this, score, tie);
  // Read before the count moves on: a guided game's end is decided by the count it started with.
  DaTieModel* model = Model();
  const int32_t gameTime = model ? model->gameTime : 0;
  if (GameMain* main = GameMain::instance.Get()) {
    DaTiePacket pkt;
    pkt.operate = DaTiePacket::END_GAME;
    pkt.offlineSave = true;
    pkt.score = score;
    pkt.tie = tie;
    pkt.beishu = 1;
    main->Send(pkt);
  } else {
    Debug::LogError("DaTieController: no entry object; the end of the game is not reported");
  }
  // The count the server will hold, wrapping as its integers do.
  if (model) model->sendGameTime = IntMath::WrappingAdd(gameTime, 1);
}

// Tells the guide to go on only when its current step is the smithing one. Both results call this
// after SendEnd; QuitGame does not.
void DaTieController::CheckMainTask() {
  VEYRUN_HOTFIX(&DaTieController::CheckMainTask, this);
  if (GuideSeam::Get().NowGuideStep().guideOpenId == kSmithingGuide)
    EventCenter::instance().CallEvent(GameEventTypeDefine::GuideContinue, Payload(kSmithingGuide));
}

}  // namespace Veyrun
