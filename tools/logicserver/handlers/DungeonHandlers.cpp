// The daily dungeons (243), kept in the role's record of response 1216 (one element per type:
// "b" the level in progress, "c" the enemies beaten in it, "d" its boxes opened, "e" the levels
// cleared, "f" the sweeps used). Entering a level needs its main-character level and the levels
// before it cleared, and no other level in progress; leaving names the level in progress. Each
// answer is the whole record. The level's fights, boxes and rewards wait for the battle records.
#include "core/defines/Opcodes.h"
#include "logicserver/SampleWorldRole.h"
#include "logicserver/core/Answers.h"
#include "logicserver/core/Handlers.h"

namespace Veyrun::StandIn {
namespace {

constexpr int32_t kEnter = 1, kQuit = 5;

const SampleWorld::Dungeon* LevelRow(int32_t id) {
  for (const SampleWorld::Dungeon& row : SampleWorld::kDungeons)
    if (row.id == id) return &row;
  return nullptr;
}

// The role's record of that dungeon type; null when the role has none.
Json* TypeRecord(Json& dungeons, int32_t type) {
  for (Json& record : dungeons["a"])
    if (record.value("a", 0) == type) return &record;
  return nullptr;
}

// The record whose level is in progress; null when none is.
Json* InProgress(Json& dungeons) {
  for (Json& record : dungeons["a"])
    if (record.value("b", 0) != 0) return &record;
  return nullptr;
}

void Enter(Session& session, const Request& request, Answer& answer) {
  Json* dungeons = session.Record(Opcodes::RESPONSE_FUBEN_EVERYDAY);
  const int32_t id = request.Int("id");
  const SampleWorld::Dungeon* row = LevelRow(id);
  Json* record = row && dungeons ? TypeRecord(*dungeons, row->type) : nullptr;
  std::string why;
  if (!record)
    why = "副本" + std::to_string(id) + "不存在";
  else if (session.Role().value("h", 0) < row->needLevel)
    why = "主角位阶不足";
  else if (row->level > record->value("e", 0) + 1)
    why = "请先通关上一关";
  else if (InProgress(*dungeons))
    why = "当前有正在进行中的副本挑战";
  if (!why.empty()) {
    answer.Add(RefusalNotice(request.pktId, why));
    return;
  }
  (*record)["b"] = id;
  (*record)["c"] = Json::array();
  (*record)["d"] = Json::array();
  answer.Add(*dungeons);
}

void Quit(Session& session, const Request& request, Answer& answer) {
  Json* dungeons = session.Record(Opcodes::RESPONSE_FUBEN_EVERYDAY);
  Json* record = dungeons ? InProgress(*dungeons) : nullptr;
  if (!record || record->value("b", 0) != request.Int("id")) {
    answer.Add(RefusalNotice(request.pktId, "副本" + std::to_string(request.Int("id")) + "不在进行中"));
    return;
  }
  (*record)["b"] = 0;
  (*record)["c"] = Json::array();
  (*record)["d"] = Json::array();
  answer.Add(*dungeons);
}

}  // namespace

void AddDungeonHandlers(Handlers& handlers) {
  handlers.Add(Opcodes::REQUEST_FUBEN_EVERYDAY, kEnter, Enter);
  handlers.Add(Opcodes::REQUEST_FUBEN_EVERYDAY, kQuit, Quit);
}

}  // namespace Veyrun::StandIn
