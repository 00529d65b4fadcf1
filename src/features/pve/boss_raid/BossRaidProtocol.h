#pragma once
// The raid's requests: one row per operate of request 71 with what it asks, its keys, who
// sends it and the response it waits on. The raid screens send through `Send` so that every
// request goes out in the same shape.

#include <array>
#include <cstdint>
#include <string_view>

namespace Veyrun::BossRaid {

enum Operate : int32_t {
  GetData = 0,     // the player's counters; answered by 1147
  GetList = 1,     // a page of bosses ("num": 1 for a new list, else the count held); 1146
  Summon = 2,      // 1146 rebuilds the list and opens the new boss
  Attack = 3,      // sent by the formation screen ("index", "bzId"); 1146 or 1011
  BuyAttacks = 4,  // with diamonds ("num"); 1147
  BuyAttacksCrystal = 5,
  ClaimBox = 7,    // "index"; 1146
  BuySummons = 9,  // with diamonds ("num"); 1147
  BuySummonsCrystal = 10,
  BuyShopItem = 11,     // "index" slot 1 to 5, "num" shop row; 1147
  ClaimShopBonus = 12,  // "num" shop row; 1147
  AskHelp = 13,         // "index"; nothing awaited
  Sweep = 15,           // "index"; 1146, the success notice carries the drops
};

// Which keys of the packet an operate fills.
enum Keys : uint8_t { kNone = 0, kNum = 1, kIndex = 2, kIndexNum = 3, kIndexBzId = 4 };

struct Row {
  int32_t operate;
  std::string_view what;
  Keys keys;
  int32_t reply;  // the response that answers it, 0 when none is awaited
};

inline constexpr int32_t kRequest = 71;      // ShouLingZhanPacket
inline constexpr int32_t kMailRequest = 72;  // ShouLingZhanEmailPacket
inline constexpr int32_t kBossList = 1146;
inline constexpr int32_t kMeData = 1147;
inline constexpr int32_t kMail = 1149;
inline constexpr int32_t kBattleRecord = 1011;
inline constexpr int32_t kSuccess = 1004;
inline constexpr int32_t kMailList = 4;  // mail operate that lists the raid mail

inline constexpr std::array<Row, 13> kRows{{
    {GetData, "raid data", kNone, kMeData},
    {GetList, "a page of the boss list", kNum, kBossList},
    {Summon, "summon a boss", kNone, kBossList},
    {Attack, "attack a boss", kIndexBzId, kBattleRecord},
    {BuyAttacks, "buy attacks with diamonds", kNum, kMeData},
    {BuyAttacksCrystal, "buy attacks with plane crystals", kNum, kMeData},
    {ClaimBox, "claim a boss's box", kIndex, kBossList},
    {BuySummons, "buy summons with diamonds", kNum, kMeData},
    {BuySummonsCrystal, "buy summons with plane crystals", kNum, kMeData},
    {BuyShopItem, "buy a shop item", kIndexNum, kMeData},
    {ClaimShopBonus, "claim a shop row's bonus", kNum, kMeData},
    {AskHelp, "ask other players for help", kIndex, 0},
    {Sweep, "sweep a boss", kIndex, kBossList},
}};

// The row of an operate; null for one the raid never sends (6, 8, 14 and the unknown).
const Row* Find(int32_t operate);

// Sends request 71 with the keys its row fills; an operate without a row is logged and not sent.
// False when nothing went out.
bool Send(int32_t operate, int32_t num = 0, int64_t index = 0);
// Sends the mail request (72) with that operate and mail id.
bool SendMail(int32_t operate, int32_t id = 0);

}  // namespace Veyrun::BossRaid
