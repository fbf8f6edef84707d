#pragma once
// The window guides of the newbie guide.  A window that opens calls
// TriggerNewbieGuide with its trigger kind and its own object; the manager
// picks the trigger's first guide that is not finished and whose level and
// scene conditions hold, puts a guide hand on the guide's target below the
// window (and the guide dialog where the row asks for it), and finishes the
// guide on the click that the dialog's transparent background or the hand's
// cut-out overlay passes on.  A finished guide is kept locally (ids 0 to 99)
// and told to the lobby; the next guide of its group shows at once when it
// belongs to the same window.  A guide that another trigger's guide
// replaced while it showed (two triggers on one window shown together)
// shows again once the replacing guides end, while its window is shown.
//
// The guide rows come from "Client/NewbieGuide.txt".  Guide 79 stops the
// game time while it shows; the time always comes back, on its click, when
// its window closes or when the scene changes.  The role's done and action
// flags are read inside LobbyClient::ReadRole only.  Main thread only.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Object.h"
#include "frontend/Interfaces/IBeginnerGuide.h"
#include "frontend/toolkitui/UINewbieGuideTriggerType.h"

class NewbieGuideConfig;
class NewbieGuideProvider;
namespace Engine {
class Transform;
}

class UIBeginnerGuideManager final : public IBeginnerGuide {
public:
    static constexpr int c_GuideFinished = 1;
    static constexpr int c_GuideUnfinished = 0;
    static constexpr int c_TriggerNum = 100;
    // The guide that freezes the game while it shows.
    static constexpr int c_FrozenGuideId = 79;

    static UIBeginnerGuideManager& Instance();

    // Builds the maps from the table (the game's own by default) and
    // subscribes the sync handler, once per manager.
    void InitNewbieGuideData();
    void InitNewbieGuideData(const NewbieGuideProvider& provider);
    bool IsInited() const { return m_Provider != nullptr; }

    void TriggerNewbieGuide(UINewbieGuideTriggerType trigger, Engine::GameObject* parent);
    bool IsGuideFinished(int guideId) const;
    bool CanGuide(int guideId) const;
    bool IsGuideAppeared(int guideId) const;
    void SetAppearedGuide(int guideId);
    void RecordGuideState(int guideId);
    void SetGuideState(int guideId, int state);
    void FinishNewbieGuide(int guideId);
    void ResetNewbieGuide(int guideId);
    void ResetLocalTriggerData();
    const NewbieGuideConfig* GetNewbieGuideCfg(UINewbieGuideTriggerType trigger) const;

    // The callbacks hooked onto the toolkit's listeners.
    void OnTargetClick(Engine::GameObject* go);
    void NotifyClick(Engine::GameObject* go);
    void NotifyHover(Engine::GameObject* go, bool state);
    void NotifyPress(Engine::GameObject* go, bool state);

    // IBeginnerGuide
    bool IsBeginnerGuiderStarted() const override { return m_IsBeginnerGuiderStarted; }
    void UnFinishNewbieGuide(int guideId) override;
    void SetBeginnerGuiderStarted(bool started) { m_IsBeginnerGuiderStarted = started; }
    // A scene change: a frozen guide gives the time back.
    void OnSceneChanged();

    // The trigger's guide ids, and the group's, in ascending order.
    const std::map<int, std::vector<int>>& GuideTriggerDic() const { return m_GuideTriggerDic; }
    const std::map<int, std::vector<int>>& GuideGroupDic() const { return m_GuideGroupDic; }
    // The first eligible guide of the trigger, or -1.
    int ChooseGuide(int trigger) const;
    int CurrentGuideId() const { return m_CurrentGuideId; }
    Engine::GameObject* CurrentGuideHand() const { return m_CurrentGuideHand.Get(); }
    Engine::Transform* CurrentTarget() const;
    std::size_t SiblingHandCount() const { return m_GuideGroupIndexs.size(); }
    Engine::GameObject* SiblingHand(std::size_t index) const;
    // Writes both maps to the engine's console.
    void DumpGuideMaps() const;

    // Back to the state at creation (tests; the maps and the provider go too).
    void Reset();

private:
    UIBeginnerGuideManager() = default;

    const NewbieGuideConfig* Row(int guideId) const;
    bool RefineTarget(const NewbieGuideConfig& row, Engine::Transform*& target);
    bool StoppedBySwitch(int guideId) const;
    void ShowGuideDialog(const NewbieGuideConfig& row);
    void HideGuideDialog();
    Engine::GameObject* MakeHand(Engine::Transform& target, const NewbieGuideConfig& row) const;
    void PutHand(Engine::Transform& target, const NewbieGuideConfig& row);
    void PutSiblingHands(const NewbieGuideConfig& row, const std::vector<int>& ids, Engine::GameObject& parent);
    void HookClickPath(const NewbieGuideConfig& row, Engine::Transform& target);
    void HookCutOut(Engine::GameObject* hand, Engine::Transform* target);
    // Guide 8: the hand glides from the target to the skill window's first
    // slot of its second container, showing the target's icon.
    void ShowSkillDrag(const NewbieGuideConfig& row, Engine::GameObject& parent, Engine::Transform* target);
    void DestroySiblingHands();
    // Before a guide of the trigger on the parent shows: the guide it
    // replaces, unfinished on a window still shown, waits for its turn.
    void KeepReplacedGuide(UINewbieGuideTriggerType trigger, const Engine::GameObject& parent);
    // After a finishing that showed nothing new: the last replaced guide
    // still unfinished on a shown window shows again.
    void ResumeReplacedGuide();
    void Freeze();
    void Thaw();

    std::array<int, c_TriggerNum> TriggerStateArr{};
    std::map<int, std::vector<int>> m_GuideTriggerDic;
    std::map<int, std::vector<int>> m_GuideGroupDic;
    std::vector<const NewbieGuideConfig*> m_NewbieGuideCfgList;
    const NewbieGuideProvider* m_Provider = nullptr;
    int m_CurrentGuideId = 2147483647;
    UINewbieGuideTriggerType m_CurrentTriggerType = UINewbieGuideTriggerType::T_None;
    Engine::ObjectRef<Engine::GameObject> m_CurrentParent;
    Engine::ObjectRef<Engine::Transform> m_trans;
    Engine::ObjectRef<Engine::GameObject> m_CurrentGuideHand;
    Engine::ObjectRef<Engine::GameObject> m_LastGuideHand;
    std::vector<Engine::ObjectRef<Engine::GameObject>> m_GuideGroupIndexs;
    // Guides replaced while they showed, the last replaced at the back.
    struct ReplacedGuide {
        UINewbieGuideTriggerType Trigger;
        Engine::ObjectRef<Engine::GameObject> Parent;
        int GuideId;
    };
    std::vector<ReplacedGuide> m_ReplacedGuides;
    Engine::ObjectRef<Engine::GameObject> m_guideDialog;
    bool m_IsBeginnerGuiderStarted = false;
    bool m_Subscribed = false;
    // Guide 79 holds the time scale at 0 while this is set.
    bool m_Frozen = false;
};
