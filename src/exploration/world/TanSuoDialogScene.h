#pragma once
// 3D scene 101, the speakers of an exploration dialog: one speaker place on each side, sliding in
// when it comes into view, with the speaker's hero model; on close both slide out and the
// vignette fades to nothing. The dialog panels create it, show one speaker per line and close it.

#include <vector>

#include "framework/ui/BasePanel.h"
#include "platform/assets/AssetHandle.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class Transform;
}

namespace Veyrun::Ui {
class TweenPosition;
}

namespace Veyrun {

struct StaticTanSuoArtResourceVo;

// One speaker place.
class TanSuoDialogCell : public Engine::Behaviour {
 public:
  static constexpr const char* kModelPrefix = "Model/Heros/";
  static constexpr const char* kModelLayer = "3DObject_3";

  Engine::Ref<Ui::TweenPosition> tp;           // template
  Engine::Ref<Engine::Transform> tsModel;      // template
  const StaticTanSuoArtResourceVo* staticTanSuoArtResourceVo = nullptr;
  std::vector<Assets::AssetHandlePtr> assetHandles;

  // Shows this place with the speaker; a new speaker swaps the model, a place that was hidden
  // slides in.
  void Create(const StaticTanSuoArtResourceVo* staticTanSuoArtResourceVo);
  void OnDestroy() override;
};

class TanSuoDialogScene : public Base3DScene {
 public:
  Engine::Ref<Engine::Transform> root;        // template
  Engine::Ref<TanSuoDialogCell> cellLeft;     // template
  Engine::Ref<TanSuoDialogCell> cellRight;    // template
  float tweenCloseTime = 0.2f;
  float vigCloseTime = 0.3f;

  void Start() override;
  void OnDestroy() override;
  // Slides both speakers out and fades the vignette.
  void CloseScene();
};

}  // namespace Veyrun
