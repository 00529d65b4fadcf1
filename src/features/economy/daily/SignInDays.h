#pragma once
// What the two sign-in screens share: the look of a day cell in each of its three states, the
// moment of the next 00:00 at UTC+8, and the countdown to it once today's reward is taken.

#include <cstdint>

#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class GameObject;
}
namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

class DropItem;
struct StaticQianDaoVo;
class StaticQianDaoPool;

namespace SignInDays {

enum class DayState : uint8_t { Claimed, Claimable, NotYet };

// The marks of a day cell, exactly one shown, and its reward greyed only once claimed.
struct DayMarks {
  Engine::GameObject* claimed = nullptr;
  Engine::GameObject* claimable = nullptr;
  Engine::GameObject* notYet = nullptr;
  DropItem* reward = nullptr;
};

// The day's row of `pool`; null, logged under `who`, when the pool or the row is missing.
const StaticQianDaoVo* DayRow(const StaticQianDaoPool* pool, int32_t day, const char* who);
// The header of a day cell: the row's first drop with the normal quality colours, and
// "签到" day "天".
void ShowHeader(const StaticQianDaoVo* row, int32_t day, DropItem* reward, Ui::Label* txtDay);
void ShowState(DayState state, const DayMarks& marks);

// The server clock in epoch milliseconds; the device clock, logged, without a DataPool.
int64_t Now();
// 00:00 at UTC+8 of the day after the one `nowMs` falls on, as epoch milliseconds.
int64_t NextMidnight(int64_t nowMs);
// One frame while `group` is shown: `text` counts down to `targetTime`, and `group` hides once
// `targetTime` is before the server time. Nothing else changes: the state waits for the server.
void Tick(int64_t targetTime, const Engine::Ref<Engine::GameObject>& group, const Engine::Ref<Ui::Label>& text);

}  // namespace SignInDays
}  // namespace Veyrun
