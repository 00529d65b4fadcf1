#pragma once
// What the race-trial map's cells ask of the screens they open: the challenge screen (408) takes
// the trial's record, the enter dialog (410) its trial type. The screens come with their own
// work and implement these.

#include <cstdint>
#include <memory>

namespace Veyrun {

class ShenGeShiLianVo;

class IShenGeShiLianChallengePanel {
 public:
  virtual ~IShenGeShiLianChallengePanel() = default;
  virtual void Create(std::shared_ptr<ShenGeShiLianVo> record) = 0;
};

class IShenGeShiLianEnterPanel {
 public:
  virtual ~IShenGeShiLianEnterPanel() = default;
  virtual void Create(int32_t type) = 0;
};

}  // namespace Veyrun
