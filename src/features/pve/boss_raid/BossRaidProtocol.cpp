/*
 * Builds and sends the raid's two request packets. Send looks the operate up in kRows and fills
 * just the packet fields its row names, while SendMail has no table and passes its operate and id
 * through unchanged. Both need the GameMain instance, and true means the packet was handed to it,
 * not that an answer came.
 */
#include "features/pve/boss_raid/BossRaidProtocol.h"

#include <string>

#include "base/HotFix.h"
#include "core/GameMain.h"
#include "core/packets/AdventurePackets.h"
#include "core/packets/CompetitivePackets.h"
#include "platform/engine/Debug.h"

namespace Veyrun::BossRaid {

const Row* Find(int32_t operate) {
  VEYRUN_HOTFIX(&Find, operate);
  // Searched rather than indexed because the operates have gaps: ClaimBox is 7 but sits at
  // position 6.
  for (const Row& row : kRows)
    if (row.operate == operate) return &row;
  return nullptr;
}

bool Send(int32_t operate, int32_t num, int64_t index) {
  VEYRUN_HOTFIX(&Send, operate, num, index);
  const Row* row = Find(operate);
  if (!row) {
    Engine::Debug::LogError("BossRaid: operate " + std::to_string(operate) + " is not a raid request; not sent");
    return false;
  }
  GameMain* main = GameMain::instance.Get();
  if (!main) {
    Engine::Debug::LogError("BossRaid: no entry object; operate " + std::to_string(operate) + " is not sent");
    return false;
  }
  ShouLingZhanPacket packet;
  packet.operate = operate;
  // For Attack, num travels as bzId: Send(Attack, 5, 9) sets index 9 and bzId 5 and leaves
  // packet.num alone.
  if (row->keys == kNum || row->keys == kIndexNum) packet.num = num;
  if (row->keys == kIndex || row->keys == kIndexNum || row->keys == kIndexBzId) packet.index = index;
  if (row->keys == kIndexBzId) packet.bzId = num;
  main->Send(packet);
  return true;
}

bool SendMail(int32_t operate, int32_t id) {
  VEYRUN_HOTFIX(&SendMail, operate, id);
  GameMain* main = GameMain::instance.Get();
  if (!main) {
    Engine::Debug::LogError("BossRaid: no entry object; the raid mail request is not sent");
    return false;
  }
  ShouLingZhanEmailPacket packet;
  packet.operate = operate;
  packet.id = id;
  main->Send(packet);
  return true;
}

}  // namespace Veyrun::BossRaid
