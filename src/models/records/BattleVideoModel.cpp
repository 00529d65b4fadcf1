/*
 * Holds the record of one battle, loaded from a response, from JSON another caller supplies or
 * from replay text, and writes it back out as replay text. The loading paths meet in ReadRecord,
 * which takes the two sides, then manual skills for replay text only, then the result and debuff
 * fields. Response 1016 refreshes the result fields alone. Replay text has to pass size and depth
 * limits before a field is read from it.
 */
#include "models/records/BattleVideoModel.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "base/OutsideJson.h"
#include "models/MessageReads.h"
#include "models/ResponseRows.h"
#include "models/competitive/DravikCCCModel.h"
#include "models/records/BatVideoRoleVo.h"
#include "platform/engine/Debug.h"

namespace Veyrun {
namespace {

// The result part: what 1016 refreshes.
const JsonLayout<BattleVideoModel>& ResultLayout() {
  // A key added here is refreshed by 1016 as well as by a full record, because both use this
  // layout.
  static const JsonLayout<BattleVideoModel> layout = JsonLayout<BattleVideoModel>()
                                                         .Int32("a", &BattleVideoModel::battleType)
                                                         .Int32("b", &BattleVideoModel::seed)
                                                         .Int32("c", &BattleVideoModel::winCamp)
                                                         .Text("h", &BattleVideoModel::A_dropData)
                                                         .Text("i", &BattleVideoModel::B_dropData)
                                                         .Int32("j", &BattleVideoModel::surplusFrame)
                                                         .Text("n", &BattleVideoModel::logData);
  return layout;
}

// Separate from the result keys so that a 1016 message leaves the debuffs as the full record set
// them.
const JsonLayout<BattleVideoModel>& DebuffLayout() {
  static const JsonLayout<BattleVideoModel> layout = JsonLayout<BattleVideoModel>()
                                                         .Number("e", &BattleVideoModel::roleVo_A_Debuff)
                                                         .Number("g", &BattleVideoModel::roleVo_B_Debuff);
  return layout;
}

// The side under `key` as a new record; without one (noted) the model keeps its side.
void ReadSide(const Json& json, const char* key, std::shared_ptr<BatVideoRoleVo>& out, std::string& notes) {
  // The side is built as a fresh record and moved in only on success, so a refused one cannot
  // leave new values mixed into the old side. Whoever still holds the old handle keeps the old
  // side unchanged.
  Models::ReadNested(json, key, JsonPresence::Required, &notes, [&out](const Json& value, std::string* why) {
    auto side = std::make_shared<BatVideoRoleVo>();
    if (!side->Update(value, why)) return false;
    out = std::move(side);
    return true;
  });
}

// Refuses containers nested deeper than the replay's own limit before parsing, so nothing deeper is built.
Json ParseLimited(std::string_view text, std::string& reason) {
  // The length is tested before parsing, so an oversized text costs no parse; a text of exactly
  // the limit passes.
  if (text.size() > BattleVideoModel::kMaxReplayTextBytes) {
    reason = "the text is " + std::to_string(text.size()) + " bytes, above the limit of " +
             std::to_string(BattleVideoModel::kMaxReplayTextBytes);
    return Json();
  }
  std::string refusal;
  Json parsed = ParseOutsideJson(text, &refusal, BattleVideoModel::kMaxReplayDepth);
  // A discarded value marks a failed parse. It has to be turned into a reason, because the callers
  // detect refusal by a non-empty reason and not by the null JSON returned.
  if (parsed.is_discarded()) {
    reason = RefusalOr(refusal, "not JSON text");
    return Json();
  }
  return parsed;
}

}  // namespace

bool BattleVideoModel::ReadRecord(const Json& json, bool withManualSkills, std::string_view where) {
  VEYRUN_HOTFIX(&BattleVideoModel::ReadRecord, this, json, withManualSkills, where);
  // Only a non-object is refused. Later problems are gathered in one notes string and logged
  // together, and the record still counts as loaded, so true does not mean that each key was
  // readable.
  if (!JsonFields::IsObject(json)) {
    Engine::Debug::LogError(std::string(where) + ": not a JSON object; nothing changed");
    return false;
  }
  std::string notes;
  ReadSide(json, "d", roleVo_A, notes);
  ReadSide(json, "f", roleVo_B, notes);
  // For records that come from responses, the three manual-skill fields are left as they are.
  if (withManualSkills) {
    JsonFields::ReadKey(json, "a1", isUseSkill, &notes, JsonPresence::Optional);
    // A replay text's manual skills are its own: the lists start empty. The battle takes the
    // skill of each frame by position, so the two lists read only together.
    frames.clear();
    skills.clear();
    const Json* b1 = JsonFields::Find(json, "b1");
    const Json* c1 = JsonFields::Find(json, "c1");
    // With one or both keys absent, the two lists stay empty and nothing is noted.
    if (b1 && c1) {
      std::string why;
      // Both lists pass every check before either is stored. Frames [30, 90] with skills [5] store
      // nothing, since the second frame would have no skill at its position.
      if (!JsonFields::Check(JsonKind::Int32List, *b1, &why)) {
        JsonFields::Note(&notes, "key \"b1\": " + why + ", so no manual skill is read");
      } else if (!JsonFields::Check(JsonKind::Int32List, *c1, &why)) {
        JsonFields::Note(&notes, "key \"c1\": " + why + ", so no manual skill is read");
      } else if (b1->size() != c1->size()) {
        JsonFields::Note(&notes, "keys \"b1\" and \"c1\" differ in length, so no manual skill is read");
      } else {
        JsonFields::Store(JsonKind::Int32List, *b1, &frames);
        JsonFields::Store(JsonKind::Int32List, *c1, &skills);
      }
    }
  }
  ResultLayout().Read(*this, json, &notes);
  DebuffLayout().Read(*this, json, &notes);
  if (!notes.empty()) Engine::Debug::LogError(std::string(where) + ": " + notes + "; the rest applied");
  // A newly read record starts as loaded and not ended, whatever the flags said about the one
  // before it.
  loaded = true;
  end = false;
  return true;
}

bool BattleVideoModel::UpdateResult(const Json& json) {
  VEYRUN_HOTFIX(&BattleVideoModel::UpdateResult, this, json);
  return ReadRecord(json, false, "BattleVideoModel.UpdateResult: response 1011");
}

bool BattleVideoModel::UpdateResultFrom(const Json& json, std::string_view where) {
  VEYRUN_HOTFIX(&BattleVideoModel::UpdateResultFrom, this, json, where);
  return ReadRecord(json, false, where);
}

bool BattleVideoModel::ParseReplayText(std::string_view text, Json& out, std::string& reason) {
  VEYRUN_HOTFIX(&BattleVideoModel::ParseReplayText, text, out, reason);
  // Success is judged by the reason staying empty, so a text left from an earlier call would turn
  // a good parse into a refusal. `out` is written only on success.
  reason.clear();
  Json parsed = ParseLimited(text, reason);
  if (!reason.empty()) return false;
  out = std::move(parsed);
  return true;
}

bool BattleVideoModel::UpdateReward(const Json& json) {
  VEYRUN_HOTFIX(&BattleVideoModel::UpdateReward, this, json);
  return Models::ReadWhole(ResultLayout(), *this, json, "BattleVideoModel.UpdateReward", 1016);
}

bool BattleVideoModel::UpdateByIntStr(std::string_view al) {
  VEYRUN_HOTFIX(&BattleVideoModel::UpdateByIntStr, this, al);
  std::string reason;
  Json parsed = ParseLimited(al, reason);
  if (!reason.empty()) {
    Engine::Debug::LogError("BattleVideoModel.UpdateByIntStr: replay text refused: " + reason);
    return false;
  }
  // Passes true because replay text carries "a1", "b1" and "c1", the keys GetStrByVideoModel
  // writes for manual skills.
  return ReadRecord(parsed, true, "BattleVideoModel.UpdateByIntStr: replay text");
}

std::string BattleVideoModel::GetStrByVideoModel() const {
  VEYRUN_HOTFIX(&BattleVideoModel::GetStrByVideoModel, this);
  // A record without a side still writes one, so the text reads back.
  static const BatVideoRoleVo kNoSide;
  Json obj = Json::object();
  // These first six keys are fixed values that do not depend on the record, and ReadRecord reads
  // none of them back.
  obj["requestRoleId"] = "1111";
  obj["requestBattleId"] = 1001;
  obj["requestSystem"] = 1002;
  obj["mapDataId"] = 1;
  obj["hadLoseBossGuan"] = 0;
  obj["allloseHp"] = 0;
  obj["a"] = battleType;
  obj["b"] = seed;
  obj["c"] = winCamp;
  // An empty side is still written with the two default assists, so reading the text back gives a
  // side that has them.
  obj["d"] = (roleVo_A ? *roleVo_A : kNoSide).GetJsonData();
  obj["e"] = roleVo_A_Debuff;
  obj["a1"] = isUseSkill;
  obj["b1"] = frames;
  obj["c1"] = skills;
  obj["f"] = (roleVo_B ? *roleVo_B : kNoSide).GetJsonData();
  obj["g"] = roleVo_B_Debuff;
  obj["h"] = A_dropData;
  obj["i"] = B_dropData;
  obj["j"] = surplusFrame;
  obj["n"] = logData;
  // Replace invalid UTF-8 in names and logs rather than throw.
  return obj.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// For 1016 the order of the steps counts: this model takes the result first, then DravikCCCModel
// handles the same response.
const std::vector<ResponseTable::Row> BattleVideoModel::responseRows{
    {1011, {MSG(battleVideoModel, BattleVideoModel, UpdateResult)}},  // RESPONSE_BATTLE_RESULT
    {1016,
     {MSG(battleVideoModel, BattleVideoModel, UpdateReward),
      MSG(dravikCCCModel, DravikCCCModel, UpdateReward)}},  // RESPONSE_BATTLE_RESULT_REWARD
};

}  // namespace Veyrun
