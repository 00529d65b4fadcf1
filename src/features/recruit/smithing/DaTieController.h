#pragma once
// The rules of one smithing game, with no rendering: rounds of up to three ores timed on the
// real-time clock, scoring and lives, the optional bonus round, the end-of-game report and the
// result screen. The scene creates one per game, feeds it taps and runs Update every frame;
// screens follow it through the callbacks. Random draws come from the engine's shared generator.
// Each strike raises DaTieUIEffect (100167) with the kind as `const StaticDaTieOddsVo*`
// (Payload::As); the result screen (159) is configured through IDaTieResultTarget.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "features/recruit/smithing/DaTieConfig.h"

namespace Veyrun {

struct StaticDaTieOddsVo;
class HappyTimeController;
class KuangShiVo;

class DaTieController {
 public:
  using Ores = std::vector<std::shared_ptr<KuangShiVo>>;
  static constexpr int32_t kWon = 1;
  static constexpr int32_t kLost = 2;
  static constexpr int32_t kRounds = 10;
  static constexpr int32_t kGuidedRounds = 5;
  static constexpr int32_t kGuidedGames = 2;  // games counted below this are guided
  static constexpr int32_t kGuideReportScore = 1000;
  static constexpr int32_t kHeatPerStep = 200;
  static constexpr int32_t kMaxBonusStep = 5;
  static constexpr int32_t kSmithingGuide = 40;

  int32_t maxLife = 3;
  int32_t winPoint = 750;
  int32_t happyTimePoint = 1000;
  int32_t winReward = 1000;
  int32_t failReward = 700;
  float roundWaitTime = 0.3f;
  int32_t totalRoundCount = kRounds;
  DaTieConfig config;

  Ores nowKuangShiVos;

  // Called in the order added.
  std::vector<std::function<void(const Ores&)>> newRoundCallBack;
  std::function<void(int32_t type, int32_t reward)> gameOverCallBack;
  std::function<void(HappyTimeController&)> enterHappytimeCallBack;
  std::function<void()> endHappyTimeCallBack;
  std::function<void(KuangShiVo&)> hitUICallBack;
  std::function<void()> updateUICallBack;
  std::function<void()> updateUITimeCallBack;

  int32_t nowLife = 3;
  int32_t nowRound = 0;
  int32_t nowPoint = 0;
  float roundTime = 0;
  float tartgetRoundEndTime = 0;  // 0 while no round runs
  float nextRundStartTime = 0;
  bool roundStart = false;
  bool gameStart = false;
  bool happyTimeStart = false;
  int32_t bonus = 1;
  std::shared_ptr<HappyTimeController> happyTimeController;

  DaTieController() = default;
  DaTieController(const DaTieController&) = delete;
  DaTieController& operator=(const DaTieController&) = delete;
  ~DaTieController();

  void Init(const DaTieConfig& config);
  void GameStart(int32_t bonus);
  void Update();
  void Hit(int32_t index);
  void Destroy();
  // A game left before its end is reported as lost with the score so far (spent hammers are
  // settled); no result screen. Nothing once the game has ended.
  void QuitGame();
  // Whether rounds or the bonus round are still to be played.
  bool InProgress() const;

  float GetRoundTime(int32_t point) const;
  // A kind by weight for the score; null when none takes part.
  const StaticDaTieOddsVo* GetRandomType(int32_t point) const;

 private:
  bool Guided() const;
  void CheckRound();
  void NewRound();
  void GetGuideRound();
  void GetRandomRound();
  const StaticDaTieOddsVo* GetRandomGold() const;
  void HitAction(KuangShiVo& ore);
  void DestroyNowKuangShi();
  void EndRound();
  void GameOver();
  void GameEnd();
  void HappyTimeFinish(int32_t reward);
  void GameWin(int32_t addReward, int32_t happyTimePoint);
  void GameFail();
  void SendEnd(int32_t score, int32_t tie);
  void CheckMainTask();
};

// Checks the ore tables once per loaded table: random rounds need three gold kinds and, at
// every reachable score, a kind drawn by weight; guide rows must name known kinds. Logs each
// problem; the game runs on with ores that have no kind.
void CheckDaTieTables();

}  // namespace Veyrun
