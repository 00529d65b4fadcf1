#pragma once
// The screen of the loading scene "PreLoadScene": it loads the scene that the entry object names
// (CurLoadLevelName) with activation held back, runs the table store's full load (the assets,
// the parse on one worker, the downloaded blocked words and the IP-region database), enters the
// world on the logic server after a fresh login, waits for the end of the server's start
// sequence, prepares the current exploration map and the screens to be ready at once, and only
// then lets the target scene activate.
//
// The bar shows 0 to 25 while the table assets load, 25 to 50 while they are parsed, then one
// step a frame up to 100, where it holds until the server, the map and the screens are ready.
// A table whose text its pool cannot read leaves that pool empty and is named in the log; the
// worker counts it like any other, so loading goes on. The retry button shows once the server
// has not ended its start sequence 20 s after the world was entered (after the wait began when
// no login was pending); a tap logs out and the screen goes.
//
// The object survives the switch (a newer loading screen replaces it). Children: the bar
// "RateBar" ("bar" its fill, "txt" its label), the tip "txtTip" and the button "btnRetry".

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Payload.h"
#include "platform/assets/AssetHandle.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "platform/engine/time/Routine.h"

namespace Veyrun::Ui {
class Label;
}

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class HeldSceneLoad;
class RateBar;
class StaticTableLoader;

class LoadingPanel : public Engine::Behaviour {
 public:
  static constexpr float kRetrySeconds = 20;

  static Engine::Ref<LoadingPanel> instance;

  Engine::Ref<RateBar> rateBar;
  Engine::Ref<Ui::Label> txtTip;
  Engine::Ref<Engine::GameObject> btnRetry;
  // The table steps and their worker; dataUrl, dataPool and loadIndex are the loader's.
  Engine::Ref<StaticTableLoader> tables;
  std::vector<std::string> dynamicAtlas;
  std::unique_ptr<HeldSceneLoad> op;
  bool blStartPacketEnd = false;
  std::vector<int32_t> preloadPanel;
  // The preloaded screens' assets, held while the screen lives.
  std::vector<Assets::AssetHandlePtr> preloadHandles;
  // The bar as shown, out of 100.
  int32_t progress = 0;
  // Engine time the wait for the server is counted from.
  float waitFrom = 0;
  bool mainSceneLoaded = false;

  LoadingPanel();
  ~LoadingPanel() override;

  void Start() override;
  void OnDestroy() override;

  void StartLoad();
  Engine::Routine LoadScene();
  void LoadMainScene();
  void OnStartPacketEnd(const Payload& obj);
  void OnSuccessPackage(const Payload& obj);
  void BtnClick(Engine::GameObject* button);

  // The bar while `parsed` of `total` tables have been handed to their pools: 25 + ⌊parsed × 25 / total⌋.
  static int32_t ParseProgress(int32_t parsed, int32_t total);

  // The scene's object: the screen with its table loader.
  static Prefab::Node Describe();

 private:
  void ShowProgress(int32_t value);
  int32_t TableProgress() const;
  Engine::Routine PrepareMap();
  Engine::Routine PreloadPanels();
};

}  // namespace Veyrun
