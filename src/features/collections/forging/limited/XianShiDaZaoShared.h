#pragma once
// What the limited forging screens share: the current period row, set and exhibit rows held
// past a table reload, the member rows of a set, the event request, and tips and labels.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

struct StaticChenLiePinTaoZhuangVo;
struct StaticChenLiePinVo;
struct StaticXianShiDaZaoVo;

namespace LimitedForging {

// The first row of the limited forging table (the current period), or null.
const StaticXianShiDaZaoVo* Period();
// The first tier row of a set (its name, members and texts), or null.
std::shared_ptr<const StaticChenLiePinTaoZhuangVo> SetRow(int32_t taoZhuangId);
// The exhibit row of an id, or null.
std::shared_ptr<const StaticChenLiePinVo> ExhibitRow(int32_t id);
// The exhibit rows of the set's ids that exist, in the set's order; a missing one is logged
// under `where`.
std::vector<std::shared_ptr<const StaticChenLiePinVo>> Members(const StaticChenLiePinTaoZhuangVo& set,
                                                               const char* where);
// Sends the event request (321) with an operate code and an id; false when nothing could send.
bool Send(int32_t operate, int32_t id);
void Tip(const std::string& text);
void SetText(const Engine::Ref<Ui::Label>& label, const std::string& text);

}  // namespace LimitedForging
}  // namespace Veyrun
