#pragma once
// The crystal pack a screen suggests when the crystals fall short of a price, and the goal
// guide's pointer at it. Bar i of the caller's layout stands for crystal pack i + 1: with enough
// crystals the first bar shows; otherwise only the first bar whose pack gives strictly more
// crystals (bonus included) than the shortfall shows, and it is the suggestion.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class GameObject;
class Transform;
}  // namespace Veyrun::Engine

namespace Veyrun {

struct StaticChongZhiJieJingVo;

namespace CrystalPackPointer {

inline constexpr const char* kShortageTip = "位面结晶不足";
inline constexpr const char* kPointerText = "点击充值";
inline constexpr float kPointerDelay = 0.1f;

struct Suggestion {
  std::shared_ptr<const StaticChongZhiJieJingVo> pack;  // empty: none suggested
  Engine::Ref<Engine::Transform> bar;
};

// Hides every bar, then shows the one the balance calls for; `who` names the screen in log lines.
Suggestion ShowBars(const std::vector<Engine::Ref<Engine::GameObject>>& bars, int64_t price, int64_t balance,
                    const std::string& who);

// Opens the goal guide (4005) pointing at `bar` with "点击充值"; nothing without the bar.
void PointAt(const Engine::Ref<Engine::Transform>& bar, const std::string& who);

}  // namespace CrystalPackPointer
}  // namespace Veyrun
