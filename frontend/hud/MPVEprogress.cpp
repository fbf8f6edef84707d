/*
 * Keeps the latest stage progress that is published to this window. OnInit subscribes to the
 * progress event, whose handler checks that both values are 32-bit ints and then lets
 * UpdateProgress store them in the public fields. A refused event leaves the earlier numbers in
 * place.
 */
#include "frontend/hud/MPVEprogress.h"

#include <algorithm>
#include <any>
#include <string>

#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/TweenPosition.h"
#include "Platform/Ui/TweenScale.h"
#include "frontend/hud/PveStageScene.h"
#include "frontend/toolkitui/UIManager.h"

namespace {

// The pointer form of any_cast gives null for another type instead of throwing, so an empty or
// 64-bit value can be refused by the caller.
const std::int32_t* IntOf(const std::any& value) { return std::any_cast<std::int32_t>(&value); }

}

std::span<const WidgetPath> MPVEprogress::WidgetPaths() const
{
    // Static, for the returned span still points into it after the call ends.
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&MPVEprogress::labelCurrent>("Current", WidgetNeed::Optional),
        Widget<&MPVEprogress::labelBest>("Best", WidgetNeed::Optional),
    };
    return s_Widgets;
}

void MPVEprogress::ReadWindowFields(Engine::FieldReader& fields)
{
    fields.Read("best", best);
    fields.Read("current", current);
    fields.Read("max", max);
}

void MPVEprogress::OnInit()
{
    Subscribe(GfxTopics::GeMpveProgress, [this](const std::any& num, const std::any& maxCount) {
        const std::int32_t* n = IntOf(num);
        const std::int32_t* m = IntOf(maxCount);
        if (!n || !m) {
            LogicSystem::LogicLog("MPVEprogress: ge_mpve_progress refused: it takes two 32-bit ints");
            return;
        }
        UpdateProgress(*n, *m);
    });
}

void MPVEprogress::UpdateProgress(std::int32_t num, std::int32_t maxCount)
{
    current = num;
    max = maxCount;
}
