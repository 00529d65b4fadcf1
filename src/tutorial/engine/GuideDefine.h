#pragma once
// The tutorial's constants: what a guide's first step waits for, what a step does and when its
// action starts.

#include <cstdint>

namespace Veyrun {

class GuideDefine {
 public:
  // The first step's `openType`.
  static constexpr int32_t TriggerNormal = 1;
  static constexpr int32_t TriggerPanelOpen = 2;
  static constexpr int32_t TriggerPanelClose = 3;
  static constexpr int32_t TriggerMainTaskFinish = 4;
  static constexpr int32_t TriggerMainLevelUp = 5;
  static constexpr int32_t TriggerMainPanelIndex = 6;
  static constexpr int32_t TriggerZhaoMuEnd = 9;
  static constexpr int32_t TriggerTopPanel = 10;

  // A step's `guideType`.
  static constexpr int32_t Tip = 1;
  static constexpr int32_t ClickBtn = 2;
  static constexpr int32_t PanelClose = 3;
  static constexpr int32_t PanelOpen = 4;
  static constexpr int32_t AreaClick = 5;
  static constexpr int32_t Close = 6;
  static constexpr int32_t WaitMessage = 7;
  static constexpr int32_t Open = 8;
  static constexpr int32_t OpenBattleGuide = 9;
  static constexpr int32_t OpenFailGuide = 10;
  static constexpr int32_t OpenBuZhanGuide = 11;
  static constexpr int32_t CodeCongtinue = 12;

  // A step's `delayType`: when its action runs.
  static constexpr int32_t DelayNone = 0;
  static constexpr int32_t DelayPanelOpen = 1;   // a panel whose intPanelId is delayParam opens
  static constexpr int32_t DelayTime = 2;        // delayParam seconds
  static constexpr int32_t DelayEvent = 3;       // the event delayParam is raised
  static constexpr int32_t DelayPanelClose = 4;  // a panel whose intPanelId is delayParam closes

  // The one guide the special start check (start condition 5) can pass.
  static constexpr int32_t SpecialGuideId = 24;
  static constexpr int32_t SpecialMaxLoginDay = 2;
  static constexpr int32_t SpecialItemTemplate = 10011;
  static constexpr int32_t SpecialItemCount = 10;
};

}  // namespace Veyrun
