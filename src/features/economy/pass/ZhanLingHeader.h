#pragma once
// What the pass screen and the task screen share: the pass table and state, the header of level
// and experience, the season's end (00:00 at UTC+8 of the next month's first day) and the pass
// request.

#include <cstdint>
#include <memory>

#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class GameObject;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
}  // namespace Veyrun::Ui

namespace Veyrun {

class StaticZhanLingPool;
class ZhanLingModel;
struct StaticZhanLingVo;

namespace ZhanLingHeader {

inline constexpr const char* kFullLevel = "[FFE8A1]已满级[-]";

// The pass table, the pass state; null without them.
const StaticZhanLingPool* Table();
ZhanLingModel* Model();

// 00:00 at UTC+8 of the first day of the month after the UTC+8 date of `nowMs`, epoch ms.
int64_t GetTargetTime(int64_t nowMs);

struct Widgets {
  Engine::Ref<Ui::Label> txtNowLevel;
  Engine::Ref<Ui::Label> txtExp;
  Engine::Ref<Ui::Sprite> imgExp;
  Engine::Ref<Engine::GameObject> btnBuyLevel;
};

struct Rows {
  std::shared_ptr<const StaticZhanLingVo> nowVo;
  std::shared_ptr<const StaticZhanLingVo> nextVo;  // empty at the top level
};

// Level, experience against the next row's need and the bar; at the top level (or without a
// table) "已满级", a full bar and no level purchase.
Rows Draw(const Widgets& widgets);

// The server's clock, 0 without a data pool.
int64_t Now();

// Sends the pass request; false (logged, naming `who`) without a connection object.
bool Send(int32_t operate, int32_t id, const char* who);

}  // namespace ZhanLingHeader
}  // namespace Veyrun
