#pragma once
// The window root's floating combat texts: damage to NPCs (ordinary and
// critical, each thinned per burst), a hero's HP and energy changes, money
// gained and the award of an item sale.  Each text comes from a pool of
// GameObjectManager filled at battle scene entry (the award from the
// resource pool), is placed over the projected world point under the root's
// panel for dynamic widgets, written, coloured and played; an empty pool
// shows nothing.  Damage and money texts share one alternating lift of
// 20 px above and below their base height.  The root hands it its topics
// through IToolkitHudHandlers.  Main thread.
//
// It lives with the HUD numbers it drives, above the toolkit (it uses the
// burst limiter and the number components).

#include <cstdint>
#include <string>
#include <string_view>

#include "Platform/Engine/Math/Color.h"
#include "Platform/Engine/Math/Vector3.h"
#include "frontend/hud/DamageBurst.h"

namespace Engine {
class GameObject;
}

class FloatingCombatTexts {
public:
    static constexpr float c_DefaultRecycle = 10.0f;
    static constexpr int c_BaseLift = 100;
    static constexpr int c_CutLift = -50;
    static inline const Engine::Color c_White{1.0f, 1.0f, 1.0f, 1.0f};
    static inline const Engine::Color c_Gold{0.92549f, 0.7098f, 0.0f, 1.0f};

    static FloatingCombatTexts& Instance();

    void ShowbloodFlyTemplate(float x, float y, float z, std::int32_t damage, bool isOrdinaryDamage);
    void ShowCriticalDamage(float x, float y, float z, std::int32_t damage, bool isOrdinaryDamage);
    void ShowAddHPForHero(float x, float y, float z, std::int32_t amount);
    void ShowAddMPForHero(float x, float y, float z, std::int32_t amount);
    void ShowGainMoney(float x, float y, float z, std::int32_t amount);
    void SellAward(std::int32_t money, std::int32_t gold);

    // The text of the last number shown (null when the last event showed
    // nothing), for tests and the fight's record.
    Engine::GameObject* LastShown() const { return m_LastShown; }
    std::int32_t offsetheight() const { return m_OffsetHeight; }
    // Back to the start of a run: lift 20, no burst (tests).
    void Reset();

private:
    void ShowDamage(std::string_view kind, DamageBurst& burst, float x, float y, float z, std::int32_t damage,
                    bool isOrdinaryDamage);
    // The next text of the kind, attached, placed and written; null when the
    // pool is empty.
    Engine::GameObject* Show(std::string_view kind, const Engine::Vector3& world, int lift, const std::string& text);
    int TakeAlternatingLift();

    DamageBurst m_BloodFly;
    DamageBurst m_CriticalDamage;
    std::int32_t m_OffsetHeight = 20;
    Engine::GameObject* m_LastShown = nullptr;
};
