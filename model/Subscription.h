#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// Keeps an observer told until it is dropped or unsubscribed. Outliving the
// list it came from is harmless.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : m_cancel(std::move(cancel)) {}
    Subscription(Subscription&& other) noexcept : m_cancel(std::exchange(other.m_cancel, {})) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            unsubscribe();
            m_cancel = std::exchange(other.m_cancel, {});
        }
        return *this;
    }
    ~Subscription() { unsubscribe(); }

    // Stops the notifications; also done on destruction.
    void unsubscribe() {
        if (m_cancel) std::exchange(m_cancel, {})();
    }

private:
    std::function<void()> m_cancel;
};

// Observers told in the order they subscribed. One may subscribe or
// unsubscribe (itself or another) while being told; one removed meanwhile
// is not told any more.
template <typename... Args>
class ObserverList {
public:
    [[nodiscard]] Subscription subscribe(std::function<void(Args...)> observer) {
        const std::uint64_t id = ++m_lastId;
        m_entries->push_back({id, std::make_shared<std::function<void(Args...)>>(
                                      std::move(observer))});
        std::weak_ptr<std::vector<Entry>> entries = m_entries;
        return Subscription([entries, id] {
            if (const auto list = entries.lock())
                std::erase_if(*list, [&](const Entry& e) { return e.id == id; });
        });
    }

    bool empty() const { return m_entries->empty(); }

    void notify(const Args&... args) const {
        const std::vector<Entry> observers = *m_entries;  // the list may change meanwhile
        for (const Entry& o : observers) {
            const bool stillSubscribed = std::any_of(
                m_entries->begin(), m_entries->end(), [&](const Entry& e) { return e.id == o.id; });
            if (stillSubscribed) (*o.notify)(args...);
        }
    }

private:
    struct Entry {
        std::uint64_t id;
        std::shared_ptr<std::function<void(Args...)>> notify;
    };
    std::shared_ptr<std::vector<Entry>> m_entries = std::make_shared<std::vector<Entry>>();
    std::uint64_t m_lastId = 0;
};
