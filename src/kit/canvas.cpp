#include "kit/canvas.h"

#include "kit/font_lookup.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdio>

namespace kit::detail {
namespace {

constexpr int kDefaultFontSize = 16;
constexpr Handle kDefaultFont = 0;
// Rendered texts are kept while drawn at least once in this many frames, and
// only trimmed at all once there are more than kTextCacheLimit of them.
constexpr std::int64_t kTextKeepFrames = 120;
constexpr std::size_t kTextCacheLimit = 512;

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
    bool blackIsTransparent = !hasAlpha(loaded);
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!surface) return nullptr;
    if (blackIsTransparent) {
        SDL_LockSurface(surface);
        for (int y = 0; y < surface->h; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) +
                                                         y * surface->pitch);
            for (int x = 0; x < surface->w; ++x)
                row[x] = (row[x] & 0x00FFFFFFu) == 0 ? 0 : (row[x] | 0xFF000000u);
        }
        SDL_UnlockSurface(surface);
    }
    SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_BLEND);
    return surface;
}

SDL_Surface* loadDrawable(const std::string& filePath) {
    SDL_Surface* loaded = IMG_Load(filePath.c_str());
    if (!loaded) return nullptr;
    SDL_Surface* surface = toDrawable(loaded);
    SDL_FreeSurface(loaded);
    return surface;
}

// The face in `file` at `size` pixels, when it opens and draws kana and kanji.
TTF_Font* openJapaneseFace(const std::string& file, int size) {
    if (file.empty()) return nullptr;
    TTF_Font* font = TTF_OpenFont(file.c_str(), size);
    if (font && (!TTF_GlyphIsProvided32(font, 0x3042) || !TTF_GlyphIsProvided32(font, 0x52C7))) {   // あ, 勇
        TTF_CloseFont(font);
        font = nullptr;
    }
    return font;
}

std::uint32_t packColor(Color c) { return (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b; }

}  // namespace

Canvas::Canvas(Handle& nextHandle, const std::string& shippedFontFile) : nextHandle_(nextHandle) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kScreenWidth, kScreenHeight, 32, SDL_PIXELFORMAT_RGB888);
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
        if (font) fonts_[kDefaultFont] = font;
        else fontFile_.clear();
    }
    clear();
}

Canvas::~Canvas() {
    for (auto& [key, text] : texts_) SDL_FreeSurface(text.surface);
    for (auto& [handle, picture] : pictures_) SDL_FreeSurface(picture);
    for (auto& [handle, font] : fonts_)
        if (font) TTF_CloseFont(font);
    if (ttfStarted_) TTF_Quit();
    IMG_Quit();
    if (surface_) SDL_FreeSurface(surface_);
}

void Canvas::clear() { SDL_FillRect(target_, nullptr, SDL_MapRGB(target_->format, 0, 0, 0)); }

void Canvas::fillRect(int x, int y, int w, int h, Color color) {
    SDL_Rect rect{x, y, w, h};
    SDL_FillRect(target_, &rect, SDL_MapRGB(target_->format, color.r, color.g, color.b));
}

Handle Canvas::loadPicture(const std::string& filePath) {
    SDL_Surface* picture = loadDrawable(filePath);
    if (!picture) return -1;
    Handle handle = nextHandle_++;
    pictures_[handle] = picture;
    return handle;
}

void Canvas::loadTiles(const std::string& filePath, int count, int across, int tileW, int tileH,
                       std::vector<Handle>& out) {
    out.assign(std::max(count, 0), -1);
    SDL_Surface* sheet = loadDrawable(filePath);
    if (!sheet || across <= 0 || tileW <= 0 || tileH <= 0) {
        if (sheet) SDL_FreeSurface(sheet);
        return;
    }
    SDL_SetSurfaceBlendMode(sheet, SDL_BLENDMODE_NONE);   // copy the alpha as it is
    for (int i = 0; i < count; ++i) {
        SDL_Rect from{(i % across) * tileW, (i / across) * tileH, tileW, tileH};
        if (from.x + tileW > sheet->w || from.y + tileH > sheet->h) continue;
        SDL_Surface* tile = SDL_CreateRGBSurfaceWithFormat(0, tileW, tileH, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!tile) continue;
        SDL_BlitSurface(sheet, &from, tile, nullptr);
        SDL_SetSurfaceBlendMode(tile, SDL_BLENDMODE_BLEND);
        out[i] = nextHandle_++;
        pictures_[out[i]] = tile;
    }
    SDL_FreeSurface(sheet);
}

void Canvas::drawPicture(int x, int y, Handle picture) {
    auto found = pictures_.find(picture);
    if (found == pictures_.end()) return;
    SDL_Rect to{x, y, 0, 0};
    SDL_BlitSurface(found->second, nullptr, target_, &to);
}

bool Canvas::pictureSize(Handle picture, int& width, int& height) const {
    auto found = pictures_.find(picture);
    if (found == pictures_.end()) return false;
    width = found->second->w;
    height = found->second->h;
    return true;
}

void Canvas::drawBox(int x1, int y1, int x2, int y2, Color color) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    const Uint32 pixel = SDL_MapRGB(target_->format, color.r, color.g, color.b);
    const int w = x2 - x1 + 1, h = y2 - y1 + 1;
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
    cached->second.lastFrame = frame_;
    if (!cached->second.surface) return;
    SDL_Rect to{x, y, 0, 0};
    SDL_BlitSurface(cached->second.surface, nullptr, target_, &to);
}

bool Canvas::pixel(int x, int y, Color& color) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return false;
    const auto* row = reinterpret_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
    Uint32 value = reinterpret_cast<const Uint32*>(row)[x];
    SDL_GetRGB(value, surface_->format, &color.r, &color.g, &color.b);
    return true;
}

bool Canvas::saveScreenshot(const std::string& filePath) const {
    return surface_ && IMG_SavePNG(surface_, filePath.c_str()) == 0;
}

bool Canvas::free(Handle handle) {
    if (auto picture = pictures_.find(handle); picture != pictures_.end()) {
        SDL_FreeSurface(picture->second);
        pictures_.erase(picture);
        return true;
    }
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
    ++frame_;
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
