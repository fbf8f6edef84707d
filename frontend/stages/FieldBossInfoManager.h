/*
 * Declares a window with two lists of cells that are made once and then only counted or clicked.
 */
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Math/Vector3.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

namespace Engine {
class Collider;
}

class FieldBossInfoManager : public WindowBase {
public:
    static constexpr const char* c_WindowName = "FieldBossInfoUI";
    static constexpr int c_BossCells = 10;
    static constexpr int c_AwardCells = 6;

    FieldBossInfoManager()
        : WindowBase(WindowFamily::Toolkit)
    { }
    FieldBossInfoManager(const FieldBossInfoManager& other) = default;

    std::span<const WidgetPath> WidgetPaths() const override;

    void BossItemClick(Engine::GameObject* go);
    void AwardItemClick(Engine::GameObject* go);
    /* Counts the copies that were made. Entries are never removed, so a cell destroyed later is
       still counted, and the result is 0 before the first show. */
    int BossCellCount() const { return static_cast<int>(m_Bosses.size()); }
    int AwardCellCount() const { return static_cast<int>(m_Awards.size()); }

    Ui::WidgetRef<Engine::Transform> bossItem;
    Ui::WidgetRef<Engine::Transform> bossGrid;
    Ui::WidgetRef<Engine::Transform> awardItem;
    Ui::WidgetRef<Engine::Transform> awardTable;

protected:
    void OnShow() override;

private:
    std::vector<Engine::ObjectRef<Engine::GameObject>> m_Bosses;
    std::vector<Engine::ObjectRef<Engine::GameObject>> m_Awards;
    /* True from the first OnShow on. It is never cleared, so hiding and showing the window again
       keeps the same cells. */
    bool m_Made = false;
};
