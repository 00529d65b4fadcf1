#pragma once
// How an earlier layer reaches a later one: the later layer installs its implementation of a
// small interface, and until it does (or after a null install) a stand-in answers, usually
// recording what it was asked so the earlier layer runs and is tested on its own.
//
//   // core/services/IUIManager.h, beside the code that calls it
//   namespace StandIns { class UIManager; }
//   using UIManagerSeam = Seam<IUIManager, StandIns::UIManager>;
//   extern template class Seam<IUIManager, StandIns::UIManager>;
//
// The stand-in may stay incomplete in the interface header: its two out-of-line members are
// defined by base/SeamStandIn.h, which the file defining the stand-in includes, ending with
// `template class Seam<IUIManager, StandIns::UIManager>;`. The extern declaration keeps other
// files that see SeamStandIn.h (for stand-ins defined inline in a header) from instantiating it.

#include <vector>

namespace Veyrun {

template <class Interface, class StandIn>
class Seam;

class Seams {
 public:
  // Puts the stand-in back in every seam that has had an implementation installed, which is
  // every seam that can answer otherwise. Tests call it between cases.
  static void UseStandIns();

  // What answers in one seam that has had an implementation installed: `current` is null while
  // its stand-in answers. `name` names the seam's type, for a test's message.
  struct State {
    const void* seam;
    const void* current;
    const char* name;
  };
  // Every seam that has had an implementation installed, in the order of their first install.
  static std::vector<State> Now();

 private:
  template <class, class>
  friend class Seam;
  struct Entry {
    void (*useStandIn)() noexcept;
    const void* (*current)() noexcept;
    const char* (*name)() noexcept;
  };
  static void Remember(const Entry& entry);
  static std::vector<Entry>& Installed();
};

template <class Interface, class StandIn>
class Seam {
 public:
  static Interface& Get() noexcept {
    Interface* impl = current_;
    return impl ? *impl : StandInInterface();
  }
  // nullptr puts the stand-in back.
  static void Set(Interface* impl) {
    if (impl) Seams::Remember({&UseStandIn, &CurrentAddress, &Name});
    current_ = impl;
  }
  // The installed implementation; nullptr while the stand-in answers.
  static Interface* Current() noexcept { return current_; }
  static bool Installed() noexcept { return current_ != nullptr; }
  // The stand-in itself, for tests reading what it recorded.
  static StandIn& standIn();

 private:
  // The stand-in as handed out; a stand-in with a HandedOut() member hears of each time.
  static Interface& StandInInterface();
  static void UseStandIn() noexcept { current_ = nullptr; }
  static const void* CurrentAddress() noexcept { return current_; }
  static const char* Name() noexcept { return __PRETTY_FUNCTION__; }
  // Constant-initialised, so a seam is usable from any static initialiser.
  static inline constinit Interface* current_ = nullptr;
};

}  // namespace Veyrun
