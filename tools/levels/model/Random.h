#pragma once

#include "tools/levels/model/Lists.h"

#include <bit>
#include <cstdint>
#include <utility>

namespace design {

/// SplitMix64, with integer arithmetic only. The standard distributions and `std::shuffle` differ between
/// libraries, and the same seed has to give the same level everywhere. For the same reason, never draw
/// twice in one expression: the order of the draws would be up to the compiler.
class Random {
public:
    explicit Random(int seed, int stream = 0)
        : state(static_cast<std::uint64_t>(seed) << 32U | static_cast<std::uint32_t>(stream)) {
        state = next();
    }

    /// From 0 to `count` - 1.
    int below(int count) {
        return static_cast<int>((next() >> 32U) * static_cast<std::uint64_t>(count) >> 32U);
    }

    int between(int lowest, int highest) { return lowest + below(highest - lowest + 1); }
    bool percent(int chance) { return below(100) < chance; }
    int sign() { return percent(50) ? 1 : -1; }

    template <typename List>
    auto& pick(List& list) {
        return at(list, below(sizeOf(list)));
    }

    /// Picks by the items' `weight` fields.
    template <typename List>
    const auto& pickWeighted(const List& list) {
        int total = 0;
        for (const auto& item : list) {
            total += item.weight;
        }
        int index = 0;
        for (int rest = below(total); rest >= at(list, index).weight; ++index) {
            rest -= at(list, index).weight;
        }
        return at(list, index);
    }

    template <typename List>
    void shuffle(List& list) {
        for (int last = sizeOf(list) - 1; last > 0; --last) {
            std::swap(at(list, last), at(list, below(last + 1)));
        }
    }

    /// How much worse a step of an annealing search may be and still be taken. The chance halves with
    /// each multiple of `temperature`.
    int tolerance(int temperature) {
        const int halvings = std::countl_zero(next());
        return halvings * temperature + below(temperature + 1);
    }

private:
    std::uint64_t next() {
        std::uint64_t bits = state += 0x9E3779B97F4A7C15U;
        bits = (bits ^ (bits >> 30U)) * 0xBF58476D1CE4E5B9U;
        bits = (bits ^ (bits >> 27U)) * 0x94D049BB133111EBU;
        return bits ^ (bits >> 31U);
    }

    std::uint64_t state;
};

/// The temperatures of an annealing search: they fall fast at first and linger near the end.
struct Cooling {
    int steps = 0;
    int hottest = 0;
    int coldest = 0;

    int temperatureAt(int step) const {
        const std::int64_t left = std::int64_t{1000} * (steps - step) / steps;
        return coldest + static_cast<int>((hottest - coldest) * left * left * left / 1'000'000'000);
    }
};

} // namespace design
