#pragma once
// The tutorial's guide targets: a target id (0 to 123) names one UI object on the panel open now.
// The mapping is one table of rows (target id, panel id, object path through the panel's named
// fields); a few ids follow a rule of their own (the main tabs, 17, 44, 73, 83, 86). None when the
// panel is not open, the object is not there, or the id names nothing (22, 96, outside 0 to 123).

#include <cstdint>
#include <optional>
#include <span>

#include "tutorial/targets/GuideTargetPath.h"
#include "ui/common/rewards/IGuideTargets.h"

namespace Veyrun {

class InstallScope;

struct GuideTargetAnswer {
  Engine::Transform* target = nullptr;
  // Target 86: the depth the guide mask takes to stand above the open confirm dialog (set on
  // the mask at once when it is open; a mask opened later takes it from here).
  std::optional<int32_t> maskDepth;
};

// What a rule is asked: the target, the caller's hint and the panel's object (never null).
struct GuideTargetAsk {
  int32_t id = 0;
  int32_t param = 0;
  Engine::GameObject* panel = nullptr;
  GuideTargetAnswer* answer = nullptr;
};

struct GuideTargetRow {
  int32_t id = 0;
  // A PANEL_ID member; PANEL_ID::MainPanel is the main scene's main panel, PANEL_ID::ConfirmPanel
  // the manager's open confirm dialog.
  int32_t panelId = 0;
  GuideTargetPath::Path path;
  // Answers in place of the path when set.
  Engine::GameObject* (*rule)(const GuideTargetAsk& ask) = nullptr;
};

class GuideTargets final : public IGuideTargets {
 public:
  static constexpr int32_t kMaxId = 123;

  // The whole answer, with the mask depth of target 86.
  static GuideTargetAnswer Find(int32_t id, int32_t param);
  Engine::Transform* GetMuBiaoTrasnform(int32_t id, int32_t param) override { return Find(id, param).target; }

  // The table, grouped by panel.
  static std::span<const GuideTargetRow> Rows();
  // The object the row's panel id names now; null when it is not open.
  static Engine::GameObject* PanelObject(int32_t panelId);

  // Answers for GuideTargetsSeam until the scope ends.
  static void Install(InstallScope& scope);
};

}  // namespace Veyrun
