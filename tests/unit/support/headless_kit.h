// Tests of the headless back end, which decodes pictures and sounds for real and
// writes real files: started on the folders a test names with a fixed seed,
// shut down and back to the probe when the test is done.
#pragma once

#include "kit/kit.h"
#include "kit/probe.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

class HeadlessKitTest : public ::testing::Test {
protected:
    static kit::Options headlessOptions(const std::string& dataDir, const std::string& saveDir,
                                        std::uint64_t seed = 0) {
        kit::Options options;
        options.backend = kit::Backend::Headless;
        options.dataDir = dataDir;
        options.saveDir = saveDir;
        options.seed = seed;
        options.seedGiven = true;
        return options;
    }
    static bool startHeadless(const std::string& dataDir, const std::string& saveDir) {
        return kit::start(headlessOptions(dataDir, saveDir));
    }
    void TearDown() override {
        kit::shutdown();
        kit::probe::begin("data", ".");
    }
};
