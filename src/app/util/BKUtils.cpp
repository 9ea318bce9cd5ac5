/*
 * Gathers stateless helpers for easing and angles, scaling, text and XML, colours, meshes, layers
 * and nodes. They work from their arguments alone, so no call has to come before another.
 * Malformed input, such as an odd byte count, a bad colour digit or an unclosed tag, ends in a
 * failed `Check`.
 */
#include "app/util/BKUtils.h"

#include <bit>
#include <charconv>

#include "app/util/StringExtension.h"
#include "platform/render/Mesh.h"
#include "platform/ui/Graphic.h"

namespace Brackenloft::Utils::BKUtils {
namespace {

constexpr float kByteMax = 255;

// Shifts by one span at most: in 0 to 360, -10 gives 350 and 370 gives 10, but 725 gives 365. Both
// bounds count as inside, so 360 stays 360.
template <class Number>
Number WrapOnce(Number val, Number min, Number max) {
    if (val < min) return val - min + max;
    return val > max ? val - max + min : val;
}

float ChannelFromHex(std::string_view digits) {
    uint8_t channel = 0;
    const char* const end = digits.data() + digits.size();
    // Parsing stops at the first character that is no digit, so "1G" ends early and fails here.
    Check(std::from_chars(digits.data(), end, channel, 16).ptr == end, "A colour needs hexadecimal digits");
    return channel / kByteMax;
}

/// Takes the next tag, or the text up to it, off the front of `doc`.
std::string_view TakeXmlToken(std::string_view& doc) {
    // With no tag left this is `npos`, and the token is the whole remaining text.
    size_t end = doc.find('<');
    if (end == 0) {
        // Comments and CDATA may hold a '>' of their own, so each is read up to its own closer.
        const std::string_view closer = doc.starts_with("<!--") ? "-->" : doc.starts_with("<![CDATA[") ? "]]>" : ">";
        end = doc.find(closer);
        Check(end != doc.npos, "An XML tag is not closed");
        end += closer.size();
    }
    const std::string_view token = doc.substr(0, end);
    doc.remove_prefix(token.size());
    return token;
}

}  // namespace

float EaseInOut(float curTime, float startVal, float changeVal, float duration) {
    // Runs from 0 to 2, with the halfway point at 1. For a change of 10 from 0 over 2 seconds, 0.5
    // s gives 1.25 and 1.5 s gives 8.75.
    const float t = curTime / (duration / 2);
    if (t < 1) return startVal + changeVal / 2 * t * t;
    return startVal - changeVal / 2 * ((t - 1) * (t - 3) - 1);
}

Vec3 Bezier(Vec3 start, Vec3 startControl, Vec3 endControl, Vec3 end, float t) {
    const float u = 1 - t;
    return u * u * u * start + 3 * u * u * t * startControl + 3 * u * t * t * endControl + t * t * t * end;
}

float GetDistance(Vec2 vec1, Vec2 vec2) {
    return glm::distance(vec1, vec2);
}

float GetAngle(Vec2 start, Vec2 end) {
    return glm::degrees(GetDegrees(start, end));
}

float GetDegrees(Vec2 start, Vec2 end) {
    return std::atan2(end.y - start.y, end.x - start.x);
}

Vec3 GetXY(float speed, float angle) {
    return Vec3(AngleToVector(angle) * speed, 0);
}

Vec2 AngleToVector(float angleInDegrees) {
    return {std::cos(glm::radians(angleInDegrees)), std::sin(glm::radians(angleInDegrees))};
}

float Angle(Vec2 self) {
    // The arc tangent gives negative angles below the x axis; wrapping turns -90 into 270.
    return Wrap(GetAngle({}, self), 360);
}

float WrapFloat(float val, float min, float max) {
    return WrapOnce(val, min, max);
}

int WrapInt(int val, int min, int max) {
    return WrapOnce(val, min, max);
}

Vec2 Resize(Vec2 originalSize, Vec2 newSize) {
    // The smaller ratio keeps both sides inside: 200x100 into 100x100 gives 0.5, where
    // `ResizeToFit` gives 1.
    return Vec2(std::min(newSize.x / originalSize.x, newSize.y / originalSize.y));
}

Vec2 ResizeToFit(Vec2 originalSize, Vec2 newSize) {
    return Vec2(std::max(newSize.x / originalSize.x, newSize.y / originalSize.y));
}

std::vector<uint8_t> StringToByteArray(std::u16string_view str) {
    std::vector<uint8_t> bytes;
    for (const char16_t unit : str) {
        // The unit 0x20AC becomes AC, then 20.
        bytes.push_back(unit & 0xFF);
        bytes.push_back(unit >> 8);
    }
    return bytes;
}

std::u16string ByteArrayToString(std::span<const uint8_t> bytes) {
    Check(bytes.size() % 2 == 0, "Text needs an even number of bytes");
    std::u16string text;
    for (size_t i = 0; i < bytes.size(); i += 2) text += static_cast<char16_t>(bytes[i] | bytes[i + 1] << 8);
    return text;
}

std::string EscapeString(std::string_view str, std::string_view charToFind, std::string_view charToReplace) {
    std::string encoded;
    // Unsigned, because `isalnum` is undefined for the negative values that a signed char may
    // give.
    for (const unsigned char byte : str) {
        if (byte == ' ') {
            encoded += '+';
        } else if (byte < 0x80 && (std::isalnum(byte) || std::string_view("-_.*").find(byte) != str.npos)) {
            encoded += byte;
        } else {
            encoded += fmt::format("%{:02x}", byte);
        }
    }
    // Runs on the encoded text, so `charToFind` must be in encoded form, with lower-case hex:
    // "%2f" for a slash.
    return StringExtension::Replace(encoded, charToFind, charToReplace);
}

std::string SanitizeString(std::string_view str) {
    return StringExtension::Replace(StringExtension::Replace(str, "\\n", "\n"), "%26", "&");
}

// Walks the tokens while tracking the nesting depth. `<a><b>x</b></a>` becomes three lines: `<a>`,
// then `<b>x</b>` after one tab, then `</a>`.
std::string BeautifyXML(std::string_view doc) {
    std::string written;
    size_t depth = 0;
    bool afterText = false;
    while (!doc.empty()) {
        const std::string_view token = TakeXmlToken(doc);
        if (token.find_first_not_of(" \t\r\n") == token.npos) continue;
        const bool isText = !token.starts_with('<') || token.starts_with("<![CDATA[");
        const bool closes = token.starts_with("</");
        // Lowered before the line is written, so a closing tag lines up with its opening one.
        // Stray closers leave the depth at zero.
        if (closes && depth > 0) --depth;
        // Text stays on the line of its tags, since blanks around it would change it.
        if (!written.empty() && !isText && !afterText) written.append("\n").append(depth, '\t');
        written += token;
        afterText = isText;
        // Declarations, comments and self-closing tags have no closer, so they must not deepen the
        // indent.
        if (!isText && !closes && token[1] != '?' && token[1] != '!' && !token.ends_with("/>")) ++depth;
    }
    // Existing CR LF pairs are reduced first; otherwise they would end up as CR CR LF.
    return StringExtension::Replace(StringExtension::Replace(written, "\r\n", "\n"), "\n", "\r\n");
}

std::string ParseAmazonStoreLink(std::string_view url, std::string_view deviceModel, std::string_view webHost) {
    constexpr std::string_view kAppLink = "amzn://apps/android?";
    const bool hasStoreApp = StringExtension::ToLowerAscii(deviceModel).find("amazon") != url.npos;
    if (hasStoreApp || StringExtension::ToLowerAscii(url).find(kAppLink) == url.npos) return std::string(url);
    return fmt::format("http://{}/gp/mas/dl/android?{}", webHost, url.substr(kAppLink.size()));
}

std::string ColourToHex(Color color) {
    // Without the clamp a channel of 1.2 would give 306, which takes three hex digits.
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * kByteMax); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

Color HexToColour(std::string_view hex) {
    if (hex.empty()) return Color::Black();
    if (hex.starts_with('#')) hex.remove_prefix(1);
    // Digits after the sixth are ignored, and the alpha is 1 whatever they say.
    Check(hex.size() >= 6, "A colour needs six digits");
    return {ChannelFromHex(hex.substr(0, 2)), ChannelFromHex(hex.substr(2, 2)), ChannelFromHex(hex.substr(4, 2)), 1};
}

void SetAlpha(Ref<Graphic> image, float alpha) {
    image->Tint.a = alpha;
}

AssetPtr<Mesh> CreateMesh() {
    const std::vector<MeshVertex> corners{{{1, 1, 0}, kForward, {1, 1}},
                                          {{0, 1, 0}, kForward, {1, 0}},
                                          {{1, 0, 0}, kForward, {0, 1}},
                                          {{0, 0, 0}, kForward, {0, 0}}};
    // The two triangles share the edge between corners 1 and 2 and wind the same way, so both face
    // the same side.
    return MakeAsset<Mesh>(corners, std::vector<uint32_t>{0, 1, 2, 2, 1, 3});
}

int LayerMaskToInt(LayerMask mask) {
    // Bits 101 have a width of 3, which gives layer 2; an empty mask has width 0, which gives -1.
    return mask.Has(Layers::kCount - 1) ? -1 : static_cast<int>(std::bit_width(mask.Bits)) - 1;
}

std::vector<Ref<Node>> GetChildrenWithTagType(NodeRef parentObject, std::string_view tagType, bool recursive) {
    std::vector<Ref<Node>> tagged;
    for (const Ref<Node>& child : parentObject->Children()) {
        if (child->Tag() == tagType) tagged.push_back(child);
        // A child comes before its own descendants in the result. The starting node itself is not
        // tested.
        if (recursive) std::ranges::copy(GetChildrenWithTagType(child, tagType, true), std::back_inserter(tagged));
    }
    return tagged;
}

// Takes the callback by value, since the routine resumes after the caller's own copy may be gone.
Routine WaitThenInvoke(Callback<> callback, float delay) {
    co_await Seconds(delay);
    callback();
}

}  // namespace Brackenloft::Utils::BKUtils
