/*
 * Draws sign-in day cells and does their time arithmetic, keeping no state of its own. A caller
 * passes the row from DayRow to ShowHeader and only then the state to ShowState, since both set
 * the name colour. NextMidnight gives the target that Tick counts down to, in epoch milliseconds.
 */
#include "features/economy/daily/SignInDays.h"

#include <string>

#include "base/HotFix.h"
#include "core/DataPool.h"
#include "framework/tools/text/AITool.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/WallClock.h"
#include "platform/ui/Widget.h"
#include "tables/economy/ShopTables.h"
#include "ui/common/rewards/DropItem.h"

namespace Veyrun::SignInDays {
namespace {

constexpr int64_t kDayMs = 86'400'000;
constexpr int64_t kUtc8Ms = 8 * 3'600'000;
constexpr Engine::Color kGreyName{0.5f, 0.5f, 0.5f, 1};

// Rounds toward minus infinity, so a time before 1970 still falls on its own day.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0); }

// A mark the caller leaves null is skipped.
void Show(Engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

const StaticQianDaoVo* DayRow(const StaticQianDaoPool* pool, int32_t day, const char* who) {
  VEYRUN_HOTFIX(&DayRow, pool, day, who);
  const StaticQianDaoVo* row = pool ? pool->GetStaticDataVo(day) : nullptr;
  if (!row)
    Engine::Debug::LogError(std::string(who) + ": no sign-in row for day " + std::to_string(day) +
                            "; the cell shows no reward");
  return row;
}

void ShowHeader(const StaticQianDaoVo* row, int32_t day, DropItem* reward, Ui::Label* txtDay) {
  VEYRUN_HOTFIX(&ShowHeader, row, day, reward, txtDay);
  if (txtDay) txtDay->text = "签到" + std::to_string(day) + "天";
  // Without a drop the reward cell stays as it was; the label is already written by now.
  if (!reward || !row || row->drops.empty()) return;
  reward->Create(&row->drops.front());
  reward->ChangeNameColor(1);
}

void ShowState(DayState state, const DayMarks& marks) {
  VEYRUN_HOTFIX(&ShowState, state, marks);
  Show(marks.claimed, state == DayState::Claimed);
  Show(marks.claimable, state == DayState::Claimable);
  Show(marks.notYet, state == DayState::NotYet);
  DropItem* reward = marks.reward;
  if (!reward) return;
  const bool claimed = state == DayState::Claimed;
  // Grey and name colour are written in either case, so a cell that leaves Claimed gets its normal
  // look back.
  AITool::SetImgGrey(reward->gameObject(), claimed);
  if (claimed) {
    if (Ui::Label* name = reward->txtName.Get()) name->color = kGreyName;
  } else {
    reward->ChangeNameColor(1);
  }
}

int64_t Now() {
  VEYRUN_HOTFIX(&Now);
  if (DataPool::instance) return DataPool::instance->GetServerTime();
  Engine::Debug::LogError("SignInDays: no DataPool for the server clock; using the device clock");
  return Engine::WallClock::NowUnixMs();
}

int64_t NextMidnight(int64_t nowMs) {
  VEYRUN_HOTFIX(&NextMidnight, nowMs);
  // Adding 8 hours makes the division cut days at UTC+8, and subtracting them returns to epoch
  // time. For nowMs 0 the result is 86,400,000 - 28,800,000 = 57,600,000, which is 16:00 UTC. A
  // time exactly at midnight gives the following midnight.
  return (FloorDiv(nowMs + kUtc8Ms, kDayMs) + 1) * kDayMs - kUtc8Ms;
}

void Tick(int64_t targetTime, const Engine::Ref<Engine::GameObject>& group, const Engine::Ref<Ui::Label>& text) {
  VEYRUN_HOTFIX(&Tick, targetTime, group, text);
  Engine::GameObject* shown = group.Get();
  if (!shown || !shown->activeSelf()) return;
  if (Ui::Label* label = text.Get()) label->text = AITool::GetCountDownString(targetTime);
  // The comparison is strict, so the group still shows at targetTime itself. Once hidden, it makes
  // later frames return above.
  if (targetTime < Now()) shown->SetActive(false);
}

}  // namespace Veyrun::SignInDays
