#pragma once

#include "platform/sdl/Painter.h"

#include <map>

namespace platform::sdl {

/// A painting as a texture. It has none where painting failed, and then draws nothing.
struct Sprite {
    Texture texture;
    /// About the origin that it was painted for.
    Rect area;
};

/// Paints each thing once, and keeps it for as long as it stays in use.
template <typename Key>
class SpriteCache {
public:
    template <typename Paint>
    const Sprite& get(SDL_Renderer& renderer, const Key& key, const Paint& paint) {
        const auto [found, isNew] = entries.try_emplace(key);
        Entry& entry = found->second;
        entry.idleFrames = 0;
        if (isNew) {
            if (const auto [surface, offset] = paint(); surface) {
                entry.sprite = {Texture(SDL_CreateTextureFromSurface(&renderer, surface.get())),
                                {offset.x, offset.y, surface->w, surface->h}};
            }
        }
        return entry.sprite;
    }

    /// Called once a frame; drops what has gone unused for more than `frames` of them.
    void expire(int frames) {
        for (auto entry = entries.begin(); entry != entries.end();) {
            entry = ++entry->second.idleFrames > frames ? entries.erase(entry) : std::next(entry);
        }
    }

    void clear() { entries.clear(); }

private:
    struct Entry {
        Sprite sprite;
        int idleFrames = 0;
    };

    std::map<Key, Entry> entries;
};

} // namespace platform::sdl
