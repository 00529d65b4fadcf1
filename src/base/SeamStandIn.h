#pragma once
// The out-of-line members of Seam, for the file that defines a seam's stand-in (or the header
// that defines it inline). A stand-in defined in a .cpp file ends that file with an explicit
// instantiation, `template class Seam<IUIManager, StandIns::UIManager>;`.

#include "base/Seam.h"

namespace Veyrun {

template <class Interface, class StandIn>
StandIn& Seam<Interface, StandIn>::standIn() {
  static StandIn instance;
  return instance;
}

template <class Interface, class StandIn>
Interface& Seam<Interface, StandIn>::StandInInterface() {
  StandIn& instance = standIn();
  if constexpr (requires { instance.HandedOut(); }) instance.HandedOut();
  return instance;
}

}  // namespace Veyrun
