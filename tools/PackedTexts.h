#pragma once
// Many short texts kept one after another, compressed with zlib in blocks
// of 4 KiB: the log page keeps the rest of every record's line this way
// beside the text view that shows the same lines. Texts are numbered in the
// order they were added; reading one unpacks its block, and the block last
// read stays unpacked, so texts read in order cost little and one read out
// of order a few microseconds.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace z51::tools {

class PackedTexts {
public:
    // Adds a text; its number is Count() before the call.
    void Add(std::string_view text);
    // The text numbered `id`; the view holds until the next Add, Get or Clear.
    std::string_view Get(std::size_t id) const;
    std::size_t Count() const { return starts_.size(); }
    void Clear();
    // Bytes held for the texts (packed blocks, the open block, the offsets).
    std::size_t Bytes() const;

    static constexpr std::size_t kBlockBytes = std::size_t{4} * 1024;  // a block unpacks in a few microseconds

private:
    struct Block {
        std::size_t firstId;
        std::size_t plainSize;
        std::string packed;
    };
    void Seal();
    const std::string& Plain(std::size_t block) const;

    std::vector<Block> blocks_;  // sealed, packed
    std::string open_;           // the block being filled, plain
    std::size_t openFirstId_ = 0;
    std::vector<std::uint32_t> starts_;  // each text's start within its block
    mutable std::size_t unpackedBlock_ = SIZE_MAX;
    mutable std::string unpacked_;
};

}  // namespace z51::tools
