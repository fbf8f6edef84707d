#pragma once
// A handler of a skill: "onmessage" (started when its message arrives),
// "onstop" or "oninterrupt".  While running it is ticked like a section,
// and it stops when its last pending trigger is done.

#include <cstdint>
#include <string>

#include "SkillSystem/SkillTrigerTimeline.h"

class SkillMessageHandler final : public SkillTrigerTimeline {
public:
    SkillMessageHandler() = default;
    SkillMessageHandler(const SkillMessageHandler& other);
    SkillMessageHandler(SkillMessageHandler&&) noexcept = default;

    // The message id is the parameters joined with ":"; empty without any.
    void Load(const ScriptableData::FunctionData& handlerData);

    void Prepare();
    void Tick(Engine::GameObject* sender, SkillInstance& instance, std::int64_t delta);
    void Reset();
    // Renews its triggers (SkillTrigerTimeline::RenewTrigers).
    void Renew();

    const std::string& MsgId() const { return m_MsgId; }
    bool IsTriggered() const { return m_IsTriggered; }
    void SetTriggered(bool triggered) { m_IsTriggered = triggered; }

private:
    std::string m_MsgId;
    bool m_IsTriggered = false;
};
