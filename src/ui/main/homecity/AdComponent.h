#pragma once
// The banner carousel: one active banner per page of a horizontal endless list, advancing on its
// own after `time` seconds of rest, with a row of selection dots under it.
//
// The banners are objects of the layout (in `btnList`); the carousel never creates them. Each
// sits either in exactly one row (AdCell) or parked under the hidden `objContainer`. `Show()`
// takes up the set that is active now, keeping the scroll offset; the dots are rebuilt only
// when their number changes.
//
// With no active banner there is no row to spring to: the advance then skips its spring (and
// keeps the rest timer running) instead of entering the automatic-spring state, which only a
// spring's end would leave. So the carousel rests while it is empty, and the first rest of
// `time` seconds after `Show()` finds banners again advances as usual.

#include <cstdint>
#include <string>
#include <vector>

#include "base/Payload.h"
#include "platform/assets/AssetHandle.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun::Engine {
class GameObject;
}

namespace Veyrun::Ui {
class Panel;
class ScrollView;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class EndlessScrollView;
class SelectGroup;

class AdComponent : public Engine::Behaviour {
 public:
  static constexpr const char* kCellPath = "UI/MainPanel/AdComponent/AdCell";
  static constexpr const char* kSelectPath = "UI/MainPanel/AdComponent/AdSelect";

  // The carousel with `banners` (in display order) parked in its hidden container; each banner
  // node keeps its own binds for its owner above the carousel.
  static Prefab::Node Describe(std::vector<Prefab::Node> banners);

  // Rebuilds the pages from the banners active now, keeping the scroll offset; their number.
  int32_t Show();
  // Rebuilds the dots when their number differs from the last build.
  void ShowSelectView(const std::vector<Engine::Ref<Engine::GameObject>>& banners);
  // The list's clip region moved: a move of the player's restarts the rest.
  void OnClipMove(Ui::Panel* panel);
  // A spring of the list ended: the row nearest the dots is the one in view.
  void SpringOnFinished(const Payload& obj);

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Authored.
  std::string cellPath = kCellPath;
  std::string selectPath = kSelectPath;
  Engine::Ref<EndlessScrollView> scroller;
  Engine::Ref<Ui::Widget> BarsGroup;
  Engine::Ref<SelectGroup> selectGroup;
  float time = 2;
  int32_t space = 8;
  std::vector<Engine::Ref<Engine::GameObject>> btnList;
  Engine::Ref<Engine::GameObject> objContainer;
  int32_t nowSelectIndex = 0;

  // Run time.
  float totalTime = 0;
  int32_t currIndex = 0;
  bool isAuto = false;
  bool isHand = false;
  Engine::Ref<Ui::ScrollView> uiScrollView;
  std::vector<Engine::Ref<Engine::GameObject>> activeList;
  int32_t lastBarNum = 0;
  std::vector<Assets::AssetHandlePtr> assetHandles;

 private:
  // Counts the dot builds asked for: a template arriving for an earlier one builds nothing.
  int32_t dotBuild_ = 0;
};

}  // namespace Veyrun
