/*
 * Reaches the logic and the screen tip by object name and by topic, so callers on either front-end
 * need no reference to the receiver.
 */
#include "frontend/toolkitui/QORUtils.h"

#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Core/GameObject.h"
#include "frontend/toolkitui/UIScreenTipPosEnum.h"

QORUtils& QORUtils::Instance()
{
    static QORUtils s_Instance;
    return s_Instance;
}

bool QORUtils::RestartGame() const
{
    Engine::GameObject* root = Engine::GameObject::FindActive("GfxGameRoot");
    // The result of SendMessage decides success: a missing root and a message nobody took both end
    // in the error line and false.
    if (root && root->SendMessage("RestartLocgic"))
        return true;
    LogicSystem::LogicErrorLog("QORUtils.RestartGame: no root object GfxGameRoot to restart the logic");
    return false;
}

void QORUtils::ShowSceenTips(std::int32_t dictId, const ObjectArray& values) const
{
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeScreenTipAligned,
                                              StrDictionaryProvider::Instance().Format(dictId, values),
                                              UIScreenTipPosEnum::AlignCenter, ScriptRuntime::Vector3());
}
