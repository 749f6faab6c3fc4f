// PNG files of canvases through libpng's stdio writer.
#include "render/png_output.h"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

namespace render {

namespace {

// libpng reports errors by longjmp; nothing with a destructor lives in this frame.
bool writeRows(png_structp png, png_infop info, FILE* file, int width, int height, png_bytep* rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, file);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_rows(png, info, rows);
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    return true;
}

}  // namespace

bool writePng(const Canvas& canvas, const std::string& path, std::string& error) {
    if (canvas.width() <= 0 || canvas.height() <= 0) {
        error = "the picture is empty";
        return false;
    }
    std::vector<uint8_t> rgba = canvas.rgba8();
    std::vector<png_bytep> rows(size_t(canvas.height()));
    for (int y = 0; y < canvas.height(); ++y) rows[size_t(y)] = rgba.data() + size_t(y) * size_t(canvas.width()) * 4;
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        error = std::string("cannot open for writing: ") + std::strerror(errno);
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool ok = info != nullptr && writeRows(png, info, file, canvas.width(), canvas.height(), rows.data());
    png_destroy_write_struct(&png, info ? &info : nullptr);
    ok = std::fclose(file) == 0 && ok;
    if (!ok) {
        error = "libpng could not write the picture";
        std::remove(path.c_str());
    }
    return ok;
}

}  // namespace render
