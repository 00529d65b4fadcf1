#pragma once
// Base of the client's state records that DataPool holds; the model layer derives from it.

#include "platform/engine/Trackable.h"

namespace Veyrun {

class ModelBase : public Engine::Trackable {
 public:
  ~ModelBase() override = default;
};

// The saved device settings; created once per process and kept across logouts.
class ConfigVoBase : public ModelBase {
 public:
  // Reads the saved sound switches and volumes back.
  virtual void LoadSoundConfig() {}
};

}  // namespace Veyrun
