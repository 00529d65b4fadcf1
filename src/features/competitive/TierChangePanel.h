#pragma once
// The show of a tier change after a battle, in the contest and in the weekly arena: the old and
// the new tier, the points gained and against the new band's top, revealed in stages with the
// emblem's rise animation, sounds and an effect (small within a tier, big across tiers). A tap
// before the first stage reveals all; the next tap closes. Each screen reads its own points and
// tier rows.

#include <cstdint>
#include <string>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/items/CellAssets.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Engine {
class SkeletonAnimation;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
}  // namespace Veyrun::Ui

namespace Veyrun {

class TierChangePanel : public BasePanel {
 public:
  static constexpr const char* kSmallEffect = "Effects/UIFX/Fx_xuezhanUpxiao";
  static constexpr const char* kBigEffect = "Effects/UIFX/Fx_xuezhanUp";
  static constexpr const char* kSoundStem = "UI/173-xzwj-";

  float delay1small = 1.3f, delay2small = 1.3f, delayEftsmall = 1.3f;
  float delay1big = 3, delay2big = 3, delayEftbig = 3;
  Engine::Ref<Engine::SkeletonAnimation> rankAnim;
  Engine::Ref<Ui::Sprite> imgIconLast, imgIconNow;
  Engine::Ref<Engine::GameObject> groupDelay1, groupDelay2, groupDelayEft;
  Engine::Ref<Engine::GameObject> objWin, objLose, btnSkip;
  Engine::Ref<Ui::Label> txtJiFen, txtAdd;
  bool blSkip = false;

  // The show's nodes under `root` (the screen's own panel and script).
  static Prefab::Node Layout(Prefab::Node root);

  void Start() override;
  void OnDestroy() override;
  virtual void ShowView(const Payload& unused = {}) = 0;
  void ShowAnim1(const Payload& unused = {});
  void ShowAnim2(const Payload& unused = {});
  void ShowAnimEft(const Payload& unused = {});
  void BtnClick(Engine::GameObject* clicked);

 protected:
  // What the show draws of a tier row.
  struct Tier {
    std::string icon;
    int32_t lLevel = 0;
    int32_t sLevel = 0;
    int32_t endJiFen = 0;
  };
  template <class Row>
  static Tier TierOfRow(const Row& row) {
    return {row.icon, row.lLevel, row.sLevel, row.endJiFen};
  }
  // Hides the stages and marks the last battle won (camp 1) or lost (camp 2).
  void Begin(int32_t winCamp);
  // The change from `last` points in `before` to `now` in `after`, and its stages started.
  void Reveal(int32_t last, int32_t now, const Tier& before, const Tier& after);
  // How the screen closes on the second tap.
  virtual void Close() = 0;

 private:
  CellAssets effects_;
};

}  // namespace Veyrun
