#include "model/BuildChanges.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "model/CommonHero.h"
#include "model/CommonItem.h"

namespace {

struct Observer {
    std::uint64_t id;
    std::shared_ptr<std::function<void(const Build&)>> notify;
};

std::vector<Observer> g_observers;
std::uint64_t g_lastId = 0;

}  // namespace

Build CurrentBuild() {
    const CHero& h = CurrentHero;
    return {.heroSN = h.HeroSN,
            .level = h.Level,
            .slots = Inventory,
            .extras = {h.ExtraStrength, h.ExtraAgility, h.ExtraIntelligence, h.ExtraArmor,
                       h.ExtraDamagePercent, h.ExtraDamage}};
}

BuildSubscription::BuildSubscription(BuildSubscription&& other) noexcept
    : m_id(std::exchange(other.m_id, 0)) {}

BuildSubscription& BuildSubscription::operator=(BuildSubscription&& other) noexcept {
    if (this != &other) {
        unsubscribe();
        m_id = std::exchange(other.m_id, 0);
    }
    return *this;
}

BuildSubscription::~BuildSubscription() {
    unsubscribe();
}

void BuildSubscription::unsubscribe() {
    if (m_id == 0) return;
    std::erase_if(g_observers, [&](const Observer& o) { return o.id == m_id; });
    m_id = 0;
}

BuildSubscription SubscribeToBuildChanges(std::function<void(const Build&)> observer) {
    g_observers.push_back(
        {++g_lastId, std::make_shared<std::function<void(const Build&)>>(std::move(observer))});
    return BuildSubscription(g_lastId);
}

void NotifyBuildChanged() {
    if (g_observers.empty()) return;
    const Build build = CurrentBuild();
    // A copy: observers may subscribe or unsubscribe while being told. One
    // removed meanwhile is not told any more.
    const std::vector<Observer> observers = g_observers;
    for (const Observer& o : observers) {
        const bool stillSubscribed = std::any_of(g_observers.begin(), g_observers.end(),
                                                 [&](const Observer& s) { return s.id == o.id; });
        if (stillSubscribed) (*o.notify)(build);
    }
}
