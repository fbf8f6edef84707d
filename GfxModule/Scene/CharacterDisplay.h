/*
 * Declares components whose methods are reached in two ways: the engine calls the overrides, and
 * DeclareMethods gives others a name to be called by. CharacterUtil, CharacterDisplay and
 * CharacterCamp do not depend on each other. StepSound takes a list of StepAnimInfo, writes its
 * steps into the animation clips when created, and is called back by name when a step is due.
 */
#pragma once
// Components on character templates: effects and collider changes on life
// events, model part switches, the camp marker and footstep sounds at set
// times of named animations.

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Engine/Core/Object.h"

namespace Engine {
class Asset;
class AudioClip;
class AudioSource;
class GameObject;
}

class CharacterUtil final : public Engine::Component {
public:
    static constexpr int kPartnerNpcType = 12;
    // Lifetime handed over with each spawned effect; the handlers keep no pointer to it, so
    // recycling is left to the resource system.
    static constexpr float kEffectRecycleSeconds = 2.0f;
    static void DeclareMethods(Engine::MethodTable& methods);

    void ReadFields(Engine::FieldReader& fields) override;
    void OnEnable() override;
    void OnEventMeetEnemy();
    void OnEventDead(int npcType);
    void OnEventEmptyBlood();
    void OnHitGround();

    std::shared_ptr<Engine::Asset> m_MeetEnemyEffect;
    std::string m_MeetEnemyEffectBone;
    std::shared_ptr<Engine::Asset> m_DeadEffect;
    std::shared_ptr<Engine::Asset> m_DeadEffectAsPartner;
    std::shared_ptr<Engine::Asset> m_OnHitGroundEffect;

private:
    void SetBoxCollidersTrigger(bool trigger);
};

class CharacterDisplay final : public Engine::Component {
public:
    static void DeclareMethods(Engine::MethodTable& methods);
    void Show(const std::string& skin);
    void Hide(const std::string& skin);

private:
    void SetSkinActive(const std::string& skin, bool active);
};

class CharacterCamp final : public Engine::Component {
public:
    static void DeclareMethods(Engine::MethodTable& methods);
    void SetEndure(bool endure) { m_IsEndure = endure; }
    void ReadFields(Engine::FieldReader& fields) override;

    int m_CampId = 0;
    bool m_IsEndure = false;
};

struct StepAnimInfo {
    std::shared_ptr<Engine::AudioClip> m_StepSound;
    std::string m_AnimName;
    // Each distinct time becomes one event on the clip of m_AnimName, with the number used
    // unchanged as the event's time.
    std::vector<float> m_StepTimes;
};

class StepSound final : public Engine::Component {
public:
    // Serves as the event's function name, so it must equal the string that DeclareMethods
    // registers, or the steps stay silent.
    static constexpr const char* kPlayStepSound = "PlayStepSound";
    static void DeclareMethods(Engine::MethodTable& methods);

    void ReadFields(Engine::FieldReader& fields) override;
    void OnCreate() override;
    void OnUpdate() override;
    void PlayStepSound(const std::any& clip);

    Engine::ObjectRef<Engine::AudioSource> m_AudioSource;
    std::vector<StepAnimInfo> m_StepAnimInfos;
    bool m_IsDebug = false;
    // Index into m_StepAnimInfos, used just while m_IsDebug is set; out of range means no debug
    // play.
    int m_DebugIndex = 0;
    float m_AnimSpeed = 1.0f;
    std::string m_DebugAnimName;
};
