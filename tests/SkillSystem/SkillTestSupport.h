#pragma once
// Small triggers for the runtime's tests, registered under their own
// keywords, and a store to load scripts into.
//
//   record(start, "name")          writes one entry into the instance's
//   record(start, "name", span)    journal when its start time has come (and
//                                  stays pending span ms more)
//   stopsection(start)             asks to leave the current section
//   jumpto(start, index)           asks to jump to a section
//   scaletime(start, scale)        sets the instance's time scale
//   sendmsg(start, "id")           sends the instance a message
//   endrun(start)                  ends the run from inside (OnSkillStop)
//   shape(...) / shape(...) {...} / shape(...) shape(...)
//                                  remembers which Load its statement reached

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Common/Foundation/Converter.h"
#include "ScriptableData/CallData.h"
#include "ScriptableData/FunctionData.h"
#include "ScriptableData/ScriptableDataFile.h"
#include "ScriptableData/StatementData.h"
#include "SkillSystem/AbstractSkillTriger.h"
#include "SkillSystem/SkillConfigManager.h"
#include "SkillSystem/SkillInstance.h"
#include "SkillSystem/SkillTrigerManager.h"
#include "SkillSystem/TrigerRunState.h"

namespace SkillTests {

struct JournalEntry {
    std::string Name;
    std::int64_t SectionTime = 0;  // ms, as the trigger saw it
    std::int64_t Delta = 0;        // us
    int Section = -1;              // the instance's current section
};

// Kept in the instance's custom data, so each copy has its own.
struct Journal {
    std::vector<JournalEntry> Entries;

    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const JournalEntry& entry : Entries)
            names.push_back(entry.Name);
        return names;
    }
};

inline Journal& JournalOf(SkillInstance& instance)
{
    if (Journal* journal = instance.CustomDatas().GetData<Journal>())
        return *journal;
    return *instance.CustomDatas().AddData(Journal{});
}

inline std::int64_t ParamInt64(const ScriptableData::CallData& call, int index)
{
    return std::stoll(std::string(call.GetParamId(index)));
}

// A trigger whose loaded parameter is its start time, acting once.
class OnceTriger : public AbstractSkillTriger {
public:
    bool Execute(Engine::GameObject*, SkillInstance& instance, std::int64_t delta, std::int64_t curSectionTime) override
    {
        if (curSectionTime < m_StartTime)
            return true;
        Act(instance, delta, curSectionTime);
        return false;
    }

protected:
    virtual void Act(SkillInstance& instance, std::int64_t delta, std::int64_t curSectionTime) = 0;
    void Load(const ScriptableData::CallData& call) override
    {
        if (call.GetParamNum() > 0)
            m_StartTime = ParamInt64(call, 0);
        LoadRest(call);
    }
    virtual void LoadRest(const ScriptableData::CallData&) { }
};

// What a RecordTriger counts while it runs; a copy starts at zero.
struct RecordTrigerRun {
    bool m_Acted = false;
    int m_Executions = 0;
    int m_Resets = 0;
};

class RecordTriger final : public ClonableWith<RecordTriger, AbstractSkillTriger>,
                           private TrigerRunState<RecordTrigerRun> {
public:
    void Reset() override
    {
        m_Acted = false;
        ++m_Resets;
    }
    bool Execute(Engine::GameObject*, SkillInstance& instance, std::int64_t delta, std::int64_t curSectionTime) override
    {
        ++m_Executions;
        if (curSectionTime < m_StartTime)
            return true;
        if (!m_Acted) {
            m_Acted = true;
            JournalOf(instance).Entries.push_back({m_Name, curSectionTime, delta, instance.CurSection()});
        }
        return curSectionTime < m_StartTime + m_Span;
    }

    const std::string& Name() const { return m_Name; }
    std::int64_t Span() const { return m_Span; }
    int Executions() const { return m_Executions; }
    int Resets() const { return m_Resets; }

private:
    void Load(const ScriptableData::CallData& call) override
    {
        m_StartTime = ParamInt64(call, 0);
        m_Name = std::string(call.GetParamId(1));
        if (call.GetParamNum() > 2)
            m_Span = ParamInt64(call, 2);
    }

    std::string m_Name;
    std::int64_t m_Span = 0;
};

class StopSectionTriger final : public ClonableWith<StopSectionTriger, OnceTriger> {
private:
    void Act(SkillInstance& instance, std::int64_t, std::int64_t) override { instance.StopCurSection(); }
};

class JumpToTriger final : public ClonableWith<JumpToTriger, OnceTriger> {
private:
    void LoadRest(const ScriptableData::CallData& call) override { m_Index = int(ParamInt64(call, 1)); }
    void Act(SkillInstance& instance, std::int64_t, std::int64_t) override { instance.SetGoToSection(m_Index); }
    int m_Index = 0;
};

class ScaleTimeTriger final : public ClonableWith<ScaleTimeTriger, OnceTriger> {
private:
    void LoadRest(const ScriptableData::CallData& call) override
    {
        m_Scale = Converter::ParseFloat(call.GetParamId(1));
    }
    void Act(SkillInstance& instance, std::int64_t, std::int64_t) override { instance.SetTimeScale(m_Scale); }
    float m_Scale = 1.0f;
};

class SendMsgTriger final : public ClonableWith<SendMsgTriger, OnceTriger> {
private:
    void LoadRest(const ScriptableData::CallData& call) override { m_MsgId = std::string(call.GetParamId(1)); }
    void Act(SkillInstance& instance, std::int64_t, std::int64_t) override { instance.SendMessage(m_MsgId); }
    std::string m_MsgId;
};

class EndRunTriger final : public ClonableWith<EndRunTriger, OnceTriger> {
private:
    void Act(SkillInstance& instance, std::int64_t delta, std::int64_t) override
    {
        instance.OnSkillStop(nullptr, delta);
        instance.OnInterrupt(nullptr, delta);
    }
};

// Which Load overload the statement reached, and the parameter count it saw.
class ShapeTriger final : public ClonableWith<ShapeTriger, AbstractSkillTriger> {
public:
    std::string Form;
    int Params = -1;

private:
    void Load(const ScriptableData::CallData& call) override
    {
        Form = "call";
        Params = call.GetParamNum();
    }
    void Load(const ScriptableData::FunctionData& function) override
    {
        Form = "function";
        Params = function.GetCall() ? function.GetCall()->GetParamNum() : -1;
    }
    void Load(const ScriptableData::StatementData& statement) override
    {
        Form = "statement";
        Params = int(statement.Functions().size());
    }
};

inline void RegisterTestTrigers()
{
    SkillTrigerManager& manager = SkillTrigerManager::Instance();
    manager.RegisterTrigerFactory<RecordTriger>("record");
    manager.RegisterTrigerFactory<StopSectionTriger>("stopsection");
    manager.RegisterTrigerFactory<JumpToTriger>("jumpto");
    manager.RegisterTrigerFactory<ScaleTimeTriger>("scaletime");
    manager.RegisterTrigerFactory<SendMsgTriger>("sendmsg");
    manager.RegisterTrigerFactory<EndRunTriger>("endrun");
    manager.RegisterTrigerFactory<ShapeTriger>("shape");
}

// A running copy of the one skill a script text defines; null (with a
// test failure) when it does not load.
inline std::unique_ptr<SkillInstance> StartSkill(SkillConfigManager& store, const std::string& text, int id)
{
    RegisterTestTrigers();
    EXPECT_TRUE(store.LoadSkillText(text)) << text;
    auto instance = store.NewSkillInstance(id);
    EXPECT_NE(instance, nullptr) << text;
    if (instance)
        instance->Start(nullptr);
    return instance;
}

inline std::vector<std::string> Names(SkillInstance& instance) { return JournalOf(instance).Names(); }

}
