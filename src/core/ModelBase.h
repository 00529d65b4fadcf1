#pragma once
// Base of the client's state records that DataPool holds; the model layer derives from it.

#include "platform/engine/objects/Trackable.h"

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

  // Sound switches and volumes, as saved; the audio manager reads them.
  bool totalSound = true;
  bool bgmOpen = true;
  bool yinxiao1Open = true;
  bool yinxiao2Open = true;
  bool yinxiao3Open = true;
  float totalVolume = 1;
  float bgmVolume = 1;
  float yinxiaoVolume1 = 1;
  float yinxiaoVolume2 = 1;
  float yinxiaoVolume3 = 1;
};

}  // namespace Veyrun
