// Pictures and sounds that are not what their names say, on the headless back
// end that decodes them for real: each loads as "nothing", which draws and
// plays nothing, as a missing file does.
#include "robust_support.h"

#include "kit/data_stream.h"
#include "kit/diagnostics.h"
#include "kit/kit.h"
#include "kit/probe.h"
#include "support/headless_kit.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>

namespace {

const std::string kKitFixtures = MORVAINE_FIXTURES "/kit";

std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class MediaFaults : public HeadlessKitTest {
protected:
    void SetUp() override {
        const std::string png = fileBytes(kKitFixtures + "/image/alpha.png");
        const std::string wav = fileBytes(kKitFixtures + "/sound/half_second.wav");
        data.write("image/text.png", "this is not a picture\r\n");
        data.write("image/empty.png", "");
        data.write("image/cut.png", png.substr(0, png.size() / 2));
        data.write("image/header_only.bmp", "BM" + std::string(60, '\xFF'));
        data.write("image/wav_named.png", wav);
        data.write("sound/text.wav", "this is not a sound\r\n");
        data.write("sound/cut.wav", wav.substr(0, 20));
        data.write("sound/png_named.wav", png);
        data.write("bgm/text.ogg", "OggS but nothing after it");
        data.write("bgm/empty.ogg", "");
        ASSERT_TRUE(startHeadless(data.path(), saves.path()));
    }

    TempFolder data;
    TempFolder saves;
};

TEST_F(MediaFaults, APictureThatIsNoPictureLoadsAsNothing) {
    for (const char* path :
         {"image\\text.png", "image\\empty.png", "image\\cut.png", "image\\header_only.bmp", "image\\wav_named.png"}) {
        SCOPED_TRACE(path);
        const kit::Handle picture = kit::loadPicture(path);
        EXPECT_LT(picture, 0);
        int width = 1, height = 1;
        EXPECT_FALSE(kit::pictureSize(picture, width, height));
        kit::drawPicture(0, 0, picture);
        std::vector<kit::Handle> tiles;
        kit::loadTiles(path, 8, 8, 16, 16, tiles);
        ASSERT_EQ(tiles.size(), 8u);
        for (kit::Handle tile : tiles) EXPECT_LT(tile, 0);
        kit::freeHandle(picture);
    }
    kit::present();
}

TEST_F(MediaFaults, ASoundThatIsNoSoundPlaysNothing) {
    for (const char* path : {"sound\\text.wav", "sound\\cut.wav", "sound\\png_named.wav"}) {
        SCOPED_TRACE(path);
        const kit::Handle sound = kit::loadSound(path, 3);
        EXPECT_LT(sound, 0);
        kit::playHandle(sound, false);
        EXPECT_FALSE(kit::isPlaying(sound));
    }
    for (const char* path : {"bgm\\text.ogg", "bgm\\empty.ogg"}) {
        SCOPED_TRACE(path);
        // Music is streamed: a stream that cannot be decoded may still open,
        // but it never counts as playing.
        const kit::Handle music = kit::loadMusic(path);
        kit::setLoopStart(music, 500);
        kit::playHandle(music, true);
        for (int frame = 0; frame < 3; ++frame) kit::present();
        EXPECT_FALSE(kit::isPlaying(music));
        kit::freeHandle(music);
    }
}

TEST_F(MediaFaults, NamesOutsideTheDataFolderAndFilesThatAreNoFilesLoadNothing) {
    // A good picture, sound and piece just outside the data folder.
    const std::string outside = "..\\" + std::filesystem::path(saves.path()).filename().string() + "\\";
    saves.write("x.png", fileBytes(kKitFixtures + "/image/alpha.png"));
    saves.write("x.wav", fileBytes(kKitFixtures + "/sound/half_second.wav"));
    saves.write("x.ogg", fileBytes(kKitFixtures + "/sound/half_second.wav"));
    // A FIFO would block the game for good, a device would be read without end.
    for (const char* name : {"image/fifo.png", "sound/fifo.wav", "bgm/fifo.ogg", "common_data/fifo.csv"}) {
        std::filesystem::create_directories(std::filesystem::path(data.path() + "/" + name).parent_path());
        ASSERT_EQ(mkfifo((data.path() + "/" + name).c_str(), 0600), 0) << name;
    }
    for (const char* name : {"image/zero.png", "sound/zero.wav", "bgm/zero.ogg", "common_data/zero.csv"})
        std::filesystem::create_symlink("/dev/zero", data.path() + "/" + name);
    const std::string absolute = "\\" + saves.path().substr(1) + "\\";  // "\\tmp\\..."

    struct Case {
        std::string picture, sound, music, text;
    };
    const Case cases[] = {
        {"monster\\..\\" + outside + "x.png", "sound\\..\\" + outside + "x.wav", "bgm\\..\\" + outside + "x.ogg",
         "common_data\\..\\" + outside + "x.png"},
        {absolute + "x.png", absolute + "x.wav", absolute + "x.ogg", absolute + "x.png"},
        {"image\\fifo.png", "sound\\fifo.wav", "bgm\\fifo.ogg", "common_data\\fifo.csv"},
        {"image\\zero.png", "sound\\zero.wav", "bgm\\zero.ogg", "common_data\\zero.csv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        EXPECT_LT(kit::loadPicture(c.picture), 0);
        EXPECT_LT(kit::loadSound(c.sound, 3), 0);
        EXPECT_LT(kit::loadMusic(c.music), 0);
        std::string bytes;
        EXPECT_FALSE(kit::readDataFile(c.text, bytes));
        kit::TextFile file;
        EXPECT_FALSE(file.open(c.text, 1 << 20));
    }
    // The same files inside the folder load, so it is the name that was refused.
    data.write("image/x.png", fileBytes(kKitFixtures + "/image/alpha.png"));
    EXPECT_GT(kit::loadPicture("image\\x.png"), 0);
}

TEST_F(MediaFaults, APictureLargerThanTheGameCanShowIsRefusedLikeABrokenOne) {
    struct Case {
        const char* file;
        bool loads;
    };
    const Case cases[] = {
        {"wide_4096.png", true},  {"wide_4097.png", false},          {"tall_4097.png", false},
        {"wide_4097.bmp", false}, {"tall_top_down_4097.bmp", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        data.write(std::string("image/") + c.file, fileBytes(kKitFixtures + "/image/" + c.file));
        const std::string path = std::string("image\\") + c.file;
        EXPECT_EQ(kit::loadPicture(path) > 0, c.loads);
        std::vector<kit::Handle> tiles;
        kit::loadTiles(path, 2, 2, 16, 1, tiles);
        EXPECT_EQ(tiles[0] > 0, c.loads && std::string(c.file).find("wide") == 0);
    }
}

// Every picture of a data folder at the largest size would be gigabytes: the
// pictures held together stay within their budget. The one past it is refused
// like a broken one (from its header, before it is decoded) with one box that
// names it, and freeing a picture makes room again.
TEST_F(MediaFaults, PicturesHeldTogetherStayWithinTheirBudget) {
    // The largest picture the game loads, 64 MB once decoded.
    SDL_Surface* largest = SDL_CreateRGBSurfaceWithFormat(0, kit::detail::kLargestPictureSide,
                                                          kit::detail::kLargestPictureSide, 24, SDL_PIXELFORMAT_RGB24);
    ASSERT_NE(largest, nullptr);
    SDL_FillRect(largest, nullptr, SDL_MapRGB(largest->format, 200, 30, 30));
    std::filesystem::create_directories(data.file("image"));
    ASSERT_EQ(IMG_SavePNG(largest, data.file("image/largest.png").c_str()), 0);
    SDL_FreeSurface(largest);
    const std::int64_t pictureBytes = std::int64_t{kit::detail::kLargestPictureSide} *
                                      kit::detail::kLargestPictureSide * kit::detail::kPictureBytesPerPixel;
    const std::int64_t fitting = kit::detail::kPictureBudgetBytes / pictureBytes;

    std::vector<kit::Handle> held;
    for (std::int64_t k = 0; k < fitting; ++k) held.push_back(kit::loadPicture("image\\largest.png"));
    for (const kit::Handle picture : held) EXPECT_GT(picture, 0);
    EXPECT_TRUE(kit::messageBoxLog().empty());
    EXPECT_LE(kit::heldPictureBytes(), kit::detail::kPictureBudgetBytes);

    EXPECT_LT(kit::loadPicture("image\\largest.png"), 0);
    const kit::Handle later = kit::loadPictureOnFirstUse("image\\largest.png");
    int width = 0, height = 0;
    EXPECT_FALSE(kit::pictureSize(later, width, height));
    ASSERT_EQ(kit::messageBoxLog().size(), 1u);  // said once
    EXPECT_NE(kit::sjisToUtf8(kit::messageBoxLog()[0]).find("largest.png"), std::string::npos);
    EXPECT_LE(kit::heldPictureBytes(), kit::detail::kPictureBudgetBytes);

    kit::freeHandle(held.back());
    EXPECT_GT(kit::loadPicture("image\\largest.png"), 0);
}

TEST_F(MediaFaults, TextCutInsideACharacterStillDraws) {
    // A data line cut after the first byte of a full-width character.
    for (const std::string& text : {std::string("勇者\x82"), std::string("\x82"), std::string("\xFF\xFE\x81")}) {
        kit::drawText(0, 0, text);
        kit::drawTextWithFont(0, 20, text, kit::kWhite, kit::createFont(24));
        EXPECT_FALSE(kit::sjisToUtf8(text).empty());
    }
    kit::present();
}

}  // namespace
