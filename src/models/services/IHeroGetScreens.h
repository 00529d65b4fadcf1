#pragma once
// The screens that show a newly obtained hero: the hero-obtained panel (1003) and the reward
// 3D scene (102), and whether a recruitment screen that shows its own reveal is open. They
// belong to the recruitment layer; until it installs them a stand-in records the requests.
// The hero-obtained panel also shows the heroes and fragments of a reward notice in turn.

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/SeamStandIn.h"
#include "core/DropVo.h"

namespace Veyrun {

struct StaticHeroVo;

class IHeroGetScreens {
 public:
  virtual ~IHeroGetScreens() = default;
  // Whether that panel is open now (UIManager.GetPanelById).
  virtual bool IsPanelOpen(int32_t panelId) = 0;
  // Opens the hero-obtained panel asynchronously; once it exists, calls its
  // Create(staticHeroVo, destroyCallBack, showHuoDe, showSuiPian), then `created`.
  // `destroyCallBack` runs when the panel closes.
  virtual void OpenHeroGetPanel(std::shared_ptr<const StaticHeroVo> staticHeroVo, std::function<void()> destroyCallBack,
                                bool showHuoDe, bool showSuiPian, std::function<void()> created) = 0;
  // Creates the reward 3D scene asynchronously; once it exists, calls its Create(staticHeroVo).
  virtual void CreateRewardScene(std::shared_ptr<const StaticHeroVo> staticHeroVo) = 0;
  virtual void DestroyRewardScene() = 0;
  // Opens the hero-obtained panel in UI layer `layer` and calls its CreateItem(dropHeros,
  // destroyCallBack): it shows the entries one by one (a hero; a fragment entry, type 5, as the
  // hero whose fragment it is with "x" + count) and closes after the last. `destroyCallBack`
  // runs when the panel is destroyed.
  virtual void CreateItem(std::vector<DropVo> dropHeros, std::function<void()> destroyCallBack, int32_t layer) = 0;
};

namespace ModelServices {

// Panels open when tests say so; a hero-obtained panel is created at once and stays open until
// the test closes it (ClosePanel runs its destroy callback).
class HeroGetScreensStandIn final : public IHeroGetScreens {
 public:
  struct Shown {
    std::shared_ptr<const StaticHeroVo> staticHeroVo;
    bool showHuoDe;
    bool showSuiPian;
  };

  bool IsPanelOpen(int32_t panelId) override { return openPanels.count(panelId) != 0; }
  void OpenHeroGetPanel(std::shared_ptr<const StaticHeroVo> staticHeroVo, std::function<void()> destroyCallBack,
                        bool showHuoDe, bool showSuiPian, std::function<void()> created) override {
    calls.emplace_back("OpenHeroGetPanel");
    panels.push_back(Shown{std::move(staticHeroVo), showHuoDe, showSuiPian});
    pendingClose.push_back(std::move(destroyCallBack));
    if (created) created();
  }
  void CreateRewardScene(std::shared_ptr<const StaticHeroVo> staticHeroVo) override {
    calls.emplace_back("CreateRewardScene");
    scenes.push_back(std::move(staticHeroVo));
  }
  void DestroyRewardScene() override { calls.emplace_back("DestroyRewardScene"); }
  void CreateItem(std::vector<DropVo> dropHeros, std::function<void()> destroyCallBack, int32_t layer) override {
    calls.emplace_back("CreateItem");
    items.push_back(Items{std::move(dropHeros), layer});
    pendingClose.push_back(std::move(destroyCallBack));
  }

  struct Items {
    std::vector<DropVo> dropHeros;
    int32_t layer;
  };

  // Closes the oldest open hero-obtained panel; false when none is open.
  bool ClosePanel() {
    if (pendingClose.empty()) return false;
    std::function<void()> done = std::move(pendingClose.front());
    pendingClose.erase(pendingClose.begin());
    if (done) done();
    return true;
  }
  void Reset() { *this = HeroGetScreensStandIn(); }

  std::set<int32_t> openPanels;
  std::vector<std::string> calls;
  std::vector<Shown> panels;
  std::vector<std::shared_ptr<const StaticHeroVo>> scenes;
  std::vector<Items> items;
  std::vector<std::function<void()>> pendingClose;
};

using HeroGetScreensSeam = Seam<IHeroGetScreens, HeroGetScreensStandIn>;

}  // namespace ModelServices
}  // namespace Veyrun
