#pragma once
// One step of a tutorial guide ("Config/GuideStep"): what it waits for, what it points at and
// how it moves on. The running guide hands its current step to the mask through GuideStep; the
// row's reader lives with the tutorial tables.

#include <cstdint>
#include <string>
#include <vector>

namespace Veyrun {

namespace Tables {
template <class Row>
class TableLayout;
}  // namespace Tables

// Every number parses leniently (a cell that is none reads 0).
struct StaticGuideStepVo {
  int32_t id = 0;  // the guide
  int32_t step = 0;
  int32_t openType = 0;
  std::vector<int32_t> openParam;
  int32_t posId = 0;
  int32_t guideType = 0;
  std::string desc;
  int32_t param = 0;
  int32_t delayType = 0;  // 0 at once, 1 next panel open, 2 after delayParam s, 3 event delayParam, 4 next close
  float delayParam = 0;
  int32_t flyId = 0;
  std::string flyIcon;
  std::string flyDesc;
  bool autoPlay = false;
  bool continueGuide = false;
  bool block3d = false;
  bool nullContinue = false;
  bool press = false;

  static const Tables::TableLayout<StaticGuideStepVo>& Layout();
};

}  // namespace Veyrun
