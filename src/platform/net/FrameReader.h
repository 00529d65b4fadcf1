#pragma once
// Inbound frames of the binary TCP transport, taken from a byte stream that arrives in any
// chunks: a little-endian int32 length N, then N bytes of payload. N = -1 is a filler word with
// no payload and is skipped; a zero length is an empty payload.
//
// One buffer of `capacity` bytes is kept for the reader's life: unread bytes move to its front
// when the room behind them runs out, so nothing is allocated per chunk. A length below -1 or
// above the capacity can never be read: the reader stops and stays failed until Reset().

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Veyrun::Net {

class FrameReader {
 public:
  static constexpr std::size_t kDefaultCapacity = 10u * 1024u * 1024u;
  using Sink = std::function<void(std::string_view payload)>;

  explicit FrameReader(std::size_t capacity = kDefaultCapacity);

  // Appends `bytes` and hands every payload it completes to `sink`, in stream order. False
  // once the stream holds a length that cannot be read; `error()` then says why.
  bool Feed(std::span<const uint8_t> bytes, const Sink& sink);
  // Forgets unread bytes and any failure; the buffer stays.
  void Reset();

  std::size_t capacity() const { return buffer_.size(); }
  std::size_t unread() const { return writeIndex_ - readIndex_; }
  // The length of the frame being assembled, -1 while its length word is awaited.
  int32_t pendingLength() const { return pktLength_; }
  const std::string& error() const { return error_; }

 private:
  // Decodes what the buffer holds; false on a bad length.
  bool Decode(const Sink& sink);

  std::vector<uint8_t> buffer_;
  std::size_t readIndex_ = 0;
  std::size_t writeIndex_ = 0;
  int32_t pktLength_ = -1;
  std::string error_;
};

}  // namespace Veyrun::Net
