#pragma once
// What the weekly-arena screens share: the model and the server clock, the request, the tier
// row of a point total, the skip-the-MVP-show preference, the own line-up with its assist bonus,
// the opponent's fighters as hero records or enemy units, and the best fighter of a side.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/objects/Trackable.h"
#include "tables/battle/BattleEnemyTables.h"

namespace Veyrun::Ui {
class Label;
class Sprite;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class BatVideoRoleVo;
class BattleRoleInfo;
class BattleVideoModel;
class HeroVo;
class RoleVo;
class XueZhanModel;
class XueZhanZhuZhanCell;
struct StaticPVPVo;

namespace WeeklyParts {

// The arena formation, its battle type and the challenges of a day.
inline constexpr int32_t kFormation = 320;
inline constexpr int32_t kBattleType = 11;
inline constexpr int32_t kDailyChallenges = 10;
inline constexpr const char* kSkipSuffix = "_XueZhanLianXuSkipAnim";

XueZhanModel* Model();
RoleVo* Role();
BattleVideoModel* Video();
int64_t ServerNow();
// A weekly-arena request with that operate code.
void Send(int32_t operate);
void Tip(const std::string& text);
void SetText(const Engine::Ref<Ui::Label>& label, const std::string& text);
void SetSprite(const Engine::Ref<Ui::Sprite>& sprite, const std::string& name);
// Shows or hides the widget's object; nothing for null.
void ShowWidget(Ui::Widget* widget, bool shown);
// Logs `what` once per process for each `key`.
void LogOnce(const std::string& key, const std::string& what);

// The row of "Config/XueZhanRank" for a point total: the first whose range holds it, else the
// last row; null without the table.
const StaticPVPVo* TierOf(int32_t jifen);

// The per-account key of the skip preference, and its value: 1 skips the MVP show; anything but
// 0 or 1 reads as 0 (logged).
std::string SkipKey();
bool SkipAnim();
void SetSkipAnim(bool skip);

// The owned heroes of the arena formation, in the order of its positions (absent heroes left out).
std::vector<HeroVo*> FormationHeroes();
// Own assist slot i (numbered i + 1) shows the hero of the model's entry i; the bonus
// percentages of the filled slots, summed.
float ShowOwnAssists(const std::vector<Engine::Ref<XueZhanZhuZhanCell>>& cells);
// The opponent's assist slot i shows its assist hero i, unlocked by its battle count.
void ShowOpponentAssists(const std::vector<Engine::Ref<XueZhanZhuZhanCell>>& cells, const BatVideoRoleVo* side);
// Base power × (1 + bonus / 100), in single precision, truncated.
int64_t WithBonus(int64_t base, float bonusPercent);

// One fighter of the opponent's line-up as the screens draw it: a hero record when the hero
// table has its template, else an enemy unit; neither for a record without a fighter.
struct OpponentHero {
  std::shared_ptr<HeroVo> hero;
  std::optional<EnemyBuZhenVo> enemy;
  int32_t templateId = 0;
};
std::vector<OpponentHero> OpponentHeroes(const BatVideoRoleVo* side, const char* who);

// The best fighter of a camp (1 the player, 2 the opponent): the first entry whose kill-weighted
// damage beats every earlier one, the map's own fighters (index -1) left out; null for none.
std::shared_ptr<BattleRoleInfo> FindMvp(const std::vector<std::shared_ptr<BattleRoleInfo>>& infos, int32_t camp);
// The first entry of that hero template and camp, or null.
std::shared_ptr<BattleRoleInfo> EntryOf(const std::vector<std::shared_ptr<BattleRoleInfo>>& infos, int32_t heroId,
                                        int32_t camp);

}  // namespace WeeklyParts

// The fake opponents rolled while a match is sought: a uniform row of "Config/XueZhanAI" and one
// factor in [0.8, 1.2] for both the power and the points. Both draws can be replaced, so tests
// see fixed opponents; the contest's matching rolls the same way.
struct FakeOpponent {
  std::string name;
  int32_t templateId = 0;
  int32_t level = 0;  // the rank row the opponent shows
  int64_t zhanli = 0;
  int64_t jifen = 0;
  bool found = false;  // a row was drawn
};

class FakeOpponentRoll {
 public:
  using RowPick = int32_t (*)(int32_t minInclusive, int32_t maxExclusive);
  using Factor = float (*)();
  static constexpr float kMinFactor = 0.8f;
  static constexpr float kMaxFactor = 1.2f;

  // Null: the engine's random.
  static RowPick rowPick;
  static Factor factor;

  static FakeOpponent Roll(int64_t ownZhanli, int64_t ownJiFen);
};

}  // namespace Veyrun
