/*
 * Fills a window with placeholder cells the first time it is shown. OnShow copies a template item
 * under each of two parents, ten boss cells and six award cells, keeps a reference to each copy
 * and wires its click to a handler that so far does nothing.
 */
#include "frontend/stages/FieldBossInfoManager.h"

#include <charconv>

#include "Client/World/WorldSystem.h"
#include "Common/Foundation/ScriptRuntime/Vector3.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Math/Quaternion.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Ui/UIEventListener.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/UITexture.h"
#include "frontend/stages/StageWindowHelpers.h"
#include "frontend/toolkitui/MainCityTopTween.h"
#include "frontend/toolkitui/MapTip.h"
#include "frontend/toolkitui/QORUiRoot.h"
#include "frontend/toolkitui/UIManager.h"

std::span<const WidgetPath> FieldBossInfoManager::WidgetPaths() const
{
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&FieldBossInfoManager::bossGrid>("Boss/Grid", WidgetNeed::Optional, "bossGrid"),
        Widget<&FieldBossInfoManager::bossItem>("Boss/Item", WidgetNeed::Optional, "bossItem"),
        Widget<&FieldBossInfoManager::awardTable>("Award/Table", WidgetNeed::Optional, "awardTable"),
        Widget<&FieldBossInfoManager::awardItem>("Award/Item", WidgetNeed::Optional, "awardItem"),
    };
    return s_Widgets;
}

void FieldBossInfoManager::OnShow()
{
    // Set before the widgets are resolved, so the cells are made at most once, even when a parent
    // or item is missing on the first show.
    if (m_Made)
        return;
    m_Made = true;
    const auto make = [this](Engine::Transform* parent, Engine::Transform* item, int count, auto& cells, bool boss) {
        // A missing parent or item skips its own list only; the other call to make still runs.
        if (!parent || !item)
            return;
        for (int i = 0; i < count; ++i)
            if (Engine::GameObject* cell = CopyUnder(*item, *parent)) {
                cells.emplace_back(cell);
                // The handler outlives this call, so it captures boss by value. A copy that fails
                // gets neither a handler nor an entry in cells, which is why the cell counts can
                // be lower than c_BossCells and c_AwardCells.
                OnClick(*cell, [this, boss](Engine::GameObject* go) {
                    Guarded(boss ? "BossItemClick" : "AwardItemClick", [this, boss, go] {
                        if (boss)
                            BossItemClick(go);
                        else
                            AwardItemClick(go);
                    });
                });
            }
    };
    make(bossGrid.Resolve(*this), bossItem.Resolve(*this), c_BossCells, m_Bosses, true);
    make(awardTable.Resolve(*this), awardItem.Resolve(*this), c_AwardCells, m_Awards, false);
}

// The cells show nothing of their own yet: a click changes nothing.
void FieldBossInfoManager::BossItemClick(Engine::GameObject* go) { (void)go; }

void FieldBossInfoManager::AwardItemClick(Engine::GameObject* go) { (void)go; }
