#pragma once
// What the two altar screens share: the rank text, a fill that never reaches the widget as NaN or
// beyond its ends, a list refill that keeps the player's place, the attribute values of a level
// row, and opening a screen or the power-rise popup.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/Payload.h"
#include "core/defines/AttributeDefine.h"
#include "tables/hero/AttributeVo.h"

namespace Veyrun::Engine {
class GameObject;
}

namespace Veyrun {

class EndlessScrollView;

namespace AltarParts {

// The four attributes a level row carries, in label order: attack, physical and magic defence, HP.
inline constexpr int32_t kAttributes[] = {AttributeDefine::Core_Attack, AttributeDefine::Phy_Defence,
                                          AttributeDefine::Magic_Defence, AttributeDefine::HP};

// Tier name, step and "阶".
std::string RankText(int32_t lLevel, int32_t sLevel);

// `part` of `whole` as a fill: full when `whole` is 0 or less, held within 0 to 1.
float Fill(int64_t part, int64_t whole);

// The value of that attribute code in the list; 0 when absent.
double AttValue(const std::vector<AttributeVo>& atts, int32_t code);

// "+" and the value's number text, "+0" when absent.
std::string PlusText(const std::vector<AttributeVo>& atts, int32_t code);

// Removes every row and adds `rows` from `path`, back at the offset the list had.
void Refill(EndlessScrollView* list, const char* path, const std::vector<Payload>& rows);

// Opens the power-rise popup; once it has arrived it is given both powers and `shown` runs.
void OpenPowerRise(int64_t previous, int64_t now, std::function<void()> shown);

// Opens a screen by id on its default layer; `setUp` gets its object once it has arrived.
void Open(int32_t panelId, std::function<void(Engine::GameObject& panel)> setUp = nullptr);

}  // namespace AltarParts
}  // namespace Veyrun
