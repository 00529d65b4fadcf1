/*
 * Draws the header above each group of the gem shop's list. Create takes the group number from the
 * payload and calls ShowView, which sets the title and fixes the reset moment through ResetTime;
 * Update then only rewrites the remaining time against that moment. A number outside the table
 * leaves the header blank.
 */
#include "features/economy/shop/ShopXianGouMenuBar.h"

#include <algorithm>
#include <string>

#include "base/HotFix.h"
#include "core/DataPool.h"
#include "core/MyDateTime.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/text/AITool.h"
#include "models/competitive/CompetitiveCalendar.h"
#include "platform/engine/Debug.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"

namespace Veyrun {
namespace {

struct Group {
  int32_t menuType;
  const char* title;
};
constexpr Group kGroups[] = {
    {ShopXianGouMenuBar::kDaily, "每日限购"},
    {ShopXianGouMenuBar::kWeekly, "每周限购"},
    {ShopXianGouMenuBar::kMonthly, "每月限购"},
};

// Null marks an unknown group; ShowView and Update both rely on it to leave the labels alone or
// empty.
const Group* GroupOf(int32_t menuType) {
  for (const Group& group : kGroups)
    if (group.menuType == menuType) return &group;
  return nullptr;
}

}  // namespace

Prefab::Node ShopXianGouMenuBar::Describe() {
  VEYRUN_HOTFIX(&ShopXianGouMenuBar::Describe);
  using namespace Prefab;
  using B = ShopXianGouMenuBar;
  return Node("ShopXianGouMenuBar")
      .Add(Widget().Size(660, 60), &EndlessScrollBar::widget)
      .Add(Script<B>())
      .Children({
          Node("bg").Add(Sprite().Size(660, 60)),
          Node("txtTitle").At(-200, 0).Add(Label().Size(200, 36).Depth(1), &B::txtTitle),
          Node("txtCountDown").At(160, 0).Add(Label().Size(300, 30).Depth(1), &B::txtCountDown),
      });
}

int64_t ShopXianGouMenuBar::ResetTime(int32_t type, int64_t nowMs) {
  VEYRUN_HOTFIX(&ShopXianGouMenuBar::ResetTime, type, nowMs);
  // The calendar date is taken from the shown date of the given instant, and each case then adds
  // whole days and converts midnight back to epoch milliseconds.
  const MyDateTime now = MyDateTime::ShownDateOfMs(nowMs);
  const int64_t today = Models::CivilDay(now);
  switch (type) {
    case kDaily: return Models::AtUtc8(today + 1, 0, 0);
    // On weekday 3 the reset lies 5 days ahead, and on weekday 1 a full 7, so a Monday never
    // counts as its own reset.
    case kWeekly: return Models::AtUtc8(today + (8 - now.dayOfWeek()), 0, 0);
    case kMonthly: {
      int32_t year = now.Year();
      int32_t month = now.Month() + 1;
      // December gives month 13, which becomes January of the following year.
      if (month > 12) month = 1, ++year;
      // A day the next month lacks becomes its last day.
      const int32_t day = std::min(now.Day(), MyDateTime::GetMonthDayByYear(year, month));
      return Models::AtUtc8(Models::CivilDay(year, month, day), 0, 0);
    }
    default: return 0;
  }
}

void ShopXianGouMenuBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&ShopXianGouMenuBar::Create, this, data);
  EndlessScrollBar::Create(data);
  if (!data.IsInt()) Engine::Debug::LogError("ShopXianGouMenuBar: header data that is no group number; left empty");
  // Data that is no integer becomes 0, which matches no group.
  menuType = static_cast<int32_t>(data.AsInt(0));
  ShowView();
}

void ShopXianGouMenuBar::ShowView() {
  VEYRUN_HOTFIX(&ShopXianGouMenuBar::ShowView, this);
  const Group* group = GroupOf(menuType);
  if (!group) {
    targetTime = 0;
    if (Ui::Label* title = txtTitle.Get()) title->text.clear();
    if (Ui::Label* countDown = txtCountDown.Get()) countDown->text.clear();
    return;
  }
  if (Ui::Label* title = txtTitle.Get()) title->text = group->title;
  DataPool* pool = DataPool::instance;
  // Must be set before Update below, which draws the first countdown at once.
  targetTime = ResetTime(menuType, pool ? pool->GetServerTime() : 0);
  Update();
}

void ShopXianGouMenuBar::Update() {
  VEYRUN_HOTFIX(&ShopXianGouMenuBar::Update, this);
  // Runs each frame, so an unknown group returns here and its cleared label stays empty.
  if (!GroupOf(menuType)) return;
  if (Ui::Label* countDown = txtCountDown.Get()) countDown->text = AITool::GetCountDownString5(targetTime) + "后重置";
}

}  // namespace Veyrun
