/*
 * Turns messages into frames and back. On the way out a message writes its body, the length is
 * checked and a header goes in front. On the way in the header is read from the front of the
 * stream, and once the whole frame is there the message reads its body, which is unpacked first if
 * the header marks it as compressed.
 */
#include "net/frame.h"

#include <lzo/lzo1x.h>

#include <algorithm>

#include "base/check.h"
#include "base/log.h"

namespace tavimor {
namespace {

Frame::Fault DecodeBody(ByteView body, PacketInterface& message) {
    const WireResult decoded = message.rcv(body);
    if (decoded) return Frame::Fault::None;
    LogWarning("{}", decoded.error);
    return Frame::Fault::Size;
}

}  // namespace

std::optional<Frame> Frame::At(ByteView stream) {
    if (stream.size() < kFrameHeaderSize) return std::nullopt;
    Frame frame;
    TAVIMOR_CHECK(ReadRecord(stream.first(kFrameHeaderSize), frame.header_));
    frame.stream_ = stream;
    return frame;
}

// A length below the header's own counts as a bare header, so skipping a frame moves the stream on
// and Body() stays in range.
size_t Frame::Size() const { return std::max<size_t>(header_.len, kFrameHeaderSize); }

std::optional<Bytes> Frame::PlainBody() const {
    if (!header_.zip_flag) return ToBytes(Body());
    // Both sizes are only the sender's claims: one must lie within the body, the other is capped
    // before a buffer of that size is allocated.
    if (header_.zip_size > Body().size() || header_.raw_size > kMaxDecompressedSize) return std::nullopt;
    return kiv_decompress(Body().first(header_.zip_size), header_.raw_size);
}

Frame::Fault Frame::Decode(PacketInterface& message) const {
    // Size() hides a length that is too short, which would otherwise pass as an empty body.
    if (BodyLength() < 0) return Fault::Size;
    if (!header_.zip_flag) return DecodeBody(Body(), message);
    const std::optional<Bytes> body = PlainBody();
    return body ? DecodeBody(*body, message) : Fault::Compression;
}

std::optional<Bytes> EncodeFrame(const PacketInterface& message) {
    Bytes body;
    if (const WireResult encoded = message.snd(body); !encoded) {
        LogWarning("Not sent: {}", encoded.error);
        return std::nullopt;
    }
    if (body.size() > kMaxFrameBodySize) {
        LogWarning("Not sent: {}: {} bytes do not fit a frame", message.name(), body.size());
        return std::nullopt;
    }
    return MakeFrame(message.get_id(), body);
}

Bytes MakeFrame(int id, ByteView body, std::optional<size_t> rawSize) {
    TAVIMOR_CHECK(body.size() <= kMaxFrameBodySize);
    MSG_HDR_t header;
    // The length includes the header and has 16 bits; the check above keeps the sum at 65535 or
    // less.
    header.len = static_cast<uint16_t>(kFrameHeaderSize + body.size());
    header.msg_id = static_cast<uint16_t>(id);
    if (rawSize) {
        header.zip_flag = 1;
        header.raw_size = static_cast<uint32_t>(*rawSize);
        header.zip_size = static_cast<uint32_t>(body.size());
    }
    Bytes frame;
    TAVIMOR_CHECK(WriteRecord(frame, header));
    Append(frame, body);
    return frame;
}

std::optional<Bytes> kiv_decompress(ByteView compressed, size_t rawSize) {
    static const bool ready = lzo_init() == LZO_E_OK;
    if (!ready || compressed.empty()) return std::nullopt;
    Bytes raw(rawSize);
    // Goes in as the room available and comes out as the bytes written.
    lzo_uint produced = raw.size();
    const int result = lzo1x_decompress_safe(compressed.data(), compressed.size(), raw.data(), &produced, nullptr);
    if (result != LZO_E_OK || produced != rawSize) return std::nullopt;
    return raw;
}

}  // namespace tavimor
