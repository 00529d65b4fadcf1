#pragma once
// The heroes' deification list: no response fills it, so it stays empty.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/ModelBase.h"

namespace Veyrun {

struct ShenHuaVo {
  int32_t heroId = 0;
  int32_t qiangHua = 0;
  int32_t shenHua = 0;
};

class ShenHuaModel : public ModelBase {
 public:
  // The first record of that hero, else null.
  std::shared_ptr<ShenHuaVo> GetShenHuaVo(int32_t heroId) const;

  std::vector<std::shared_ptr<ShenHuaVo>> heros;
};

}  // namespace Veyrun
