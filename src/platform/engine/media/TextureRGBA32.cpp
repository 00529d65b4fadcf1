/*
 * Holds a zeroed block of RGBA bytes and copies rectangles of texels into it after checking that
 * they fit. Both reads and writes find their bytes through Offset, which checks no bounds itself.
 */
#include "platform/engine/media/TextureRGBA32.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace Veyrun::Engine {

TextureRGBA32::TextureRGBA32(int width, int height, bool mipChain, bool linear)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      mipChain_(mipChain),
      linear_(linear),
      size_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * kBytesPerTexel) {
  // calloc(0) may give null; a texture without texels still answers an empty span.
  if (size_ > 0) {
    texels_.reset(static_cast<uint8_t*>(std::calloc(size_, 1)));
    if (!texels_) throw std::bad_alloc();
  }
}

std::span<const uint8_t, TextureRGBA32::kBytesPerTexel> TextureRGBA32::texel(int x, int y) const {
  return std::span<const uint8_t, kBytesPerTexel>(texels_.get() + Offset(x, y), kBytesPerTexel);
}

bool TextureRGBA32::SetPixels32(int x, int y, int w, int h, std::span<const uint8_t> block) {
  // Subtracting instead of adding x + w keeps huge values from overflowing. With width 4, x 3 and
  // w 2, 2 > 1 refuses the block.
  if (x < 0 || y < 0 || w < 0 || h < 0 || w > width_ - x || h > height_ - y) return false;
  // w × h fits the texture, so these sizes cannot overflow.
  const size_t row = static_cast<size_t>(w) * kBytesPerTexel;
  // Rows in `block` are packed without gaps; surplus bytes are ignored.
  if (block.size() < row * static_cast<size_t>(h)) return false;
  if (row == 0) return true;
  for (int line = 0; line < h; ++line)
    std::memcpy(texels_.get() + Offset(x, y + line), block.data() + static_cast<size_t>(line) * row, row);
  return true;
}

}  // namespace Veyrun::Engine
