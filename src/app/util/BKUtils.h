#pragma once

#include "app/Game.h"

namespace platform {
class Graphic;
class Mesh;
}  // namespace platform

/// The framework's odds and ends. Angles are in degrees unless it says otherwise.
namespace Brackenloft::Utils::BKUtils {

/// Quadratic, from `startVal` to `startVal + changeVal`.
float EaseInOut(float curTime, float startVal, float changeVal, float duration);
Vec3 Bezier(Vec3 start, Vec3 startControl, Vec3 endControl, Vec3 end, float t);

float GetDistance(Vec2 vec1, Vec2 vec2);
float GetAngle(Vec2 start, Vec2 end);
/// In radians, despite its name.
float GetDegrees(Vec2 start, Vec2 end);
Vec3 GetXY(float speed, float angle);
Vec2 AngleToVector(float angleInDegrees);
/// In [0, 360).
float Angle(Vec2 self);

/// These two wrap once only.
float WrapFloat(float val, float min, float max);
int WrapInt(int val, int min, int max);

/// The uniform scale at which a picture fits inside `newSize`.
Vec2 Resize(Vec2 originalSize, Vec2 newSize);
/// The uniform scale at which a picture covers `newSize`.
Vec2 ResizeToFit(Vec2 originalSize, Vec2 newSize);

/// Two bytes for each code unit, low byte first.
std::vector<uint8_t> StringToByteArray(std::u16string_view str);
std::u16string ByteArrayToString(std::span<const uint8_t> bytes);
/// Form-encodes the text, then makes one replacement throughout.
std::string EscapeString(std::string_view str, std::string_view charToFind, std::string_view charToReplace);
/// Restores escaped line breaks and ampersands.
std::string SanitizeString(std::string_view str);
/// Indents a document with tabs, and ends its lines with CR LF.
std::string BeautifyXML(std::string_view doc);
/// Turns a link to the Amazon store's app into one to its web page on `webHost`, unless the device has that app.
std::string ParseAmazonStoreLink(std::string_view url, std::string_view deviceModel, std::string_view webHost);

/// "RRGGBB".
std::string ColourToHex(Color color);
/// From "RRGGBB" or "#RRGGBB"; black for empty text.
Color HexToColour(std::string_view hex);
inline Color SetAlpha(Color color, float alpha) {
    return color.WithAlpha(alpha);
}
void SetAlpha(Ref<Graphic> image, float alpha);

/// A unit quad.
AssetPtr<Mesh> CreateMesh();
/// The highest layer of the mask; -1 if it is empty or holds layer 31.
int LayerMaskToInt(LayerMask mask);
std::vector<Ref<Node>> GetChildrenWithTagType(NodeRef parentObject, std::string_view tagType, bool recursive);
/// Waits `delay` seconds of game time.
Routine WaitThenInvoke(Callback<> callback, float delay);

}  // namespace Brackenloft::Utils::BKUtils
