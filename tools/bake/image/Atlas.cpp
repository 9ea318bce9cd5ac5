/*
 * Packs sprites onto pages and records where each one lies. BakeAtlas reads the images into slots,
 * places them on shelves and hands each page's slots to WritePage, which draws the page, adds it
 * in two sizes and adds an entry for each sprite. Slots point into the loose sprites' JSON, which
 * must stay unchanged until the pages are written.
 */
#include "bake/image/Atlas.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "bake/image/Pixels.h"

namespace bake {
namespace {

// A limit for sharing, not a fixed size: pages shrink to what their slots cover, and a sprite with
// more room than this still gets placed, on a larger page.
constexpr int kPageSize = 2048;
constexpr int kLargestShared = 1200;
// Room for the edge to be repeated, also at half size.
constexpr int kMargin = 4;

struct Slot {
    Pixels image;
    const Json* entry;
    glm::ivec2 corner{0};

    // Rounds up to even and adds the margin on both sides: 101 x 50 takes 110 x 58. Even rooms
    // keep corners and page sizes even, so that they halve exactly for the small page.
    glm::ivec2 Room() const { return (image.Size() + 1) / 2 * 2 + 2 * kMargin; }
};

void WritePage(const std::string& name, const std::vector<Slot>& slots, Output& output) {
    glm::ivec2 size(0);
    for (const Slot& slot : slots) size = glm::max(size, slot.corner + slot.Room());
    Pixels page(size);
    for (const Slot& slot : slots) {
        const glm::ivec2 room = slot.Room();
        for (int y = 0; y < room.y; ++y) {
            for (int x = 0; x < room.x; ++x) {
                page.At(slot.corner.x + x, slot.corner.y + y) = slot.image.Clamped(x - kMargin, y - kMargin);
            }
        }
    }
    output.AddAsset("atlas", name + "-1x", "png", page.Shrunk(2).ToPng())["size"] = {size.x / 2, size.y / 2};
    Json& atlas = output.AddAsset("atlas", name + "-2x", "png", page.ToPng());
    atlas["size"] = {size.x, size.y};
    // Sprites refer to the large page's file, and their rectangles, which leave out the margin,
    // are in its pixels.
    const std::string file = atlas["file"];
    for (const Slot& slot : slots) {
        Json& sprite = output.AddEntry("sprite", slot.entry->at("key"), file);
        sprite["atlas"] = name;
        sprite["rect"] = {slot.corner.x + kMargin, slot.corner.y + kMargin, slot.image.Size().x, slot.image.Size().y};
        sprite["atlasSize"] = {size.x, size.y};
        for (const char* member : {"border", "pivot", "ppu"}) sprite[member] = slot.entry->at(member);
        if (slot.entry->contains("outline")) sprite["outline"] = slot.entry->at("outline");
    }
}

}  // namespace

std::string AtlasNameOf(const Source& source, const Json& looseSprite) {
    std::string name = Path(source.path).parent_path().generic_string();
    if (name.empty()) name = "sprites";
    // A side of exactly 1200 still shares. In the folder "ui/shop", a wider sprite with the key
    // "gem" gets "ui_shop_gem", the others "ui_shop".
    if (looseSprite["size"][0] > kLargestShared || looseSprite["size"][1] > kLargestShared) name += "/" + source.key;
    std::ranges::replace(name, '/', '_');
    return name;
}

void BakeAtlas(const std::string& name, const std::vector<Path>& images, const Json& looseSprites, Output& output) {
    std::vector<Slot> slots;
    // The two lists run in parallel: entry i describes image i.
    for (size_t i = 0; i < images.size(); ++i)
        slots.push_back({Pixels::FromPng(ReadFile(images[i])), &looseSprites[i]});
    std::ranges::sort(slots, std::greater(), [](const Slot& slot) { return slot.Room().y; });

    // Shelves, tallest first.
    std::vector<std::vector<Slot>> pages(1);
    glm::ivec2 next(0);
    int shelfBottom = 0;
    for (Slot& slot : slots) {
        // A slot that is too wide for the rest of the shelf starts the next one. After rooms of
        // 1000 x 900 and 1000 x 800, one of 600 x 700 goes to (0, 900).
        if (next.x + slot.Room().x > kPageSize) next = {0, shelfBottom};
        // Only the start of a lower shelf can run over the bottom, as later slots on it are no
        // taller. At y = 0 a new page would give no more room.
        if (next.y > 0 && next.y + slot.Room().y > kPageSize) {
            pages.emplace_back();
            next = {0, 0};
            shelfBottom = 0;
        }
        slot.corner = next;
        next.x += slot.Room().x;
        shelfBottom = std::max(shelfBottom, next.y + slot.Room().y);
        // The move empties the slot's image, so Room() must be read before it.
        pages.back().push_back(std::move(slot));
    }
    for (size_t i = 0; i < pages.size(); ++i) {
        WritePage(i == 0 ? name : name + "_" + std::to_string(i + 1), pages[i], output);
    }
}

}  // namespace bake
