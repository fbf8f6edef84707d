#pragma once
// The versus loading screen "Marsloading" and the KO banner "MarsKO".
//
//   UIMarsLoading   the own side on the left, the opponent on the right
//                   (portrait, name, level, fighting score) from the first
//                   two fighters of the window root's list, filled once per
//                   screen object; each time the screen is enabled six timed
//                   sequences start side by side (the two body effects, "VS",
//                   "fight" and three count effects), each after its delay in
//                   game time, every effect back to the pool after
//                   `duration` seconds.  The screen ends itself `finishTime`
//                   seconds (real time) after it was enabled: in an arena
//                   scene it tells the logic side the fight begins, then it
//                   hides.
//   UIMarsKOScript  on "MarsKO" itself: "ge_ko_animation" shows the banner,
//                   which hides again at the end of its animation
//                   (`showTime` seconds, real time).
//
// Main thread.

#include <array>
#include <map>
#include <span>
#include <string>

#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

class UIMarsLoading final : public WindowBase {
public:
    static constexpr const char* c_WindowName = "Marsloading";
    enum Sequence { Body, VS, Fight, Count1, Count2, Count3, SequenceCount };

    UIMarsLoading();
    UIMarsLoading(const UIMarsLoading& other) = default;

    std::span<const WidgetPath> WidgetPaths() const override;
    static void DeclareMethods(Engine::MethodTable& methods);

    void SetPVPPlayerInfo();
    void PlayEffectBody();
    void PlayEffectVS();
    void PlayEffectFight();
    void PlayEffectCount();
    void OnMarsLoadingFinished();

    // Effects made since the screen object was made (tests, the benchmark).
    int EffectsMade() const { return m_EffectsMade; }
    bool Filled() const { return m_Filled; }
    // The last three count effects, oldest first.
    const std::array<Engine::ObjectRef<Engine::GameObject>, 3>& CountEffects() const { return m_Counts; }
    // A sequence still waiting for its delay.
    bool Waiting(Sequence sequence) const { return m_Left[sequence] >= 0.0f; }

    float playTimeBody = 0.0f;
    float playTimeVS = 0.0f;
    float playTimeFight = 0.0f;
    float playTimeCount1 = 0.0f;
    float playTimeCount2 = 0.0f;
    float playTimeCount3 = 0.0f;
    float duration = 2.0f;
    // Real seconds from enabling to the end of the screen's own presentation.
    float finishTime = 3.0f;
    // The effect templates, by resource path.
    std::string effectBody;
    std::string effectVS;
    std::string effectFight;
    std::string effectCount;

    Ui::WidgetRef<Engine::Transform> posBodyL;
    Ui::WidgetRef<Engine::Transform> posBodyR;
    Ui::WidgetRef<Engine::Transform> posVS;
    Ui::WidgetRef<Engine::Transform> posFight;
    Ui::WidgetRef<Engine::Transform> posCount;
    Ui::WidgetRef<Ui::UISprite> spPlayerLeft;
    Ui::WidgetRef<Ui::UISprite> spPlayerRight;
    Ui::WidgetRef<Ui::UILabel> lblPlayerNameLeft;
    Ui::WidgetRef<Ui::UILabel> lblPlayerNameRight;
    Ui::WidgetRef<Ui::UILabel> lblPlayerLevelLeft;
    Ui::WidgetRef<Ui::UILabel> lblPlayerLevelRight;
    Ui::WidgetRef<Ui::UILabel> lblFightingLeft;
    Ui::WidgetRef<Ui::UILabel> lblFightingRight;

    std::map<int, std::string> HeroPortraitDict;

    // The fighting score as text: whole numbers without a fraction.
    static std::string FightingText(float score);

protected:
    void OnShow() override;
    void OnFrame() override;
    void ReadWindowFields(Engine::FieldReader& fields) override;

private:
    void Play(Sequence sequence);
    Engine::GameObject* MakeEffect(const std::string& effect, Engine::Transform* marker, bool turned);

    std::array<float, SequenceCount> m_Left{-1.0f, -1.0f, -1.0f, -1.0f, -1.0f, -1.0f};
    float m_Shown = 0.0f;
    std::array<Engine::ObjectRef<Engine::GameObject>, 3> m_Counts;
    int m_EffectsMade = 0;
    bool m_Filled = false;
    bool m_Finished = false;
};
