/*
 * Stores many short texts back to back in a plain open buffer. When adding a text would push that
 * buffer past kBlockBytes, the buffer is first compressed with zlib into a sealed block. starts_
 * holds each text's offset within its own block, and each block records its first text number and
 * plain size. Get finds a text's block by binary search and ends the text at the next text's start
 * or at the block's end. Plain caches one unpacked block in mutable members, so a view from Get
 * points into either open_ or that cache.
 */
#include "tools/PackedTexts.h"

#include <zlib.h>

#include <algorithm>
#include <stdexcept>

namespace z51::tools {

void PackedTexts::Add(std::string_view text) {
    // A text is never split: one larger than kBlockBytes fills an empty open block alone. With
    // 4000 bytes open, adding 200 gives 4200 > 4096, so the open block is sealed first and the new
    // text starts at 0.
    if (!open_.empty() && open_.size() + text.size() > kBlockBytes) Seal();
    starts_.push_back(static_cast<std::uint32_t>(open_.size()));
    open_.append(text);
}

void PackedTexts::Seal() {
    // compressBound gives the worst-case size. compress2 then lowers packedSize to the real size,
    // and the buffer is cut to that.
    uLongf packedSize = compressBound(static_cast<uLong>(open_.size()));
    std::string packed(packedSize, '\0');
    // The fastest level: the block is packed on the window's thread as the
    // records arrive, and log lines pack well even so.
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(open_.data()),
                  static_cast<uLong>(open_.size()), 1) != Z_OK) {
        throw std::runtime_error("zlib could not pack a block of texts");
    }
    packed.resize(packedSize);
    packed.shrink_to_fit();
    blocks_.push_back({openFirstId_, open_.size(), std::move(packed)});
    // The next text added will be the first of the new open block.
    openFirstId_ = starts_.size();
    open_.clear();
}

const std::string& PackedTexts::Plain(std::size_t block) const {
    // A block is unpacked only when it differs from the cached one. The unpacked size must equal
    // the recorded plain size exactly.
    if (unpackedBlock_ != block) {
        const Block& b = blocks_[block];
        unpacked_.resize(b.plainSize);
        uLongf size = static_cast<uLongf>(b.plainSize);
        if (uncompress(reinterpret_cast<Bytef*>(unpacked_.data()), &size,
                       reinterpret_cast<const Bytef*>(b.packed.data()), static_cast<uLong>(b.packed.size())) != Z_OK ||
            size != b.plainSize) {
            throw std::runtime_error("zlib could not unpack a block of texts");
        }
        unpackedBlock_ = block;
    }
    return unpacked_;
}

std::string_view PackedTexts::Get(std::size_t id) const {
    // An out-of-range number gives an empty view.
    if (id >= starts_.size()) return {};
    const bool open = id >= openFirstId_;
    std::size_t block = blocks_.size();
    if (!open) {
        // The last block whose first text is at or before this one.
        const auto after = std::upper_bound(blocks_.begin(), blocks_.end(), id,
                                            [](std::size_t i, const Block& b) { return i < b.firstId; });
        // The first block starts at text 0, so for a sealed id upper_bound lands at least one past
        // the first block.
        block = static_cast<std::size_t>(after - blocks_.begin()) - 1;
    }
    const std::string& plain = open ? open_ : Plain(block);
    const std::size_t lastOfBlock =
        open ? starts_.size() : (block + 1 < blocks_.size() ? blocks_[block + 1].firstId : openFirstId_);
    const std::size_t start = starts_[id];
    const std::size_t end = id + 1 < lastOfBlock ? starts_[id + 1] : plain.size();
    return std::string_view(plain).substr(start, end - start);
}

void PackedTexts::Clear() {
    blocks_.clear();
    blocks_.shrink_to_fit();
    open_.clear();
    open_.shrink_to_fit();
    starts_.clear();
    starts_.shrink_to_fit();
    openFirstId_ = 0;
    // Resetting the marker keeps a later Get from treating the emptied cache as a valid block.
    unpackedBlock_ = SIZE_MAX;
    unpacked_.clear();
    unpacked_.shrink_to_fit();
}

std::size_t PackedTexts::Bytes() const {
    // Capacities, not sizes, are counted, because they are what the memory actually holds.
    std::size_t bytes = open_.capacity() + unpacked_.capacity() + starts_.capacity() * sizeof(std::uint32_t);
    for (const Block& b : blocks_) bytes += b.packed.capacity() + sizeof(Block);
    return bytes;
}

}  // namespace z51::tools
