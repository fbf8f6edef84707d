/*
 * Follows the current scene id through a graphics event and answers questions about the scene by
 * looking up its row at each call, so no scene kind is stored that could go stale. Until Init()
 * has subscribed, the id changes only when a caller sets it. Dialog requests pass through a
 * replaceable function.
 */
#include "frontend/hallui/UIDataCache.h"

#include <utility>

#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/PublishSubscribeSystem.h"
#include "frontend/toolkitui/Dialog.h"

namespace {

// Kept apart from the cache's values, which tests and callers reset by
// assignment.
ScopedReceipts& SceneIdReceipt()
{
    static ScopedReceipts s_Receipt;
    return s_Receipt;
}

// The toolkit dialog sits below the hall windows, so this is a plain call;
// tests put a recorder in its place.
UIDataCache::ToolkitDialog& WiredDialog()
{
    static UIDataCache::ToolkitDialog s_Dialog = &Dialog::ManageDialog;
    return s_Dialog;
}

const Data_SceneConfig* CurrentRow(std::int32_t sceneId)
{
    return SceneConfigProvider::Instance().GetSceneConfigById(sceneId);
}

// A null row matches no type, which spares the callers their own check.
bool HasType(const Data_SceneConfig* row, SceneTypeEnum type) { return row && row->m_Type == static_cast<int>(type); }

}

void UIDataCache::Init(const void*)
{
    ScopedReceipts& receipt = SceneIdReceipt();
    // Drops the receipt of an earlier Init() before a new one is added, so one event does not run
    // the handler twice.
    receipt.Clear();
    GfxEventChannel& channel = GfxSystem::Instance().EventChannelForGfx();
    receipt.Add(channel, channel.Subscribe(GfxTopics::GeChangeSceneIdUi, [](std::int32_t sceneId) {
        // Goes through Instance() instead of capturing this, so the event updates the shared cache
        // whichever object Init() was called on.
        UIDataCache::Instance().ChangeSceneId(sceneId);
    }));
}

bool UIDataCache::IsPvPScene() const { return HasType(CurrentRow(curSceneId), SceneTypeEnum::TYPE_PVP); }

bool UIDataCache::IsArenaPvPScene() const
{
    const Data_SceneConfig* row = CurrentRow(curSceneId);
    return row && row->m_SubType == 0;
}

bool UIDataCache::IsMainciytScene() const
{
    return HasType(CurrentRow(curSceneId), SceneTypeEnum::TYPE_PURE_CLIENT_SCENE);
}

bool UIDataCache::IsServerSelectScene() const
{
    const Data_SceneConfig* row = CurrentRow(curSceneId);
    // The missing row is tested first because HasType() would answer false for it, while this
    // question answers true.
    return !row || HasType(row, SceneTypeEnum::TYPE_SERVER_SELECT);
}

void UIDataCache::HandleDialogMsg(const std::string& message, const std::string& button0, const std::any& button1,
                                  const std::any& button2, const MyAction<std::int32_t>& dofunction, bool islogic) const
{
    const ToolkitDialog& dialog = WiredDialog();
    if (!dialog) {
        LogicSystem::LogicErrorLog("UIDataCache.HandleDialogMsg: no toolkit dialog is wired, \"{0}\" is not shown",
                                   message);
        return;
    }
    dialog(message, button0, button1, button2, dofunction, islogic);
}

void UIDataCache::SetToolkitDialog(ToolkitDialog dialog) { WiredDialog() = std::move(dialog); }

void UIDataCache::ResetToolkitDialog() { WiredDialog() = &Dialog::ManageDialog; }

bool UIDataCache::HasToolkitDialog() { return static_cast<bool>(WiredDialog()); }
