/*
 * Runs the story panels with everything they send recorded in one list. SetUp installs m_Log as
 * the logic queue and points the static listeners at the same vector, so queued messages and
 * listener calls keep their order among each other. A test builds a dialog with Dialog and
 * SmallItem, starts it with Trigger and reads the outcome with Take. TearDown unhooks all this
 * while m_Log still exists.
 */
#include "StoryDlgPanelFixture.h"

#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Ui/UILabel.h"

namespace FrontendTests {

// Static because the listeners are bound without an object. It is set between SetUp and TearDown
// only, and the listeners check it for null.
std::vector<std::string>* StoryDlgPanelFixture::s_Lines = nullptr;

void StoryDlgPanelFixture::SetUp()
{
    ToolkitFixture::SetUp();
    // Clears out listeners of an earlier test before this fixture adds its own pair.
    StoryDlgManager::Instance().Reset();
    GfxSystem::SetLogicInvoker(&m_Log);
    GfxSystem::SetGameLogicNotification(&m_Notification);
    s_Lines = &m_Log.Lines;
    StoryDlgManager::Instance().AddStoryEndListener(StoryEndDelegate::Bind<&StoryDlgPanelFixture::OnEnd>());
    StoryDlgManager::Instance().AddStoryStartListener(StoryStartDelegate::Bind<&StoryDlgPanelFixture::OnStart>());
    // The window manager builds its windows from these rows, so they have to be in place before
    // LoadAllWindows.
    UseRows(c_StoryWindowRows);
    Windows().LoadAllWindows(UISceneType::PveScene, UICameraObject()->GetComponent<Engine::Camera>());
}

void StoryDlgPanelFixture::TearDown()
{
    StoryDlgManager::Instance().Reset();
    GfxSystem::SetGameLogicNotification(nullptr);
    GfxSystem::SetLogicInvoker(&Recorder());
    s_Lines = nullptr;
    ToolkitFixture::TearDown();
}

void StoryDlgPanelFixture::OnEnd(std::int32_t id)
{
    if (s_Lines)
        s_Lines->push_back("end listener " + std::to_string(id));
}

void StoryDlgPanelFixture::OnStart()
{
    if (s_Lines)
        s_Lines->push_back("start listener");
}

StoryDlgPanel* StoryDlgPanelFixture::Small()
{
    Engine::GameObject* window = Windows().GetWindowGoByName(StoryDlgPanel::c_SmallWindow);
    return window ? window->GetComponent<StoryDlgPanel>() : nullptr;
}

StoryDlgPanel* StoryDlgPanelFixture::Big()
{
    Engine::GameObject* window = Windows().GetWindowGoByName(StoryDlgPanel::c_BigWindow);
    return window ? window->GetComponent<StoryDlgPanel>() : nullptr;
}

StoryDlgInfo StoryDlgPanelFixture::Dialog(std::int32_t id, StoryDlgType type, std::vector<StoryDlgItem> items)
{
    StoryDlgInfo info(id, type);
    info.StoryItems = std::move(items);
    return info;
}

StoryDlgItem StoryDlgPanelFixture::SmallItem(std::string speaker, std::string words, float interval,
                                             std::int32_t unitId)
{
    StoryDlgItem item;
    item.SpeakerName = std::move(speaker);
    item.Words = std::move(words);
    item.IntervalTime = interval;
    item.UnitId = unitId;
    return item;
}

void StoryDlgPanelFixture::Trigger(const StoryDlgInfo& info)
{
    if (info.DlgType != StoryDlgType::Big)
        Windows().ShowWindowByName(StoryDlgPanel::c_SmallWindow);
    StoryDlgPanel* panel = info.DlgType == StoryDlgType::Big ? Big() : Small();
    // In a helper a failed ASSERT returns from the helper alone; the calling test continues.
    ASSERT_NE(panel, nullptr);
    panel->OnTriggerStory(info);
}

std::vector<std::string> StoryDlgPanelFixture::Take()
{
    std::vector<std::string> lines = std::move(m_Log.Lines);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    m_Log.Lines.clear();
    return lines;
}

std::string StoryDlgPanelFixture::Text(StoryDlgPanel& panel, const char* path)
{
    Engine::Transform* node = panel.GetTransform().Find(path);
    Ui::UILabel* label = node ? node->GetGameObject().GetComponent<Ui::UILabel>() : nullptr;
    // Tells a missing node or label from a label whose text is empty.
    return label ? label->Text() : "(none)";
}

}
