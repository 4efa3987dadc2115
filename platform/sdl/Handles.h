#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace platform::sdl {

template <auto Destroy>
struct Deleter {
    template <typename T>
    void operator()(T* handle) const {
        Destroy(handle);
    }
};

/// Owns an object of a C library, and frees it with `Destroy`.
template <typename T, auto Destroy>
using Handle = std::unique_ptr<T, Deleter<Destroy>>;

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;
using Texture = Handle<SDL_Texture, SDL_DestroyTexture>;

/// A failure at start-up. Its message says what could not be done, then SDL's reason.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& what) : std::runtime_error(what + ": " + SDL_GetError()) {}
};

} // namespace platform::sdl
