// PNG encoding through libpng's memory writer; files are written from the encoded bytes.
#include "render/png_output.h"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace render {

namespace {

// Encodes 8-bit RGBA pixels as a PNG in a string and, for a canvas, writes that string to a file.
// encodePng checks the size and builds a table of row pointers; encodeRows then drives libpng,
// which hands its output piece by piece to appendBytes. The file is opened once encoding has
// succeeded, so a failed encode leaves an existing file as it was.
void appendBytes(png_structp png, png_bytep data, png_size_t size) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), size);
}

// libpng reports errors by longjmp; nothing with a destructor lives in this frame.
bool encodeRows(png_structp png, png_infop info, int width, int height, png_bytep* rows) {
    // A libpng error in the calls below lands here with a nonzero value and becomes a plain false.
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_rows(png, info, rows);
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    return true;
}

}  // namespace

bool encodePng(int width, int height, const std::vector<uint8_t>& rgba, std::string& out, std::string& error) {
    // Four bytes a pixel, so 2 by 3 needs exactly 24; the row pointers below rely on this to stay
    // inside the buffer.
    if (width <= 0 || height <= 0 || rgba.size() != size_t(width) * size_t(height) * 4) {
        error = "picture size and pixel count disagree";
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        error = "libpng could not start";
        return false;
    }
    std::vector<png_bytep> rows(static_cast<size_t>(height));
    for (int y = 0; y < height; ++y)
        rows[size_t(y)] = const_cast<png_bytep>(rgba.data() + size_t(y) * size_t(width) * 4);
    // Collected locally, so `out` keeps its old content when encoding fails.
    std::string bytes;
    png_set_write_fn(png, &bytes, appendBytes, nullptr);
    const bool ok = encodeRows(png, info, width, height, rows.data());
    png_destroy_write_struct(&png, &info);
    if (!ok) {
        error = "libpng failed to encode the picture";
        return false;
    }
    out = std::move(bytes);
    return true;
}

bool writePng(const Canvas& canvas, const std::string& path, std::string& error) {
    if (canvas.width() <= 0 || canvas.height() <= 0) {
        error = "the picture is empty";
        return false;
    }
    std::string bytes;
    if (!encodePng(canvas.width(), canvas.height(), canvas.rgba8(), bytes, error)) return false;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        error = std::string("cannot open for writing: ") + std::strerror(errno);
        return false;
    }
    file.write(bytes.data(), std::streamsize(bytes.size()));
    // Closing flushes what is still buffered, so a late write error shows in the check below.
    file.close();
    if (!file) {
        error = "cannot write the picture";
        std::remove(path.c_str());
        return false;
    }
    return true;
}

}  // namespace render
