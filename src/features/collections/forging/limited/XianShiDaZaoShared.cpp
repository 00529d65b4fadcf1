/*
 * Looks up static table rows for the limited forging screens and wraps their request, tip and
 * label calls. The lookups start at StaticDataPool::instance and answer null when the pool, its
 * table or the row is absent, so callers test the result rather than the tables. Members is built
 * on ExhibitRow; Send reports a failure in its return value, while Tip and SetText do nothing
 * without their target.
 */
#include "features/collections/forging/limited/XianShiDaZaoShared.h"

#include "base/HotFix.h"
#include "core/GameMain.h"
#include "core/packets/EconomyPackets.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/Debug.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/collections/ExhibitTables.h"
#include "tables/economy/RecruitTables.h"

namespace Veyrun::LimitedForging {

// The pointer leads into the table's own storage and is not held like the rows from SetRow, so
// read it at once and do not keep it.
const StaticXianShiDaZaoVo* Period() {
  VEYRUN_HOTFIX_AS(&Period, "LimitedForging.Period");
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticXianShiDaZaoPool* pool = tables ? tables->staticXianShiDaZaoPool.get() : nullptr;
  return pool && !pool->datapool.empty() ? &pool->datapool.front() : nullptr;
}

// Id 0 means no set and skips the lookup.
std::shared_ptr<const StaticChenLiePinTaoZhuangVo> SetRow(int32_t taoZhuangId) {
  VEYRUN_HOTFIX_AS(&SetRow, "LimitedForging.SetRow", taoZhuangId);
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticChenLiePinTaoZhuangPool* pool = tables ? tables->staticChenLiePinTaoZhuangPool.get() : nullptr;
  const StaticChenLiePinTaoZhuangVo* row = pool && taoZhuangId != 0 ? pool->GetStaticDataVo(taoZhuangId) : nullptr;
  return row ? pool->Hold(row) : nullptr;
}

std::shared_ptr<const StaticChenLiePinVo> ExhibitRow(int32_t id) {
  VEYRUN_HOTFIX_AS(&ExhibitRow, "LimitedForging.ExhibitRow", id);
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticChenLiePinPool* pool = tables ? tables->staticChenLiePinPool.get() : nullptr;
  const StaticChenLiePinVo* row = pool && id != 0 ? pool->GetStaticDataVo(id) : nullptr;
  return row ? pool->Hold(row) : nullptr;
}

// The result can be shorter than set.ids, so indexes need not match: ids 7, 8, 9 with no row for 8
// give two rows, and 9 moves to index 1.
std::vector<std::shared_ptr<const StaticChenLiePinVo>> Members(const StaticChenLiePinTaoZhuangVo& set,
                                                               const char* where) {
  VEYRUN_HOTFIX_AS(&Members, "LimitedForging.Members", set, where);
  std::vector<std::shared_ptr<const StaticChenLiePinVo>> out;
  for (int32_t id : set.ids) {
    if (auto row = ExhibitRow(id))
      out.push_back(std::move(row));
    else
      Engine::Debug::LogError(std::string(where) + ": set " + std::to_string(set.taozhuangId) + " names exhibit " +
                              std::to_string(id) + ", which has no row in Config/ChenLiePin; left out");
  }
  return out;
}

// True means the packet was handed to GameMain, not that the server accepted it.
bool Send(int32_t operate, int32_t id) {
  VEYRUN_HOTFIX_AS(&Send, "LimitedForging.Send", operate, id);
  GameMain* main = GameMain::instance.Get();
  if (!main) {
    Engine::Debug::LogError("LimitedForging: no entry object; request 321 operate " + std::to_string(operate) +
                            " is not sent");
    return false;
  }
  XianShiDaZaoPacket pkt;
  pkt.operate = operate;
  pkt.id = id;
  main->Send(pkt);
  return true;
}

void Tip(const std::string& text) {
  VEYRUN_HOTFIX_AS(&Tip, "LimitedForging.Tip", text);
  if (UIManager* ui = UIManager::Instance()) ui->CreateTipsPanel(text);
}

void SetText(const Engine::Ref<Ui::Label>& label, const std::string& text) {
  VEYRUN_HOTFIX_AS(&SetText, "LimitedForging.SetText", label, text);
  if (Ui::Label* l = label.Get()) l->text = text;
}

}  // namespace Veyrun::LimitedForging
