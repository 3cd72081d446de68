#pragma once
// A cursor over a byte array for encoding and decoding message bodies. All
// numbers are little-endian, the byte order of the whole protocol. The buffer
// does not own its bytes and checks no bounds: decoders check a body's length
// before they read it, encoders size the array to the body exactly.

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace ortex::util {

class ByteBuffer {
public:
    ByteBuffer(std::uint8_t* bytes, std::size_t capacity) : begin_(bytes), cursor_(bytes), capacity_(capacity) {}
    ByteBuffer(const std::uint8_t* bytes, std::size_t capacity)
        : ByteBuffer(const_cast<std::uint8_t*>(bytes), capacity) {}  // read-only use: only Get* is called
    virtual ~ByteBuffer() = default;

    std::uint8_t GetU8() { return static_cast<std::uint8_t>(Get(1)); }
    std::uint16_t GetU16() { return static_cast<std::uint16_t>(Get(2)); }
    std::uint32_t GetU32() { return static_cast<std::uint32_t>(Get(4)); }
    std::uint64_t GetU64() { return Get(8); }

    void PutU8(std::uint8_t v) { Put(v, 1); }
    void PutU16(std::uint16_t v) { Put(v, 2); }
    void PutU32(std::uint32_t v) { Put(v, 4); }
    void PutU64(std::uint64_t v) { Put(v, 8); }
    void PutBytes(const void* source, std::size_t n) {
        Need(n);
        if (n) std::memcpy(cursor_, source, n);
        cursor_ += n;
    }

    const std::uint8_t* Position() const { return cursor_; }
    std::size_t Remaining() const { return static_cast<std::size_t>(begin_ + capacity_ - cursor_); }
    void Skip(std::size_t n) {
        Need(n);
        cursor_ += n;
    }

private:
    std::uint8_t* begin_;
    std::uint8_t* cursor_;
    std::size_t capacity_;

    void Need([[maybe_unused]] std::size_t n) const { assert(n <= Remaining()); }

    std::uint64_t Get(int width) {
        Need(static_cast<std::size_t>(width));
        std::uint64_t v = 0;
        for (int i = width - 1; i >= 0; --i) v = (v << 8) | cursor_[i];
        cursor_ += width;
        return v;
    }

    void Put(std::uint64_t v, int width) {
        Need(static_cast<std::size_t>(width));
        for (int i = 0; i < width; ++i, v >>= 8) cursor_[i] = static_cast<std::uint8_t>(v & 0xFF);
        cursor_ += width;
    }
};

}  // namespace ortex::util
