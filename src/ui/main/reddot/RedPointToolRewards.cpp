/*
 * Decides the red dots for rewards, shops, events, the bag and social lists by comparing progress
 * in the login's models with targets in the static tables. Most checks share one pattern: fetch
 * the model, test its gate, then let Any search the records for one that Claimable or a small
 * judge accepts. The limited recruitments and the forging event are first reduced to a
 * LimitedEvent, so that one set of helpers can test window, tasks and shop stock for all of them.
 * Their task checks report through two flags that the public method clears before a helper may set
 * them.
 */
#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/IntMath.h"
#include "core/DataPool.h"
#include "framework/ui/PanelId.h"
#include "models/AccountMarks.h"
#include "models/ModelSet.h"
#include "models/collections/ChengHaoModel.h"
#include "models/collections/ChengHaoVo.h"
#include "models/collections/ChengJiuModel.h"
#include "models/economy/PayModel.h"
#include "models/economy/ShopModel.h"
#include "models/events/Active15Model.h"
#include "models/events/Active30Model.h"
#include "models/events/EverydayTaskModel.h"
#include "models/events/XianDingZhaoMuModel.h"
#include "models/events/XianShiDaZaoModel.h"
#include "models/events/ZhanLingModel.h"
#include "models/exploration/WuJinModel.h"
#include "models/exploration/WuJinTaskModel.h"
#include "models/role/PackageModel.h"
#include "models/role/QianDaoModel.h"
#include "models/role/RoleVo.h"
#include "models/role/SystemOpenModel.h"
#include "models/social/EmailModel.h"
#include "models/social/EmailVo.h"
#include "models/social/FriendModel.h"
#include "platform/engine/Debug.h"
#include "tables/StaticDataPool.h"
#include "tables/collections/TitleTables.h"
#include "tables/economy/EventTables.h"
#include "tables/economy/RecruitTables.h"
#include "tables/economy/ShopTables.h"
#include "tables/exploration/DailyTables.h"
#include "tables/hero/EquipTables.h"
#include "ui/main/reddot/RedPointMissing.h"
#include "ui/main/reddot/RedPointTool.h"

namespace Veyrun {

namespace {

// The bag items that show a dot once enough of them are owned to use them.
constexpr int32_t kPackageTipIds[] = {10012, 10013, 10014, 10015, 10016, 10017, 10030, 10031};
// The activeType that EventTasks treats apart from ordinary counted tasks.
constexpr int32_t kZhuanJiTask = StaticLimitedEventTaskRow::kObtainHeroTask;
constexpr int64_t kMobileADWindowMs = 259'200'000;  // 72 hours after the role was created

// T is deduced from both arguments, so the element type of the list and the type of the value must
// be the same or the call does not compile.
template <class T>
bool Contains(const std::vector<T>& list, T value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// Gives 0 without a data pool, which keeps an event that starts at 0 or later outside its window.
int64_t Now() { return DataPool::instance ? DataPool::instance->GetServerTime() : 0; }

// Without the unlock model (no login) nothing is open, so no dot shows before the first login.
bool Open(Panels::PANEL_ID panel) {
  const SystemOpenModel* model = ModelOf(&ModelSet::systemOpenModel);
  return model && model->CheckOpen(panel);
}

const StaticDataPool* TableStore() { return StaticDataPool::instance; }

// Progress against a target, reward not yet taken.
bool Claimable(int32_t progress, int32_t target, bool taken) { return !taken && progress >= target; }

// Some record of the list passes `judge`.
template <class List, class Judge>
bool Any(const List& list, Judge judge) {
  // Null records are skipped and an empty list answers no. Only the pointer is const here, not the
  // object behind it, which is why some judges can take their record by non-const reference.
  return std::any_of(list.begin(), list.end(), [&](const auto& record) { return record && judge(*record); });
}

// The limited events: a model's window, threshold, tasks and shop.
struct LimitedEvent {
  // Both times are on the same clock as Now().
  int64_t startTime = 0;
  int64_t endTime = 0;
  // The tower level has to be above this value; equal is not enough.
  int32_t openLevel = 0;
  int32_t shopType = 0;
  // Serves as the row id in the shop table and also, together with shopType, as the key of the
  // player's purchase record.
  int32_t shopEntry = 0;
};

// Running strictly inside its window while the tower level is above its threshold.
bool Running(const LimitedEvent& event) {
  // Without the tower model the event counts as not running. With an openLevel of 30, tower level
  // 30 is still shut out and 31 is let in.
  const WuJinModel* tower = ModelOf(&ModelSet::wujinModel);
  const int64_t now = Now();
  return tower && event.startTime < now && now < event.endTime && event.openLevel < tower->nowLevel;
}

// Sorts unclaimed tasks into two flags and only ever sets them to true. The caller must clear both
// beforehand, otherwise an earlier answer survives.
template <class Task, class RowOf>
void EventTasks(const std::vector<std::shared_ptr<Task>>& tasks, RowOf rowOf, bool& blTask, bool& blZhuanJi) {
  for (const auto& task : tasks) {
    if (!task || task->hadGetReward) continue;
    const auto* row = rowOf(*task);
    if (!row) continue;
    // A task of this type uses both flags: before its first completion it lights blZhuanJi as
    // something to do, and once completed but unclaimed it lights blTask. Any other task lights
    // blTask when its count reaches param2, so with param2 = 5 a count of 4 sets nothing.
    if (row->activeType == kZhuanJiTask) {
      (task->complateTimes < 1 ? blZhuanJi : blTask) = true;
    } else if (task->complateTimes >= row->param2) {
      blTask = true;
    }
  }
}

bool EventShop(const LimitedEvent& event) {
  // Tested before the table lookup, so an absent shop row is reported only while the event is
  // running.
  if (!Running(event)) return false;
  const StaticDataPool* tables = TableStore();
  const StaticShopVo* row =
      tables && tables->staticShopPool ? tables->staticShopPool->GetStaticDataVo(event.shopEntry) : nullptr;
  if (!row) {
    RedPointMissing::Report("Shop", "StaticShopPool row", tables ? tables->staticShopPool : nullptr, event.shopEntry);
    return false;
  }
  const ShopModel* shop = ModelOf(&ModelSet::shopModel);
  // A missing shop model and a missing purchase record both count as nothing bought.
  const auto bought = shop ? shop->GetShopBuyVo(event.shopType, event.shopEntry) : nullptr;
  // Lights while stock remains for this player: a buyNum of 5 with 3 bought leaves 2, and with 5
  // bought leaves 0 and no dot.
  return row->buyNum - (bought ? bought->num : 0) > 0;
}

// The two limited recruitments share one model class: each its own model, threshold and shop.
struct Recruitment {
  // A pointer to a member, not to an object: it names which field of ModelSet to read, so the
  // constants below can exist before any login does.
  std::shared_ptr<XianDingZhaoMuModel> ModelSet::*model;
  int32_t XianDingZhaoMuModel::*openLevel;
  int32_t shopType;
  int32_t shopEntry;
};
// Model and threshold have to be paired correctly. The class carries both xd1OpenLevel and
// xd2OpenLevel, so either field would compile with either model.
constexpr Recruitment kRecruitment{&ModelSet::xianDingZhaoMuModel, &XianDingZhaoMuModel::xd1OpenLevel, 7, 7001};
constexpr Recruitment kRecruitment2{&ModelSet::xianDingZhaoMu2Model, &XianDingZhaoMuModel::xd2OpenLevel, 8, 8001};

LimitedEvent EventOf(const XianDingZhaoMuModel& model, const Recruitment& kind) {
  // Member access binds tighter than .*, so this reads the field that kind.openLevel points to.
  // The values follow the declaration order of LimitedEvent; swapping two of the same type would
  // go unnoticed by the compiler.
  return {model.startTime, model.endTime, model.*kind.openLevel, kind.shopType, kind.shopEntry};
}

bool RecruitmentShop(const Recruitment& kind) {
  const XianDingZhaoMuModel* model = ModelOf(kind.model);
  return model && EventShop(EventOf(*model, kind));
}

void RecruitmentTasks(const Recruitment& kind, bool& blTask, bool& blZhuanJi) {
  const XianDingZhaoMuModel* model = ModelOf(kind.model);
  // Returning here leaves the flags as they were, which is why the public methods set them to
  // false first.
  if (!model || !Running(EventOf(*model, kind))) return;
  EventTasks(
      model->taskList, [](const XianDingZhaoMuTaskVo& task) { return task.staticXianDingZhaoMuTaskVo(); }, blTask,
      blZhuanJi);
}

// The forging event has a single threshold and a fixed shop entry, so it needs no Recruitment
// record to reach the same helpers.
LimitedEvent ForgingEvent(const XianShiDaZaoModel& model) {
  return {model.startTime, model.endTime, model.openLevel, 9, 9001};
}

}  // namespace

// Two sources light this dot: a finished task of a day already reached, or a free pack of such a
// day not yet taken. Tasks are checked first and need neither the pack tables nor the pay model.
bool RedPointTool::Active15() {
  VEYRUN_HOTFIX(&RedPointTool::Active15);
  Active15Model* model = ModelOf(&ModelSet::active15Model);
  const int64_t now = Now();
  if (!model || !Open(Panels::HuoBanTuJianListPanel) || !(model->startTime < now && now < model->endTime)) return false;
  const int32_t day = model->OverDay();
  if (Any(model->cells, [day](const Active15Vo& cell) {
        // The row is looked up only for an open cell, and a null row rejects the cell, so closed
        // cells drop out in the same test.
        const StaticActive15Vo* row = cell.open ? cell.staticActive15Vo() : nullptr;
        return row && row->openDay <= day && Claimable(cell.num, row->targetNum, cell.hadGetReward);
      }))
    return true;
  const StaticDataPool* tables = TableStore();
  const PayModel* pay = ModelOf(&ModelSet::payModel);
  if (!tables || !pay) return false;
  // Days count from 1 and include the current one: on day 3 the packs of days 1, 2 and 3 are
  // checked.
  for (int32_t d = 1; d <= day; ++d) {
    const StaticActive15LiBaoVo* packs =
        tables->staticActive15LiBaoPool ? tables->staticActive15LiBaoPool->GetStaticDataVo(d) : nullptr;
    if (!packs) {
      RedPointMissing::Report("Active15", "StaticActive15LiBaoPool row", tables->staticActive15LiBaoPool, d);
      // A day without a row ends the whole search, so packs of later days are not examined. A
      // missing recharge row below does the same.
      return false;
    }
    for (int32_t id : packs->chongZhiIds) {
      const StaticChongZhiVo* recharge =
          tables->staticChongZhiPool ? tables->staticChongZhiPool->GetStaticDataVo(id) : nullptr;
      if (!recharge) {
        RedPointMissing::Report("Active15", "StaticChongZhiPool row", tables->staticChongZhiPool, id);
        return false;
      }
      // A price of 0 marks a free pack. Packs that cost money never light the dot, and a free one
      // stops doing so once its id is in active15PayIds.
      if (recharge->rmb == 0 && !Contains(pay->active15PayIds, id)) return true;
    }
  }
  return false;
}

bool RedPointTool::Active30() {
  VEYRUN_HOTFIX(&RedPointTool::Active30);
  const Active30Model* model = ModelOf(&ModelSet::active30Model);
  if (!model || !Open(Panels::HuoBanTuJianListPanel)) return false;
  // No time window and no day limit apply here; a cell counts as soon as its target is met.
  return Any(model->cells, [](const Active30Vo& cell) {
    const StaticActive30Vo* row = cell.staticActive30Vo();
    return row && Claimable(cell.num, row->targetNum, cell.hadGetReward);
  });
}

bool RedPointTool::ChengJiu() {
  VEYRUN_HOTFIX(&RedPointTool::ChengJiu);
  const ChengJiuModel* model = ModelOf(&ModelSet::chengjiuModel);
  const StaticDataPool* tables = TableStore();
  if (!model || !tables || !tables->staticChengJiuZongLanPool || !Open(Panels::HuoBanTuJianListPanel)) return false;
  return Any(model->cells, [overview = tables->staticChengJiuZongLanPool.get()](ChengJiuVo& cell) {
    const StaticChengJiuVo* row = cell.staticChengJiuVo();
    // The achievement's group must also have a row in the overview table. A finished achievement
    // outside those groups does not light this dot.
    return row && overview->GetStaticDataVo(row->groupId) && Claimable(cell.num, row->targetNum, cell.hadGetReward);
  });
}

bool RedPointTool::WeiJieTarget() {
  VEYRUN_HOTFIX(&RedPointTool::WeiJieTarget);
  const ChengJiuModel* model = ModelOf(&ModelSet::chengjiuModel);
  if (!model) return false;
  // Limited to achievement group 19. Neither the panel unlock nor the overview table that ChengJiu
  // asks for is consulted.
  return Any(model->GetChengJiuVoByGroup(19), [](ChengJiuVo& cell) {
    const StaticChengJiuVo* row = cell.staticChengJiuVo();
    return row && Claimable(cell.num, row->targetNum, cell.hadGetReward);
  });
}

bool RedPointTool::ChengHao() {
  VEYRUN_HOTFIX(&RedPointTool::ChengHao);
  const ChengHaoModel* model = ModelOf(&ModelSet::chengHaoModel);
  if (!model || !Open(Panels::MainCharactorPanel)) return false;
  // The flag on the title alone decides, so the dot lasts until it is cleared on every title.
  return Any(model->chengHaoVos, [](const ChengHaoVo& title) { return title.newChengHao; });
}

bool RedPointTool::EverydayTask() {
  VEYRUN_HOTFIX(&RedPointTool::EverydayTask);
  const EverydayTaskModel* model = ModelOf(&ModelSet::everydayTaskModel);
  if (!model || !Open(Panels::HuoBanTuJianListPanel)) return false;
  return Any(model->taskList, [](EverydayTaskVo& task) {
    // Closed tasks give a null row and are rejected together with tasks that have no table entry.
    const StaticEverydayTaskVo* row = task.open ? task.staticEverydayTaskVo() : nullptr;
    return row && Claimable(task.complateTimes, row->param2, task.hadGetReward);
  });
}

bool RedPointTool::WuJinTask() {
  VEYRUN_HOTFIX(&RedPointTool::WuJinTask);
  const WuJinTaskModel* model = ModelOf(&ModelSet::wuJinTaskModel);
  const int64_t now = Now();
  // This window includes both ends, unlike the limited events, where the exact start and end are
  // outside.
  if (!model || !Open(Panels::HuoBanTuJianListPanel) || !(model->startTime <= now && now <= model->endTime))
    return false;
  return Any(model->taskList, [](WuJinTaskVo& task) {
    const StaticEverydayTaskVo* row = task.staticWuJinTaskVo();
    return row && Claimable(task.complateTimes, row->param2, task.hadGetReward);
  });
}

bool RedPointTool::ZhanLing() {
  VEYRUN_HOTFIX(&RedPointTool::ZhanLing);
  const ZhanLingModel* model = ModelOf(&ModelSet::zhanLingModel);
  if (!model || !Open(Panels::HuoBanTuJianListPanel)) return false;
  const StaticDataPool* tables = TableStore();
  if (tables && tables->staticZhanLingPool) {
    const auto& rows = tables->staticZhanLingPool->datapool;
    // The first row is not listed on the battle-pass screen, so it never lights the dot.
    for (size_t i = 1; i < rows.size(); ++i) {
      const int32_t id = rows[i].id;
      // The row id doubles as the level it rewards. Rows above the current level are skipped one
      // by one, so the table need not be sorted.
      if (id > model->level) continue;
      // The second track counts only when pay is set. Example: at level 5 with normal rewards 2 to
      // 5 taken, pay set and only 2 and 3 taken in rmbRewards, row 4 lights the dot; without pay
      // it would not.
      if (!Contains(model->normalRewards, id) || (model->pay && !Contains(model->rmbRewards, id))) return true;
    }
  }
  // Reached when no reward is waiting or the table is absent; the click tip can still light the
  // dot by itself.
  return model->clickTip;
}

bool RedPointTool::ZhanLingTask() {
  VEYRUN_HOTFIX(&RedPointTool::ZhanLingTask);
  const ZhanLingModel* model = ModelOf(&ModelSet::zhanLingModel);
  if (!model || !Open(Panels::HuoBanTuJianListPanel)) return false;
  return Any(model->tasks, [](const ZhanLingTaskVo& task) {
    const StaticEverydayTaskVo* row = task.staticEverydayTaskVo();
    return row && Claimable(task.num, row->param2, task.hadGetReward);
  });
}

bool RedPointTool::QianDao() {
  VEYRUN_HOTFIX(&RedPointTool::QianDao);
  const PayModel* pay = ModelOf(&ModelSet::payModel);
  // Lights while qianDao is 0, except that a lastQianDaoDay of 7 keeps the dot dark whatever
  // qianDao says.
  return pay && Open(Panels::HuoBanTuJianListPanel) && pay->qianDao == 0 && pay->lastQianDaoDay != 7;
}

bool RedPointTool::QianDao30() {
  VEYRUN_HOTFIX(&RedPointTool::QianDao30);
  const QianDaoModel* model = ModelOf(&ModelSet::qianDaoModel);
  return model && !model->todyHadget;
}

bool RedPointTool::ShouChong() {
  VEYRUN_HOTFIX(&RedPointTool::ShouChong);
  const PayModel* pay = ModelOf(&ModelSet::payModel);
  // The whole rule sits in the pay model; this adds only the answer for a login without one.
  return pay && pay->CanRewardShouChong();
}

bool RedPointTool::LeiChong() {
  VEYRUN_HOTFIX(&RedPointTool::LeiChong);
  PayModel* pay = ModelOf(&ModelSet::payModel);
  const StaticDataPool* tables = TableStore();
  if (!pay || !tables || !tables->staticChongZhiActivePool) return false;
  for (const StaticChongZhiActiveVo* row :
       tables->staticChongZhiActivePool->GetStaticLeiChongVo(pay->rmb, pay->GetLeiChongDangCi())) {
    // The week field is used as an amount and as the claim key at once. With rmb at 120, a row
    // whose week is 100 lights the dot until 100 appears in leijiChongReward.
    if (row && !Contains(pay->leijiChongReward, row->week) && row->week <= pay->rmb) return true;
  }
  return false;
}

bool RedPointTool::MeiRiChongZhi() {
  VEYRUN_HOTFIX(&RedPointTool::MeiRiChongZhi);
  const PayModel* pay = ModelOf(&ModelSet::payModel);
  const StaticDataPool* tables = TableStore();
  if (!pay || !tables || !tables->staticEveryDayCZRewPool) return false;
  const auto& rows = tables->staticEveryDayCZRewPool->datapool;
  if (rows.empty()) return false;
  const auto& taken = pay->everyDayCZReward;
  // The first row has no predecessor to wait for, so it is judged apart from the chain below and
  // lights the dot until taken.
  if (!Contains(taken, rows.front().id)) return true;
  return std::any_of(rows.begin(), rows.end(), [&](const StaticEveryDayCZRewVo& row) {
    // Rewards form a chain over consecutive ids: a row is due only when the id just before it has
    // been taken. With 1 and 2 taken, row 3 can light and row 4 cannot. A non-zero needCZId must
    // also be among the purchases; 0 asks for none.
    return !Contains(taken, row.id) && Contains(taken, row.id - 1) &&
           (row.needCZId == 0 || Contains(pay->everyDayCZPayIds, row.needCZId));
  });
}

bool RedPointTool::MeiRiTeHuiLiBao() {
  VEYRUN_HOTFIX(&RedPointTool::MeiRiTeHuiLiBao);
  const PayModel* pay = ModelOf(&ModelSet::payModel);
  const StaticDataPool* tables = TableStore();
  if (!pay || !pay->ifOpenTeHuiLiBao || !tables || !tables->staticChongZhiPool) return false;
  const auto& rows = tables->staticChongZhiPool->datapool;
  return std::any_of(rows.begin(), rows.end(), [&](const StaticChongZhiVo& row) {
    // Only time-limited entries that cost nothing are considered, and each one stops counting once
    // its id is in the list of daily purchases.
    return row.shiJianXianGou == 1 && row.rmb == 0 && !Contains(pay->everyDayCZPayIds, row.id);
  });
}

bool RedPointTool::QiYue() {
  VEYRUN_HOTFIX(&RedPointTool::QiYue);
  const PayModel* pay = ModelOf(&ModelSet::payModel);
  if (!pay) return false;
  const int64_t now = Now();
  // Three cards with separate end times and claim flags. An expired card is ignored even if its
  // flag is still unset, and one active unclaimed card is enough.
  return (now < pay->yuekaEndTime && !pay->yuekaGet) || (now < pay->jikaEndTime && !pay->jikaGet) ||
         (now < pay->zskaEndTime && !pay->zskaGet);
}

bool RedPointTool::MobileAD() {
  VEYRUN_HOTFIX(&RedPointTool::MobileAD);
  const RoleVo* role = ModelOf(&ModelSet::roleVo);
  if (!role || !DataPool::instance || !Open(Panels::HuoBanTuJianListPanel)) return false;
  // The saturating sum keeps a very large createTime from overflowing. A role created at time t
  // qualifies up to, but not including, t + 259,200,000 ms. It must also have no adPhone stored,
  // and the account mark must be 0 or absent.
  return Now() < IntMath::SaturatingAdd(role->createTime, kMobileADWindowMs) && DataPool::instance->adPhone.empty() &&
         AccountMarks::ReadInt(AccountMarks::Key("_MobileADRedPoint"), 0) == 0;
}

void RedPointTool::XianDingZhaoMu(bool& blTask, bool& blZhuanJi) {
  VEYRUN_HOTFIX(&RedPointTool::XianDingZhaoMu, blTask, blZhuanJi);
  // Cleared before anything can return, so a missing model or a closed event yields two false
  // flags and not leftovers from the caller.
  blTask = false;
  blZhuanJi = false;
  RecruitmentTasks(kRecruitment, blTask, blZhuanJi);
}

void RedPointTool::XianDingZhaoMu2(bool& blTask, bool& blZhuanJi) {
  VEYRUN_HOTFIX(&RedPointTool::XianDingZhaoMu2, blTask, blZhuanJi);
  blTask = false;
  blZhuanJi = false;
  // This has to follow the two resets, because returning earlier would hand the caller's old
  // values back.
  if (!Open(Panels::HuoBanTuJianListPanel)) return;
  RecruitmentTasks(kRecruitment2, blTask, blZhuanJi);
}

void RedPointTool::XianShiDaZao(bool& blTask, bool& blZhuanJi) {
  VEYRUN_HOTFIX(&RedPointTool::XianShiDaZao, blTask, blZhuanJi);
  blTask = false;
  blZhuanJi = false;
  const XianShiDaZaoModel* model = ModelOf(&ModelSet::xianShiDaZaoModel);
  // Same gate as the forging shop, as both build their event from the same model.
  if (!model || !Running(ForgingEvent(*model))) return;
  EventTasks(
      model->taskList, [](const XianShiDaZaoTaskVo& task) { return task.staticXianShiDaZaoTaskVo(); }, blTask,
      blZhuanJi);
}

bool RedPointTool::XianDingZhaoMuShop() {
  VEYRUN_HOTFIX(&RedPointTool::XianDingZhaoMuShop);
  return RecruitmentShop(kRecruitment);
}

bool RedPointTool::XianDingZhaoMuShop2() {
  VEYRUN_HOTFIX(&RedPointTool::XianDingZhaoMuShop2);
  return RecruitmentShop(kRecruitment2);
}

bool RedPointTool::XianShiDaZaoShop() {
  VEYRUN_HOTFIX(&RedPointTool::XianShiDaZaoShop);
  const XianShiDaZaoModel* model = ModelOf(&ModelSet::xianShiDaZaoModel);
  return model && EventShop(ForgingEvent(*model));
}

bool RedPointTool::Package(const PackageVo& item) {
  using Sig = bool (*)(const PackageVo&);
  VEYRUN_HOTFIX_AS(static_cast<Sig>(&RedPointTool::Package), "RedPointTool.Package", item);
  // This item lights with a single piece and is answered before the id list and the item table
  // come into play.
  if (item.recordId == 10029) return item.num > 0;
  if (std::find(std::begin(kPackageTipIds), std::end(kPackageTipIds), item.recordId) == std::end(kPackageTipIds))
    return false;
  const StaticDataPool* tables = TableStore();
  const StaticItemVo* row =
      tables && tables->staticItemPool ? tables->staticItemPool->GetStaticDataVo(item.recordId) : nullptr;
  if (!row) {
    RedPointMissing::Report("Package", "StaticItemPool row", tables ? tables->staticItemPool : nullptr, item.recordId);
    return false;
  }
  // The table sets how many pieces one use takes: with a needItemNum of 50, 49 stay dark and 50
  // light the dot.
  return item.num >= row->needItemNum;
}

bool RedPointTool::Package() {
  using Sig = bool (*)();
  VEYRUN_HOTFIX_AS(static_cast<Sig>(&RedPointTool::Package), "RedPointTool.Package");
  const PackageModel* bag = ModelOf(&ModelSet::packageModel);
  if (!bag) return false;
  // The argument selects the overload for a single item, so this is no recursion.
  return Any(bag->items, [](const PackageVo& item) { return Package(item); });
}

bool RedPointTool::DaZao() {
  VEYRUN_HOTFIX(&RedPointTool::DaZao);
  const PackageModel* bag = ModelOf(&ModelSet::packageModel);
  if (!bag || !Open(Panels::DaZaoGuanPanel)) return false;
  // The amount must be in one bag record. Records are judged one at a time, so two of 4000 are not
  // added up to reach 6660.
  return Any(bag->items, [](const PackageVo& item) { return item.recordId == 10001 && item.num >= 6660; });
}

bool RedPointTool::ZhaoMu() {
  VEYRUN_HOTFIX(&RedPointTool::ZhaoMu);
  const PackageModel* bag = ModelOf(&ModelSet::packageModel);
  if (!bag || !Open(Panels::ZhaoMuPanel)) return false;
  const auto tickets = bag->GetItemByTemplateId(10011);
  // Ten pieces of item 10011 are needed; without a record of it in the bag the answer is no.
  return tickets && tickets->num >= 10;
}

bool RedPointTool::Friend() {
  VEYRUN_HOTFIX(&RedPointTool::Friend);
  const FriendModel* model = ModelOf(&ModelSet::friendModel);
  // Any pending application lights the dot, and an empty list puts it out.
  return model && !model->applyIds.empty();
}

bool RedPointTool::YouXiang() {
  VEYRUN_HOTFIX(&RedPointTool::YouXiang);
  const EmailModel* model = ModelOf(&ModelSet::emailModel);
  if (!model || !Open(Panels::EmailPanel)) return false;
  // Mail without a reward never lights the dot, and mail with one does until the reward is taken.
  return Any(model->cells, [](const EmailVo& mail) { return !mail.reward.empty() && !mail.getReward; });
}

}  // namespace Veyrun
