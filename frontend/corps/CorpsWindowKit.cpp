/*
 * Gives the corps windows lookups and writers that accept missing widgets: LabelAt returns null
 * when the child or its label is absent and SetText skips null, so the two chain without a check.
 * Role data is copied out inside a ReadRole callback, so callers work on a snapshot that does not
 * follow later changes to the role.
 */
#include "frontend/corps/CorpsWindowKit.h"

#include <cmath>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Corps/CorpsMemberConfigProvider.h"
#include "Common/DataTable/Text/Dict.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIMarkup.h"
#include "frontend/toolkitui/UIScreenTipPosEnum.h"

namespace CorpsWindowKit {

void SetText(Ui::UILabel* label, const std::string& text)
{
    if (label)
        label->SetText(text);
}

Ui::UILabel* LabelAt(Engine::GameObject& root, const char* path)
{
    Engine::Transform* found = root.GetTransform().Find(path);
    return found ? found->GetGameObject().GetComponent<Ui::UILabel>() : nullptr;
}

void SetTextAt(Engine::GameObject& root, const char* path, const std::string& text)
{
    SetText(LabelAt(root, path), text);
}

void SetShown(Engine::Transform* object, bool shown)
{
    if (object)
        object->GetGameObject().SetActive(shown);
}

void Tip(const std::string& text)
{
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeScreenTipAligned, text, UIScreenTipPosEnum::AlignCenter,
                                              ScriptRuntime::Vector3());
}

void NamedTip(int id, const std::string& name) { Tip(Dict::Format(id, "\"" + Ui::Markup::Escape(name) + "\"")); }

std::string WithLineBreaks(std::string text)
{
    // The search resumes one past the match because the two characters have shrunk to one: in a\nb
    // the match is at 1, and the next search starts at 2, on the b.
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    return text;
}

float Ratio(double value, double total)
{
    // Tested before dividing, since 0/0 would be NaN and 5/0 infinite.
    if (total == 0)
        return value > 0 ? 1.0F : 0.0F;
    const double ratio = value / total;
    // Negative and non-finite quotients become 0, so 150 of 200 gives 0.75, 250 of 200 gives 1 and
    // -5 of 200 gives 0.
    if (!std::isfinite(ratio) || ratio <= 0)
        return 0.0F;
    return ratio >= 1 ? 1.0F : static_cast<float>(ratio);
}

std::optional<CorpsInfo> RoleCorps()
{
    std::optional<CorpsInfo> corps;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { corps = role.Social().m_Corps; });
    return corps;
}

const CorpsMemberConfig* TitleRights()
{
    int title = 0;
    // Without a role the lookup is skipped, so the initial title 0 is not mistaken for a real one.
    if (!LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { title = role.Social().m_Corps.MyTitle; }))
        return nullptr;
    return CorpsMemberConfigProvider::Instance().GetConfigById(title);
}

}
