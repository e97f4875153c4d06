// Pictures and sounds that are not what their names say, on the headless back
// end that decodes them for real: each loads as "nothing", which draws and
// plays nothing, as a missing file does.
#include "robust_support.h"

#include "kit/kit.h"
#include "kit/recording.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

const std::string kKitFixtures = MORVAINE_FIXTURES "/kit";

std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class MediaFaults : public testing::Test {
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
        kit::Options options;
        options.backend = kit::Backend::Headless;
        options.dataDir = data.path();
        options.saveDir = saves.path();
        options.seedGiven = true;
        ASSERT_TRUE(kit::start(options));
    }
    void TearDown() override {
        kit::shutdown();
        kit::recording::begin("data", ".");
    }

    robust::ScratchFolder data;
    robust::ScratchFolder saves;
};

TEST_F(MediaFaults, APictureThatIsNoPictureLoadsAsNothing) {
    for (const char* path : {"image\\text.png", "image\\empty.png", "image\\cut.png", "image\\header_only.bmp",
                             "image\\wav_named.png"}) {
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
