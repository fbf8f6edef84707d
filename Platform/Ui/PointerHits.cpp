/*
 * Keeps one process-wide list of registered hit testers and answers every pointer question by
 * walking it in registration order. TopmostAt asks each tester for a rank and keeps the highest,
 * while OutrankedBy starts from the rank the caller already has and skips the caller's own tester.
 * The list is walked in place, so a tester must not register or unregister systems while it runs.
 */
#include "Platform/Ui/PointerHits.h"

#include <algorithm>
#include <vector>

#include "Platform/Engine/Input/Input.h"

namespace Ui {

namespace {

struct System {
    PointerHits::SystemId Id = 0;
    std::string Name;
    PointerHits::HitTester Tester;
};

std::vector<System>& Systems()
{
    // Built on first use, so a Register call made during another file's static initialization
    // still finds a constructed list.
    static std::vector<System> s_Systems;
    return s_Systems;
}

PointerHits::SystemId s_LastId = 0;

}

PointerHits::SystemId PointerHits::Register(std::string name, HitTester tester)
{
    // Incremented before use: the first id is 1, which leaves 0 for no system, and an unregistered
    // id is not handed out again.
    Systems().push_back({++s_LastId, std::move(name), std::move(tester)});
    return s_LastId;
}

void PointerHits::Unregister(SystemId id)
{
    std::erase_if(Systems(), [id](const System& system) { return system.Id == id; });
}

PointerHits::SystemId PointerHits::TopmostAt(const Engine::Vector2& screenPoint)
{
    SystemId best = 0;
    PointerHitRank bestRank;
    for (const System& system : Systems()) {
        if (!system.Tester)
            continue;
        const std::optional<PointerHitRank> rank = system.Tester(screenPoint);
        // The test for 0 admits the first hit whatever its rank: a lone hit of {-1, 0, 0} is below
        // the default {0, 0, 0} and would otherwise be lost.
        if (rank && (best == 0 || *rank > bestRank)) {
            best = system.Id;
            bestRank = *rank;
        }
    }
    return best;
}

PointerHits::SystemId PointerHits::OutrankedBy(SystemId self, const std::optional<PointerHitRank>& ownRank,
                                               const Engine::Vector2& screenPoint)
{
    SystemId best = ownRank ? self : 0;
    std::optional<PointerHitRank> bestRank = ownRank;
    bool selfPassed = false;
    for (const System& system : Systems()) {
        if (system.Id == self) {
            selfPassed = true;
            continue;
        }
        if (!system.Tester)
            continue;
        const std::optional<PointerHitRank> rank = system.Tester(screenPoint);
        if (!rank)
            continue;
        // Systems are visited in registration order, so of equal ranks the
        // one seen first stays; only the asking system, whose rank was
        // known before the loop, yields to an equal one registered earlier.
        const bool tieBeforeSelf = best == self && !selfPassed && *rank == *bestRank;
        // With self at {0, 5, 0}, an equal rank from a system registered earlier takes over; from
        // a later one it does not.
        if (!bestRank || *rank > *bestRank || tieBeforeSelf) {
            best = system.Id;
            bestRank = rank;
        }
    }
    return best == self ? 0 : best;
}

bool PointerHits::IsPointerOverUi()
{
    if (Engine::Input::TouchCount() > 0)
        return IsPointerOverUi(Engine::Input::GetTouch(0).Position);
    const Engine::Vector3 mouse = Engine::Input::MousePosition();
    return IsPointerOverUi({mouse.x, mouse.y});
}

std::string_view PointerHits::SystemName(SystemId id)
{
    // The returned view points into the list's own string, so use it before the list changes.
    for (const System& system : Systems())
        if (system.Id == id)
            return system.Name;
    return {};
}

}
