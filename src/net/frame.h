#pragma once

#include <optional>

#include "base/bytes.h"
#include "protocol/frame_header.h"
#include "protocol/message.h"

// Messages as they travel: a header, then the body, plain or LZO-compressed. Both ends of the link use this.
namespace tavimor {

constexpr size_t kFrameHeaderSize = WireSizeOf<MSG_HDR_t>();
constexpr size_t kMaxFrameSize = 65535;
constexpr size_t kMaxFrameBodySize = kMaxFrameSize - kFrameHeaderSize;
constexpr size_t kMaxDecompressedSize = 131072;

// The frame at the front of a byte stream, as far as it has arrived. It points into the stream.
class Frame {
public:
    enum class Fault { None, Compression, Size };

    // Nothing until the header is in.
    static std::optional<Frame> At(ByteView stream);

    int Id() const { return header_.msg_id; }
    // As the header claims: negative when it is broken.
    int BodyLength() const { return header_.len - static_cast<int>(kFrameHeaderSize); }
    // The same once the body is decompressed.
    int64_t PlainLength() const { return header_.zip_flag ? int64_t{header_.raw_size} : BodyLength(); }
    // The bytes that it takes up in the stream.
    size_t Size() const;
    bool IsComplete() const { return stream_.size() >= Size(); }

    // These two need a complete frame. The body is nothing when it cannot be decompressed.
    std::optional<Bytes> PlainBody() const;
    Fault Decode(PacketInterface& message) const;

private:
    ByteView Body() const { return stream_.first(Size()).subspan(kFrameHeaderSize); }

    MSG_HDR_t header_;
    ByteView stream_;
};

// Nothing, and a line in the log, when the message breaks one of its bounds or is too long for a frame.
std::optional<Bytes> EncodeFrame(const PacketInterface& message);
// The frame for a body, which must fit. `rawSize` marks the body as compressed from that many bytes.
Bytes MakeFrame(int id, ByteView body, std::optional<size_t> rawSize = std::nullopt);

// Nothing unless the LZO1X data unpack to exactly that many bytes.
std::optional<Bytes> kiv_decompress(ByteView compressed, size_t rawSize);

}  // namespace tavimor
