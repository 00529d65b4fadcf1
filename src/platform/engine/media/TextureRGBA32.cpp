#include "platform/engine/media/TextureRGBA32.h"

#include <algorithm>
#include <cstring>

namespace Veyrun::Engine {

TextureRGBA32::TextureRGBA32(int width, int height, bool mipChain, bool linear)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      mipChain_(mipChain),
      linear_(linear),
      texels_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * kBytesPerTexel, 0) {}

std::span<const uint8_t, TextureRGBA32::kBytesPerTexel> TextureRGBA32::texel(int x, int y) const {
  return std::span<const uint8_t, kBytesPerTexel>(texels_.data() + Offset(x, y), kBytesPerTexel);
}

bool TextureRGBA32::SetPixels32(int x, int y, int w, int h, std::span<const uint8_t> block) {
  if (x < 0 || y < 0 || w < 0 || h < 0 || w > width_ - x || h > height_ - y) return false;
  // w × h fits the texture, so these sizes cannot overflow.
  const size_t row = static_cast<size_t>(w) * kBytesPerTexel;
  if (block.size() < row * static_cast<size_t>(h)) return false;
  if (row == 0) return true;
  for (int line = 0; line < h; ++line)
    std::memcpy(texels_.data() + Offset(x, y + line), block.data() + static_cast<size_t>(line) * row, row);
  return true;
}

}  // namespace Veyrun::Engine
