/*
 * Free functions that two pass screens call for their header: access to the pass table, the model
 * and the server clock, the end of the season, one routine that paints level and experience, and
 * one that sends a request. Draw looks up model and table afresh on each call and hands the two
 * rows back, so the caller owns that state and nothing is cached here.
 */
#include "features/economy/pass/ZhanLingHeader.h"

#include <string>

#include "base/HotFix.h"
#include "base/IntMath.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/MyDateTime.h"
#include "core/packets/EconomyPackets.h"
#include "models/ModelSet.h"
#include "models/competitive/CompetitiveCalendar.h"
#include "models/events/ZhanLingModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/economy/ShopTables.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun::ZhanLingHeader {

const StaticZhanLingPool* Table() {
  VEYRUN_HOTFIX(&ZhanLingHeader::Table);
  const StaticDataPool* tables = StaticDataPool::instance;
  return tables ? tables->staticZhanLingPool.get() : nullptr;
}

ZhanLingModel* Model() {
  VEYRUN_HOTFIX(&ZhanLingHeader::Model);
  return ModelOf(&ModelSet::zhanLingModel);
}

// With 0 as the clock, GetTargetTime yields the start of February 1970. That is already past once
// real time arrives, so the screens' per-frame check then works out the proper end.
int64_t Now() {
  VEYRUN_HOTFIX(&ZhanLingHeader::Now);
  DataPool* pool = DataPool::instance;
  return pool ? pool->GetServerTime() : 0;
}

int64_t GetTargetTime(int64_t nowMs) {
  VEYRUN_HOTFIX(&ZhanLingHeader::GetTargetTime, nowMs);
  const MyDateTime now = MyDateTime::ShownDateOfMs(nowMs);
  int32_t year = now.Year();
  // In December this gives 13, which the next line turns into month 1 of the following year.
  int32_t month = now.Month() + 1;
  if (month > 12) month = 1, ++year;
  return Models::AtUtc8(Models::CivilDay(year, month, 1), 0, 0);
}

Rows Draw(const Widgets& widgets) {
  VEYRUN_HOTFIX(&ZhanLingHeader::Draw, widgets);
  Rows rows;
  const ZhanLingModel* model = Model();
  const int32_t level = model ? model->level : 0;
  const int32_t exp = model ? model->exp : 0;
  if (Ui::Label* label = widgets.txtNowLevel.Get()) label->text = std::to_string(level);
  if (const StaticZhanLingPool* table = Table()) {
    rows.nowVo = table->Hold(table->GetStaticDataVo(level));
    // The level after the top of the range wraps to one no table holds: shown as the top.
    rows.nextVo = table->Hold(table->GetStaticDataVo(IntMath::WrappingAdd(level, 1)));
  }
  Ui::Sprite* bar = widgets.imgExp.Get();
  if (rows.nextVo) {
    // The need is read from the next level's row, not the current one: 30 experience against a
    // next row asking 120 shows 30/120 and fills the bar to 0.25.
    const int32_t need = rows.nextVo->exp;
    if (Ui::Label* label = widgets.txtExp.Get())
      label->text = "[90FF7F]" + std::to_string(exp) + "[-][FFE8A1]/" + std::to_string(need) + "[-]";
    // A row that needs nothing counts as full rather than dividing by zero.
    if (bar) bar->fillAmount = need > 0 ? static_cast<float>(static_cast<double>(exp) / need) : 1.0f;
    ShowObject(widgets.btnBuyLevel, true);
  } else {
    if (Ui::Label* label = widgets.txtExp.Get()) label->text = kFullLevel;
    if (bar) bar->fillAmount = 1;
    ShowObject(widgets.btnBuyLevel, false);
  }
  return rows;
}

// True means only that the packet was handed to GameMain, not that the server granted anything.
bool Send(int32_t operate, int32_t id, const char* who) {
  VEYRUN_HOTFIX(&ZhanLingHeader::Send, operate, id, who);
  GameMain* main = GameMain::instance.Get();
  if (!main) {
    Engine::Debug::LogError(std::string(who) + ": no entry object; pass request " + std::to_string(operate) +
                            " is not sent");
    return false;
  }
  ZhanLingPacket packet;
  packet.operate = operate;
  packet.id = id;
  main->Send(packet);
  return true;
}

}  // namespace Veyrun::ZhanLingHeader
