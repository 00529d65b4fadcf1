#include "ui/common/rewards/BezierTool.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "base/HotFix.h"

namespace Veyrun {
namespace {

constexpr int64_t kSaturated = std::numeric_limits<int64_t>::max();

int64_t SaturatingProduct(int64_t a, int64_t b) {
  int64_t out = 0;
  return __builtin_mul_overflow(a, b, &out) ? kSaturated : out;
}

}  // namespace

BezierTool::BezierTool(Engine::Vector3 start, Engine::Vector3 end, const std::vector<Engine::Vector3>& controls) {
  controlPoints.reserve(controls.size() + 2);
  controlPoints.push_back(start);
  controlPoints.insert(controlPoints.end(), controls.begin(), controls.end());
  controlPoints.push_back(end);
}

Engine::Vector3 BezierTool::Calculate(float t) const {
  VEYRUN_HOTFIX(&BezierTool::Calculate, this, t);
  if (controlPoints.empty()) return {};
  const int32_t n = static_cast<int32_t>(controlPoints.size()) - 1;
  // Summed in double: twenty terms in float would drift at the last digits.
  const double u = 1.0 - static_cast<double>(t);
  double x = 0, y = 0, z = 0;
  for (int32_t i = 0; i <= n; ++i) {
    // Powers by repeated multiplication from 1, so 0^0 is 1 and both ends come out exact.
    double weight = static_cast<double>(Combinations(i, n));
    for (int32_t k = 0; k < n - i; ++k) weight *= u;
    for (int32_t k = 0; k < i; ++k) weight *= t;
    const Engine::Vector3& p = controlPoints[static_cast<size_t>(i)];
    x += weight * p.x;
    y += weight * p.y;
    z += weight * p.z;
  }
  return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
}

int64_t BezierTool::Combinations(int32_t m, int32_t n) {
  VEYRUN_HOTFIX(&BezierTool::Combinations, m, n);
  if (n < m || m < 0) return 0;
  if (m == 0 || n == 0) return 1;
  // C(n, i) = C(n, i − 1) × (n − k + i) / i over the shorter side k; the divisor is taken out
  // of both factors first, so no step overflows before the coefficient itself does.
  const int32_t k = std::min(m, n - m);
  int64_t c = 1;
  for (int64_t i = 1; i <= k; ++i) {
    const int64_t g = std::gcd(c, i);
    c = SaturatingProduct(c / g, (n - k + i) / (i / g));
    if (c == kSaturated) return kSaturated;
  }
  return c;
}

int64_t BezierTool::Factorial(int32_t x, int64_t result) {
  VEYRUN_HOTFIX(&BezierTool::Factorial, x, result);
  if (x == 0) return 1;
  // The recursion Factorial(x − 1, result × x) unrolled.
  for (; x >= 2 && result != kSaturated; --x) result = SaturatingProduct(result, x);
  return result;
}

int64_t BezierTool::Arrangement(int32_t m, int32_t n) {
  VEYRUN_HOTFIX(&BezierTool::Arrangement, m, n);
  if (n < m || m < 0) return 0;
  if (m == 0 || n == 0) return 1;
  int64_t a = 1;
  for (int32_t i = n - m + 1; i <= n && a != kSaturated; ++i) a = SaturatingProduct(a, i);
  return a;
}

}  // namespace Veyrun
