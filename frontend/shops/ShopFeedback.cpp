/*
 * Wraps the feedback events of the shop windows, so that callers need not know the topics or their
 * argument order.
 */
#include "frontend/shops/ShopFeedback.h"

#include <utility>

#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "frontend/toolkitui/UIScreenTipPosEnum.h"

std::string ShopFeedback::CellName(int id)
{
    std::string digits = std::to_string(id);
    // The check also guards the unsigned subtraction, which would wrap for longer ids. 42 becomes
    // "00042", while 123456 stays whole.
    if (digits.size() < 5)
        digits.insert(0, 5 - digits.size(), '0');
    return digits;
}

void ShopFeedback::ScreenTip(const std::string& text)
{
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeScreenTipAligned, text, UIScreenTipPosEnum::AlignCenter,
                                              ScriptRuntime::Vector3());
}

void ShopFeedback::Dialog(const std::string& message, const std::string& button0, std::any button1, std::any button2,
                          MyAction<std::int32_t> callback)
{
    // The by-value arguments are moved on, as they are not used here again.
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeShowDialog, message, button0, std::move(button1),
                                              std::move(button2), std::move(callback), false);
}

void ShopFeedback::ConnectHint(bool shown)
{
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeUiConnectHint, false, shown);
}
