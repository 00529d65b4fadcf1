#pragma once
// The battle records the stand-in game server answers a server-resolved battle with (response
// 1011), as every mode that fights on the server builds them: the two sides, each a team's record
// (its name, rank, id, power, portrait, formation cells, fighters and main skills), the seed the
// client replays the battle from, the winning side and what each side was paid. A team's fighters
// are built from its heroes' records and the sample world's hero rows.

#include <cstdint>
#include <string>

#include "logicserver/core/Session.h"

namespace Veyrun::StandIn {

// Side A (the role) or B of a record: the camps of the battle.
inline constexpr int32_t kSideA = 1;
inline constexpr int32_t kSideB = 2;

// A team as a mode lists it: as the arena lists an opponent (its score "a", name "b", rank "c",
// id "d", power "e", portrait "f", 20 formation cells "g" of hero indexes, heroes "h" as the
// role's hero records, main skills "i").
using Team = Json;

// The role's team: its formation `formationIndex` of record 1047 (its cells, its main skills),
// the heroes placed in it from 1025, its score and rank from 1001. Null when the role has no
// such formation or none of its cells holds a hero it has.
Team TeamOf(Session& session, int32_t formationIndex);
// A team's power: the sum of its heroes' power ("j").
int64_t PowerOf(const Team& team);

struct BattleRecord {
  int32_t battleType = 0;
  int32_t seed = 0;
  Team teamA;
  Team teamB;
  // kSideA or kSideB.
  int32_t winner = kSideA;
  Rewards paidA;
  Rewards paidB;
};
// The record as response 1011; null when a team's hero has no row in the sample world.
Json RecordMessage(const BattleRecord& record);

}  // namespace Veyrun::StandIn
