#pragma once
// The screens the exhibit model consults for its first-get show: which panels are open, and
// the first-reward panel (2016) that reveals one newly obtained exhibit.

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "base/SeamStandIn.h"

namespace Veyrun {

class ChenLiePinVo;

// The opened first-reward panel.
class IDaZaoGuanFirstRewardPanel {
 public:
  virtual ~IDaZaoGuanFirstRewardPanel() = default;
  // Shows the exhibit with its suit and attribute gain; `destroyCallBack` runs once the panel closes.
  virtual void Create(std::shared_ptr<ChenLiePinVo> vo, std::function<void()> destroyCallBack) = 0;
};

class IChenLiePinScreens {
 public:
  virtual ~IChenLiePinScreens() = default;
  // Whether that panel is open in the current scene's panel manager.
  virtual bool IsPanelOpen(int32_t panelId) = 0;
  // Opens panel 2016 asynchronously; `onOpened` gets the panel, or null when it could not open.
  virtual void OpenFirstRewardPanel(std::function<void(IDaZaoGuanFirstRewardPanel*)> onOpened) = 0;
};

namespace ModelServices {

// A first-reward panel that keeps what it was asked to show and the close callbacks.
class FirstRewardPanelStandIn final : public IDaZaoGuanFirstRewardPanel {
 public:
  void Create(std::shared_ptr<ChenLiePinVo> vo, std::function<void()> destroyCallBack) override {
    shown.push_back(std::move(vo));
    onClose.push_back(std::move(destroyCallBack));
  }
  // Closes the panel for the latest exhibit shown.
  void Close() {
    if (onClose.empty()) return;
    auto callback = std::move(onClose.back());
    onClose.pop_back();
    if (callback) callback();
  }
  std::vector<std::shared_ptr<ChenLiePinVo>> shown;
  std::vector<std::function<void()>> onClose;
};

// No panel is open unless listed in `openPanels`; opening requests wait in `pendingOpens`
// until the test finishes them.
class ChenLiePinScreensStandIn final : public IChenLiePinScreens {
 public:
  bool IsPanelOpen(int32_t panelId) override { return openPanels.count(panelId) != 0; }
  void OpenFirstRewardPanel(std::function<void(IDaZaoGuanFirstRewardPanel*)> onOpened) override {
    ++openRequests;
    pendingOpens.push_back(std::move(onOpened));
  }
  // Delivers the oldest pending open: the stand-in panel, or null when `fail` is set.
  bool FinishOpen(bool fail = false) {
    if (pendingOpens.empty()) return false;
    auto callback = std::move(pendingOpens.front());
    pendingOpens.erase(pendingOpens.begin());
    if (callback) callback(fail ? nullptr : &panel);
    return true;
  }
  void Reset() {
    openPanels.clear();
    pendingOpens.clear();
    openRequests = 0;
    panel = FirstRewardPanelStandIn();
  }
  std::set<int32_t> openPanels;
  std::vector<std::function<void(IDaZaoGuanFirstRewardPanel*)>> pendingOpens;
  int openRequests = 0;
  FirstRewardPanelStandIn panel;
};

using ChenLiePinScreensSeam = Seam<IChenLiePinScreens, ChenLiePinScreensStandIn>;

}  // namespace ModelServices
}  // namespace Veyrun
