#include <GLES3/gl3.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <cmath>
#include <numbers>
#include <thread>

#include "platform/Platform.h"
#include "platform/core/FrameNotes.h"
#include "platform/device/Window.h"
#include "platform/render/Camera.h"
#include "platform/render/CharacterRenderer.h"
#include "platform/render/FullScreenPass.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderQueue.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/VideoPlayer.h"
#include "platform/render/gl/Shaders.h"
#include "support/TemporaryFolder.h"

namespace platform {
namespace {

constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

/// Draws whatever a test tells it to, on the screen.
struct ScreenShapes : Drawable {
    std::function<void(DrawList&)> Draw;

    bool DrawsOnScreen() const override { return true; }
    void Submit(RenderQueue& queue) override { Draw(queue.AddDrawList(0, {})); }
};

/// A square window, and a camera that sees -1..1 both ways against black.
class Render : public testing::Test {
protected:
    static constexpr int kSide = 64;

    void SetUp() override {
        ASSERT_TRUE(_window);
        Screen::SetWindowSize(kSide, kSide);
        _camera = AddCamera();
    }

    static Ref<Camera> AddCamera() {
        const Ref<Camera> camera = Node::Create("Camera")->Add<Camera>();
        camera->GetNode().SetPosition({0, 0, -10});
        camera->Orthographic = true;
        camera->OrthographicSize = 1;
        camera->BackgroundColor = Color::Black();
        return camera;
    }

    static Ref<SpriteRenderer> AddSheet(Color tint, int order, float z = 0) {
        const Ref<SpriteRenderer> sheet = Node::Create("Sheet")->Add<SpriteRenderer>();
        sheet->GetNode().SetPosition({0, 0, z});
        sheet->Size = {2, 2};
        sheet->Tint = tint;
        sheet->SortingOrder = order;
        return sheet;
    }

    Ref<MeshRenderer> AddSquare(Color tint, Vec3 position, NodeRef parent = {}) {
        const Ref<MeshRenderer> square = Node::Create("Square", parent)->Add<MeshRenderer>();
        square->GetNode().SetPosition(position);
        square->SharedMesh = _square;
        square->Tint = tint;
        return square;
    }

    /// Three columns of red to one of blue, `height` rows of them across a picture four times the window's side.
    static Bitmap Stripes(int height = 4 * kSide) {
        Bitmap stripes(4 * kSide, height);
        for (int y = 0; y < stripes.Height; ++y) {
            for (int x = 0; x < stripes.Width; ++x) {
                stripes.Row(y)[4 * x + (x % 4 == 3 ? 2 : 0)] = 255;
                stripes.Row(y)[4 * x + 3] = 255;
            }
        }
        return stripes;
    }

    /// Draws frames for long enough that the pictures read ahead have come and been sent.
    static void DrawWhileReading() {
        for (int frame = 0; frame < 30; ++frame) {
            Graphics::DrawFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    static Bitmap Red() {
        Bitmap red(8, 8);
        for (int y = 0; y < red.Height; ++y) {
            for (uint8_t* pixel = red.Row(y); pixel != red.Row(y + 1); pixel += 4) pixel[0] = pixel[3] = 255;
        }
        return red;
    }

    /// Looks at the world as a run does, with the sheet just filling the window.
    void SeeInPerspective() {
        _camera->Orthographic = false;
        _camera->FieldOfView = 2 * std::atan(0.1f) * 180 / std::numbers::pi_v<float>;
    }

    /// The nearest pure colour at a point of the viewport.
    static Color At(const Bitmap& picture, float x, float y) {
        const Color color = picture.At(x * picture.Width, (1 - y) * picture.Height);
        return {std::round(color.r), std::round(color.g), std::round(color.b), 1};
    }
    static Color At(float x, float y) { return At(Graphics::CaptureScreen(), x, y); }

    std::unique_ptr<Window> _window = Window::Open({"Test", kSide, kSide, true});
    Runtime _runtime;
    Ref<Camera> _camera;
    AssetPtr<Mesh> _square = MakeAsset<Mesh>(std::vector<MeshVertex>{{{-0.4f, -0.4f, 0}, -kForward, {}},
                                                                     {{-0.4f, 0.4f, 0}, -kForward, {}},
                                                                     {{0.4f, 0.4f, 0}, -kForward, {}},
                                                                     {{0.4f, -0.4f, 0}, -kForward, {}}},
                                             std::vector<uint32_t>{0, 1, 2, 0, 2, 3});
};

TEST_F(Render, SortingOrderBeatsDistanceAndSolidMeshesHideWhatIsBehind) {
    const Ref<SpriteRenderer> far = AddSheet(kRed, 0, 2);
    AddSheet(kGreen, 0, 1);
    EXPECT_EQ(At(0.5f, 0.5f), kGreen);
    far->SortingOrder = 1;
    EXPECT_EQ(At(0.5f, 0.5f), kRed);

    AddSquare(kBlue, {-0.5f, 0.5f, 0});
    EXPECT_EQ(At(0.25f, 0.75f), kBlue);
    EXPECT_EQ(At(0.25f, 0.25f), kRed);
}

// A software renderer builds a variant of a program on its first draw with each state, so each such draw is noted, and
// only the first.
TEST_F(Render, TheFirstDrawWithEachStateIsNoted) {
    FrameNotes::Listen(true);
    const auto firstDraws = [] {
        Graphics::DrawFrame();
        std::vector<std::string> notes = FrameNotes::Take();
        std::erase_if(notes, [](const std::string& note) { return !note.starts_with("first draw with"); });
        return notes;
    };
    AddSquare(kBlue, {0, 0, 0});
    const std::vector<std::string> square = firstDraws();
    AddSquare(kGreen, {0.5f, 0, 0});
    const std::vector<std::string> again = firstDraws();
    AddSheet(kRed, 0, 1);
    const std::vector<std::string> sheet = firstDraws();
    FrameNotes::Listen(false);

    using testing::ElementsAre, testing::HasSubstr;
    EXPECT_THAT(square, ElementsAre(HasSubstr("with no picture, depth tested and written")));
    EXPECT_TRUE(again.empty());
    EXPECT_THAT(sheet, ElementsAre(HasSubstr("with a picture, depth tested,")));
}

TEST_F(Render, OverlaysDrawInAStackOrWithoutAnyBaseCamera) {
    const Ref<Camera> overlay = AddCamera();
    overlay->RenderType = CameraRenderType::Overlay;
    overlay->CullingMask = LayerMask::Of({"UI"});
    _camera->CullingMask = ~overlay->CullingMask;
    AddSquare(kRed, {0, 0, -5});
    AddSquare(kGreen, {0, 0, 5})->GetNode().SetLayer(Layers::kUI);

    EXPECT_EQ(At(0.5f, 0.5f), kRed);
    _camera->Stack.push_back(overlay);
    EXPECT_EQ(At(0.5f, 0.5f), kGreen);
    EXPECT_EQ(At(Graphics::Capture(*_camera, 16, 16), 0.5f, 0.5f), kGreen);
    _camera->GetNode().DestroyImmediate();
    EXPECT_EQ(At(0.5f, 0.5f), kGreen);
}

TEST_F(Render, ASpriteMaskCutsByItsAlpha) {
    Bitmap opaqueOnTop(8, 8);
    std::fill(opaqueOnTop.Row(0), opaqueOnTop.Row(4), 255);
    const Ref<SpriteMask> mask = Node::Create("Mask")->Add<SpriteMask>();
    mask->Picture = Sprite::Of(MakeAsset<Texture>(opaqueOnTop));
    mask->Picture->PixelsPerUnit = 4;
    AddSheet(kRed, 0)->Masking = SpriteMasking::Inside;
    AddSheet(kGreen, 1)->Masking = SpriteMasking::Outside;

    EXPECT_EQ(At(0.5f, 0.75f), kRed);
    EXPECT_EQ(At(0.5f, 0.25f), kGreen);
}

TEST_F(Render, AMaskThatMasksNothingIsNotDrawn) {
    const Ref<SpriteMask> mask = Node::Create("Mask")->Add<SpriteMask>();
    mask->Picture = Sprite::Of(MakeAsset<Texture>(Bitmap(8, 8)));
    Graphics::DrawFrame();
    EXPECT_EQ(Graphics::LastFrame().DrawCalls, 0);
    AddSheet(kRed, 0)->Masking = SpriteMasking::Outside;
    Graphics::DrawFrame();
    EXPECT_EQ(Graphics::LastFrame().DrawCalls, 2);
}

// A cover on top tells the cameras below it where they still show: there, and only there, they draw.
TEST_F(Render, ACameraOnTopLimitsThoseBelowToItsOpening) {
    _camera->Background = CameraBackground::Keep;
    AddSheet(kRed, 0);
    const Ref<Camera> cover = AddCamera();
    cover->Depth = 1;
    cover->Background = CameraBackground::Keep;
    cover->CullingMask = LayerMask::Of({"UI"});
    AddSquare(kGreen, {0.5f, 0.5f, 0})->GetNode().SetLayer(Layers::kUI);

    cover->Opening = {0, 0, 0.5f, 1};
    const Bitmap picture = Graphics::CaptureScreen();
    EXPECT_EQ(At(picture, 0.25f, 0.5f), kRed);
    EXPECT_EQ(At(picture, 0.75f, 0.25f), Color::Black());
    EXPECT_EQ(At(picture, 0.75f, 0.75f), kGreen);

    // What lies wholly outside the pixels that the opening touches is not even handed over; what reaches into them is.
    AddSquare(kBlue, {0.5f, -0.5f, -1});
    for (const auto& [right, triangles] : {std::pair(0.5f, 4), std::pair(0.549f, 8)}) {
        cover->Opening = {0, 0, right, 1};
        Graphics::DrawFrame();
        EXPECT_EQ(Graphics::LastFrame().Triangles, triangles) << right;
    }
    EXPECT_EQ(At(Graphics::CaptureScreen(), 35.5f / kSide, 0.25f), kBlue);

    // So with a draw of flat shapes, here one of its own whose pixels start at 48.
    const Ref<SpriteRenderer> corner = AddSheet(kBlue, 1);
    corner->Additive = true;
    corner->Size = {0.5f, 0.5f};
    corner->GetNode().SetPosition({0.75f, 0.75f, 0});
    for (const auto& [right, triangles] : {std::pair(0.5f, 4), std::pair(0.7f, 8), std::pair(0.76f, 10)}) {
        cover->Opening = {0, 0, right, 1};
        Graphics::DrawFrame();
        EXPECT_EQ(Graphics::LastFrame().Triangles, triangles) << right;
    }

    cover->Opening = {};
    Graphics::DrawFrame();
    EXPECT_EQ(Graphics::LastFrame().DrawCalls, 1);
}

TEST_F(Render, AShrunkPictureShowsTheMeanOfItsPixels) {
    // Stripes at a quarter of their size: each pixel of the window covers four columns. Only pictures seen in
    // perspective have smaller levels.
    SeeInPerspective();
    const Ref<SpriteRenderer> sheet = AddSheet(Color::White(), 0);
    sheet->Picture = Sprite::Of(MakeAsset<Texture>(Stripes()));
    const Color seen = Graphics::CaptureScreen().At(kSide / 2, kSide / 2);
    EXPECT_NEAR(seen.r, 0.75f, 0.05f);
    EXPECT_NEAR(seen.g, 0, 0.05f);
    EXPECT_NEAR(seen.b, 0.25f, 0.05f);
}

TEST_F(Render, AnOutlinedSpriteShowsJustWhatItsRectangleShows) {
    // Half-clear steps rising to the right, in four columns: a seam between them drawn twice or not at all would show.
    Bitmap steps(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            if (kSide - 1 - y >= (x / 16 + 1) * 12) continue;
            steps.Row(y)[4 * x] = static_cast<uint8_t>(255 - 3 * x);
            steps.Row(y)[4 * x + 3] = 128;
        }
    }
    const AssetPtr<Sprite> sprite = Sprite::Of(MakeAsset<Texture>(std::move(steps)));
    const Ref<SpriteRenderer> sheet = AddSheet(Color::White(), 0);
    sheet->Picture = sprite;
    sheet->Backdrop = true;
    for (const bool flipped : {false, true}) {
        sheet->FlipX = flipped;
        sprite->Outline.clear();
        const Bitmap whole = Graphics::CaptureScreen();
        sprite->Outline = {{0, 0, 0.2f}, {0.25f, 0, 0.4f}, {0.5f, 0, 0.6f}, {0.75f, 0, 0.8f}, {1, 0, 0.8f}};
        const Bitmap outlined = Graphics::CaptureScreen();
        ASSERT_EQ(outlined.Pixels.size(), whole.Pixels.size());
        EXPECT_NE(whole.At(kSide / 8, kSide - 4), Color::Black());
        for (size_t i = 0; i < whole.Pixels.size(); ++i) EXPECT_NEAR(outlined.Pixels[i], whole.Pixels[i], 1) << i;
    }
}

// A picture written in parts, as a page of letters is, shows each new part with and without smaller levels, and gains
// the levels when it is first seen in perspective after being drawn flat.
TEST_F(Render, AWrittenPictureShowsEachNewPartFlatAndInPerspective) {
    const AssetPtr<Texture> picture = MakeAsset<Texture>(4 * kSide, 4 * kSide);
    AddSheet(Color::White(), 0)->Picture = Sprite::Of(picture);
    const auto seen = [](float y) { return Graphics::CaptureScreen().At(kSide / 2, (1 - y) * kSide); };
    EXPECT_EQ(At(0.5f, 0.5f), Color::Black());
    picture->Write(0, 0, Stripes(2 * kSide));
    EXPECT_NE(At(0.5f, 0.75f), Color::Black());
    EXPECT_EQ(At(0.5f, 0.25f), Color::Black());

    SeeInPerspective();
    EXPECT_NEAR(seen(0.75f).r, 0.75f, 0.05f);
    EXPECT_NEAR(seen(0.75f).b, 0.25f, 0.05f);
    Bitmap green(4 * kSide, 2 * kSide);
    for (int y = 0; y < green.Height; ++y) {
        for (uint8_t* pixel = green.Row(y); pixel != green.Row(y + 1); pixel += 4) pixel[1] = pixel[3] = 255;
    }
    picture->Write(0, 2 * kSide, green);
    EXPECT_EQ(At(0.5f, 0.25f), kGreen);
    EXPECT_NEAR(seen(0.75f).r, 0.75f, 0.05f);
}

// A picture on the device without smaller levels, read ahead for perspective, is read again with them, and shows their
// mean when it is first seen so.
TEST_F(Render, APictureReadAheadForPerspectiveGainsItsLevels) {
    const TemporaryFolder folder;
    ASSERT_TRUE(Files::Write(folder / "stripes.png", Stripes().EncodePng()));
    const AssetPtr<Texture> picture = Texture::FromFile(folder / "stripes.png");
    AddSheet(Color::White(), 0)->Picture = Sprite::Of(picture);
    Graphics::CaptureScreen();

    picture->ReadAhead(/*inPerspective=*/true);
    SeeInPerspective();
    const Color seen = Graphics::CaptureScreen().At(kSide / 2, kSide / 2);
    EXPECT_NEAR(seen.r, 0.75f, 0.05f);
    EXPECT_NEAR(seen.b, 0.25f, 0.05f);
}

// Leaving a screen frees the pictures that the next one does not draw; one that is wanted again is read again.
TEST_F(Render, AnUndrawnPictureLeavesTheDeviceAndComesBackFromItsFile) {
    const TemporaryFolder folder;
    ASSERT_TRUE(Files::Write(folder / "red.png", Red().EncodePng()));
    const Ref<SpriteRenderer> sheet = AddSheet(Color::White(), 0);
    sheet->Picture = Sprite::Of(Texture::FromFile(folder / "red.png"));
    EXPECT_EQ(At(0.5f, 0.5f), kRed);

    Texture::CountDrawsFromNow();
    EXPECT_EQ(At(0.5f, 0.5f), kRed);
    EXPECT_EQ(Texture::ReleaseUndrawn(), 0u);

    Texture::CountDrawsFromNow();
    sheet->GetNode().SetActive(false);
    EXPECT_EQ(At(0.5f, 0.5f), Color::Black());
    EXPECT_GT(Texture::ReleaseUndrawn(), 0u);
    EXPECT_EQ(Texture::ReleaseUndrawn(), 0u);

    sheet->GetNode().SetActive(true);
    EXPECT_EQ(At(0.5f, 0.5f), kRed);
}

// Under the cover, the pictures that the old screen left go before the new one's arrive; those kept for the player's
// return stay while the next screen shows and until the one after it has come in.
TEST_F(Render, PicturesLeftBehindGoEarlyAndThoseKeptForAReturnStayTwoScreens) {
    const TemporaryFolder folder;
    ASSERT_TRUE(Files::Write(folder / "red.png", Red().EncodePng()));
    const Ref<SpriteRenderer> left = AddSheet(Color::White(), 0), kept = AddSheet(Color::White(), 1);
    left->Picture = Sprite::Of(Texture::FromFile(folder / "red.png"));
    kept->Picture = Sprite::Of(Texture::FromFile(folder / "red.png"));
    EXPECT_EQ(At(0.5f, 0.5f), kRed);
    Texture::CountDrawsFromNow();
    left->GetNode().SetActive(false);
    EXPECT_EQ(At(0.5f, 0.5f), kRed);

    Texture::CountDrawsFromNow();
    Texture::KeepDrawnBefore();
    kept->GetNode().SetActive(false);
    EXPECT_GT(Texture::ReleaseLeftBehind(), 0u);
    EXPECT_EQ(Texture::ReleaseUndrawn(), 0u);
    Texture::CountDrawsFromNow();
    EXPECT_EQ(Texture::ReleaseLeftBehind(), 0u);
    Texture::CountDrawsFromNow();
    EXPECT_GT(Texture::ReleaseUndrawn(), 0u);
}

// A picture read ahead is drawn from what was read on the other thread, and a damaged one draws nothing and says so; a
// picture that a load asked for keeps its device copy while the next screen comes in, though it has not drawn it yet.
TEST_F(Render, APictureReadAheadIsDrawnAndOneAskedForStaysForTheNextScreen) {
    const TemporaryFolder folder;
    ASSERT_TRUE(Files::Write(folder / "red.png", Red().EncodePng()));
    ASSERT_TRUE(Files::Write(folder / "damaged.png", Red().EncodePng().substr(0, 40)));
    const AssetPtr<Texture> picture = Texture::FromFile(folder / "red.png");
    const Ref<SpriteRenderer> sheet = AddSheet(Color::White(), 0);
    sheet->Picture = Sprite::Of(picture);
    picture->ReadAhead();
    EXPECT_EQ(At(0.5f, 0.5f), kRed);

    sheet->GetNode().SetActive(false);
    Texture::CountDrawsFromNow();
    sheet->Picture->OnRequested();
    EXPECT_EQ(At(0.5f, 0.5f), Color::Black());
    EXPECT_EQ(Texture::ReleaseUndrawn(), 0u);
    Texture::CountDrawsFromNow();
    EXPECT_GT(Texture::ReleaseUndrawn(), 0u);

    const AssetPtr<Texture> damaged = Texture::FromFile(folder / "damaged.png");
    damaged->ReadAhead();
    sheet->Picture = Sprite::Of(damaged);
    sheet->GetNode().SetActive(true);
    std::vector<std::string> errors;
    const LogListener listener([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
    EXPECT_NE(At(0.5f, 0.5f), kRed);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("damaged.png is corrupt"), std::string::npos);
}

// A picture whose reading ahead is done goes to the device before a frame draws it; one that is still not drawn when
// the next screen has come in is let go, though it was asked for, as if it had never been read.
TEST_F(Render, APictureReadAheadGoesToTheDeviceEarlyAndIsLetGoIfNotDrawn) {
    const TemporaryFolder folder;
    const Bitmap red = Red();
    ASSERT_TRUE(Files::Write(folder / "red.png", red.EncodePng()));
    ASSERT_TRUE(Files::Write(folder / "unseen.png", red.EncodePng()));
    const AssetPtr<Texture> shown = Texture::FromFile(folder / "red.png");
    const AssetPtr<Texture> unseen = Texture::FromFile(folder / "unseen.png");
    Texture::CountDrawsFromNow();
    shown->ReadAhead();
    unseen->ReadAhead();
    DrawWhileReading();

    AddSheet(Color::White(), 0)->Picture = Sprite::Of(shown);
    EXPECT_EQ(At(0.5f, 0.5f), kRed);
    EXPECT_EQ(Texture::ReleaseUndrawn(), static_cast<size_t>(8 * 8 * 4));
    EXPECT_EQ(At(0.5f, 0.5f), kRed);
}

// A picture read ahead to be sent on its first draw stays off the device until then, while one to be sent soon goes.
TEST_F(Render, APictureReadAheadForItsFirstDrawIsSentOnlyThen) {
    const TemporaryFolder folder;
    const Bitmap red = Red();
    ASSERT_TRUE(Files::Write(folder / "soon.png", red.EncodePng()));
    ASSERT_TRUE(Files::Write(folder / "later.png", red.EncodePng()));
    const AssetPtr<Texture> soon = Texture::FromFile(folder / "soon.png");
    const AssetPtr<Texture> later = Texture::FromFile(folder / "later.png");
    Texture::CountDrawsFromNow();
    soon->ReadAhead();
    later->ReadAhead(/*inPerspective=*/false, SendAhead::OnFirstDraw);
    DrawWhileReading();

    EXPECT_EQ(Texture::ReleaseUndrawn(), static_cast<size_t>(8 * 8 * 4));
    AddSheet(Color::White(), 0)->Picture = Sprite::Of(later);
    EXPECT_EQ(At(0.5f, 0.5f), kRed);
}

// A picture let go while it is still read ahead is forgotten by the reading, which goes on for the others.
TEST_F(Render, APictureLetGoWhileReadAheadLeavesTheOthersReading) {
    const TemporaryFolder folder;
    ASSERT_TRUE(Files::Write(folder / "kept.png", Bitmap(8, 8).EncodePng()));
    ASSERT_TRUE(Files::Write(folder / "dropped.png", Bitmap(8, 8).EncodePng()));
    const AssetPtr<Texture> kept = Texture::FromFile(folder / "kept.png");
    AssetPtr<Texture> dropped = Texture::FromFile(folder / "dropped.png");
    Texture::CountDrawsFromNow();
    dropped->ReadAhead();
    kept->ReadAhead();
    dropped = nullptr;
    DrawWhileReading();

    // Only the one kept went to the device, undrawn.
    EXPECT_EQ(Texture::ReleaseUndrawn(), static_cast<size_t>(8 * 8 * 4));
}

TEST_F(Render, MasksAndClipsNestAndEnd) {
    Node::Create("Shapes")->Add<ScreenShapes>()->Draw = [](DrawList& list) {
        const auto fill = [&](Rect share, Color tint) {
            list.AddQuad(nullptr, DrawList::Quad(glm::scale(Mat4(1), Vec3(Screen::Size(), 1)), share, {}, tint));
        };
        const auto mask = [&](Rect share) {
            list.BeginMask();
            fill(share, Color::White());
            list.EndMask();
        };
        mask({0, 0, 0.5f, 1});
        fill({0, 0, 1, 1}, kRed);
        mask({0, 0.5f, 1, 0.5f});
        fill({0, 0, 1, 1}, kGreen);
        list.PopMask();
        list.PopMask();
        mask({0.5f, 0, 0.5f, 1});
        list.PushClip({0, 0, 0}, Vec3(Screen::Size() * Vec2(1, 0.5f), 0));
        fill({0, 0, 1, 1}, kBlue);
    };
    const Bitmap picture = Graphics::CaptureScreen();
    EXPECT_EQ(At(picture, 0.25f, 0.25f), kRed);
    EXPECT_EQ(At(picture, 0.25f, 0.75f), kGreen);
    EXPECT_EQ(At(picture, 0.75f, 0.25f), kBlue);
    EXPECT_EQ(At(picture, 0.75f, 0.75f), Color::Black());
}

// A flat shape that hides what is behind it is drawn without blending; any other still blends with it.
TEST_F(Render, OnlyWholeFlatShapesCoverWithoutBlending) {
    AddSheet(kRed, 0);
    Node::Create("Shapes")->Add<ScreenShapes>()->Draw = [](DrawList& list) {
        const auto fill = [&](float left, Color tint, bool additive) {
            list.SetStyle({.Additive = additive});
            list.AddQuad(nullptr,
                         DrawList::Quad(glm::scale(Mat4(1), Vec3(Screen::Size(), 1)), {left, 0, 0.25f, 1}, {}, tint));
        };
        fill(0, kGreen, false);
        fill(0.25f, kGreen.WithAlpha(0.5f), false);
        fill(0.5f, kGreen, true);
    };
    const Bitmap picture = Graphics::CaptureScreen();
    const auto near = [&](float x, Color expected) {
        const Color color = picture.At(x * picture.Width, picture.Height / 2);
        EXPECT_NEAR(color.r, expected.r, 0.01f) << x;
        EXPECT_NEAR(color.g, expected.g, 0.01f) << x;
        EXPECT_NEAR(color.b, expected.b, 0.01f) << x;
    };
    near(0.125f, kGreen);
    near(0.375f, {0.5f, 0.5f, 0, 1});
    near(0.625f, {1, 1, 0, 1});
    near(0.875f, kRed);
}

TEST_F(Render, EqualMeshesAreOneDrawAndUnseenOnesNone) {
    for (const float x : {-0.5f, 0.0f, 0.5f, 50.0f}) AddSquare(kRed, {x, 0, x});
    Graphics::DrawFrame();
    EXPECT_EQ(Graphics::LastFrame().DrawCalls, 1);
    EXPECT_EQ(Graphics::LastFrame().Triangles, 6);
}

/// One mesh of rectangles facing the camera, a unit apart along x from `first` to before `end`, in a row at each of
/// `rows` in y, one row after another in its order; `half` is half of each one's width and height.
AssetPtr<Mesh> RowsOfSquares(std::initializer_list<float> rows, int first, int end, Vec2 half) {
    std::vector<MeshVertex> corners;
    std::vector<uint32_t> indices;
    for (const float y : rows) {
        for (int square = first; square < end; ++square) {
            const auto start = static_cast<uint32_t>(corners.size());
            for (const Vec2& corner : {Vec2(-half.x, -half.y), Vec2(-half.x, half.y), half, Vec2(half.x, -half.y)}) {
                corners.push_back({{square + corner.x, y + corner.y, 0}, -kForward, {}});
            }
            for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(start + corner);
        }
    }
    return MakeAsset<Mesh>(std::move(corners), std::move(indices));
}

TEST_F(Render, OnlyTheSeenStretchOfALongMeshIsDrawnForEachOfItsCopies) {
    // Six hundred small squares a unit apart along x, far more than the view's two units show.
    _square = RowsOfSquares({0}, 0, 600, {0.2f, 0.2f});
    AddSquare(kRed, {0, 0.5f, 0});
    AddSquare(kGreen, {-300, -0.5f, 0});

    const Bitmap picture = Graphics::CaptureScreen();
    EXPECT_EQ(At(picture, 0.5f, 0.75f), kRed);
    EXPECT_EQ(At(picture, 0.5f, 0.25f), kGreen);
    EXPECT_EQ(At(picture, 0.95f, 0.25f), kGreen);
    EXPECT_EQ(At(picture, 0.25f, 0.75f), Color::Black());
    Graphics::DrawFrame();
    EXPECT_EQ(Graphics::LastFrame().DrawCalls, 2);
    EXPECT_LT(Graphics::LastFrame().Triangles, 1200);
}

TEST_F(Render, OnlyTheSeenPartsOfAMeshAreDrawnWhereverTheyLieInItsOrder) {
    // Two rows of three hundred small squares a unit apart along x, one above the other: the view shows a few of each
    // row, which lie far apart among the mesh's triangles.
    _square = RowsOfSquares({0.5f, -0.5f}, -150, 150, {0.2f, 0.4f});
    const Ref<MeshRenderer> red = AddSquare(kRed, {});
    AddSquare(kGreen, {0.5f, 0, 0});

    const Bitmap picture = Graphics::CaptureScreen();
    EXPECT_EQ(At(picture, 0.5f, 0.75f), kRed);
    EXPECT_EQ(At(picture, 0.5f, 0.25f), kRed);
    EXPECT_EQ(At(picture, 0.75f, 0.75f), kGreen);
    EXPECT_EQ(At(picture, 0.75f, 0.25f), kGreen);
    EXPECT_EQ(At(picture, 0.625f, 0.25f), Color::Black());
    // The same parts of both copies are in sight: a part of each row, and the one where the rows meet, whose box
    // spans the view; not the stretch of the mesh from the one row to the other.
    Graphics::DrawFrame();
    EXPECT_EQ(Graphics::LastFrame().DrawCalls, 1);
    EXPECT_LE(Graphics::LastFrame().Triangles, 2 * 3 * 64);

    // Moved to where only the end of the upper row is in sight, the one copy is a single stretch of the mesh's own
    // indices again, drawn beside the other's gathered ones.
    red->GetNode().SetPosition({-143, -1, 0});
    const Bitmap moved = Graphics::CaptureScreen();
    EXPECT_EQ(At(moved, 0.5f, 0.25f), kRed);
    EXPECT_EQ(At(moved, 0.75f, 0.75f), kGreen);
}

TEST_F(Render, TheGroundUnderTheCameraIsDrawnBeforeWhatStandsFurtherOnUnlessItIsABackdrop) {
    // Its middle lies beyond the square, its near end behind the camera.
    const AssetPtr<Mesh> ground = MakeAsset<Mesh>(std::vector<MeshVertex>{{{-1, -0.5f, -20}, kUp, {}},
                                                                          {{-1, -0.5f, 40}, kUp, {}},
                                                                          {{1, -0.5f, 40}, kUp, {}},
                                                                          {{1, -0.5f, -20}, kUp, {}}},
                                                  std::vector<uint32_t>{0, 1, 2, 0, 2, 3});
    AddSquare(kRed, {});
    const Ref<MeshRenderer> renderer = Node::Create("Ground")->Add<MeshRenderer>();
    renderer->SharedMesh = ground;

    for (const bool backdrop : {false, true}) {
        renderer->Backdrop = backdrop;
        RenderQueue queue;
        queue.Collect(_camera.Get());
        ASSERT_EQ(queue.Opaque().size(), 2);
        EXPECT_EQ((backdrop ? queue.Opaque().back() : queue.Opaque().front()).Solid.Shape, ground.Get()) << backdrop;
    }
}

TEST_F(Render, WhatTheBendBringsIntoViewIsNotCulled) {
    _camera->Outdoors = true;
    _camera->FogStart = 200;
    _camera->FogEnd = 300;
    AddSquare(kRed, {-30, 0, 90});
    EXPECT_EQ(At(0.5f, 0.5f), Color::Black());
    ShaderValues::Global().SetVector("_Curve", {30, 0, 0, 0});
    EXPECT_EQ(At(0.5f, 0.5f), kRed);
}

TEST_F(Render, WhatLiesBehindThePassingLineSinksQuickerAndQuickerWhileAsked) {
    const AssetPtr<Material> obstacle = MakeAsset<Material>();
    obstacle->SinksOncePassed = true;
    AddSquare(kRed, {})->SetMaterial(obstacle);
    ShaderValues::Global().SetFloat("_UseDither", 1);

    // Its far side at 0: untouched while the line is within half a unit, half a unit down one more on, gone at two.
    ShaderValues::Global().SetFloat("_PassedZ", 0.5f);
    EXPECT_EQ(At(0.5f, 0.5f), kRed);
    ShaderValues::Global().SetFloat("_PassedZ", 1);
    EXPECT_EQ(At(0.5f, 0.5f), Color::Black());
    EXPECT_EQ(At(0.5f, 0.25f), kRed);
    ShaderValues::Global().SetFloat("_PassedZ", 2);
    EXPECT_EQ(At(0.5f, 0.25f), Color::Black());

    ShaderValues::Global().SetFloat("_UseDither", 0);
    EXPECT_EQ(At(0.5f, 0.5f), kRed);
}

TEST_F(Render, ACharactersPartsWearItsOwnMaterialAndHideWithIt) {
    const AssetPtr<Material> shared = MakeAsset<Material>();
    const Ref<CharacterRenderer> character = Node::Create("Hero")->Add<CharacterRenderer>();
    character->SetMaterial(shared);
    AddSquare(Color::White(), {}, character);

    character->OwnMaterial()->Tint = kGreen;
    EXPECT_EQ(At(0.5f, 0.5f), kGreen);
    EXPECT_EQ(shared->Tint, Color::White());
    character->SetEnabled(false);
    EXPECT_EQ(At(0.5f, 0.5f), Color::Black());
}

TEST_F(Render, TheFlashFollowsItsGlobalAndSurvivesEncoding) {
    const AssetPtr<Material> flash = MakeAsset<Material>();
    flash->Shader = ShaderKind::Flash;
    _camera->GetNode().Add<FullScreenPass>()->PassMaterial = flash;
    EXPECT_EQ(At(0.5f, 0.5f), Color::Black());

    ShaderValues::Global().SetFloat("_ScreenFlashAmount", 0.5f);
    const Bitmap picture = Graphics::CaptureScreen();
    for (const std::string& file : {picture.EncodePng(), picture.EncodeJpeg()}) {
        EXPECT_NEAR(Bitmap::Decode(file).value().At(3, 3).g, 0.5f, 0.02f);
    }
}

// The shape of a sprite is where its picture is not clear, with the pixels blended into it on either side, and no
// more than the sprite itself.
TEST(Sprite, ItsShapeIsWhereItsPictureIsNotClear) {
    Bitmap sheet(16, 16);
    for (int y = 2; y < 4; ++y) {
        for (int x = 6; x < 10; ++x) sheet.Row(y)[4 * x + 3] = 1;
    }
    const AssetPtr<Sprite> sprite = Sprite::Of(MakeAsset<Texture>(sheet));
    sprite->PixelsPerUnit = 16;
    EXPECT_EQ(sprite->ShapeRect(), Rect::FromCorners({-0.25f, 0.125f}, {0.25f, 0.5f}));

    const AssetPtr<Sprite> clear = Sprite::Of(MakeAsset<Texture>(Bitmap(16, 16)));
    EXPECT_TRUE(clear->ShapeRect().Empty());

    // A sheet from a file is read on a thread of its own; until it is in, the shape is all of the sprite.
    TemporaryFolder folder;
    ASSERT_TRUE(Files::Write(folder / "sheet.png", sheet.EncodePng()));
    const AssetPtr<Sprite> read = Sprite::Of(Texture::FromFile(folder / "sheet.png"));
    read->PixelsPerUnit = 16;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (read->ShapeRect() == read->LocalRect() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(read->ShapeRect(), sprite->ShapeRect());
}

// A sprite is opaque over a rectangle when all that a smooth draw of it reads there is wholly opaque.
TEST(Sprite, ItIsOpaqueOnlyWhereAllThatFilteringReadsIsOpaque) {
    Bitmap sheet(16, 16);
    for (int y = 4; y < 12; ++y) {
        for (int x = 4; x < 12; ++x) sheet.Row(y)[4 * x + 3] = 255;
    }
    sheet.Row(5)[4 * 10 + 3] = 254;
    const AssetPtr<Sprite> sprite = Sprite::Of(MakeAsset<Texture>(sheet));
    sprite->PixelsPerUnit = 16;
    // In the sprite's units, a pixel is 1/16 and the opaque square runs from -0.25 to 0.25.
    const struct {
        Rect Local;
        bool Opaque;
    } cases[] = {
        {Rect::FromCorners({-0.15f, -0.15f}, {0.05f, 0.05f}), true},
        {Rect::FromCorners({-0.15f, -0.15f}, {0.15f, 0.15f}), false},  // reads the one pixel that shows through
        {Rect::FromCorners({-0.3f, -0.1f}, {0.0f, 0.1f}), false},      // reaches the clear border
        {Rect::FromCorners({-0.24f, -0.1f}, {0.0f, 0.1f}), false},     // filtering reads the clear border
        {Rect::FromCorners({0.0f, -0.24f}, {0.24f, 0.0f}), false},     // and so on the far sides
        {Rect::FromCorners({-0.1f, -0.1f}, {0.6f, 0.1f}), false},      // beyond the sprite
    };
    for (const auto& [local, opaque] : cases)
        EXPECT_EQ(sprite->OpaqueOver(local), opaque) << local.x << ", " << local.y;
    EXPECT_FALSE(Sprite::Of(MakeAsset<Texture>(Bitmap(16, 16)))->OpaqueOver(Rect::FromCorners({0, 0}, {0.1f, 0.1f})));

    // A sheet replaced by a larger one, as by a finer variant of its atlas, is still answered for from the pixels read.
    const auto replaced = std::make_shared<AssetPtr<Texture>>(MakeAsset<Texture>(sheet));
    const AssetPtr<Sprite> variant = MakeAsset<Sprite>(replaced);
    variant->Size = {16, 16};
    variant->PixelsPerUnit = 16;
    ASSERT_TRUE(variant->OpaqueOver(cases[0].Local));
    *replaced = MakeAsset<Texture>(Bitmap(32, 32));
    EXPECT_TRUE(variant->OpaqueOver(cases[0].Local));
}

// The window shows the finished picture as it is, opaque, also where a half-clear square left it half clear.
TEST_F(Render, TheWindowShowsTheFinishedPicture) {
    _camera->Background = CameraBackground::Solid;
    _camera->BackgroundColor = kBlue.WithAlpha(0.25f);
    AddSquare(kRed.WithAlpha(0.5f), {0.1f, -0.2f, 0});
    // Smooth, as a capture is.
    Graphics::SetSmoothEdges(true);
    const Bitmap picture = Graphics::CaptureScreen();
    Graphics::DrawFrame();
    Graphics::Present();

    Bitmap shown(picture.Width, picture.Height);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, shown.Width, shown.Height, GL_RGBA, GL_UNSIGNED_BYTE, shown.Pixels.data());
    shown.FlipRows();
    EXPECT_EQ(shown.Pixels, picture.Pixels);
}

// Low rows are cleared to the fog and the sky drawn above them; what is drawn after the sky shows in both.
TEST_F(Render, TheSkyLeavesTheLowRowsToTheFogAndWhatComesAfterIt) {
    ShaderValues::Global().SetColor("_FogColor", kBlue);
    ShaderValues::Global().SetColor("_BottomColor", kGreen);
    ShaderValues::Global().SetColor("_TopColor", kGreen);
    _camera->Background = CameraBackground::Sky;
    AddSquare(kRed.WithAlpha(0.999f), {0, -0.5f, 0});

    const Bitmap picture = Graphics::CaptureScreen();
    EXPECT_EQ(At(picture, 0.1f, 0.1f), kBlue);
    EXPECT_EQ(At(picture, 0.1f, 0.95f), kGreen);
    EXPECT_EQ(At(picture, 0.5f, 0.15f), kRed);
    EXPECT_EQ(At(picture, 0.5f, 0.4f), kRed);
    // Every row is the fog's, the sky's or a mix of the two where they meet: none is left as the target was.
    for (int y = 0; y < picture.Height; ++y) EXPECT_GT(picture.Row(y)[1] + picture.Row(y)[2], 0) << "row " << y;
}

TEST_F(Render, WhatTheFogHidesWhereTheSkyIsFogToo) {
    for (const char* name : {"_SkyboxTint", "_ObjectTint"}) ShaderValues::Global().SetColor(name, Color::White());
    ShaderValues::Global().SetColor("_FogColor", kBlue);
    ShaderValues::Global().SetColor("_BottomColor", kGreen);
    ShaderValues::Global().SetColor("_TopColor", kGreen);
    _camera->Background = CameraBackground::Sky;
    _camera->Orthographic = false;
    _camera->FieldOfView = 90;
    _camera->Outdoors = true;
    _camera->FogStart = 2;
    _camera->FogEnd = 4;
    // Six ahead, past the fog's end and sunk a little: low down, where the sky is the fog, or up against the sky.
    struct Case {
        float y, alpha;
        bool drawn;
    };
    for (const auto& [y, alpha, drawn] : {Case{-3, 1, false}, Case{-3, 0.999f, true}, Case{1, 1, true}}) {
        SCOPED_TRACE(testing::Message() << "at " << y << ", opacity " << alpha);
        const Ref<MeshRenderer> square = AddSquare(kRed.WithAlpha(alpha), {0, y, -4});
        const Bitmap picture = Graphics::CaptureScreen();
        const float seen = 0.5f + (y - 0.15f) / 12;
        EXPECT_EQ(At(picture, 0.5f, seen), kBlue);
        EXPECT_EQ(At(picture, 0.5f, 0.95f), kGreen);
        Graphics::DrawFrame();
        // The sky is one triangle.
        EXPECT_EQ(Graphics::LastFrame().Triangles, drawn ? 3 : 1);
        square->GetNode().DestroyImmediate();
    }
}

// Under the share of the picture that the sky leaves to the fog, no ray rises to the sky's gradient, which starts 0.12
// below level; and that share reaches nearly as high as it may.
TEST(Sky, TheFogAloneLiesUnderTheShareLeftToIt) {
    constexpr float kFoot = -0.12f, kStep = 1.0f / 256;
    const auto height = [](const glm::mat3& screenToRay, float x, float y) {
        return glm::normalize(screenToRay * Vec3(x, y, 1)).y;
    };
    struct Case {
        float pitch, roll;
        bool fog;
    };
    // Looking level, down, down and leaning, up, and upside down.
    for (const auto& [pitch, roll, fog] :
         {Case{0, 0, true}, Case{25, 0, true}, Case{25, 12, true}, Case{-40, 0, false}, Case{0, 180, false}}) {
        SCOPED_TRACE(testing::Message() << "pitch " << pitch << ", roll " << roll);
        const Quat turn =
            glm::angleAxis(glm::radians(pitch), Vec3(1, 0, 0)) * glm::angleAxis(glm::radians(roll), kForward);
        const glm::mat3 screenToRay = glm::mat3_cast(turn) * glm::mat3(Vec3(0.9f, 0, 0), Vec3(0, 0.5f, 0), kForward);
        const float share = FogShareUnderSky(screenToRay);
        EXPECT_EQ(share > 0, fog);

        float lowestSky = 1;
        for (float y = 1; y >= -1; y -= kStep) {
            for (float x = -1; x <= 1; x += kStep) {
                if (height(screenToRay, x, y) > kFoot) lowestSky = y;
            }
        }
        EXPECT_LE(share, (lowestSky + 1) / 2);
        EXPECT_GT(share, (lowestSky + 1) / 2 - 0.03f);
    }
}

TEST(Camera, ScreenAndWorldPointsAgree) {
    Runtime runtime;
    const Ref<Camera> camera = Node::Create("Camera")->Add<Camera>();
    camera->GetNode().SetPosition({1, 5, -7});
    camera->GetNode().SetEuler({20, 30, 0});
    const Vec3 point(4, 2, 3);

    // What is drawn, and where a touch is taken to be, must agree with a shifted lens as well.
    for (const Vec2& shift : {Vec2(0), Vec2(0.05f, 0.2f)}) {
        SCOPED_TRACE(shift.y);
        camera->LensShift = shift;
        const Vec3 screen = camera->WorldToScreenPoint(point);
        const Vec4 clip = camera->ProjectionMatrix() * camera->ViewMatrix() * Vec4(point, 1);
        EXPECT_LT(glm::distance(Vec2(screen), (Vec2(clip) / clip.w + 1.0f) / 2.0f * Screen::Size()), 0.1f);
        EXPECT_LT(glm::distance(camera->ScreenToWorldPoint(screen), point), 0.001f);
        const Ray ray = camera->ScreenPointToRay(screen);
        EXPECT_LT(glm::distance(ray.At(glm::distance(ray.Origin, point)), point), 0.01f);
    }
    // Straight ahead shows off the middle by the shift.
    const Vec3 ahead = camera->GetNode().Position() + camera->GetNode().Rotation() * Vec3(0, 0, 10);
    EXPECT_LT(glm::distance(Vec2(camera->WorldToViewportPoint(ahead)), Vec2(0.55f, 0.7f)), 0.001f);
}

TEST(ParticleSystem, StoppingLetsTheLivingFinish) {
    Runtime runtime;
    const Ref<ParticleSystem> particles = Node::Create("Puff")->Add<ParticleSystem>();
    particles->Looping = true;
    particles->Rate = 30;
    for (int frame = 0; frame < 45; ++frame) Runtime::Step();
    particles->Stop();
    Runtime::Step();
    EXPECT_NEAR(particles->ParticleCount(), 29, 2);
    for (int frame = 0; frame < 31; ++frame) Runtime::Step();
    EXPECT_FALSE(particles->IsPlaying());
}

TEST(CorruptFiles, AreRefused) {
    Runtime runtime;
    EXPECT_FALSE(Texture::Decode(Bitmap(8, 8).EncodePng().substr(0, 40)));
    EXPECT_ANY_THROW(Mesh::Decode("glTF and then nothing of the kind"));
    const Ref<VideoPlayer> video = Node::Create("Video")->Add<VideoPlayer>();
    video->Url = SOURCE_FOLDER "/.gitignore";
    video->Play();
    EXPECT_FALSE(video->IsPlaying());
}

}  // namespace
}  // namespace platform
