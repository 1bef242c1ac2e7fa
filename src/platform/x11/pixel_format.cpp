#include "platform/x11/pixel_format.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace quill::x11 {

namespace {

bool hostIsLittleEndian() {
    const unsigned one = 1;
    unsigned char first = 0;
    std::memcpy(&first, &one, 1);
    return first == 1;
}

}  // namespace

unsigned PixelFormat::Channel::channel(unsigned long pixel) const {
    if (bits == 0) return 0;
    unsigned long value = (pixel & mask) >> shift;
    if (bits >= 8) return static_cast<unsigned>(value >> (bits - 8));
    // Spread fewer bits over the full byte, so that the brightest value reads as 255.
    unsigned long max = (1ul << bits) - 1;
    return static_cast<unsigned>((value * 255 + max / 2) / max);
}

PixelFormat::PixelFormat(const Visual* visual) {
    auto setUp = [](unsigned long mask) {
        Channel c;
        c.mask = mask;
        while (mask && !(mask & 1)) {
            mask >>= 1;
            ++c.shift;
        }
        while (mask & 1) {
            mask >>= 1;
            ++c.bits;
        }
        return c;
    };
    red_ = setUp(visual->red_mask);
    green_ = setUp(visual->green_mask);
    blue_ = setUp(visual->blue_mask);
    plain24_ = visual->red_mask == 0xFF0000 && visual->green_mask == 0xFF00 && visual->blue_mask == 0xFF;
}

Rgb PixelFormat::convert(unsigned long pixel) const {
    return red_.channel(pixel) | (green_.channel(pixel) << 8) | (blue_.channel(pixel) << 16);
}

void PixelFormat::convertRow(XImage* image, int row, Rgb* out) const {
    const int width = image->width;
    bool nativeOrder = (image->byte_order == LSBFirst) == hostIsLittleEndian();
    if (plain24_ && image->bits_per_pixel == 32 && nativeOrder) {
        const char* line = image->data + static_cast<std::ptrdiff_t>(row) * image->bytes_per_line;
        for (int x = 0; x < width; ++x) {
            std::uint32_t p;
            std::memcpy(&p, line + static_cast<std::ptrdiff_t>(x) * 4, 4);
            out[x] = ((p >> 16) & 0xFFu) | (p & 0xFF00u) | ((p & 0xFFu) << 16);
        }
        return;
    }
    for (int x = 0; x < width; ++x) out[x] = convert(XGetPixel(image, x, row));
}

}  // namespace quill::x11
