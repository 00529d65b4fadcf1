#pragma once
// The matching show of the contest and the weekly arena: the challenge goes out on opening; fake
// opponents roll every `timeReflash` seconds under a countdown of `timePiPei`; once it is over
// and the server's battle has come, the real opponent shows for `timeStart` seconds under the VS
// sign, then the battle screen opens. A refusal of the challenge or a lost connection before the
// battle closes it and ends a series. Each screen draws its own sides and starts its own replay.

#include <cstdint>
#include <functional>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/items/CellAssets.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Sprite;
class Texture;
class TweenScale;
}  // namespace Veyrun::Ui

namespace Veyrun {

class BattlePanel;

class MatchingPanel : public BasePanel {
 public:
  static constexpr const char* kMusic = "bgm/xueshiwangzuo";

  float timePiPei = 5;
  float timeReflash = 0.5f;
  float timeStart = 2;
  float targetResultTime = 0;
  float targetPiPeiTime = 0;
  float targetStartTime = 0;
  int32_t nowSec = -1;
  bool showResult = false;
  bool battleStart = false;

  Engine::Ref<Ui::Sprite> imgCountDown, imgVS;
  Engine::Ref<Ui::TweenScale> tcCountDown;

  // A challenge waits for its battle: no leaving by the background or the back key.
  MatchingPanel();

  // The show's nodes under `root` (the screen's own panel and script): the backdrop, the two
  // sides (each screen's own), the countdown and the VS sign.
  static Prefab::Node Layout(Prefab::Node root, Prefab::Node me, Prefab::Node enemy);

  void Start() override;
  void OnDestroy() override;
  virtual void ShowSelf() = 0;
  // A fake opponent; sets the time of the next.
  virtual void ShowPiPei() = 0;
  virtual void ShowPiPeiResult() = 0;
  virtual void EnterBattle() = 0;
  void OnFrame();
  void OnNotice(const Payload& unused = {});
  void OnNetDrop(const Payload& unused = {});

 protected:
  // The challenge request (the points before it kept for the result screen).
  virtual void SendChallenge() = 0;
  // The screen's own subscriptions: its battle answer, OnNotice and OnNetDrop; added once and
  // removed once.
  virtual void Listen(bool on) = 0;
  // The request whose refusal closes the matching.
  virtual int32_t ChallengeRequest() const = 0;
  // Whatever ends a series of challenges.
  virtual void EndSeries() = 0;

  static float Now();
  // Marks the battle entered and stops the frame step; false when it was entered already.
  bool Enter();
  // Enters the battle once: the battle screen opens and `replay` starts the mode's replay on it,
  // this screen closes and the matching music plays (`keepMusic`: where the music before it
  // stands is kept to go on from later); `after` runs last.
  void OpenBattle(std::function<void(BattlePanel& battle)> replay, bool keepMusic, std::function<void()> after = {});
  void GiveUp(const char* why);
  // A hero's portrait; nothing for a hero the table does not hold.
  void Portrait(int32_t templateId, const Engine::Ref<Ui::Texture>& target);
  CellAssets textures_;

 private:
  void Unhook();
  void Subscribe(bool on);
  bool hooked_ = false;
  bool listening_ = false;
  bool entered_ = false;
};

}  // namespace Veyrun
