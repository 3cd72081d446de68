/*
 * Implements the behaviour shared by every AbstractMessage. The body and the frame are encoded
 * into buffers of exactly GetBodySize and GetFrameSize bytes. By default the frame goes out as one
 * Whole part with its zero trailer appended. WriteTo starts the FrameWriter from FrameParts on the
 * first call, then steps it until it resets itself, so the next WriteTo starts a fresh frame.
 */
#include "device/Message.h"

namespace ortex::tlm::messages {

using ortex::util::ByteBuffer;
using z51::device::FramePart;

Bytes AbstractMessage::GetBody() const {
    Bytes body(GetBodySize());
    ByteBuffer buffer(body.data(), body.size());
    EncodeBody(buffer);
    return body;
}

void AbstractMessage::PutHeader(ByteBuffer& out) const {
    out.PutU16(TypeWord());
    out.PutU16(GetBodySize());
}

Bytes AbstractMessage::Serialize() const {
    Bytes frame(GetFrameSize());
    ByteBuffer buffer(frame.data(), frame.size());
    PutHeader(buffer);
    EncodeBody(buffer);
    return frame;
}

std::vector<FramePart> AbstractMessage::FrameParts() const {
    Bytes frame = Serialize();
    // The trailer is appended as zeros after Serialize, which leaves it out of the frame size.
    frame.resize(frame.size() + kFrameTrailerSize, 0);
    return {FramePart{std::move(frame), FramePart::Kind::Whole}};
}

bool AbstractMessage::WriteTo(ortex::io::OutputStream& out) {
    // FrameParts is built once per frame; later calls resume the saved part and offset until Step
    // finishes or ResetWrite drops them.
    if (!writer_.Active()) writer_.Start(FrameParts());
    return writer_.Step(out);
}

Bytes AbstractMessage::HeaderBytes(std::size_t extra, const std::function<void(ByteBuffer&)>& putExtra) const {
    Bytes header(kFrameHeaderSize + extra);
    ByteBuffer buffer(header.data(), header.size());
    PutHeader(buffer);
    if (putExtra) putExtra(buffer);
    return header;
}

FramePart AbstractMessage::TrailerPart() { return FramePart{Bytes(kFrameTrailerSize, 0), FramePart::Kind::Whole}; }

}  // namespace ortex::tlm::messages
