/*
 * Turns ABC text into samples by running abc2midi and then fluidsynth on files in a scratch
 * folder, and reads the result back through Wave::Read. The audio goes on after the last note
 * while the instruments ring out, so the written length is worked out from the MIDI file's ticks
 * and tempos and stored in loopFrames. An error that abc2midi logs becomes a Problem placed in the
 * source.
 */
#include "bake/sound/Abc.h"

#include <cmath>
#include <map>

#include "bake/core/Host.h"

namespace bake {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";
constexpr std::string_view kErrorPrefix = "Error in line-char ";

/// Reads just enough of a MIDI file to tell how long its music is.
class MidiLength {
public:
    explicit MidiLength(std::string bytes) : _bytes(std::move(bytes)) {
        // The track count follows the "MThd" tag, a four-byte length and a two-byte format, so it
        // starts at byte 10.
        _at = kTrackCountOffset;
        const size_t tracks = Fixed(2);
        _ticksPerBeat = Fixed(2);
        for (size_t i = 0; i < tracks; ++i) ReadTrack();
    }

    double Seconds() const {
        // abc2midi ends a track a few ticks late.
        const size_t grid = _ticksPerBeat / 4;
        // Rounds to the nearest quarter of a beat: at 480 ticks a beat the grid is 120, and a last
        // tick of 1918 becomes 1920.
        const size_t end = (_lastTick + grid / 2) / grid * grid;
        double microseconds = 0;
        for (auto tempo = _tempos.begin(); tempo != _tempos.end() && tempo->first < end; ++tempo) {
            const auto next = std::next(tempo);
            const size_t until = next == _tempos.end() ? end : std::min(end, next->first);
            // A tempo holds until the next one or the end: 960 ticks at 500000 with 480 ticks a
            // beat add one second.
            microseconds += static_cast<double>((until - tempo->first) * tempo->second) / _ticksPerBeat;
        }
        return microseconds / 1e6;
    }

private:
    static constexpr size_t kTrackCountOffset = 10;
    static constexpr size_t kMeta = 0xFF, kTempo = 0x51, kSystem = 0xF0, kProgram = 0xC0, kPitchBend = 0xE0;

    size_t Fixed(int length) {
        size_t value = 0;
        while (length-- > 0) value = value << 8 | static_cast<unsigned char>(_bytes.at(_at++));
        return value;
    }

    // Each byte gives seven bits, highest first, and a set top bit means that another follows:
    // 0x81 0x48 is 128 + 72 = 200.
    size_t Variable() {
        for (size_t value = 0;;) {
            const size_t byte = Fixed(1);
            value = value << 7 | (byte & 0x7F);
            if (byte < 0x80) return value;
        }
    }

    void ReadTrack() {
        Fixed(4);
        const size_t length = Fixed(4);
        const size_t end = _at + length;
        size_t tick = 0;
        size_t status = 0;
        while (_at < end) {
            tick += Variable();
            // A byte below 0x80 is already data: the event reuses the last status, and the byte
            // must stay unread.
            if (_bytes.at(_at) & 0x80) status = Fixed(1);
            if (status < kSystem) {
                // Program change and channel pressure carry one data byte, the other channel
                // events two.
                _at += status >= kProgram && status < kPitchBend ? 1 : 2;
                continue;
            }
            // Only a meta event has a type byte before its size, so the short circuit must keep
            // Fixed from running for the rest.
            const bool isTempo = status == kMeta && Fixed(1) == kTempo;
            const size_t size = Variable();
            if (isTempo) {
                // Tempos from every track share one map, and one at tick 0 replaces the default.
                _tempos[tick] = Fixed(3);
            } else {
                _at += size;
            }
        }
        _lastTick = std::max(_lastTick, tick);
    }

    std::string _bytes;
    size_t _at = 0;
    size_t _ticksPerBeat = 0;
    size_t _lastTick = 0;
    /// Microseconds a beat, by the tick from which they hold.
    std::map<size_t, size_t> _tempos = {{0, 500000}};
};

}  // namespace

Wave RenderAbc(const std::string& abc, int channels, const Place& place) {
    const ScratchFolder scratch;
    const std::string tune = scratch.File("tune.abc"), midi = scratch.File("tune.mid"), wav = scratch.File("tune.wav");
    const bool hasNumber = abc.starts_with("X:") || abc.find("\nX:") != std::string::npos;
    WriteFile(tune, (hasNumber ? "" : "X:1\n") + abc + "\n");

    // abc2midi carries on after an error, with notes missing.
    const std::string log = RunTool({"abc2midi", tune, "-o", midi});
    if (const size_t error = log.find(kErrorPrefix); error != std::string::npos) {
        // Without a line break after the error, the count is still large enough for substr to take
        // the rest of the log.
        const std::string message = log.substr(error, log.find('\n', error) - error);
        const int line = std::stoi(message.substr(kErrorPrefix.size()));
        throw Problem({place.file, place.line + std::max(0, line - 1)}, message);
    }
    RunTool({"fluidsynth", "-ni", "-q", "-o", "synth.dynamic-sample-loading=1", "-O", "float", "-r",
             std::to_string(Wave::kRate), "-F", wav, kSoundFont, midi});
    Wave wave = Wave::Read(wav, channels);
    // Replaces the full length that Read has set, so that FoldIntoLoop treats the ring-out as
    // overhang.
    wave.loopFrames = std::lround(MidiLength(ReadFile(midi)).Seconds() * Wave::kRate);
    return wave;
}

}  // namespace bake
