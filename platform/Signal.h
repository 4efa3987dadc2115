#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace platform {

template <typename... Args>
class Watch;

/// Something that can be watched. Watches are called in the order in which they started.
template <typename... Args>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    ~Signal() {
        while (!watches.empty()) {
            watches.back()->stop();
        }
    }

    void emit(Args... args) {
        // Handlers start and stop watches, their own included.
        for (Watch<Args...>* watch : std::vector(watches)) {
            if (std::find(watches.begin(), watches.end(), watch) != watches.end()) {
                const auto handler = watch->handler;
                handler(args...);
            }
        }
    }

private:
    friend class Watch<Args...>;

    std::vector<Watch<Args...>*> watches;
};

/// A handler's subscription to a signal. It ends when either of the two is destroyed.
template <typename... Args>
class Watch {
public:
    explicit Watch(std::function<void(Args...)> onSignal) : handler(std::move(onSignal)) {}
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;
    ~Watch() { stop(); }

    /// Does nothing when already watching.
    void start(Signal<Args...>& source) {
        if (!signal) {
            signal = &source;
            source.watches.push_back(this);
        }
    }

    void stop() {
        if (signal) {
            std::erase(std::exchange(signal, nullptr)->watches, this);
        }
    }

private:
    friend class Signal<Args...>;

    std::function<void(Args...)> handler;
    Signal<Args...>* signal = nullptr;
};

} // namespace platform
