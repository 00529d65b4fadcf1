#pragma once
// A texture made at run time from 8-bit RGBA texels, as a state record: 4 bytes per texel, rows
// from the bottom (the engine's texel order, origin at the lower left). It starts transparent
// black, is written block by block on the CPU and counts its uploads; nothing is drawn.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>

namespace Veyrun::Engine {

class TextureRGBA32 {
 public:
  static constexpr int kBytesPerTexel = 4;

  // `mipChain` and `linear` are the creation settings; the engine's default is a mip chain in the
  // standard (sRGB) colour space. A negative size counts as 0.
  TextureRGBA32(int width, int height, bool mipChain = true, bool linear = false);

  int width() const { return width_; }
  int height() const { return height_; }
  bool mipChain() const { return mipChain_; }
  bool linear() const { return linear_; }
  int uploadCount() const { return uploadCount_; }
  std::span<const uint8_t> texels() const { return {texels_.get(), size_}; }
  // The 4 bytes of the texel at (x, y); x, y within the texture.
  std::span<const uint8_t, kBytesPerTexel> texel(int x, int y) const;

  // Copies a block of w × h texels (rows from the bottom) to (x, y). False, writing nothing, when
  // the block does not lie within the texture or `block` holds fewer than w × h texels.
  bool SetPixels32(int x, int y, int w, int h, std::span<const uint8_t> block);
  // Hands the texels to the GPU.
  void Apply() { ++uploadCount_; }

 private:
  size_t Offset(int x, int y) const {
    return (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * kBytesPerTexel;
  }

  int width_ = 0;
  int height_ = 0;
  bool mipChain_ = true;
  bool linear_ = false;
  int uploadCount_ = 0;
  struct Free {
    void operator()(uint8_t* p) const { std::free(p); }
  };
  // Zeroed by calloc: a large block comes zeroed from the system, with no pass of its own.
  std::unique_ptr<uint8_t, Free> texels_;
  size_t size_ = 0;
};

}  // namespace Veyrun::Engine
