/*
 * Looks up the text for a result code and publishes it as a screen tip, either on a direct call or
 * when the subscribed topic arrives.
 */
#include "frontend/toolkitui/ErrorTipHelper.h"

#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "frontend/toolkitui/UIScreenTipPosEnum.h"

ErrorTipHelper& ErrorTipHelper::Instance()
{
    static ErrorTipHelper s_Instance;
    return s_Instance;
}

void ErrorTipHelper::PublishErrorTip(std::int32_t errorCode) const
{
    // Code 3, for example, reads dictionary row 4103.
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeScreenTipAligned,
                                              StrDictionaryProvider::Instance().GetDictString(c_TextBase + errorCode),
                                              UIScreenTipPosEnum::AlignCenter, ScriptRuntime::Vector3());
}

void ErrorTipHelper::OnInit()
{
    // Made in OnInit, not in the constructor, so constructing the shared instance subscribes
    // nothing by itself.
    Subscribe(GfxTopics::GePublishErrorTip,
              [this](TeamOperateResult code) { PublishErrorTip(static_cast<std::int32_t>(code)); });
}
