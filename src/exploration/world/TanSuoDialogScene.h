#pragma once
// 3D scene 101, the speakers of an exploration dialog: one speaker place on each side, sliding in
// when it comes into view, with the speaker's hero model; on close both slide out and the
// vignette fades to nothing. The dialog panels create it, show one speaker per line and close it.

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/ui/BasePanel.h"
#include "platform/assets/AssetHandle.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class GameObject;
class Transform;
class Vignette;
class Volume;
}  // namespace Veyrun::Engine

namespace Veyrun::Prefab {
class Node;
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
  // slides in. No row (a caller's fault) is logged and changes nothing.
  void Create(const StaticTanSuoArtResourceVo* staticTanSuoArtResourceVo);
  void OnDestroy() override;

  // The engine layer of the speakers' models; named "3DObject_3" (layer kModelLayerIndex) when
  // no layer has that name yet.
  static constexpr int32_t kModelLayerIndex = 12;
  static int32_t ModelLayer();

  // TanSuoDialogScene.cpp: a model load arrived; one of an earlier speaker (`load` is not the
  // latest) is thrown away with its handle, so a quick swap never leaves two models.
  void OnModelLoaded(int32_t load, Engine::GameObject* model, Assets::AssetHandlePtr handle);

 private:
  int32_t lastLoad_ = 0;
};

class TanSuoDialogScene : public Base3DScene {
 public:
  Engine::Ref<Engine::Transform> root;        // template
  Engine::Ref<TanSuoDialogCell> cellLeft;     // template
  Engine::Ref<TanSuoDialogCell> cellRight;    // template
  float tweenCloseTime = 0.2f;
  float vigCloseTime = 0.3f;
  Engine::Ref<Engine::Volume> volume;         // template
  float startLerpTime = 0;
  std::shared_ptr<Engine::Vignette> vig;
  float originIntensity = 0;

  // The scene's object template, registered at SceneIds::GetSceneString(101).
  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  // Slides both speakers out and fades the vignette.
  void CloseScene();

  // TanSuoDialogScene.cpp: the fade's rendered-frame hook; it removes itself at the end.
  void LerpVignette();
};

}  // namespace Veyrun
