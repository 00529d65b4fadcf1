#pragma once
// One guide of the tutorial ("Config/GuideOpen"): its start condition and the requests that
// record its start and its end. The connection reads the request codes and values of the armed
// guide; the row's reader lives with the tutorial tables.

#include <cstdint>
#include <map>
#include <string>

namespace Veyrun {

namespace Tables {
template <class Row>
class TableLayout;
}  // namespace Tables

struct StaticGuideOpenVo {
  int32_t id = 0;
  std::string desc;
  int32_t openCondition = 0;
  int32_t openParam1 = 0;
  int32_t openParam2 = 0;
  int32_t conditionId = 0;  // guide to finish first; 0 none
  int32_t packetStep = 0;   // step that counts as done for the confirm request; -1 the last
  bool forceGuide = false;
  bool open = false;  // rows not in use are dropped at load
  int32_t injectStartPktId = 0;
  int32_t injectConfirmPktId = 0;
  // JSON key of the request → the integer it must hold.
  std::map<std::string, int32_t> injectStartPktParams;
  std::map<std::string, int32_t> injectConfirmPktParams;

  static const Tables::TableLayout<StaticGuideOpenVo>& Layout();
};

}  // namespace Veyrun
