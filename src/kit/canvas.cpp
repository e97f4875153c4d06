/*
 * Keeps one back buffer and draws pictures, text and boxes into it, holding on to decoded or
 * blended surfaces so that a repeated frame costs little. Picture files pass through
 * decodePicture, which checks size and budget, and are held by handle; with loadPictureOnFirstUse
 * that waits until picture() first needs them. Drawing goes to target_, the back buffer or an
 * overlay. A clear of the back buffer is only noted, so code that draws on it or reads it must
 * call fillIfCleared first. endFrame moves the frame count by which unused stacks and texts are
 * dropped.
 */
#include "kit/canvas.h"

#include "kit/data_stream.h"
#include "kit/file_writer.h"
#include "kit/font_lookup.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace kit::detail {
namespace {

constexpr int kDefaultFontSize = 16;
// fontReady() looks for this same handle 0, so the two must agree.
constexpr Handle kDefaultFont = 0;
// Rendered texts are kept while drawn at least once in this many frames, and
// only trimmed at all once there are more than kTextCacheLimit of them.
constexpr std::int64_t kTextKeepFrames = 120;
constexpr std::size_t kTextCacheLimit = 512;
// Room for the PNG of one screen: more than its raw pixels, which is more than
// deflate ever makes of them.
constexpr std::size_t kScreenshotBufferBytes = 4 * 1024 * 1024;
// Blended picture stacks kept: the frame, the views of the last few steps, a
// title, a monster or an event's picture; one not drawn for this many frames
// is let go.
constexpr std::size_t kStackLimit = 8;
constexpr std::int64_t kStackKeepFrames = 600;

// Transparency can come from an alpha channel, a colour key or a palette entry that is not fully
// opaque; one of them is enough.
bool hasAlpha(SDL_Surface* surface) {
    if (SDL_ISPIXELFORMAT_ALPHA(surface->format->format) || SDL_HasColorKey(surface)) return true;
    if (SDL_Palette* palette = surface->format->palette)
        for (int i = 0; i < palette->ncolors; ++i)
            if (palette->colors[i].a != 255) return true;
    return false;
}

// Any picture as 32-bit ARGB with blending; a picture without transparency of
// its own treats pure black as transparent.
SDL_Surface* toDrawable(SDL_Surface* loaded) {
    // Asked before the conversion, because ARGB8888 has an alpha channel and hasAlpha would then
    // say true for every picture.
    bool blackIsTransparent = !hasAlpha(loaded);
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!surface) return nullptr;
    if (blackIsTransparent) {
        SDL_LockSurface(surface);
        for (int y = 0; y < surface->h; ++y) {
            auto* row =
                reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch);
            // The alpha bits are masked off for the test: 0xFF000000 becomes 0, fully transparent,
            // while 0xFF102030 stays opaque.
            for (int x = 0; x < surface->w; ++x) row[x] = (row[x] & 0x00FFFFFFu) == 0 ? 0 : (row[x] | 0xFF000000u);
        }
        SDL_UnlockSurface(surface);
    }
    SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_BLEND);
    return surface;
}

// Null counts as 0, which covers blank texts and stacks blended over a cleared buffer. A 640x480
// picture at 4 bytes a pixel gives 2560 * 480 = 1228800.
std::int64_t bytesOf(const SDL_Surface* surface) {
    return surface ? static_cast<std::int64_t>(surface->pitch) * surface->h : 0;
}

// The face in `file` at `size` pixels, when it opens and draws kana and kanji.
TTF_Font* openJapaneseFace(const std::string& file, int size) {
    if (file.empty()) return nullptr;
    TTF_Font* font = TTF_OpenFont(file.c_str(), size);
    // Opening is not proof enough, since a face with Latin letters alone opens too; one kana and
    // one kanji stand for the rest.
    if (font && (!TTF_GlyphIsProvided32(font, 0x3042) || !TTF_GlyphIsProvided32(font, 0x52C7))) {  // あ, 勇
        TTF_CloseFont(font);
        font = nullptr;
    }
    return font;
}

// The colour part of a text's cache key: red 255, green 128, blue 0 gives 0xFF8000.
std::uint32_t packColor(Color c) { return (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b; }

bool sameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

// A copy of `area` of `from`, unblended, into `to` at (0, 0).
void copyArea(SDL_Surface* from, const SDL_Rect& area, SDL_Surface* to) {
    SDL_Rect source = area;
    SDL_BlitSurface(from, &source, to, nullptr);
}

}  // namespace

Canvas::Canvas(Handle& nextHandle, const std::string& shippedFontFile) : nextHandle_(nextHandle) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kScreenWidth, kScreenHeight, 32, SDL_PIXELFORMAT_RGB888);
    // Without a back buffer nothing else is started, and ready() stays false.
    if (!surface_) return;
    target_ = surface_;
    IMG_Init(IMG_INIT_PNG);
    ttfStarted_ = TTF_Init() == 0;
    // The face shipped in the data folder first, so that the game looks the
    // same on every machine; the machine's own face only when it is missing.
    if (ttfStarted_) {
        TTF_Font* font = openJapaneseFace(shippedFontFile, kDefaultFontSize);
        if (font) {
            fontFile_ = shippedFontFile;
        } else {
            fontFile_ = findGothicFontFile();
            font = openJapaneseFace(fontFile_, kDefaultFontSize);
        }
        // fontFile_ is kept because createFont opens the same face again at other sizes. With no
        // usable face it is emptied, so createFont returns -1 and drawText finds no default font.
        if (font)
            fonts_[kDefaultFont] = font;
        else
            fontFile_.clear();
    }
    clear();
}

// Fonts must be closed while the font library is still running, so TTF_Quit comes after them, and
// only if TTF_Init succeeded.
Canvas::~Canvas() {
    for (BlendedStack& stack : stacks_) forgetStack(stack);
    for (auto& [key, text] : texts_) SDL_FreeSurface(text.surface);
    for (auto& [handle, picture] : pictures_) SDL_FreeSurface(picture);
    for (auto& [handle, font] : fonts_)
        if (font) TTF_CloseFont(font);
    if (ttfStarted_) TTF_Quit();
    IMG_Quit();
    if (surface_) SDL_FreeSurface(surface_);
}

void Canvas::clear() {
    // The pending flag speaks for the back buffer alone, so an overlay has to be filled at once.
    if (target_ == surface_)
        clearPending_ = true;
    else
        SDL_FillRect(target_, nullptr, SDL_MapRGB(target_->format, 0, 0, 0));
}

// Fills surface_ whatever target_ is. It is const because reading the buffer, as pixel() does,
// must also see the clear.
void Canvas::fillIfCleared() const {
    if (!clearPending_) return;
    clearPending_ = false;
    SDL_FillRect(surface_, nullptr, SDL_MapRGB(surface_->format, 0, 0, 0));
}

void Canvas::fillRect(int x, int y, int w, int h, Color color) {
    // The pending clear has to come first; done later, it would wipe out this rectangle.
    fillIfCleared();
    SDL_Rect rect{x, y, w, h};
    SDL_FillRect(target_, &rect, SDL_MapRGB(target_->format, color.r, color.g, color.b));
}

bool Canvas::withinBudget(const std::string& filePath, std::int64_t width, std::int64_t height) const {
    // The limit itself is allowed: four 4096x4096 pictures of 64 MB fill the 256 MB exactly, and
    // after that even a 1x1 picture is refused.
    if (heldPictureBytes_ + width * height * kPictureBytesPerPixel <= kPictureBudgetBytes) return true;
    // Said once: a data folder this large would otherwise say it for every picture.
    if (!budgetReported_) {
        budgetReported_ = true;
        messageBox(utf8ToSjis("エラー!"),
                   utf8ToSjis("データフォルダの画像が多すぎるか大きすぎます。" + filePath + " を読み込むと画像が " +
                              std::to_string(kPictureBudgetBytes >> 20) +
                              " MB を超えるので表示しません（これより後の画像も同じです）。"));
    }
    return false;
}

SDL_Surface* Canvas::decodePicture(const std::string& filePath) const {
    SDL_RWops* stream = openFileStream(filePath);
    if (!stream) return nullptr;
    // A picture too large to show, or one the pictures held leave no room
    // for, is refused like a broken one, before it is decoded if its header tells.
    std::int64_t width = 0, height = 0;
    // tooLarge is asked first, so the multiplication in withinBudget only sees sides up to 4096
    // and cannot overflow, whatever the header claims.
    if (declaredPictureSize(stream, width, height) &&
        (tooLarge(width, height) || !withinBudget(filePath, width, height))) {
        SDL_RWclose(stream);
        return nullptr;
    }
    // The 1 hands the stream over: IMG_Load_RW closes it on success and on failure.
    SDL_Surface* loaded = IMG_Load_RW(stream, 1);
    if (!loaded) return nullptr;
    // Checked again on the real size, for formats whose header was not read and for headers that
    // do not match the decoded picture.
    if (tooLarge(loaded->w, loaded->h) || !withinBudget(filePath, loaded->w, loaded->h)) {
        SDL_FreeSurface(loaded);
        return nullptr;
    }
    SDL_Surface* surface = toDrawable(loaded);
    SDL_FreeSurface(loaded);
    return surface;
}

// Takes ownership of the surface. The handle must not be in pictures_ yet, or the old surface
// would be lost, and heldPictureBytes_ must change together with the map.
Handle Canvas::keepPicture(Handle handle, SDL_Surface* picture) const {
    pictures_[handle] = picture;
    heldPictureBytes_ += bytesOf(picture);
    return handle;
}

Handle Canvas::loadPicture(const std::string& filePath) {
    SDL_Surface* picture = decodePicture(filePath);
    if (!picture) return -1;
    // The number is taken only after decoding worked, so a failed load uses up no handle.
    return keepPicture(nextHandle_++, picture);
}

Handle Canvas::loadPictureOnFirstUse(const std::string& filePath) {
    // With an error_code the file check reports trouble as false instead of throwing.
    std::error_code error;
    if (!std::filesystem::is_regular_file(filePath, error)) return -1;
    Handle handle = nextHandle_++;
    waitingPictures_[handle] = filePath;
    return handle;
}

SDL_Surface* Canvas::picture(Handle handle) const {
    if (auto found = pictures_.find(handle); found != pictures_.end()) return found->second;
    auto waiting = waitingPictures_.find(handle);
    if (waiting == waitingPictures_.end()) return nullptr;
    SDL_Surface* decoded = decodePicture(waiting->second);
    // Dropped from the waiting list whether or not decoding worked, so a broken file is not read
    // again at every draw.
    waitingPictures_.erase(waiting);
    // One that cannot be decoded stays a handle that draws nothing.
    if (decoded) keepPicture(handle, decoded);
    return decoded;
}

void Canvas::loadTiles(const std::string& filePath, int count, int across, int tileW, int tileH,
                       std::vector<Handle>& out) {
    // Every slot starts at -1, so a tile that is missing or fails keeps its place and the others
    // keep their index. A negative count gives an empty list.
    out.assign(std::max(count, 0), -1);
    SDL_Surface* sheet = decodePicture(filePath);
    if (!sheet || across <= 0 || tileW <= 0 || tileH <= 0) {
        if (sheet) SDL_FreeSurface(sheet);
        return;
    }
    SDL_SetSurfaceBlendMode(sheet, SDL_BLENDMODE_NONE);  // copy the alpha as it is
    for (int i = 0; i < count; ++i) {
        // Tiles run left to right, then down: with 4 across and 32x32 tiles, number 5 is in column
        // 1, row 1, at (32, 32). Cells never overlap, so the tiles together hold no more pixels
        // than the sheet that decodePicture let through.
        SDL_Rect from{(i % across) * tileW, (i / across) * tileH, tileW, tileH};
        if (from.x + tileW > sheet->w || from.y + tileH > sheet->h) continue;
        SDL_Surface* tile = SDL_CreateRGBSurfaceWithFormat(0, tileW, tileH, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!tile) continue;
        SDL_BlitSurface(sheet, &from, tile, nullptr);
        SDL_SetSurfaceBlendMode(tile, SDL_BLENDMODE_BLEND);
        out[i] = keepPicture(nextHandle_++, tile);
    }
    SDL_FreeSurface(sheet);
}

void Canvas::drawPicture(int x, int y, Handle handle) {
    SDL_Surface* shown = picture(handle);
    // An unknown or broken handle returns before the fill, so a pending clear stays pending.
    if (!shown) return;
    fillIfCleared();
    SDL_Rect to{x, y, 0, 0};
    SDL_BlitSurface(shown, nullptr, target_, &to);
}

// The smallest rectangle around all the pictures, which share one top left corner, cut to the back
// buffer. Measuring decodes those still waiting.
SDL_Rect Canvas::stackArea(int x, int y, const std::vector<Handle>& pictures) const {
    int right = x, bottom = y;
    for (Handle handle : pictures) {
        const SDL_Surface* shown = picture(handle);
        if (!shown) continue;
        right = std::max(right, x + shown->w);
        bottom = std::max(bottom, y + shown->h);
    }
    // A picture 100 wide at x = -10 has its right edge at 90 and its left cut to 0, so the area is
    // 90 wide. Wholly off screen, the width or height becomes 0.
    const int left = std::max(x, 0), top = std::max(y, 0);
    right = std::min(right, surface_->w);
    bottom = std::min(bottom, surface_->h);
    return SDL_Rect{left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

bool Canvas::sameUnder(const BlendedStack& stack) const {
    if (!stack.under) return false;
    // Both surfaces have the back buffer's 32-bit format, but their pitches may differ, so rows
    // are compared one at a time and only over the bytes of the area.
    const std::size_t rowBytes = static_cast<std::size_t>(stack.area.w) * 4;
    for (int row = 0; row < stack.area.h; ++row) {
        const auto* now = static_cast<const std::uint8_t*>(surface_->pixels) + (stack.area.y + row) * surface_->pitch +
                          stack.area.x * 4;
        const auto* then = static_cast<const std::uint8_t*>(stack.under->pixels) + row * stack.under->pitch;
        if (std::memcmp(now, then, rowBytes) != 0) return false;
    }
    return true;
}

bool Canvas::blendStack(BlendedStack& stack) {
    // Must be read before fillIfCleared, which resets the flag.
    const bool overCleared = clearPending_;
    fillIfCleared();
    const Uint32 format = surface_->format->format;
    // A stack blended again keeps its surfaces, since its area has not changed; only missing ones
    // are made.
    if (!stack.result) stack.result = SDL_CreateRGBSurfaceWithFormat(0, stack.area.w, stack.area.h, 32, format);
    if (!overCleared && !stack.under)
        stack.under = SDL_CreateRGBSurfaceWithFormat(0, stack.area.w, stack.area.h, 32, format);
    // A null `under` is the mark for "blended over black", so an old copy has to go.
    if (overCleared && stack.under) {
        SDL_FreeSurface(stack.under);
        stack.under = nullptr;
    }
    // On failure the clear has already been carried out and no picture drawn, so the caller can
    // draw them one by one on top.
    if (!stack.result || (!overCleared && !stack.under)) return false;
    copyArea(surface_, stack.area, stack.result);
    // `under` is saved before the result reaches the back buffer; afterwards what lay there is
    // gone.
    if (stack.under) copyArea(surface_, stack.area, stack.under);
    for (Handle handle : stack.pictures) {
        SDL_Surface* shown = picture(handle);
        if (!shown) continue;
        // From screen to stack coordinates: for x = -10 and an area starting at 0 the picture goes
        // to -10, and the blit cuts off its left 10 columns.
        SDL_Rect to{stack.x - stack.area.x, stack.y - stack.area.y, 0, 0};
        SDL_BlitSurface(shown, nullptr, stack.result, &to);
    }
    SDL_Rect to = stack.area;
    SDL_BlitSurface(stack.result, nullptr, surface_, &to);
    ++counters_.stacksBlended;
    return true;
}

// Frees the surfaces but leaves the entry in stacks_; removing it is up to the caller.
void Canvas::forgetStack(BlendedStack& stack) {
    if (stack.result) SDL_FreeSurface(stack.result);
    if (stack.under) SDL_FreeSurface(stack.under);
    stack.result = stack.under = nullptr;
    stack.pictures.clear();
}

void Canvas::drawPictureStack(int x, int y, const std::vector<Handle>& pictures) {
    // Overlays are drawn once in a while: nothing is kept for them.
    if (target_ != surface_) {
        for (Handle picture : pictures) drawPicture(x, y, picture);
        return;
    }
    const SDL_Rect area = stackArea(x, y, pictures);
    if (area.w <= 0 || area.h <= 0) return;
    // The order of the handles counts as well, because the same pictures blended in another order
    // can look different.
    auto found = std::find_if(stacks_.begin(), stacks_.end(), [&](const BlendedStack& stack) {
        return stack.x == x && stack.y == y && stack.pictures == pictures && sameRect(stack.area, area);
    });
    if (found != stacks_.end()) {
        found->lastFrame = frame_;
        // After a clear the null mark answers without looking at pixels; otherwise the area must
        // match the saved copy byte for byte.
        const bool sameAsThen = clearPending_ ? found->under == nullptr : sameUnder(*found);
        if (sameAsThen) {
            // A stack that covers the whole screen hides the clear before it.
            if (area.w == surface_->w && area.h == surface_->h) clearPending_ = false;
            fillIfCleared();
            SDL_Rect to = area;
            SDL_BlitSurface(found->result, nullptr, surface_, &to);
            ++counters_.stacksCopied;
            return;
        }
        // The pictures are the same but the ground under them changed, so the entry is blended
        // anew in place.
        if (blendStack(*found)) return;
        forgetStack(*found);
        stacks_.erase(found);
        // Out of memory: drawn as if nothing were kept.
        for (Handle picture : pictures) drawPicture(x, y, picture);
        return;
    }
    // Room is made by dropping the stack that has gone undrawn the longest.
    if (stacks_.size() >= kStackLimit) {
        auto oldest =
            std::min_element(stacks_.begin(), stacks_.end(),
                             [](const BlendedStack& a, const BlendedStack& b) { return a.lastFrame < b.lastFrame; });
        forgetStack(*oldest);
        stacks_.erase(oldest);
    }
    // The reference stays valid because nothing below adds to stacks_ before it is last used.
    BlendedStack& stack = stacks_.emplace_back();
    stack.x = x;
    stack.y = y;
    stack.pictures = pictures;
    stack.area = area;
    stack.lastFrame = frame_;
    if (blendStack(stack)) return;
    // BlendedStack does not free its surfaces itself, so this must come before pop_back.
    forgetStack(stack);
    stacks_.pop_back();
    for (Handle picture : pictures) drawPicture(x, y, picture);
}

bool Canvas::pictureSize(Handle handle, int& width, int& height) const {
    const SDL_Surface* shown = picture(handle);
    // On false, width and height keep the caller's values.
    if (!shown) return false;
    width = shown->w;
    height = shown->h;
    return true;
}

void Canvas::drawBox(int x1, int y1, int x2, int y2, Color color) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    const Uint32 pixel = SDL_MapRGB(target_->format, color.r, color.g, color.b);
    // Both corners belong to the box: from (10, 10) to (19, 14) it is 10 wide and 5 high. The
    // swaps above keep both at 1 or more.
    const int w = x2 - x1 + 1, h = y2 - y1 + 1;
    fillIfCleared();
    SDL_Rect edges[4] = {{x1, y1, w, 1}, {x1, y2, w, 1}, {x1, y1, 1, h}, {x2, y1, 1, h}};
    SDL_FillRects(target_, edges, 4, pixel);
}

Handle Canvas::createFont(int size) {
    if (fontFile_.empty() || !ttfStarted_ || size <= 0) return -1;
    TTF_Font* font = TTF_OpenFont(fontFile_.c_str(), size);
    if (!font) return -1;
    Handle handle = nextHandle_++;
    fonts_[handle] = font;
    return handle;
}

void Canvas::drawText(int x, int y, const std::string& sjis, Color color, Handle font) {
    if (sjis.empty()) return;
    auto fontFound = fonts_.find(font);
    if (fontFound == fonts_.end() || !fontFound->second) return;
    ++counters_.textDraws;
    // The colour is part of the rendered pixels, so the same words in another colour or font are a
    // separate entry.
    TextKey key{font, sjis, packColor(color)};
    auto cached = texts_.find(key);
    if (cached == texts_.end()) {
        ++counters_.textRenders;
        // The game's fonts are drawn without smoothing, like the pixel art around them.
        SDL_Surface* rendered = TTF_RenderUTF8_Solid(fontFound->second, sjisToUtf8(sjis).c_str(),
                                                     SDL_Color{color.r, color.g, color.b, 255});
        // A text that renders nothing (only blanks) is cached too, as a null surface.
        cached = texts_.emplace(key, CachedText{rendered, 0}).first;
    }
    // Stamped before the null check, so a blank text in use stays cached too.
    cached->second.lastFrame = frame_;
    if (!cached->second.surface) return;
    fillIfCleared();
    SDL_Rect to{x, y, 0, 0};
    SDL_BlitSurface(cached->second.surface, nullptr, target_, &to);
}

// Pictures still waiting to be decoded count nothing; the back buffer and the fonts are not
// included.
std::int64_t Canvas::heldBytes() const {
    std::int64_t total = heldPictureBytes_;
    for (const BlendedStack& stack : stacks_) total += bytesOf(stack.result) + bytesOf(stack.under);
    for (const auto& [key, text] : texts_) total += bytesOf(text.surface);
    return total;
}

bool Canvas::pixel(int x, int y, Color& color) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return false;
    fillIfCleared();
    const auto* row = reinterpret_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
    Uint32 value = reinterpret_cast<const Uint32*>(row)[x];
    SDL_GetRGB(value, surface_->format, &color.r, &color.g, &color.b);
    return true;
}

bool Canvas::saveScreenshot(const std::string& filePath) const {
    fillIfCleared();
    if (!surface_) return false;
    // Encoded in memory first, then written like a save: a full disk leaves no
    // broken picture behind, and nothing planted at the name is followed.
    std::vector<char> png(kScreenshotBufferBytes);
    SDL_RWops* memory = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
    if (!memory) return false;
    // The 0 keeps the stream open, because its position, read next, is the length of the PNG.
    const bool encoded = IMG_SavePNG_RW(surface_, memory, 0) == 0;
    const Sint64 size = SDL_RWtell(memory);
    SDL_RWclose(memory);
    if (!encoded || size <= 0) return false;
    return writeFileReplacing(filePath, std::string(png.data(), static_cast<std::size_t>(size)));
}

bool Canvas::free(Handle handle) {
    // A waiting handle owns no surface or counted bytes, and no stack names it, since measuring a
    // stack decodes its pictures.
    if (waitingPictures_.erase(handle) > 0) return true;
    if (auto picture = pictures_.find(handle); picture != pictures_.end()) {
        // Stacks made with this picture go too; a later draw with the same handles could otherwise
        // still show it.
        for (auto stack = stacks_.begin(); stack != stacks_.end();) {
            if (std::find(stack->pictures.begin(), stack->pictures.end(), handle) != stack->pictures.end()) {
                forgetStack(*stack);
                stack = stacks_.erase(stack);
            } else {
                ++stack;
            }
        }
        // The size is read from the surface, so it has to be subtracted before the surface is
        // freed.
        heldPictureBytes_ -= bytesOf(picture->second);
        SDL_FreeSurface(picture->second);
        pictures_.erase(picture);
        return true;
    }
    // The default font cannot be freed; asking for it ends in false.
    if (auto font = fonts_.find(handle); font != fonts_.end() && handle != kDefaultFont) {
        for (auto text = texts_.begin(); text != texts_.end();) {
            if (std::get<0>(text->first) == handle) {
                SDL_FreeSurface(text->second.surface);
                text = texts_.erase(text);
            } else {
                ++text;
            }
        }
        if (font->second) TTF_CloseFont(font->second);
        fonts_.erase(font);
        return true;
    }
    return false;
}

void Canvas::endFrame() {
    fillIfCleared();
    ++frame_;
    for (auto stack = stacks_.begin(); stack != stacks_.end();) {
        // A stack last drawn at frame 100 is kept through frame 700 and dropped at 701.
        if (frame_ - stack->lastFrame > kStackKeepFrames) {
            forgetStack(*stack);
            stack = stacks_.erase(stack);
        } else {
            ++stack;
        }
    }
    // The limit is not a hard one: texts drawn within the last 120 frames stay, even if that
    // leaves more than 512.
    if (texts_.size() > kTextCacheLimit) {
        for (auto text = texts_.begin(); text != texts_.end();) {
            if (frame_ - text->second.lastFrame > kTextKeepFrames) {
                SDL_FreeSurface(text->second.surface);
                text = texts_.erase(text);
            } else {
                ++text;
            }
        }
    }
    counters_.cachedTexts = static_cast<std::int64_t>(texts_.size());
}

}  // namespace kit::detail
