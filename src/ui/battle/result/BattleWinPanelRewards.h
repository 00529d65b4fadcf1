#pragma once
// The victory panel's experience bar, which other result screens that end in the main
// character's experience show alike: where the bar starts after a gain (in the previous rank
// when the gain crossed one), the figures it counts through, the rank and bar texts, and the
// reward and bar tweens that lead up to it.

#include <cstdint>
#include <functional>
#include <string>

#include "base/BoundCallback.h"

namespace Veyrun::Engine {
class Behaviour;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
class Tweener;
}  // namespace Veyrun::Ui

namespace Veyrun {

class FrameCenterManager;
class RoleVo;
class TweenController;
struct StaticZhuJueWeiJieVo;

namespace RankExpBar {

struct Start {
  int64_t now = 0;        // the bar's first figure
  int64_t target = 0;     // its last
  int64_t full = 0;       // the rank's whole bar
  int32_t rankLevel = 0;  // the rank shown beside it
  bool finish = false;    // false: the bar fills the previous rank, the rank-up screen follows
};

// The bar after a gain, `deltaExp` being the experience held before it (negative: the gain
// crossed into the current rank, and the bar first fills the previous one, from no lower than
// zero). `current` is the role's rank row when the caller holds one; null looks it up by level.
// Missing rows are logged for `owner` and draw the bar full.
Start StartOf(const std::string& owner, const RoleVo* role, int64_t deltaExp, const StaticZhuJueWeiJieVo* current);

// StartOf on a screen's own bar fields (nowExp, targetExp, fullExp, blPlayFinish, deltaExp, the
// last cleared once the previous rank is filled); the rank level to show.
template <class P>
int32_t Begin(P& panel, const std::string& owner, const RoleVo* role, const StaticZhuJueWeiJieVo* current) {
  const Start start = StartOf(owner, role, panel.deltaExp, current);
  panel.nowExp = start.now;
  panel.targetExp = start.target;
  panel.fullExp = start.full;
  panel.blPlayFinish = start.finish;
  if (!start.finish) panel.deltaExp = 0;
  return start.rankLevel;
}

// The figure at `now` of a count from `from` to `to` that ends at `endTime` and lasts `duration`,
// in 64 bits.
int64_t ValueAt(int64_t from, int64_t to, float now, float endTime, float duration);

// The rank's name, icon and level; nothing changes for a level without a row.
void ShowRank(int32_t level, Ui::Label* name, Ui::Sprite* icon, Ui::Label* levelText);
// "value/full", and the fill (full for a rank that needs no experience).
void ShowBar(int64_t value, int64_t full, Ui::Label* progress, Ui::Sprite* fill);

Ui::Tweener* FirstTween(TweenController* controller);
// Plays the controller; `onEnd` runs when its first tween finishes (hooked once, `hooked` says
// whether it was), or at once when it has none.
void PlayTween(TweenController* controller, bool& hooked, const std::function<void()>& onEnd);
// Plays the bar's tween; the time until it has played.
float PlayBarTween(TweenController* controller);

// `run` after `delay` seconds on `owner`'s timed calls (at once without a delay or a time line);
// not once `owner` is gone.
void RunAfter(Engine::Behaviour& owner, float delay, const std::string& name, const std::function<void()>& run);

// The bar's per-frame `step` hooked on the dispatcher `*frames` (read when the hook is due) after
// `delay`, as RunAfter; `hooked` says that it is. StopStep unhooks it again.
void StepAfter(Engine::Behaviour& owner, float delay, const std::string& name, FrameCenterManager* const* frames,
               const FrameAction& step, bool& hooked);
void StopStep(Engine::Behaviour& owner, FrameCenterManager* const* frames, const FrameAction& step, bool& hooked);

}  // namespace RankExpBar

}  // namespace Veyrun
