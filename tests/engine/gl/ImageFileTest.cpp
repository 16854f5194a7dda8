/*
 * Draws a real frame, saves it with ImageFile::WritePng and loads it again with
 * ImageFile::ReadPng, then feeds both calls bad input to check how they fail. Each test works in
 * its own scratch folder, counts the entries left in it and removes it at the end. Pixels travel
 * as a flat byte vector, four bytes to a pixel, with width and height beside it. Both calls return
 * false on failure and put the reason in the shared error string.
 */
#include "tests/engine/gl/GlFrameTest.h"

#include <engine/render/Camera.h>
#include <engine/core/GameObject.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace {

// The process id keeps test runs going on side by side out of each other's folders, and the name
// separates tests within one process. Anything left under the same path is removed first, because
// the tests count directory entries and a stale file would spoil the count.
std::filesystem::path TempFolder(const char* name) {
    const auto folder =
        std::filesystem::temp_directory_path() / (std::string(name) + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

class ImageFiles : public GlFrameTest {};

}  // namespace

TEST_F(ImageFiles, AScreenshotWrittenAndReadBackIsTheFrame) {
    const auto folder = TempFolder("image-files-shot");
    Camera* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor({0.2f, 0.4f, 0.6f, 0.0f});
    // The rect is measured from the bottom, so y 0.5 with height 0.5 covers the upper half.
    camera->SetRect({0.0f, 0.5f, 1.0f, 0.5f});  // the top half: rows from the top must stay on top
    Draw();
    std::vector<std::uint8_t> frame;
    int width = 0, height = 0;
    // The checks below index into the frame, so a failed read has to end the test here.
    ASSERT_TRUE(renderer->ReadPixels(frame, width, height));
    EXPECT_EQ(frame[3], 255);  // the screen's picture is opaque whatever the background's alpha
    // The first pixel is in the top row, and its red is 0.2 * 255 = 51.
    EXPECT_EQ(frame[0], 51);
    EXPECT_EQ(frame[frame.size() - 4], 0);  // the bottom row, which no camera covers, is black

    const std::string file = (folder / "shot.png").string();
    std::string error;
    ASSERT_TRUE(ImageFile::WritePng(file, frame, width, height, error)) << error;
    std::vector<std::uint8_t> read;
    int readWidth = 0, readHeight = 0;
    ASSERT_TRUE(ImageFile::ReadPng(file, read, readWidth, readHeight, error)) << error;
    EXPECT_EQ(readWidth, width);
    EXPECT_EQ(readHeight, height);
    // One half is coloured and the other black, so turning the rows over in just one of the two
    // calls would show up here.
    EXPECT_EQ(read, frame);
    // Nothing but the picture is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);
    std::filesystem::remove_all(folder);
}

TEST_F(ImageFiles, FailuresSayWhyAndLeaveNothingBehind) {
    const auto folder = TempFolder("image-files-fail");
    const std::vector<std::uint8_t> pixel{1, 2, 3, 4};
    std::string error;
    // The parent folder does not exist and must not be created: it would count as a second entry
    // at the end.
    EXPECT_FALSE(ImageFile::WritePng((folder / "missing/shot.png").string(), pixel, 1, 1, error));
    EXPECT_NE(error.find("missing/shot.png"), std::string::npos) << error;
    // A 2 by 2 picture needs 16 bytes and only 4 are given.
    EXPECT_FALSE(ImageFile::WritePng((folder / "short.png").string(), pixel, 2, 2, error));  // too few pixels
    EXPECT_FALSE(std::filesystem::exists(folder / "short.png"));

    // The outputs start with junk, so the checks below show that a failed read clears them rather
    // than leaving them alone.
    std::vector<std::uint8_t> read{9};
    int width = 7, height = 7;
    EXPECT_FALSE(ImageFile::ReadPng((folder / "none.png").string(), read, width, height, error));
    EXPECT_NE(error.find("none.png"), std::string::npos) << error;
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // ReadPng opens the file.
    std::ofstream(folder / "text.png") << "not a picture";
    EXPECT_FALSE(ImageFile::ReadPng((folder / "text.png").string(), read, width, height, error));
    EXPECT_TRUE(read.empty());
    EXPECT_EQ(width, 0);
    // A written file is replaced whole.
    ASSERT_TRUE(ImageFile::WritePng((folder / "text.png").string(), pixel, 1, 1, error)) << error;
    ASSERT_TRUE(ImageFile::ReadPng((folder / "text.png").string(), read, width, height, error)) << error;
    EXPECT_EQ(read, pixel);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);
    std::filesystem::remove_all(folder);
}
