/*
 * Copies incoming chunks into one fixed buffer and cuts complete payloads out of it. Feed appends
 * and calls Decode after each part; Decode moves readIndex_ past what it consumed, and pktLength_
 * carries a length word already read over to the next call. The payload view handed to the sink
 * points into the buffer, so it is valid only during that call.
 */
#include "platform/net/FrameReader.h"

#include <algorithm>
#include <cstring>

namespace Veyrun::Net {

// At least 4 bytes, so that a length word fits.
FrameReader::FrameReader(std::size_t capacity) : buffer_(std::max<std::size_t>(capacity, 4)) {}

void FrameReader::Reset() {
  readIndex_ = 0;
  writeIndex_ = 0;
  pktLength_ = -1;
  error_.clear();
}

bool FrameReader::Feed(std::span<const uint8_t> bytes, const Sink& sink) {
  if (!error_.empty()) return false;
  while (!bytes.empty()) {
    // Each pass makes progress: after Decode, fewer than 4 bytes or less than one payload stay
    // unread, so moving them to the front leaves room and take is above zero.
    if (buffer_.size() - writeIndex_ < bytes.size() && readIndex_ > 0) {
      std::memmove(buffer_.data(), buffer_.data() + readIndex_, writeIndex_ - readIndex_);
      writeIndex_ -= readIndex_;
      readIndex_ = 0;
    }
    // A chunk larger than the room left goes in parts, each decoded before the next; a frame
    // never needs more than the whole buffer, as longer lengths are refused.
    std::size_t take = std::min(bytes.size(), buffer_.size() - writeIndex_);
    std::memcpy(buffer_.data() + writeIndex_, bytes.data(), take);
    writeIndex_ += take;
    bytes = bytes.subspan(take);
    if (!Decode(sink)) return false;
  }
  return true;
}

bool FrameReader::Decode(const Sink& sink) {
  while (true) {
    if (pktLength_ == -1) {
      if (unread() < 4) break;
      const uint8_t* p = buffer_.data() + readIndex_;
      // The bytes 05 00 00 00 give 5 whatever the host's byte order.
      auto word = static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                                       static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
      readIndex_ += 4;
      if (word == -1) continue;
      if (word < -1 || static_cast<std::size_t>(word) > buffer_.size()) {
        error_ = "frame length " + std::to_string(word) +
                 (word < -1 ? " is negative" : " is over the " + std::to_string(buffer_.size()) + "-byte buffer");
        return false;
      }
      pktLength_ = word;
    }
    if (unread() < static_cast<std::size_t>(pktLength_)) break;
    std::string_view payload(reinterpret_cast<const char*>(buffer_.data() + readIndex_),
                             static_cast<std::size_t>(pktLength_));
    readIndex_ += static_cast<std::size_t>(pktLength_);
    pktLength_ = -1;
    sink(payload);
  }
  if (readIndex_ == writeIndex_) readIndex_ = writeIndex_ = 0;
  return true;
}

}  // namespace Veyrun::Net
