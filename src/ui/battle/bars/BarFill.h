#pragma once
// What the battle bars share: a part of a whole drawn as a fill, and a fill tween played on a
// sprite (kept on the sprite, so a redraw reuses it).

#include <cstdint>

namespace Veyrun::Ui {
class Sprite;
class TweenFill;
class TweenScale;
}  // namespace Veyrun::Ui

namespace Veyrun {

class BarFill {
 public:
  // part / whole clamped to 0..1; 0 when whole is 0 or less, so no bar is NaN or negative.
  static double Ratio(int64_t part, int64_t whole);
  // Tweens the sprite's fill from where it is to `to` in `duration` seconds; null without a sprite.
  static Ui::TweenFill* Begin(Ui::Sprite* sprite, float duration, float to);
  // Tweens the sprite's x scale from where it is to `x`, y and z kept.
  static Ui::TweenScale* BeginScaleX(Ui::Sprite* sprite, float duration, float x);
};

}  // namespace Veyrun
