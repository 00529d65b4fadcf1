/*
 * Reads a contest fight of three replays and holds it. Update hands the message to ReadFight,
 * which works on a copy and commits it once the head, the points and all three replays are read.
 * SetBiWuLog fills the same replay slots from a tournament log instead. CloneBattleModel and
 * ResetBattleModel manage three battle models that are separate from the replays.
 */
#include "models/WeiMianZhanBattleModel.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "models/BatVideoRoleVo.h"
#include "models/BattleVideoModel.h"
#include "models/MessageReads.h"
#include "models/ResponseRows.h"
#include "models/WeiMianZhanLogModel.h"
#include "models/services/BattleModelCopies.h"

namespace Veyrun {

// Takes "c", "d" and "e" in turn, each a string that is parsed and then loaded into its own
// BattleVideoModel. The first failure ends the read with its key named in `reason`; `out` is
// written only after all three have loaded.
bool Models::ReadContestReplays(const Json& json, std::string_view where, ContestReplays& out, std::string* reason) {
  ContestReplays read;
  const char* keys[3] = {"c", "d", "e"};
  for (int i = 0; i < 3; ++i) {
    const std::string at = std::string("key \"") + keys[i] + "\"";
    const Json* text = JsonFields::Find(json, keys[i]);
    if (!text || !text->is_string()) {
      if (reason) *reason = at + (text ? ": not a replay text" : " missing");
      return false;
    }
    const std::string& value = text->get_ref<const std::string&>();
    Json parsed;
    std::string why;
    if (!BattleVideoModel::ParseReplayText(value, parsed, why)) {
      if (reason) *reason = at + ": replay refused: " + why;
      return false;
    }
    auto replay = std::make_shared<BattleVideoModel>();
    if (!replay->UpdateResultFrom(parsed, std::string(where) + ": " + at)) {
      if (reason) *reason = at + ": replay refused";
      return false;
    }
    read[i] = std::move(replay);
  }
  out = std::move(read);
  return true;
}

namespace {

constexpr const char* kWhere = "WeiMianZhanBattleModel.Update";

}  // namespace

// Sets *replayRefused to true when a replay is missing or refused and never sets it to false, so
// the caller must clear it first. WeiMianZhanZhanJiModel uses it to tell a bad replay from a bad
// field.
bool WeiMianZhanFight::ReadFight(const Json& json, std::string_view where, bool pointsOptional, std::string* reason,
                                 bool* replayRefused) {
  VEYRUN_HOTFIX(&WeiMianZhanFight::ReadFight, this, json, where, pointsOptional, reason, replayRefused);
  using F = WeiMianZhanFight;
  static const JsonLayout<F> head = JsonLayout<F>().Int32("a", &F::battleType).Int32("b", &F::winCamp);
  static const JsonLayout<F> points = JsonLayout<F>()
                                          .Int32("f", &F::attackJiFen)
                                          .Int32("g", &F::attackGetJiFen)
                                          .Int32("h", &F::defenceJiFen)
                                          .Int32("i", &F::defenceGetJiFen);
  // Starting from a copy keeps the earlier points when the message leaves them out, and leaves
  // this fight unchanged on failure.
  WeiMianZhanFight next = *this;
  if (!head.Read(next, json, reason)) return false;
  // When points are optional, "f" speaks for the whole group: without it none are read, with it
  // the layout for all four keys is applied.
  if ((!pointsOptional || JsonFields::Find(json, "f")) && !points.Read(next, json, reason)) return false;
  Models::ContestReplays replays;
  if (!Models::ReadContestReplays(json, where, replays, reason)) {
    if (replayRefused) *replayRefused = true;
    return false;
  }
  next.battle1 = std::move(replays[0]);
  next.battle2 = std::move(replays[1]);
  next.battle3 = std::move(replays[2]);
  *this = std::move(next);
  return true;
}

bool WeiMianZhanBattleModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&WeiMianZhanBattleModel::Update, this, json);
  const Json* pd = JsonFields::Find(json, "pd");
  // Serves the log lines only. It is 0 when "pd" is absent or not an integer, and `where` then
  // carries no response number.
  const int32_t code = pd && pd->is_number_integer() ? pd->get<int32_t>() : 0;
  const std::string where = std::string(kWhere) + (code > 0 ? ": response " + std::to_string(code) : "");
  std::string reason;
  if (ReadFight(json, where, true, &reason)) return true;
  Models::LogMessageProblem(kWhere, code, reason);
  return false;
}

void WeiMianZhanBattleModel::CloneBattleModel(int32_t id, const BattleModel& source) {
  // No slot of its own: this layer sees the battle model only declared; the copier has one.
  std::shared_ptr<BattleModel>* slots[3] = {&battleModel1, &battleModel2, &battleModel3};
  // Ids count from 1, so id 2 fills battleModel2 through slots[1]; an id outside 1 to 3 is
  // ignored.
  if (id < 1 || id > 3) return;
  *slots[id - 1] = ModelServices::BattleModelCopies::Get().Copy(source);
}

void WeiMianZhanBattleModel::ResetBattleModel() {
  VEYRUN_HOTFIX(&WeiMianZhanBattleModel::ResetBattleModel, this);
  battleModel1.reset();
  battleModel2.reset();
  battleModel3.reset();
}

void WeiMianZhanBattleModel::SetBiWuLog(const WeiMianZhanBiWuLogVo& log) {
  VEYRUN_HOTFIX(&WeiMianZhanBattleModel::SetBiWuLog, this, log);
  battle1 = log.battle1;
  battle2 = log.battle2;
  battle3 = log.battle3;
  // The winning camp is derived from the first replay: if winId equals the role id of its side A
  // the camp is 1, otherwise 2, also when the replay or its role is missing. The battle type and
  // points keep their earlier values.
  const bool sideAWon = battle1 && battle1->roleVo_A && log.winId == battle1->roleVo_A->roleId;
  winCamp = sideAWon ? 1 : 2;
}

// Both codes lead to the same Update, which is why it looks up the code in the message itself.
const std::vector<ResponseTable::Row> WeiMianZhanBattleModel::responseRows{
    {1131, {MSG(weiMianZhanBattleModel, WeiMianZhanBattleModel, Update)}},      // RESPONSE_WEIMIANZHAN_BATTLE
    {1145, {MSG(weiMianZhanBiWuBattleModel, WeiMianZhanBattleModel, Update)}},  // RESPONSE_WEIMIANZHAN_LUXIANG
};

}  // namespace Veyrun
