// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// The picture key: which folder the page goes to, how the files are numbered, and that
// a failure costs one line and a low tone but never the run or the page.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/page/drawing.h"
#include "platform/keys/key_queue.h"
#include "platform/outputs/page_picture.h"
#include "platform/outputs/png_writer.h"
#include "platform/run/runtime.h"
#include "platform/outputs/trace.h"
#include "tests/support/test_support.h"
#include "tests/support/trace_reading.h"

namespace tarnivel {
namespace {

namespace fs = std::filesystem;
using testing::readFile;

void writeFile(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// Records the tones and hands out the events it was given.
class RecordingBackend final : public Backend {
public:
    double nowTicks() override { return 0; }
    void sleepUntil(double) override {}
    bool takeEvent(InputEvent& event) override {
        if (events.empty()) return false;
        event = events.front();
        events.pop_front();
        return true;
    }
    void present(const Screen&) override {}
    void playTone(int frequencyHz, int) override { tonesHz.push_back(frequencyHz); }
    void finish(bool) override {}

    std::deque<InputEvent> events;
    std::vector<int> tonesHz;
};

// Each test has its own home folder and no XDG variables of the machine.
class PagePictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        home_ = fs::temp_directory_path() / ("tarnivel-picture-test-" + std::to_string(::getpid()));
        fs::remove_all(home_);
        fs::create_directories(home_);
        setenv("HOME", home_.c_str(), 1);
        unsetenv("XDG_CONFIG_HOME");
        testing::freshRun();
    }
    void TearDown() override {
        testing::endRun();
        fs::remove_all(home_);
    }

    void configure(const std::string& userDirs) { writeFile(home_ / ".config/user-dirs.dirs", userDirs); }

    fs::path home_;
};

TEST_F(PagePictureTest, FolderFollowsTheUserDirectoriesFileElsePictures) {
    struct Case {
        const char* userDirs;  // nullptr: no file
        std::string expected;  // below home, unless absolute
    };
    const Case cases[] = {
        {nullptr, "Pictures"},
        {"XDG_MUSIC_DIR=\"$HOME/Musik\"\n", "Pictures"},
        {"# written by xdg-user-dirs-update\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "Bilder"},
        {"  XDG_PICTURES_DIR=\"/srv/klasse 7/bilder\"\n", "/srv/klasse 7/bilder"},
        {"XDG_PICTURES_DIR=\"$HOME/Meine \\\"Bilder\\\"\"\n", "Meine \"Bilder\""},
        {"XDG_PICTURES_DIR=\"$HOME/alt\"\nXDG_PICTURES_DIR=\"$HOME/neu\"\n", "neu"},
        {"XDG_PICTURES_DIR=\"Bilder\"\n", "Pictures"},      // neither $HOME/... nor absolute
        {"XDG_PICTURES_DIR=\"$HOMEWORK\"\n", "Pictures"},   // not $HOME
        {"XDG_PICTURES_DIR=\"$HOME/offen\n", "Pictures"},   // no closing quote
    };
    for (const Case& c : cases) {
        fs::remove_all(home_ / ".config");
        if (c.userDirs) configure(c.userDirs);
        std::string error;
        const auto folder = picturesFolder(error);
        ASSERT_TRUE(folder) << error;
        const fs::path expected = c.expected.starts_with('/') ? fs::path(c.expected) : home_ / c.expected;
        EXPECT_EQ(*folder, expected) << (c.userDirs ? c.userDirs : "(no file)");
    }
}

TEST_F(PagePictureTest, ConfigHomeOverridesTheDefaultAndWorksWithoutHome) {
    configure("XDG_PICTURES_DIR=\"$HOME/nicht-hier\"\n");
    writeFile(home_ / "config/user-dirs.dirs", "XDG_PICTURES_DIR=\"/tmp/tarnivel-bilder\"\n");
    setenv("XDG_CONFIG_HOME", (home_ / "config").c_str(), 1);
    unsetenv("HOME");
    std::string error;
    EXPECT_EQ(picturesFolder(error), fs::path("/tmp/tarnivel-bilder"));

    setenv("XDG_CONFIG_HOME", "config", 1);  // relative: ignored
    EXPECT_EQ(picturesFolder(error), std::nullopt);
    EXPECT_NE(error.find("HOME"), std::string::npos);
}

TEST_F(PagePictureTest, WritesThePagePixelsIntoANewFolder) {
    fillBox(100, 100, 300, 200, 4);
    setColours(15, 9);
    std::string error;
    const fs::path folder = home_ / "neu/Bilder";
    const auto file = savePagePictureIn(folder, screen(), error);
    ASSERT_TRUE(file) << error;
    EXPECT_EQ(*file, folder / "tarnivel-001.png");
    ASSERT_EQ(writePng((home_ / "reference.png").string(), screen()), "");
    EXPECT_EQ(readFile(*file), readFile(home_ / "reference.png"));
}

TEST_F(PagePictureTest, NumbersOneAboveTheHighestAndOverwritesNothing) {
    const fs::path folder = home_ / "Pictures";
    for (const char* name : {"tarnivel-001.png", "tarnivel-007.png", "tarnivel-x.png", "tarnivel-1234567.png",
                             "tarnivel-010.jpg", "andere-050.png"}) {
        writeFile(folder / name, name);
    }
    std::string error;
    EXPECT_EQ(savePagePictureIn(folder, screen(), error), folder / "tarnivel-008.png") << error;
    EXPECT_EQ(savePagePictureIn(folder, screen(), error), folder / "tarnivel-009.png") << error;
    EXPECT_EQ(readFile(folder / "tarnivel-007.png"), "tarnivel-007.png");
}

TEST_F(PagePictureTest, SavingConfirmsWithARisingTonePairThatTheTraceHolds) {
    RecordingBackend speaker;
    std::ostringstream traced;
    trace::open(&traced);
    savePagePicture(screen(), speaker);
    trace::open(nullptr);
    EXPECT_TRUE(fs::exists(home_ / "Pictures/tarnivel-001.png"));
    ASSERT_EQ(speaker.tonesHz.size(), 2u);
    EXPECT_LT(speaker.tonesHz[0], speaker.tonesHz[1]);
    EXPECT_EQ(testing::occurrences(traced.str(), " tone hz="), 2) << traced.str();
}

// The pictures folder cannot be made (a file stands in its way: this fails for root
// too), or there is no HOME: one line on standard error and one low tone.
TEST_F(PagePictureTest, AFailureGivesOneLineAndALowTone) {
    const std::function<void()> faults[] = {
        [this] {
            writeFile(home_ / "datei", "x");
            configure("XDG_PICTURES_DIR=\"$HOME/datei/Bilder\"\n");
        },
        [] { unsetenv("HOME"); },
    };
    for (const auto& fault : faults) {
        fault();
        RecordingBackend speaker;
        ::testing::internal::CaptureStderr();
        savePagePicture(screen(), speaker);
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_TRUE(said.starts_with("tarnivel: cannot save the page: ")) << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        ASSERT_EQ(speaker.tonesHz.size(), 1u);
        EXPECT_LT(speaker.tonesHz[0], 440);
    }
}

// A full disk, imitated by a file size limit: writing fails in the middle of the file
// or only when its last bytes leave at the close. Either way one line, a low tone and
// no file left behind.
TEST_F(PagePictureTest, AFullDiskLeavesNoFileBehind) {
    std::uint32_t noise = 12345;
    for (int i = 0; i < 40000; ++i) {
        noise = noise * 1103515245u + 12345u;
        screen().plot(noise % kPageWidth, (noise >> 10) % kPageHeight, noise >> 28);
    }
    ASSERT_EQ(writePng((home_ / "whole.png").string(), screen()), "");
    const auto size = static_cast<rlim_t>(fs::file_size(home_ / "whole.png"));
    ASSERT_GT(size, 3 * 4096u);
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit unlimited{};
    getrlimit(RLIMIT_FSIZE, &unlimited);
    for (const rlim_t limit : {rlim_t{4096}, size - 1}) {
        rlimit limited = unlimited;
        limited.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &limited);
        RecordingBackend speaker;
        ::testing::internal::CaptureStderr();
        savePagePicture(screen(), speaker);
        const std::string said = ::testing::internal::GetCapturedStderr();
        setrlimit(RLIMIT_FSIZE, &unlimited);
        EXPECT_TRUE(said.starts_with("tarnivel: cannot save the page: ")) << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_EQ(speaker.tonesHz.size(), 1u);
        EXPECT_TRUE(fs::is_empty(home_ / "Pictures")) << "limit " << limit;
    }
}

// At a poll point the picture key saves the page; it is no key for the program and
// leaves the page as it was.
TEST_F(PagePictureTest, ThePictureKeyNeverReachesThePage) {
    RecordingBackend window;
    window.events = {{InputEvent::Kind::SavePicture, {}}, {InputEvent::Kind::SavePicture, {}}};
    runtime::install(&window, nullptr);
    fillBox(10, 10, 20, 20, 2);
    const Screen before = screen();
    runtime::pollPoint(runtime::Wait::ForKey);
    EXPECT_FALSE(key_queue::hasWaitingKey());
    EXPECT_FALSE(key_queue::pressedSinceClear());
    EXPECT_EQ(screen().pixels, before.pixels);
    EXPECT_EQ(readFile(home_ / "Pictures/tarnivel-001.png"), readFile(home_ / "Pictures/tarnivel-002.png"));
    EXPECT_EQ(window.tonesHz.size(), 4u);
}

}  // namespace
}  // namespace tarnivel
