#pragma once
// What the hero detail screen asks of the screens, pages and scenes that other features build:
// each page re-reads the hero it is given, the deification and artifact scenes show the hero,
// and the gain popups take their values. The detail screen finds them on the loaded object.

#include <cstdint>
#include <string>
#include <vector>

#include "tables/hero/AttributeVo.h"

namespace Veyrun {

class HeroVo;

// A page component of the detail screen (attributes, equipment, stars, artifact, deification,
// guardian star, gems).
class IHeroPage {
 public:
  virtual ~IHeroPage() = default;
  virtual void Create(HeroVo* heroVo) = 0;
};

// The deification scene (4) and the artifact scene (15).
class IHeroPageScene {
 public:
  virtual ~IHeroPageScene() = default;
  virtual void Create(HeroVo* heroVo) = 0;
  // The power-up effect; only the deification scene has one.
  virtual void ShowZhanLiUp() {}
};

// The power gain popup (4003).
class IHeroZhanLiUpTarget {
 public:
  virtual ~IHeroZhanLiUpTarget() = default;
  virtual void Create(int32_t oldZhanLi, int32_t newZhanLi) = 0;
};

// The attribute gain popup (1007).
class IHeroShuXingUpTarget {
 public:
  virtual ~IHeroShuXingUpTarget() = default;
  virtual void Create(const std::vector<AttributeVo>& rises, const std::string& desc) = 0;
};

}  // namespace Veyrun
