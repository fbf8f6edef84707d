/*
 * Gives a trigger timeline a length read from the script and a finished flag. Prepare clears the
 * flag, and Tick sets it by elapsed time alone, so triggers still pending do not prolong the
 * section. Reset sets it again, which is how an idle section counts as done.
 */
#include "SkillSystem/SkillSection.h"

#include <charconv>

#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/Format.h"
#include "Common/Foundation/LogSystem.h"
#include "ScriptableData/FunctionData.h"

namespace {

constexpr std::int64_t c_DefaultDuration = 1000;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Decimal text with an optional sign and white space around it.
std::int64_t ParseDuration(std::string_view text, int skillId)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    // from_chars accepts a minus but no plus, so a plus is removed first.
    std::string_view digits = text;
    if (!digits.empty() && digits.front() == '+')
        digits.remove_prefix(1);
    std::int64_t value = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    // " +250 " gives 250, while "250ms" fails because parsing stops before the end. The last test
    // rejects "+-5", which would otherwise pass as -5; the empty check must come first, as front()
    // needs a character.
    if (digits.empty() || error != std::errc() || stop != end || (text.front() == '+' && digits.front() == '-'))
        throw FormatException(StringFormat("Skill {0} DSL, section time '{1}' is not a 64-bit integer", skillId, text));
    return value;
}

}  // namespace

SkillSection::SkillSection(const SkillSection& other)
    : SkillTrigerTimeline(other)
    , m_Duration(other.m_Duration)
{ }

void SkillSection::Load(const ScriptableData::FunctionData& sectionData, int skillId)
{
    const ScriptableData::CallData* call = sectionData.GetCall();
    if (call != nullptr && call->GetParamNum() > 0) {
        m_Duration = ParseDuration(call->GetParamId(0), skillId);
    } else if (call != nullptr && call->HaveParam()) {
        m_Duration = c_DefaultDuration;
        LogSystem::Error("Skill {0} DSL, section must have a time argument !", skillId);
    } else {
        // Such a section still executes its triggers once: a 16000 microsecond tick gives 16 > 0
        // and ends it.
        m_Duration = 0;
    }
    LoadTrigers(sectionData);
}

void SkillSection::Prepare()
{
    PrepareTrigers();
    m_IsFinished = false;
}

void SkillSection::Tick(Engine::GameObject* sender, SkillInstance& instance, std::int64_t delta)
{
    // Runs before the time check, so triggers that come due in the section's last tick still
    // execute.
    ExecuteTrigers(sender, instance, delta);
    // Whole milliseconds: a 200 ms section ends once 201 ms have passed.
    if (m_CurTime / 1000 > m_Duration)
        m_IsFinished = true;
}

void SkillSection::Renew() { RenewTrigers(); }

void SkillSection::Reset()
{
    ResetTrigers();
    m_IsFinished = true;
}
