#pragma once
// One speech box of the exploration dialogs: the speaker's name, the line typed out, a next
// button and a slide-in. The dialog panel and the NPC card each hold one per side.
//
// A box slides in when the line it is given does not follow the one it showed (a new speaker),
// then types; "next" first completes a line, then runs `onFinish`. With auto-play a complete line
// advances by itself after `autoEndTime` (half of it at double speed).
//
// Beyond the plain rules: a line cut short by the next `Create` runs its line-end step before
// the new line resets the state, so it can never leave an auto-advance pending for the new line;
// a tap that completes a line still sliding in arms the line-end step itself; and typing starts
// from the first character when the slide ends, rather than catching up the slide's time at once. The role name
// on the name label is escaped, as in the lines.

#include <cstdint>
#include <functional>
#include <string>

#include "base/Payload.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class GameObject;
}

namespace Veyrun::Ui {
class Label;
class TweenPosition;
}  // namespace Veyrun::Ui

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class TypewriterEffect;
struct StaticTanSuoArtResourceVo;

class TanSuoNPCDialogComponent : public Engine::Behaviour {
 public:
  // ---- Fields, in the order of their table.
  float autoEndTime = 2;
  bool auto_ = false;  // not used
  Engine::Color nameColor;  // layout
  int32_t playSpeed = 20;
  bool left = true;  // not used
  Engine::Ref<TypewriterEffect> typewriterEffect;  // layout
  Engine::Ref<Ui::Label> txtName;                  // layout
  Engine::Ref<Ui::Label> txtDesc;                  // layout
  Engine::Ref<Engine::GameObject> btnSkip;         // layout
  Engine::Ref<Ui::TweenPosition> tweenPosition;    // layout
  const StaticTanSuoArtResourceVo* staticTanSuoArtResourceVo = nullptr;
  std::string nowTalk;
  int32_t nowFrame = 0;  // not used
  int32_t nowIndex = 0;
  int32_t nowTalkIndex = -2;
  bool ifEnd = false;
  std::function<void()> onFinish;
  bool blAuto = false;
  bool blSpeed = false;

  // The box as both dialog screens lay it out, sliding in from `from` to `shown`: its background,
  // the speaker's name on the speaker's side, the typed line and the next button.
  static Prefab::Node Describe(const char* name, bool left, Engine::Vector3 from, Engine::Vector3 shown);

  // Shows one line: `talkIndex` is its index in the script (a gap from the last one shown slides
  // the box in); `playWord` false shows the box without typing the line.
  void Create(const StaticTanSuoArtResourceVo* staticTanSuoArtResourceVo, const std::string& talk,
              std::function<void()> onFinish, int32_t talkIndex, bool playWord);
  void SetSpeed(bool blSpeed);
  void SetAuto(bool blAuto);
  // Cancels a pending auto-advance.
  void StopAuto();
  void BtnClick(Engine::GameObject* btn);
  void OnAnimFinish();
  void OnAutoEnd(const Payload& obj = {});
  void InitCharactor();

  void Start() override;
  void OnDestroy() override;

  // ---- TanSuoNPCDialogComponent.cpp
 private:
  // The typing effect's only completion handler: the line is complete.
  void OnLineEnd();
  void ArmLineEnd();
  // The next button calls BtnClick (once).
  void BindNext();
  bool nextBound_ = false;
};

}  // namespace Veyrun
