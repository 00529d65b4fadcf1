#pragma once
// The press, hold and one-key behaviour of every level-by-level growth button. A tap is one
// attempt; holding keeps attempting, one request at a time: the next attempt is armed only by a
// reply that shows a rise, after `shengJieDelay` of game time. The one-key button asks once a
// server day, then sends every affordable step in one request.
//
// The host owns the control and gives its parameters in `Host`; the host's own operations
// (the delayed attempt and the reply listener) are the timeline and bus targets, so removing
// them by an equal callback works and they die with the host.
//
// A button hidden or disabled while held has no release to come; `Watch` (every frame) treats
// that as a release, so a hold never outlives its button.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/BoundCallback.h"
#include "core/DropVo.h"

namespace Veyrun::Engine {
class GameObject;
class Object;
}  // namespace Veyrun::Engine

namespace Veyrun {

class HoldToUpgrade {
 public:
  static constexpr float kDefaultDelay = 0.08f;
  static constexpr int32_t kSoundChannel = 1;

  // Calls one step per table row from the current level on; a false return ends the walk.
  using StepVisitor = std::function<bool(const std::vector<DropVo>& rowCost)>;

  struct Host {
    Engine::Object* owner = nullptr;        // owns the delayed attempt
    TimeLineCall attempt;                   // the host's SendWeiJiePkt
    CallBackFunctionWithObject replyCheck;  // the host's CheckShengJie
    int32_t reArmCode = 0;
    std::function<bool()> atTop;
    std::function<bool()> gateMet;
    std::function<void()> gateTip;
    std::function<std::vector<DropVo>()> cost;
    std::function<bool()> needsConfirm;
    std::function<void()> openConfirm;
    // The confirmation opens during a forced tutorial step too; otherwise that attempt waits.
    bool confirmInForcedGuide = false;
    std::function<void()> remember;         // copies the attributes before a request
    std::function<void(int32_t upTime)> send;
    std::function<int32_t()> level;
    // After a rise: opens what it names and returns whether the hold ends.
    std::function<bool()> stopTest;
    std::string sound;
    // One-key; empty key: the host has no one-key button.
    std::string oneKeyKey;
    std::function<std::string()> oneKeyQuestion;
    // Visits the steps whose gate is met, from the current level on, in table order: every row
    // but the table's last, which has no step beyond it. Neither tier starts nor a template's
    // maximum end the walk; the table's end and the stock do.
    std::function<void(const StepVisitor&)> walkRows;
    // Hosts of one kind on screen at once share this field: the pressed host's id.
    int32_t* pressedHost = nullptr;
    int32_t hostId = 0;
  };

  float shengJieDelay = kDefaultDelay;

  void Configure(Host host);
  const Host& host() const noexcept { return host_; }

  bool pressing() const noexcept { return pressing_; }
  int32_t lastLevel = 0;

  // Press (true) and release (false) of the upgrade button.
  void BtnPress(bool blPress);
  // One attempt now, or one armed after the delay while holding.
  bool ShengJie();
  // One attempt: top, gate, cost and confirmation tests, then the request.
  void SendWeiJiePkt();
  // The reply check of the re-arming reply.
  void CheckShengJie();
  // Whether the one-key question has to be asked today.
  bool CheckConfirm() const;
  // The one-key button: asks (once a day), then LevelUpMax.
  void YiJianMax(std::function<void()> levelUpMax);
  // Every affordable step in one request.
  void LevelUpMax();
  // Counts the affordable steps of the walk.
  int32_t CountMaxSteps() const;
  // A held button that went inactive or whose collider went off counts as released.
  void Watch(const Engine::GameObject* button);
  // Drops the delayed attempt and the reply listener (the host's destruction).
  void Stop();

  static bool InForcedGuide();
  static void RaiseFailGuide();

 private:
  void Listen(bool on);
  void CancelDelayed();
  void PlaySound() const;

  Host host_;
  bool pressing_ = false;
};

}  // namespace Veyrun
