/*
 * Keeps one list of the enabled drawables, in the order they were enabled. Enabling appends,
 * disabling blanks a slot, and the gaps are closed at the cleanup phase or when the list is next
 * read.
 */
#include "platform/render/Drawable.h"

#include "platform/core/Runtime.h"

namespace platform {

/// The live drawables. One that leaves only blanks its slot, since a tile takes dozens with it at once.
class DrawableList : public System {
public:
    DrawableList() { Runtime::On(Phase::Cleanup, {this, &DrawableList::Compact}); }

    void Add(Drawable& drawable) {
        drawable._slot = _slots.size();
        _slots.push_back(&drawable);
    }

    void Remove(const Drawable& drawable) {
        // A drawable that was never added still has slot 0, so the pointer must match too before
        // anything is blanked.
        if (drawable._slot >= _slots.size() || _slots[drawable._slot] != &drawable) return;
        _slots[drawable._slot] = nullptr;
        _hasGaps = true;
    }

    std::span<Drawable* const> All() {
        Compact();
        return _slots;
    }

private:
    void Compact() {
        if (!std::exchange(_hasGaps, false)) return;
        std::erase(_slots, nullptr);
        // Erasing keeps the order but shifts what follows: after A, null, C, the slot of C goes
        // from 2 to 1.
        for (size_t slot = 0; slot < _slots.size(); ++slot) _slots[slot]->_slot = slot;
    }

    std::vector<Drawable*> _slots;
    bool _hasGaps = false;
};

std::span<Drawable* const> Drawable::All() { return Runtime::Get<DrawableList>().All(); }

void Drawable::OnEnable() { Runtime::Get<DrawableList>().Add(*this); }

void Drawable::OnDisable() { Runtime::Get<DrawableList>().Remove(*this); }

}  // namespace platform
