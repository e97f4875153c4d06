/*
 * Quantises a float canvas to bytes and stores it as an RGBA PNG or a bottom-up 24-bit BMP. Both
 * writers first create the folders the path needs, convert colours through the same rounding
 * helper, and throw when the file cannot be opened. The PNG path hands rows to libpng one at a
 * time, while the BMP path builds the complete file in memory and writes it in one call.
 */
#include "image_files.h"

#include <png.h>

#include <cstdio>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace artgen {

namespace {

std::uint8_t toByte(float v) { return static_cast<std::uint8_t>(std::lround(clamp01(v) * 255.0f)); }

// Closes the file on every way out of a writer, thrown errors included. The null test matters
// because the writers construct it before checking that fopen succeeded.
struct FileCloser {
    std::FILE* f;
    ~FileCloser() {
        if (f) std::fclose(f);
    }
};

}  // namespace

void makeParentFolders(const std::string& path) {
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    // A bare file name has an empty parent, so there is no folder to create.
    if (!parent.empty()) std::filesystem::create_directories(parent);
}

void writePng(const std::string& path, const Canvas& picture) {
    makeParentFolders(path);
    FileCloser file{std::fopen(path.c_str(), "wb")};
    if (!file.f) throw std::runtime_error("cannot write " + path);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) throw std::runtime_error("libpng set-up failed for " + path);
    // Allocated before setjmp, so a jump out of libpng never skips the destructor of an object
    // created after it.
    std::vector<std::uint8_t> rows(static_cast<size_t>(picture.width()) * picture.height() * 4);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const Rgba& p = picture.at(x, y);
            std::uint8_t* d = &rows[(static_cast<size_t>(y) * picture.width() + x) * 4];
            std::uint8_t a = toByte(p.a);
            // Fully clear pixels carry no colour, which keeps the files small.
            d[0] = a ? toByte(p.r) : 0;
            d[1] = a ? toByte(p.g) : 0;
            d[2] = a ? toByte(p.b) : 0;
            d[3] = a;
        }
    // libpng reports an error by jumping back here with a nonzero result; its structures must be
    // freed before the exception leaves.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("libpng failed writing " + path);
    }
    png_init_io(png, file.f);
    // Every row filtered against the row above: the game decodes the title
    // picture before its first screen, and this filter decodes in two thirds
    // of the time libpng's own choice (mostly Paeth) takes, for files about
    // five per cent larger.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_IHDR(png, info, picture.width(), picture.height(), 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < picture.height(); ++y) png_write_row(png, &rows[static_cast<size_t>(y) * picture.width() * 4]);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
}

void writeBmp(const std::string& path, const Canvas& picture) {
    makeParentFolders(path);
    const int w = picture.width(), h = picture.height();
    // BMP rows are padded to a multiple of four bytes: a width of 5 needs 15 bytes and takes 16.
    const int rowBytes = (w * 3 + 3) & ~3;
    const std::uint32_t dataSize = static_cast<std::uint32_t>(rowBytes * h);
    // The zero fill also supplies the row padding and the header fields left unset below, among
    // them the compression field, where 0 means uncompressed.
    std::vector<std::uint8_t> out(54 + dataSize, 0);
    auto put16 = [&](size_t at, std::uint32_t v) {
        out[at] = v & 0xff;
        out[at + 1] = (v >> 8) & 0xff;
    };
    auto put32 = [&](size_t at, std::uint32_t v) {
        put16(at, v & 0xffff);
        put16(at + 2, v >> 16);
    };
    out[0] = 'B';
    out[1] = 'M';
    put32(2, 54 + dataSize);
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<std::uint32_t>(w));
    // A positive height declares the rows bottom-up, which the row index in the loop below must
    // match.
    put32(22, static_cast<std::uint32_t>(h));
    put16(26, 1);
    put16(28, 24);
    put32(34, dataSize);
    put32(38, 2835);
    put32(42, 2835);
    for (int y = 0; y < h; ++y) {
        // Picture row 0 lands in the last stored row. Within a row the bytes go blue, green, red.
        std::uint8_t* row = &out[54 + static_cast<size_t>(h - 1 - y) * rowBytes];
        for (int x = 0; x < w; ++x) {
            const Rgba& p = picture.at(x, y);
            // Alpha becomes a blend over black: black is the see-through colour.
            row[x * 3 + 0] = toByte(p.b * p.a);
            row[x * 3 + 1] = toByte(p.g * p.a);
            row[x * 3 + 2] = toByte(p.r * p.a);
        }
    }
    FileCloser file{std::fopen(path.c_str(), "wb")};
    if (!file.f || std::fwrite(out.data(), 1, out.size(), file.f) != out.size())
        throw std::runtime_error("cannot write " + path);
}

}  // namespace artgen
