// artgen_pictures DATA_DIR CONTENT_DIR [PREVIEW_DIR]
// Draws every picture of the data folder. With a third argument it also writes
// contact sheets there (the corridors, the monsters, the monsters in battle,
// the event pictures), for looking at everything by eye at once.
#include <atomic>
#include <cstdio>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "floor_themes.h"
#include "image_files.h"
#include "pictures.h"

using namespace artgen;

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: artgen_pictures DATA_DIR CONTENT_DIR [PREVIEW_DIR]\n");
        return 2;
    }
    const std::string data = argv[1], content = argv[2];
    std::vector<std::function<void()>> jobs;
    for (int floor = 1; floor <= kFloorCount; ++floor) jobs.push_back([=] { writeFloorPictures(data, floor); });
    jobs.push_back([=] { writeFramePictures(data); });
    jobs.push_back([=] { writeTitlePicture(data); });
    jobs.push_back([=] { writeToolIcons(data, content); });
    PictureList wanted = readPictureRequests(content);
    for (const auto& m : wanted.monsters)
        jobs.push_back([=] { writeMonsterPicture(data + "/monster/" + m.file, m.file, m.description); });
    for (const auto& e : wanted.events)
        jobs.push_back([=] { writeEventPicture(data + "/image/event/" + e.file, e.file, e.description); });
    if (argc > 3) {
        std::string preview = argv[3];
        jobs.push_back([=] {
            Canvas sheet(3 * 330, 2 * 330);
            for (int floor = 1; floor <= kFloorCount; ++floor)
                sheet.draw(renderCorridorPreview(floorTheme(floor)), (floor - 1) % 3 * 330, (floor - 1) / 3 * 330);
            writePng(preview + "/corridors.png", sheet);
        });
        // Contact sheets of the cast on the view's dim floor colour.
        auto sheetOf = [preview](const std::vector<PictureRequest>& list, const std::string& file, bool monsters) {
            const int cell = 300, across = 6;
            int rows = int(list.size() + across - 1) / across;
            Canvas sheet(across * cell, std::max(rows, 1) * cell);
            for (int y = 0; y < sheet.height(); ++y)
                for (int x = 0; x < sheet.width(); ++x) sheet.set(x, y, rgb8(60, 58, 64));
            for (size_t i = 0; i < list.size(); ++i) {
                Canvas c = monsters ? monsterPicture(list[i].file, list[i].description)
                                    : eventPicture(list[i].file, list[i].description);
                sheet.draw(c, int(i % across) * cell + (cell - c.width()) / 2,
                           int(i / across) * cell + cell - c.height());
            }
            writePng(preview + "/" + file, sheet);
        };
        jobs.push_back([=] { sheetOf(wanted.monsters, "monsters.png", true); });
        // Each monster where the battle puts it: centred on x = 176, its foot
        // on y = 320 of the screen, over a corridor of its own floor's look.
        jobs.push_back([=] {
            const int across = 6;
            int rows = int(wanted.monsters.size() + across - 1) / across;
            Canvas sheet(across * 320, std::max(rows, 1) * 320);
            std::vector<Canvas> corridors;
            for (int floor = 1; floor <= kFloorCount; ++floor)
                corridors.push_back(renderCorridorPreview(floorTheme(floor)));
            for (size_t i = 0; i < wanted.monsters.size(); ++i) {
                int ox = int(i % across) * 320, oy = int(i / across) * 320;
                sheet.draw(corridors[i % kFloorCount], ox, oy);
                Canvas m = monsterPicture(wanted.monsters[i].file, wanted.monsters[i].description);
                sheet.draw(m, ox + 160 - m.width() / 2, oy + std::max(304 - m.height(), -16));
            }
            writePng(preview + "/battles.png", sheet);
        });
        jobs.push_back([=] { sheetOf(wanted.events, "events.png", false); });
        // The tools' icons four times their size, in table order.
        jobs.push_back([=] {
            std::vector<ToolName> tools = readToolNames(content);
            Canvas sheet(std::max<int>(int(tools.size()), 1) * 72, 72);
            for (int y = 0; y < sheet.height(); ++y)
                for (int x = 0; x < sheet.width(); ++x) sheet.set(x, y, rgb8(22, 26, 58));
            for (size_t i = 0; i < tools.size(); ++i) {
                Canvas icon(64, 64);
                paintToolIcon(icon, 4, tools[i].name);
                sheet.draw(icon, int(i) * 72 + 4, 4);
            }
            writePng(preview + "/tools.png", sheet);
        });
    }

    // Two workers: the build machine has two cores. Each job writes its own
    // files, so the order they finish in changes nothing in the output.
    std::atomic<size_t> nextJob{0};
    std::mutex failureLock;
    std::string failure;
    auto worker = [&] {
        for (size_t i; (i = nextJob++) < jobs.size();) {
            try {
                jobs[i]();
            } catch (const std::exception& e) {
                std::lock_guard<std::mutex> lock(failureLock);
                failure = e.what();
            }
        }
    };
    std::thread helper(worker);
    worker();
    helper.join();
    if (!failure.empty()) {
        std::fprintf(stderr, "artgen_pictures: %s\n", failure.c_str());
        return 1;
    }
    std::printf("artgen_pictures: %zu monster and %zu event pictures\n", wanted.monsters.size(), wanted.events.size());
    return 0;
}
