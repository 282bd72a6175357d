/*
 * Turns PNG bytes into 8-bit RGBA pixels and back through libpng, and crops those pixels or
 * converts their alpha. Loading goes from a size-limited read to decodePng(), which checks the
 * signature, and on to decode(), which sets up the transformations, checks the size, allocates and
 * reads the rows. Saving encodes into memory first and replaces the file only once that has
 * succeeded. A libpng failure jumps back into the helper that called setjmp, comes out as false
 * and leaves its text in the caller's PngErrors.
 */
#include "engine/core/render/image.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>

#include "engine/core/base/bounded_file.h"
#include "engine/core/base/durable_file.h"
#include "engine/core/services/pack_check.h"

namespace ze {
namespace {

// Larger images are refused before any allocation: no asset of the game comes close.
constexpr png_uint_32 kMaxSide = 16384;

// libpng reports errors by longjmp; the message is kept here for the caller.
struct PngErrors {
    char message[256] = "";
};

// libpng requires that an error handler does not return, hence the jump. The text is copied first,
// cut to 255 characters, because msg may point into a stack frame that the jump discards.
void onPngError(png_structp png, png_const_charp msg) {
    auto* errors = static_cast<PngErrors*>(png_get_error_ptr(png));
    std::snprintf(errors->message, sizeof errors->message, "%s", msg);
    png_longjmp(png, 1);
}

void onPngWarning(png_structp, png_const_charp) {}

// A null error means the caller does not want the reason.
void setError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

// Reads the header and sets up the transformations that turn every PNG colour
// type and depth into 8-bit RGBA. False on a libpng error. Functions that call
// setjmp hold no objects with destructors: a longjmp would skip them.
bool prepareDecode(png_structp png, png_infop info, png_uint_32& width, png_uint_32& height) {
    // Each helper that calls into libpng sets its own jump target: this one is dead as soon as the
    // function returns.
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    width = png_get_image_width(png, info);
    height = png_get_image_height(png, info);
    const int colorType = png_get_color_type(png, info);
    if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY && png_get_bit_depth(png, info) < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    png_set_scale_16(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    // Adds an opaque fourth byte where a pixel has no alpha; pixels that have alpha, from the file
    // or from tRNS above, keep it.
    png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    return true;
}

bool readRows(png_structp png, png_bytep* rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_image(png, rows);
    // Reads on to the end chunk, so a file cut short after its last row fails as well.
    png_read_end(png, nullptr);
    return true;
}

bool sizeInRange(png_uint_32 width, png_uint_32 height) {
    return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide;
}

// Decodes after the signature; the message of a failure is left in errors.
bool decode(png_structp png, png_infop info, Image& out, PngErrors& errors) {
    png_uint_32 width = 0, height = 0;
    if (!prepareDecode(png, info, width, height)) return false;
    // Checked before the allocation below, whose size comes straight from the file: at the limit
    // it is 16384 * 16384 * 4 bytes, 1 GiB. It also keeps both sides within int.
    if (!sizeInRange(width, height)) {
        std::snprintf(errors.message, sizeof errors.message, "image size %ux%u is out of range", width, height);
        return false;
    }
    out.width = static_cast<int>(width);
    out.height = static_cast<int>(height);
    out.pixels.assign(size_t(width) * height * 4, 0);
    // The row pointers live here and not in readRows(): a libpng error lands there and returns
    // false, so this vector is still destroyed normally.
    std::vector<png_bytep> rows(height);
    for (png_uint_32 y = 0; y < height; ++y) rows[y] = out.at(0, static_cast<int>(y));
    return readRows(png, rows.data());
}

// The file's bytes, handed to libpng as it asks for them.
struct ByteSource {
    const png_byte* next;
    size_t left;
};

void readFromBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* source = static_cast<ByteSource*>(png_get_io_ptr(png));
    // png_error() does not return, so the copy below is not reached with more bytes than are left.
    if (length > source->left) png_error(png, "the file ends early (cut short)");
    std::memcpy(data, source->next, length);
    source->next += length;
    source->left -= length;
}

void appendToBuffer(png_structp png, png_bytep data, png_size_t length) {
    auto* buffer = static_cast<std::string*>(png_get_io_ptr(png));
    buffer->append(reinterpret_cast<const char*>(data), length);
}

// Needed although a string has nothing to flush: given null, libpng would use its own stdio flush,
// which takes the io pointer for a FILE.
void flushNothing(png_structp) {}

bool encodeRows(png_structp png, png_infop info, const Image& image, std::string& buffer) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(png, &buffer, appendToBuffer, flushNothing);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < image.height; ++y) png_write_row(png, image.at(0, y));
    png_write_end(png, info);
    return true;
}

// The size from the file's first bytes: the signature, then the IHDR chunk.
constexpr size_t kSignature = 8;
constexpr size_t kHeadBytes = kSignature + 16;  // and the chunk's length, type, width, height

std::optional<std::pair<int, int>> sizeFromHead(std::string_view head) {
    const auto* bytes = reinterpret_cast<const png_byte*>(head.data());
    if (head.size() < kHeadBytes || png_sig_cmp(bytes, 0, kSignature) != 0) return std::nullopt;
    const png_byte* chunk = bytes + kSignature;
    // Counted from the chunk's start: length at 0, type at 4, width at 8, height at 12. An IHDR
    // chunk holds 13 bytes of data. Numbers are big-endian, so 00 00 02 00 is 512.
    if (png_get_uint_32(chunk) != 13 || std::memcmp(chunk + 4, "IHDR", 4) != 0) return std::nullopt;
    const png_uint_32 width = png_get_uint_32(chunk + 8);
    const png_uint_32 height = png_get_uint_32(chunk + 12);
    if (!sizeInRange(width, height)) return std::nullopt;
    return std::pair<int, int>(static_cast<int>(width), static_cast<int>(height));
}

}  // namespace

// What lies outside the image is cut off, not padded: with a width of 100, x = -10 and w = 30 give
// columns 0 to 20, a result 20 wide. The right edge is clamped to at least x0, so a negative w
// cannot give a negative width.
Image Image::cropped(int x, int y, int w, int h) const {
    const int x0 = std::clamp(x, 0, width), y0 = std::clamp(y, 0, height);
    const int x1 = std::clamp(x + w, x0, width), y1 = std::clamp(y + h, y0, height);
    Image out;
    out.width = x1 - x0;
    out.height = y1 - y0;
    out.premultiplied = premultiplied;
    out.pixels.resize(size_t(out.width) * out.height * 4);
    for (int row = 0; row < out.height; ++row) {
        std::copy_n(at(x0, y0 + row), size_t(out.width) * 4, &out.pixels[size_t(row) * out.width * 4]);
    }
    return out;
}

void Image::premultiply() {
    if (premultiplied) return;
    for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
        const unsigned a = pixels[i + 3];
        // Adding 127 rounds to the nearest value: 201 at alpha 128 becomes 25855 / 255 = 101,
        // where plain division would give 100.
        for (int c = 0; c < 3; ++c) pixels[i + c] = static_cast<uint8_t>((pixels[i + c] * a + 127) / 255);
    }
    premultiplied = true;
}

void Image::unpremultiply() {
    if (!premultiplied) return;
    for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
        const unsigned a = pixels[i + 3];
        for (int c = 0; c < 3; ++c) {
            // Undoes premultiply() up to rounding: 101 at alpha 128 gives 25819 / 128 = 201 again.
            // At low alpha little is left to recover (200 at alpha 1 is stored as 1 and comes back
            // as 255), and at alpha 0 the colour is gone, so it becomes black.
            const unsigned v = a == 0 ? 0 : (pixels[i + c] * 255u + a / 2) / a;
            // A channel larger than its alpha would exceed a byte: 200 at alpha 100 gives 510,
            // held at 255.
            pixels[i + c] = static_cast<uint8_t>(v > 255 ? 255 : v);
        }
    }
    premultiplied = false;
}

std::optional<Image> loadPng(const Asset& asset, std::string* error) {
    const std::string path = asset.location();
    PackFile file = readPackFile(asset, kMaxPngFileBytes);
    if (file.status != PackFile::Status::Read) {
        setError(error, file.status == PackFile::Status::Damaged ? path + " is damaged (" + file.problem + ")"
                                                                 : path + " " + file.problem);
        return std::nullopt;
    }
    return decodePng(file.bytes, path, error);
}

std::optional<Image> loadPng(const std::string& path, std::string* error) {
    const BoundedFile file = readBoundedFile(path, kMaxPngFileBytes);
    if (file.status != BoundedFile::Status::Read) {
        setError(error, "cannot read " + path + (file.error.empty() ? "" : " (" + file.error + ")"));
        return std::nullopt;
    }
    return decodePng(file.bytes, path, error);
}

// Does not premultiply; a caller that needs it does so afterwards, as DecodeQueue::submit() does.
// `what` only names the input in messages.
std::optional<Image> decodePng(std::string_view encoded, const std::string& what, std::string* error) {
    const auto* bytes = reinterpret_cast<const png_byte*>(encoded.data());
    if (encoded.size() < kSignature || png_sig_cmp(bytes, 0, kSignature) != 0) {
        setError(error, what + " is not a PNG file");
        return std::nullopt;
    }
    PngErrors errors;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &errors, onPngError, onPngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // Catches both failures, as info stays null without png; the destroy call accepts a null png.
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        setError(error, "out of memory reading " + what);
        return std::nullopt;
    }
    // Starts behind the signature, already checked above; png_set_sig_bytes() below tells libpng
    // so, and the two must agree. The bytes are borrowed from encoded, not copied.
    ByteSource source{bytes + kSignature, encoded.size() - kSignature};
    png_set_read_fn(png, &source, readFromBytes);
    png_set_sig_bytes(png, kSignature);
    Image image;
    const bool ok = decode(png, info, image, errors);
    // Reached after success and failure alike, since decode() turns jumps into a return value. The
    // message outlives this because errors is a local here.
    png_destroy_read_struct(&png, &info, nullptr);
    if (!ok) {
        setError(error, what + ": " + errors.message);
        return std::nullopt;
    }
    return image;
}

// The size sits in the IHDR chunk right after the signature; reading just those
// bytes answers without touching the pixel data (nor needing it to be there).
std::optional<std::pair<int, int>> pngSize(const Asset& asset) {
    const AssetBytes head = asset.source->read(asset.name, kWholeAsset, kHeadBytes);
    if (head.status != AssetBytes::Status::Read) return std::nullopt;
    return sizeFromHead(head.bytes);
}

std::optional<std::pair<int, int>> pngSize(const std::string& path) {
    const BoundedFile head = readBoundedFileStart(path, kWholeAsset, kHeadBytes);
    if (head.status != BoundedFile::Status::Read) return std::nullopt;
    return sizeFromHead(head.bytes);
}

bool savePng(const Image& image, const std::string& path, std::string* error) {
    // The encoder reads width * 4 bytes for each row straight from the pixels, so a shorter buffer
    // would be read past its end.
    if (image.empty() || image.pixels.size() != size_t(image.width) * image.height * 4) {
        setError(error, "cannot save " + path + ": the image is empty or its pixels do not match its size");
        return false;
    }
    // PNG stores colours not multiplied by alpha. Only a premultiplied image is copied and
    // converted; the caller's stays as it is.
    Image straight;
    const Image* source = &image;
    if (image.premultiplied) {
        straight = image;
        straight.unpremultiply();
        source = &straight;
    }
    PngErrors errors;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &errors, onPngError, onPngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        setError(error, "out of memory saving " + path);
        return false;
    }
    std::string encoded;
    const bool ok = encodeRows(png, info, *source, encoded);
    png_destroy_write_struct(&png, &info);
    if (!ok) {
        setError(error, "cannot encode " + path + ": " + errors.message);
        return false;
    }
    std::string reason;
    removeLeftoverTemporaries(path);  // each write has a temporary name of its own
    if (!replaceFileDurably(path, encoded, &reason)) {
        setError(error, reason);
        return false;
    }
    return true;
}

}  // namespace ze
