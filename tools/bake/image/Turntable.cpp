/*
 * Renders the backdrop once, blends the turned picture over a copy of it for each frame, and has
 * ffmpeg join the numbered PNG files into a video. The scratch folder holds the frames and the
 * video until its bytes are read.
 */
#include "bake/image/Turntable.h"

#include "bake/image/Picture.h"
#include "bake/image/Svg.h"

namespace bake {
namespace {

constexpr int kFramesPerSecond = 15;
constexpr int kLongestSeconds = 20;

}  // namespace

std::string FilmTurntable(const Source& source, const Sources& sources) {
    const Value video = Value::Parse(source);
    video.AllowOnly("seconds picture backdrop");
    Source drawing = source;
    drawing.text = video.Required("backdrop").Text();
    const Pixels backdrop = RenderSvg(drawing, sources);

    const ScratchFolder scratch;
    const int frames = video["seconds"].WholeOr(4, 1, kLongestSeconds) * kFramesPerSecond;
    for (int number = 0; number < frames; ++number) {
        Pixels frame = backdrop;
        // The angle stops one step short of 360: 4 seconds make 60 frames of 6 degrees, so the
        // last is at 354 and leads into the first at 0.
        frame.Overlay(DrawPicture(video.Required("picture"), sources, frame.Size(), 360.0f * number / frames), {0, 0});
        WriteFile(scratch.File(fmt::format("{}.png", number)), frame.ToPng());
    }
    RunTool({"ffmpeg", "-loglevel", "error", "-framerate", std::to_string(kFramesPerSecond), "-i",
             scratch.File("%d.png"), "-pix_fmt", "yuv420p", scratch.File("video.mp4")});
    return ReadFile(scratch.File("video.mp4"));
}

}  // namespace bake
