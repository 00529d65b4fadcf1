#pragma once
// One speech box of the exploration dialogs: the speaker's name, the line typed out, a next
// button and a slide-in. The dialog panel and the NPC card each hold one per side.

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
};

}  // namespace Veyrun
