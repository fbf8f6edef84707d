#pragma once
// The story dialog panel: plays one story dialog (a StoryDlgInfo of the
// dialog tables) step by step, in the window "StoryDlgSmall" (a line per
// step, with portraits, the speaker's name and a marker over the speaker's
// head) or "StoryDlgBig" (a moving, fading picture per step while its words
// are typed).  When a dialog ends the panel tells the story engine
// ("dialogover:" + id), the tables' end listeners and the world
// ("ge_mission_dlg_over"), in that order.
//
// A dialog with no steps ends at once with its over event.  Main thread
// only.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Core/Routine.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/UITexture.h"
#include "frontend/Interfaces/IStoryDialogs.h"
#include "frontend/windows/WindowBase.h"

namespace Engine {
class GameObject;
class MethodTable;
}
namespace Ui {
class TweenAlpha;
}

class StoryDlgPanel : public WindowBase {
public:
    static constexpr const char* c_SmallWindow = "StoryDlgSmall";
    static constexpr const char* c_BigWindow = "StoryDlgBig";
    // The unit id of the player's own character.
    static constexpr std::int32_t c_PlayerUnitId = 20001;

    StoryDlgPanel()
        : WindowBase(WindowFamily::Toolkit)
    { }
    StoryDlgPanel(const StoryDlgPanel& other);
    StoryDlgPanel& operator=(const StoryDlgPanel&) = delete;
    // Destroys the speaker marker.
    ~StoryDlgPanel() override;

    static void DeclareMethods(Engine::MethodTable& methods);
    std::span<const WidgetPath> WidgetPaths() const override;

    void OnTriggerStory(const StoryDlgInfo& info);
    // Ends the dialog with its over event; hides "StoryDlgSmall" through the
    // window manager only when hide is true.
    void KillStoryDlg(bool hide);
    // Ends the dialog silently (hides "StoryDlgSmall").
    void KillStoryDlgWithoutOverEvent();
    // One step on; also the scheduled step.
    void NextStoryItem();
    // Ends the dialog now, with the over event.
    void StopStoryDlg();
    // The step time of a big item: its IntervalTime plus the longest of its
    // move-and-type and zoom times (never less than 0).
    static float GetRealIntervalTime(const StoryDlgItem* item);

    void OnNextBtnClicked() { NextStoryItem(); }
    void OnStopBtnClicked() { StopStoryDlg(); }
    void OnSkipClick();

    // ---- State, for callers and tests ----
    StoryDlgType ScriptForStory() const { return m_ScriptForStory; }
    void SetScriptForStory(StoryDlgType type) { m_ScriptForStory = type; }
    bool IsStoryDlgActive() const { return m_IsStoryDlgActive; }
    std::int32_t StoryId() const { return m_StoryId; }
    int Count() const { return m_Count; }
    int StepNumber() const { return m_StepNumber; }
    bool StepPending() const;
    bool SkipClicked() const { return m_skipClick; }
    Engine::GameObject* SpeakerMarker() const { return m_RunTimeEffect.Get(); }
    const std::string& EffectForSpeaker() const { return m_EffectForSpeaker; }

    // The words of a small item with every "[\n]" made a line break.
    static std::string WithLineBreaks(std::string_view words);

    Ui::WidgetRef<Ui::UILabel> lblName;
    Ui::WidgetRef<Ui::UILabel> lblWords;
    Ui::WidgetRef<Ui::UILabel> lblSpeakerNameLeft01;
    Ui::WidgetRef<Ui::UILabel> lblSpeakerNameLeft02;
    Ui::WidgetRef<Ui::UILabel> lblWordsLeft;
    Ui::WidgetRef<Ui::UILabel> lblSpeakerNameRight01;
    Ui::WidgetRef<Ui::UILabel> lblSpeakerNameRight02;
    Ui::WidgetRef<Ui::UILabel> lblWordsRight;
    Ui::WidgetRef<Ui::UILabel> lblSpeakerMonsterName;
    Ui::WidgetRef<Ui::UILabel> lblSpeakerMonsterWords;
    Ui::WidgetRef<Ui::UISprite> spriteLeft;
    Ui::WidgetRef<Ui::UISprite> spriteRight;
    Ui::WidgetRef<Ui::UITexture> texAnimation0;
    Ui::WidgetRef<Ui::UITexture> texAnimation1;
    Ui::WidgetRef<Ui::UIButton> SkipBtn;
    Ui::WidgetRef<Ui::UIButton> NextBtn;
    Ui::WidgetRef<Ui::UIButton> StopBtn;

protected:
    void OnInit() override;
    void OnShow() override;
    void OnFrame() override;
    void OnUnsubscribe() override;
    void ReadWindowFields(Engine::FieldReader& fields) override;

private:
    // Shows item index and schedules the step after it.
    void ShowAndSchedule(int index);
    void ScheduleNext(float seconds);
    void CancelStep();
    void FinishStoryDlg();
    // The end of a dialog: idle, windows put away, marker gone; the over
    // event when overEvent.  hideSmall hides "StoryDlgSmall".
    void EndDialog(bool hideSmall, bool overEvent);
    void RaiseStoryDlgOverEvent(std::int32_t id);

    void ShowSmallItem(StoryDlgItem& item);
    // One portrait side; true when its portrait was shown.
    bool ShowPortrait(const std::string& atlas, const std::string& sprite, Ui::WidgetRef<Ui::UISprite>& portrait,
                      Ui::WidgetRef<Ui::UILabel>& name1, Ui::WidgetRef<Ui::UILabel>& name2,
                      Ui::WidgetRef<Ui::UILabel>& words, const StoryDlgItem& item);
    void ShowBigItem(int index, const StoryDlgItem& item);
    void ExchangeDepth(int index);
    Ui::UITexture* Picture(int index);
    void TweenAlphaAtStart(Ui::UITexture& picture);
    Engine::Vector3 GetAnimationTexWorldPos(float offsetLeft, float offsetBottom, const Ui::UITexture* picture) const;
    Engine::Routine ShowWordOneByOne(float duration);

    void PlayParticleByUnitId(std::int32_t unitId);
    void PlayParticleByGameObject(Engine::GameObject* object);
    void HandlerPlayParticle(std::int32_t objectId) { PlayParticleByGameObject(LogicSystemObject(objectId)); }
    static Engine::GameObject* LogicSystemObject(std::int32_t objectId);
    void DestroyMarker();

    Ui::UILabel* Label(Ui::WidgetRef<Ui::UILabel>& ref) { return ref.Resolve(*this); }

    // Set with the layout.
    StoryDlgType m_ScriptForStory = StoryDlgType::Big;
    std::string m_EffectForSpeaker;

    // Run-time state.
    std::optional<StoryDlgInfo> m_StoryInfo;
    std::int32_t m_StoryId = 0;
    StoryDlgType m_StoryDlgType = StoryDlgType::Big;
    bool m_IsStoryDlgActive = false;
    Engine::ObjectRef<Engine::GameObject> m_StoryDlgGO;
    int m_Count = 0;
    int m_StepNumber = 0;
    StoryDlgItem m_StoryDlgItem;
    bool m_HasBigItem = false;
    std::string m_DescriptionWords;
    float ShowWordDuration = 0.1f;
    Engine::ObjectRef<Ui::UITexture> m_TexAnimation;
    Engine::ObjectRef<Ui::TweenAlpha> m_TweenAlphaOnStart;
    Engine::ObjectRef<Engine::GameObject> m_RunTimeEffect;
    Engine::ObjectRef<Engine::GameObject> m_EfHeadTrans;
    bool m_skipClick = false;
};
