#pragma once
// What a trigger holds only while its skill runs: the camera it took, a
// clock, a flag that its run started.  A copy of the trigger (Clone, made
// for each new skill instance) copies every parameter loaded from the
// script and starts this state fresh, as a new trigger has it, so that a
// trigger's Clone is its copy constructor:
//
//   struct SetLayerRun {
//       bool m_IsInited = false;
//       int m_OldLayer = 0;
//   };
//   class SetLayerTrigger final : public AbstractSkillTriger, private TrigerRunState<SetLayerRun> { ... };
//   std::unique_ptr<ISkillTriger> SetLayerTrigger::Clone() const { return std::make_unique<SetLayerTrigger>(*this); }

template <class State>
class TrigerRunState : protected State {
protected:
    TrigerRunState() = default;
    TrigerRunState(const TrigerRunState&)
        : State()
    { }
    TrigerRunState& operator=(const TrigerRunState&) = delete;
    ~TrigerRunState() = default;
};
