#pragma once
// What a trigger holds only while its skill runs: the camera it took, a
// clock, a flag that its run started.  A copy of the trigger (Clone, made
// for each new skill instance) copies every parameter loaded from the
// script and starts this state fresh, as a new trigger has it:
//
//   struct SetLayerRun {
//       bool m_IsInited = false;
//       int m_OldLayer = 0;
//   };
//   class SetLayerTrigger final : public ClonableWith<SetLayerTrigger, AbstractSkillTriger>,
//                                 private TrigerRunState<SetLayerRun> { ... };

#include "Common/Foundation/ClonableWith.h"

template <class State>
using TrigerRunState = FreshOnCopy<State>;
