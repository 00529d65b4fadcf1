#pragma once
// The one current implementation of a service the models reach in a later layer, with the
// stand-in that answers until that layer installs its own.

namespace Veyrun::ModelServices {

template <class Interface, class StandIn>
class Seam {
 public:
  static Interface& Get() { return *Current(); }
  // nullptr puts the stand-in back.
  static void Set(Interface* impl) { Current() = impl ? impl : &standIn(); }
  static StandIn& standIn() {
    static StandIn instance;
    return instance;
  }

 private:
  static Interface*& Current() {
    static Interface* current = &standIn();
    return current;
  }
};

}  // namespace Veyrun::ModelServices
