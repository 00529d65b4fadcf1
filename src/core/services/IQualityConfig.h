#pragma once
// The graphics settings, as the entry object applies them at start and 3D screens read them.

#include "base/Seam.h"

namespace Veyrun {

class IQualityConfig {
 public:
  virtual ~IQualityConfig() = default;
  // Reads the saved graphics settings and applies them.
  virtual void InitConfig() = 0;
  // The graphics setting checkPostProcessing: whether 3D scene cameras render post-processing.
  virtual bool CheckPostProcessing() { return false; }
  // The shadow level: above 2 the battle renders shadows, from 3 the fighters' blob shadows hide.
  virtual int shadowQuality() const { return 0; }
};

namespace StandIns {
class QualityConfig;
}
using QualityConfigSeam = Seam<IQualityConfig, StandIns::QualityConfig>;
extern template class Seam<IQualityConfig, StandIns::QualityConfig>;

}  // namespace Veyrun
