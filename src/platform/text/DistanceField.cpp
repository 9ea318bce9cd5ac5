/*
 * Measures how far each pixel of a coverage picture lies from the shape's edge and stores that,
 * signed, at half the resolution. MakeDistanceField runs SquaredDistances twice, to the shape and
 * to its surroundings, and subtracts the roots. Each run spreads squared distances down the
 * columns and then along the rows of that result, which gives two-dimensional distances from
 * one-dimensional passes.
 */
#include "platform/text/DistanceField.h"

#include <limits>

namespace platform {

namespace {

// Must stay finite: two infinite values would make Crossing subtract infinity from infinity and
// yield NaN.
constexpr float kFar = 1e9f;

/// Replaces each value of a line with the least sum of any value and the square of the distance to it, by finding the
/// lower envelope of their parabolas.
class LineSpreader {
public:
    explicit LineSpreader(int longest) : _values(longest), _apexes(longest), _starts(longest + 1) {}

    void Spread(float* line, int count, int stride) {
        for (int i = 0; i < count; ++i) _values[i] = line[i * stride];

        int top = 0;
        _apexes[0] = 0;
        // No crossing lies at or below minus infinity, so the loop that drops hidden parabolas
        // stops at the first one.
        _starts[0] = -kEndless;
        _starts[1] = kEndless;
        for (int i = 1; i < count; ++i) {
            while (Crossing(_apexes[top], i) <= _starts[top]) --top;
            _starts[top + 1] = Crossing(_apexes[top], i);
            _apexes[++top] = i;
            _starts[top + 1] = kEndless;
        }
        for (int i = 0, at = 0; i < count; ++i) {
            while (_starts[at + 1] < i) ++at;
            line[i * stride] = _values[_apexes[at]] + (i - _apexes[at]) * (i - _apexes[at]);
        }
    }

private:
    static constexpr float kEndless = std::numeric_limits<float>::infinity();

    float Crossing(int a, int b) const { return (_values[b] - _values[a] + b * b - a * a) / (2 * (b - a)); }

    std::vector<float> _values;
    std::vector<int> _apexes;
    std::vector<float> _starts;
};

/// Each pixel's squared distance to the shape, or to what is not the shape.
std::vector<float> SquaredDistances(const Bitmap& coverage, bool toShape) {
    std::vector<float> grid(coverage.Pixels.size());
    for (size_t i = 0; i < grid.size(); ++i) {
        const float covered = (toShape ? coverage.Pixels[i] : 255 - coverage.Pixels[i]) / 255.0f;
        const float gap = std::max(0.5f - covered, 0.0f);
        // A pixel a quarter covered counts as 0.25 from the edge and starts at 0.0625, one at
        // least half covered starts at 0, and an untouched one gets its distance from the others.
        grid[i] = covered == 0 ? kFar : gap * gap;
    }
    LineSpreader spreader(std::max(coverage.Width, coverage.Height));
    for (int x = 0; x < coverage.Width; ++x) spreader.Spread(&grid[x], coverage.Height, coverage.Width);
    for (int y = 0; y < coverage.Height; ++y) spreader.Spread(&grid[y * coverage.Width], coverage.Width, 1);
    return grid;
}

}  // namespace

Bitmap MakeDistanceField(const Bitmap& coverage, float reach) {
    const std::vector<float> outside = SquaredDistances(coverage, true);
    const std::vector<float> inside = SquaredDistances(coverage, false);
    const auto depth = [&](int x, int y) {
        const int i = y * coverage.Width + x;
        return std::sqrt(inside[i]) - std::sqrt(outside[i]);
    };

    Bitmap field(coverage.Width / 2, coverage.Height / 2, 1);
    for (int y = 0; y < field.Height; ++y) {
        for (int x = 0; x < field.Width; ++x) {
            const float mean = (depth(2 * x, 2 * y) + depth(2 * x + 1, 2 * y) + depth(2 * x, 2 * y + 1) +
                                depth(2 * x + 1, 2 * y + 1)) /
                               4;
            // Two coverage pixels make one field pixel. With a reach of 12, a mean of 12 is 6
            // field pixels inside and gives 0.5 + 6 / 24 = 0.75, stored as 191.
            const float inFieldPixels = mean / 2;
            field.Row(y)[x] = RoundToInt(255 * Clamp01(0.5f + inFieldPixels / (2 * reach)));
        }
    }
    return field;
}

}  // namespace platform
