/*
 * Holds one three-battle fight for display. Update reads it from a message through ReadFight,
 * which passes the replay texts to ReadContestReplays; SetBiWuLog fills the same replays and
 * winCamp from a stored match, so the later of the two calls decides what is shown. The
 * battleModel copies are a separate set that only CloneBattleModel and ResetBattleModel change
 * here.
 */
#include "models/contest/WeiMianZhanBattleModel.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "models/MessageReads.h"
#include "models/ResponseRows.h"
#include "models/contest/WeiMianZhanLogModel.h"
#include "models/records/BatVideoRoleVo.h"
#include "models/records/BattleVideoModel.h"
#include "models/services/IBattleModelCopies.h"

namespace Veyrun {

bool Models::ReadContestReplays(const Json& json, std::string_view where, ContestReplays& out, std::string* reason) {
  const char* keys[3] = {"c", "d", "e"};
  bool all = true;
  for (int i = 0; i < 3; ++i) {
    const std::string at = std::string("key \"") + keys[i] + "\"";
    std::string text;
    std::string why;
    Json parsed;
    // Each replay must pass three steps in order: text found, text parsed, record filled. Only
    // then does it take its place in `out`. If "d" is refused, out[1] stays, "e" is still read
    // into out[2], and the result is false.
    auto replay = std::make_shared<BattleVideoModel>();
    if (!JsonFields::ReadKey(json, keys[i], text, &why)) {
      JsonFields::Note(reason, why + ", so that replay is kept");
    } else if (!BattleVideoModel::ParseReplayText(text, parsed, why)) {
      JsonFields::Note(reason, at + ": replay refused: " + why + ", so that replay is kept");
    } else if (!replay->UpdateResultFrom(parsed, std::string(where) + ": " + at)) {
      JsonFields::Note(reason, at + ": replay refused, so that replay is kept");
    } else {
      out[i] = std::move(replay);
      continue;
    }
    all = false;
  }
  return all;
}

namespace {

constexpr const char* kWhere = "WeiMianZhanBattleModel.Update";

}  // namespace

bool WeiMianZhanFight::ReadFight(const Json& json, std::string_view where, bool pointsOptional, std::string* reason) {
  VEYRUN_HOTFIX(&WeiMianZhanFight::ReadFight, this, json, where, pointsOptional, reason);
  using F = WeiMianZhanFight;
  static const JsonLayout<F> head = JsonLayout<F>().Int32("a", &F::battleType).Int32("b", &F::winCamp);
  static const JsonLayout<F> points = JsonLayout<F>()
                                          .Int32("f", &F::attackJiFen)
                                          .Int32("g", &F::attackGetJiFen)
                                          .Int32("h", &F::defenceJiFen)
                                          .Int32("i", &F::defenceGetJiFen);
  if (!head.Read(*this, json, reason)) return false;
  // "f" stands for the whole group: when it is absent and the points are optional, "g" to "i" are
  // not looked at either.
  if (!pointsOptional || JsonFields::Find(json, "f")) points.Read(*this, json, reason);
  // Starts from the current replays, so a place that is kept moves back as the same pointer. The
  // result of the call is not needed, as refusals are already in `reason`.
  Models::ContestReplays replays{battle1, battle2, battle3};
  Models::ReadContestReplays(json, where, replays, reason);
  battle1 = std::move(replays[0]);
  battle2 = std::move(replays[1]);
  battle3 = std::move(replays[2]);
  return true;
}

bool WeiMianZhanBattleModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&WeiMianZhanBattleModel::Update, this, json);
  const Json* pd = JsonFields::Find(json, "pd");
  // Serves only the log lines, telling the two responses apart; without an integer "pd" it is 0
  // and the response is left out of the text.
  const int32_t code = pd && pd->is_number_integer() ? pd->get<int32_t>() : 0;
  const std::string where = std::string(kWhere) + (code > 0 ? ": response " + std::to_string(code) : "");
  std::string notes;
  if (!ReadFight(json, where, true, &notes)) return Models::Refuse(kWhere, code, notes);
  Models::LogKept(kWhere, code, notes);
  return true;
}

void WeiMianZhanBattleModel::CloneBattleModel(int32_t id, const BattleModel& source) {
  // No slot of its own: this layer sees the battle model only declared; the copier has one.
  std::shared_ptr<BattleModel>* slots[3] = {&battleModel1, &battleModel2, &battleModel3};
  // Must precede the array access, which uses id - 1.
  if (id < 1 || id > 3) return;
  *slots[id - 1] = ModelServices::BattleModelCopiesSeam::Get().Copy(source);
}

void WeiMianZhanBattleModel::ResetBattleModel() {
  VEYRUN_HOTFIX(&WeiMianZhanBattleModel::ResetBattleModel, this);
  battleModel1.reset();
  battleModel2.reset();
  battleModel3.reset();
}

void WeiMianZhanBattleModel::SetBiWuLog(const WeiMianZhanBiWuLogVo& log) {
  VEYRUN_HOTFIX(&WeiMianZhanBattleModel::SetBiWuLog, this, log);
  // The replays are shared with the log entry, not copied. battleType and the points keep their
  // earlier values.
  battle1 = log.battle1;
  battle2 = log.battle2;
  battle3 = log.battle3;
  // Both pointers are checked before the id is compared. When either is null, winCamp becomes 2,
  // the same as when side A does not hold winId.
  const bool sideAWon = battle1 && battle1->roleVo_A && log.winId == battle1->roleVo_A->roleId;
  winCamp = sideAWon ? 1 : 2;
}

// Both codes run the same Update but on different members, so a tournament replay does not
// overwrite the preliminary fight.
const std::vector<ResponseTable::Row> WeiMianZhanBattleModel::responseRows{
    {1131, {MSG(weiMianZhanBattleModel, WeiMianZhanBattleModel, Update)}},      // RESPONSE_WEIMIANZHAN_BATTLE
    {1145, {MSG(weiMianZhanBiWuBattleModel, WeiMianZhanBattleModel, Update)}},  // RESPONSE_WEIMIANZHAN_LUXIANG
};

}  // namespace Veyrun
