// PNG fixtures, written with libpng into memory.
#include "support/png_fixture.h"

#include <png.h>

#include <cstdlib>
#include <vector>

namespace testkit {

// Encodes row by row from the top: libpng hands over finished chunks of the file, and the callback
// appends them to the returned string.
std::string makePng(int width, int height, const PixelFn& pixel) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // The null checks must come first, as png_jmpbuf needs a valid png. Any later libpng error
    // jumps back to this setjmp with a nonzero value and ends the process.
    if (png == nullptr || info == nullptr || setjmp(png_jmpbuf(png))) std::abort();  // fixtures must not fail
    std::string out;
    png_set_write_fn(
        png, &out,
        [](png_structp p, png_bytep data, png_size_t size) {
            // The io pointer is the address of out, which therefore has to live until
            // png_write_end is done.
            static_cast<std::string*>(png_get_io_ptr(p))->append(reinterpret_cast<const char*>(data), size);
        },
        nullptr);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // Four bytes per pixel in the order r, g, b, a. The one buffer serves all rows, since
    // png_write_row is finished with it on return.
    std::vector<png_byte> row(size_t(width) * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const eng::Color4B c = pixel(x, y);
            png_byte* p = &row[size_t(x) * 4];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

std::string makePng(int width, int height, eng::Color4B color) {
    return makePng(width, height, [color](int, int) { return color; });
}

}  // namespace testkit
