// The 640x480 back buffer and everything drawn into it: pictures, tiles,
// boxes and cached text. The headless and the window back ends both draw
// through it, so a headless screenshot shows exactly what the window shows.
#pragma once

#include "kit/diagnostics.h"
#include "kit/kit.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace kit::detail {

class Canvas {
public:
    // `nextHandle` is shared with the sound bank so that every handle names
    // exactly one thing.
    // `shippedFontFile` is the face to draw text with; the machine's own
    // Japanese Gothic face serves when it cannot be opened or lacks kana.
    Canvas(Handle& nextHandle, const std::string& shippedFontFile);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // False when the surface or the font library cannot be set up.
    bool ready() const { return surface_ != nullptr; }
    // True when a face that draws Japanese was opened.
    bool fontReady() const { return fonts_.count(0) > 0; }
    // The back buffer, every drawing so far included.
    SDL_Surface* surface() {
        fillIfCleared();
        return surface_;
    }

    void clear();
    Handle loadPicture(const std::string& filePath);
    // A handle now, the picture decoded when first drawn or measured; -1 for
    // a file that is not there.
    Handle loadPictureOnFirstUse(const std::string& filePath);
    void loadTiles(const std::string& filePath, int count, int across, int tileW, int tileH, std::vector<Handle>& out);
    void drawPicture(int x, int y, Handle picture);
    void drawPictureStack(int x, int y, const std::vector<Handle>& pictures);
    bool pictureSize(Handle picture, int& width, int& height) const;
    void drawBox(int x1, int y1, int x2, int y2, Color color);
    // Font 0 is the default font (16 px).
    Handle createFont(int size);
    void drawText(int x, int y, const std::string& sjis, Color color, Handle font);
    bool saveScreenshot(const std::string& filePath) const;
    // True when the handle was one of the canvas's (and is now freed).
    bool free(Handle handle);
    // Called once per presented frame: forgets texts not drawn for a while.
    void endFrame();

    // Draws into `target` instead of the back buffer (null: the back buffer
    // again); the window's overlays are drawn this way over a copy of it.
    void setTarget(SDL_Surface* target) { target_ = target ? target : surface_; }
    void fillRect(int x, int y, int w, int h, Color color);

    const KitCounters& counters() const { return counters_; }
    // Pixels held: pictures, blended stacks, rendered texts.
    std::int64_t heldBytes() const;
    bool pixel(int x, int y, Color& color) const;

private:
    struct CachedText {
        SDL_Surface* surface = nullptr;
        std::int64_t lastFrame = 0;
    };
    using TextKey = std::tuple<Handle, std::string, std::uint32_t>;
    // A stack of pictures as blended, and what lay under it then.
    struct BlendedStack {
        int x = 0, y = 0;
        std::vector<Handle> pictures;
        SDL_Rect area{};                // on the back buffer
        SDL_Surface* result = nullptr;  // opaque, the back buffer's format
        SDL_Surface* under = nullptr;   // null: a cleared (black) back buffer
        std::int64_t lastFrame = 0;
    };

    // A clear is only noted, and done by the first drawing that does not
    // cover the whole screen itself.
    void fillIfCleared() const;
    // The picture of a handle, decoded now if it was waiting; null for none.
    SDL_Surface* picture(Handle handle) const;
    // A data folder's picture decoded for drawing; null when it cannot be, is
    // larger than any picture the game loads, or would take the pictures held
    // past their budget.
    SDL_Surface* decodePicture(const std::string& filePath) const;
    // False (said once, naming the file) when a picture of this size would
    // take the pictures held past kPictureBudgetBytes.
    bool withinBudget(const std::string& filePath, std::int64_t width, std::int64_t height) const;
    Handle keepPicture(Handle handle, SDL_Surface* picture) const;
    SDL_Rect stackArea(int x, int y, const std::vector<Handle>& pictures) const;
    bool sameUnder(const BlendedStack& stack) const;
    // False when there is no memory for it.
    bool blendStack(BlendedStack& stack);
    void forgetStack(BlendedStack& stack);

    Handle& nextHandle_;
    SDL_Surface* surface_ = nullptr;
    SDL_Surface* target_ = nullptr;
    std::string fontFile_;
    // Pictures are decoded on first use, so the maps change in const look-ups.
    mutable std::map<Handle, SDL_Surface*> pictures_;
    mutable std::map<Handle, std::string> waitingPictures_;  // handle: file not decoded yet
    mutable std::int64_t heldPictureBytes_ = 0;              // of pictures_
    mutable bool budgetReported_ = false;
    std::map<Handle, TTF_Font*> fonts_;
    std::map<TextKey, CachedText> texts_;
    std::vector<BlendedStack> stacks_;
    mutable bool clearPending_ = false;
    std::int64_t frame_ = 0;
    KitCounters counters_;
    bool ttfStarted_ = false;
};

}  // namespace kit::detail
