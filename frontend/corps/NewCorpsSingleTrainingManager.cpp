/*
 * Shows three training challenges with boss portrait, lock cover and progress, and leads to the
 * detail window for the one clicked. OnShow raises a flag, the next OnFrame publishes the request,
 * and the reply reaches HandleRequestTrainingInfo through the subscription made in OnInit. Widget
 * arrays count from 0 while challenge ids count from 1, so the code shifts by one wherever it
 * crosses between them.
 */
#include "frontend/corps/NewCorpsSingleTrainingManager.h"

#include <charconv>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Character/NpcConfigProvider.h"
#include "Common/DataTable/Corps/CorpsChallengeConfigProvider.h"
#include "Common/DataTable/Text/Dict.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/GameObject.h"
#include "frontend/bag/GamePokeyManager.h"
#include "frontend/corps/CorpsRowWidgets.h"
#include "frontend/corps/NewCorpsTrainingDetailManager.h"
#include "frontend/corps/NewCorpsTrainingManager.h"
#include "frontend/toolkitui/UIManager.h"

namespace {

// A part of "a|b" as a number; what does not read as one is 0.
int ReadPart(std::string_view part)
{
    int value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    // Checking end makes the whole part count: "12" gives 12, while "12x", an empty part or a
    // number too large for int gives 0.
    return error == std::errc() && end == part.data() + part.size() ? value : 0;
}

}

NewCorpsSingleTrainingManager::NewCorpsSingleTrainingManager()
    : WindowBase(WindowFamily::Toolkit)
{
    // These paths differ just by index, so they are built here and not listed in WidgetPaths. Slot
    // 0 gets "Challenges/Challenge0" and, for its label,
    // "Challenges/Challenge0/ExpProgressBar/Label".
    for (int i = 0; i < c_Challenges; ++i) {
        const std::string challenge = "Challenges/Challenge" + std::to_string(i);
        trainingButton[static_cast<std::size_t>(i)].SetPath(challenge);
        BossPortrait[static_cast<std::size_t>(i)].SetPath(challenge + "/Portrait");
        ProgressBar[static_cast<std::size_t>(i)].SetPath(challenge + "/ExpProgressBar");
        ProgressLabel[static_cast<std::size_t>(i)].SetPath(challenge + "/ExpProgressBar/Label");
    }
}

std::span<const WidgetPath> NewCorpsSingleTrainingManager::WidgetPaths() const
{
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&NewCorpsSingleTrainingManager::closeButton>("Close", WidgetNeed::Required),
    };
    return s_Widgets;
}

void NewCorpsSingleTrainingManager::OnInit()
{
    if (Ui::UIButton* button = closeButton.Resolve(*this))
        button->onClick.Add([this] { Guarded("Close", [] { UIManager::Instance().HideWindowByName(c_WindowName); }); });
    // The handler captures k by value, because it runs long after the loop has ended. Slot 0 opens
    // challenge 1.
    for (int k = 0; k < c_Challenges; ++k)
        if (Ui::UIButton* button = trainingButton[static_cast<std::size_t>(k)].Resolve(*this))
            button->onClick.Add([this, k] { Guarded("OpenChallenge", [this, k] { OpenChallenge(k + 1); }); });
    Subscribe(GfxTopics::GeRequestCorpsTrainingInfoResult,
              [this](const std::vector<bool>& open, const std::vector<std::string>& progress) {
                  HandleRequestTrainingInfo(open, progress);
              });
    // Portraits depend on the config tables alone, so they are set once here and not at each
    // reply. A challenge without an NPC row or portrait widget is passed over and the others still
    // get theirs.
    for (int id = 1; id <= c_Challenges; ++id) {
        const int boss = CorpsChallengeConfigProvider::Instance().GetFinalBossById(id);
        const Data_NpcConfig* npc = NpcConfigProvider::Instance().GetNpcConfigById(boss);
        Ui::UITexture* portrait = BossPortrait[static_cast<std::size_t>(id - 1)].Resolve(*this);
        if (!npc || !portrait)
            continue;
        if (auto texture = GamePokeyManager::GetTextureByPicName(npc->m_FullPortrait))
            portrait->SetMainTexture(texture);
    }
}

// Asked at each showing, the first included, in its first frame shown: a
// window loaded hidden passes through a showing that no player saw.
void NewCorpsSingleTrainingManager::OnShow() { m_AskOnFrame = true; }

// Hiding before the first frame withdraws the pending request.
void NewCorpsSingleTrainingManager::OnHide() { m_AskOnFrame = false; }

void NewCorpsSingleTrainingManager::OnFrame()
{
    if (!m_AskOnFrame)
        return;
    m_AskOnFrame = false;
    LogicSystem::PublishLogicEvent(LogicTopics::GeRequestCorpsTrainingInfo);
}

void NewCorpsSingleTrainingManager::OpenChallenge(int index)
{
    UIManager& windows = UIManager::Instance();
    Engine::GameObject* detail = windows.TryGetWindowGameObject(NewCorpsTrainingDetailManager::c_WindowName);
    // The index must be set before the detail window is shown, because that window's first frame
    // sends its stored index with its request. If the window object is not found, the switch of
    // windows still takes place.
    if (auto* window = detail ? detail->GetComponent<NewCorpsTrainingDetailManager>() : nullptr)
        window->SetDetail(index);
    windows.HideWindowByName(c_WindowName);
    windows.ShowWindowByName(NewCorpsTrainingDetailManager::c_WindowName);
}

void NewCorpsSingleTrainingManager::HandleRequestTrainingInfo(const std::vector<bool>& open,
                                                              const std::vector<std::string>& progress)
{
    // The reply may be shorter or longer than the button array; the loop stops at the shorter of
    // the two.
    for (std::size_t i = 0; i < open.size() && i < trainingButton.size(); ++i) {
        Ui::UIButton* challenge = trainingButton[i].Resolve(*this);
        if (!challenge)
            continue;
        Engine::Transform& node = challenge->GetGameObject().GetTransform();
        SetCovered(node, !open[i]);
        if (Engine::Transform* bar = node.Find("ExpProgressBar"))
            bar->GetGameObject().SetActive(open[i]);
        // The level hint is written just for a locked challenge, as its text stands on the cover
        // that SetCovered has turned on.
        if (!open[i])
            if (const CorpsChallengeConfig* row =
                    CorpsChallengeConfigProvider::Instance().GetDataById(static_cast<int>(i) + 1))
                SetCoverText(node, CorpsTrainingLevelHint(row->m_TrainingLevel));
    }
    for (std::size_t i = 0; i < progress.size() && i < ProgressBar.size(); ++i) {
        Ui::UIProgressBar* bar = ProgressBar[i].Resolve(*this);
        if (!bar)
            continue;
        const std::string& text = progress[i];
        const std::size_t bar1 = text.find('|');
        // Exactly one '|' is accepted. "30" and "1|2|3" are skipped, leaving that bar and label as
        // they were.
        if (bar1 == std::string::npos || text.find('|', bar1 + 1) != std::string::npos)
            continue;
        const int a = ReadPart(std::string_view(text).substr(0, bar1));
        const int b = ReadPart(std::string_view(text).substr(bar1 + 1));
        // A total of 0 is an empty bar, not NaN.
        float ratio = b != 0 ? static_cast<float>(a) / static_cast<float>(b) : 0.0f;
        if (ratio < 0.0f)
            ratio = 0.0f;
        // The bar is held to 0 to 1, but the label below is not: "150|100" fills the bar and reads
        // 150%.
        bar->SetValue(ratio > 1.0f ? 1.0f : ratio);
        if (Ui::UILabel* label = ProgressLabel[i].Resolve(*this)) {
            const double percent = b != 0 ? static_cast<double>(a) / static_cast<double>(b) * 100.0 : 0.0;
            // The cast drops the fraction, so "1|3" reads 33% and "999|1000" reads 99%, not 100%.
            label->SetText(std::to_string(static_cast<long long>(percent)) + "%");
        }
    }
}
