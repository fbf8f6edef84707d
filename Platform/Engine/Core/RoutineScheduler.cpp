/*
 * Keeps a record for each started routine and resumes it when its wait is over. Start runs the
 * body at once up to its first wait; a co_await then goes through BeginWait, which notes in the
 * record what is awaited, and through EndWait when the body goes on. The phase methods share
 * ResumeWhere, which tests the records and steps the ready ones. Step calls Finish once the body
 * has ended or a stop was asked for, and Finish steps the waiters in turn. Ended records stay
 * listed until Compact or Clear, so indices and references hold during a phase.
 */
#include "Platform/Engine/Core/RoutineScheduler.h"

#include <algorithm>
#include <string>

#include "Platform/Engine/Core/AsyncOperation.h"
#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Core/World.h"

namespace Engine {

namespace Detail {

namespace {

// Absorbs rounding in summed deltas: ten additions of 0.1 give 0.9999999999999999, which would
// otherwise miss a wait until 1.0 by a frame.
constexpr double kTimeTolerance = 1e-6;

std::string Describe(const std::exception_ptr& exception)
{
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "an exception of unknown type";
    }
}

}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine, std::uint64_t nestedIn)
{
    Routine::Handle coroutine = routine.Take();
    if (!coroutine)
        return {};
    if (owner.IsDestroyed() || !owner.GetGameObject().ActiveInHierarchy()) {
        Console::LogError("StartRoutine on " + owner.TypeName() + " of '" + owner.Name() +
                          "': the object is not active in the scene");
        // Take() left the Routine empty, so its destructor no longer frees the coroutine.
        coroutine.destroy();
        return {};
    }
    auto record = std::make_unique<RoutineRecord>();
    record->Id = m_NextId++;
    record->Coroutine = coroutine;
    record->Owner = &owner;
    record->NestedIn = nestedIn;
    // Must precede Step: the first co_await copies this pointer into its Awaiter.
    coroutine.promise().m_Record = record.get();
    RoutineRecord& started = *record;
    m_ById.emplace(record->Id, record.get());
    m_Records.push_back(std::move(record));
    Step(started);
    return {started.Id};
}

RoutineRecord* RoutineScheduler::Find(std::uint64_t id) const
{
    auto it = m_ById.find(id);
    return it == m_ById.end() ? nullptr : it->second;
}

void RoutineScheduler::Stop(std::uint64_t id)
{
    RoutineRecord* record = Find(id);
    if (!record || record->Finished)
        return;
    // A coroutine may only be destroyed while suspended, so a routine that stops itself is just
    // flagged; Step finishes it after resume() returns.
    if (record->Running) {
        record->StopRequested = true;
        return;
    }
    Finish(*record, nullptr);
}

// The size is read again on each pass, so routines started on this owner meanwhile are stopped
// too.
void RoutineScheduler::StopAllOf(const Component& owner)
{
    // Index loop: finishing a routine resumes its waiters, which may start more.
    for (std::size_t i = 0; i < m_Records.size(); ++i) {
        RoutineRecord& record = *m_Records[i];
        if (record.Owner == &owner && !record.Finished)
            Stop(record.Id);
    }
}

// True also for a waiting routine, unlike the record's Running flag, which is set only while Step
// is inside the body.
bool RoutineScheduler::IsRunning(std::uint64_t id) const
{
    RoutineRecord* record = Find(id);
    return record && !record->Finished;
}

std::size_t RoutineScheduler::RunningCount() const
{
    return static_cast<std::size_t>(
        std::count_if(m_Records.begin(), m_Records.end(), [](const auto& r) { return !r->Finished; }));
}

void RoutineScheduler::Step(RoutineRecord& record)
{
    record.Kind = WaitKind::None;
    record.Running = true;
    record.Coroutine.resume();
    record.Running = false;
    if (record.Coroutine.done())
        Finish(record, record.Coroutine.promise().m_Exception);
    else if (record.StopRequested)
        Finish(record, nullptr);
}

void RoutineScheduler::Finish(RoutineRecord& record, std::exception_ptr exception)
{
    if (record.Finished)
        return;
    // Set before anything else, because destroying the coroutine's locals or stepping a waiter may
    // call Stop on this id again.
    record.Finished = true;
    m_HasFinished = true;
    // Read now, since the owner is not touched again once the locals are destroyed and waiters
    // have run.
    std::string ownerText = record.Owner->TypeName() + " of '" + record.Owner->Name() + "'";
    record.Coroutine.destroy();
    record.Coroutine = {};
    record.Operation.reset();
    record.Condition = {};
    std::vector<std::uint64_t> waiters = std::move(record.Waiters);
    record.Waiters.clear();
    bool delivered = false;
    for (std::uint64_t waiterId : waiters) {
        // A waiter may have ended since it signed up, so its record must still name this routine
        // as the awaited one.
        RoutineRecord* waiter = Find(waiterId);
        if (!waiter || waiter->Finished || waiter->Kind != WaitKind::Routine || waiter->AwaitedRoutine != record.Id)
            continue;
        waiter->PendingException = exception;
        delivered = delivered || exception != nullptr;
        Step(*waiter);
    }
    // A nested routine that fails before its first wait ends while the parent is still evaluating
    // its co_await and is not yet among the waiters. The exception is parked here, and the
    // parent's BeginWait collects it.
    if (exception && !delivered && record.NestedIn != 0) {
        RoutineRecord* parent = Find(record.NestedIn);
        if (parent && parent->Running) {
            record.UnclaimedException = exception;
            return;
        }
    }
    if (exception && !delivered)
        Console::LogError("Routine on " + ownerText + " ended with an exception: " + Describe(exception));
}

bool RoutineScheduler::BeginWait(RoutineRecord& record, WaitRequest request)
{
    record.Kind = request.Kind;
    record.WaitFrame = Time::FrameCount();
    record.WaitTick = m_Tick;
    record.WaitFixedStep = m_FixedStep;
    switch (request.Kind) {
    case WaitKind::GameTime:
        // Negative lengths count as zero. Even a zero wait lasts until a later frame, because
        // ResumeFrameWaits also compares WaitFrame.
        record.Until = Clock().GameTime + std::max(0.0f, request.Seconds);
        break;
    case WaitKind::RealTime:
        record.Until = Time::RealtimeAsDouble() + std::max(0.0f, request.Seconds);
        break;
    case WaitKind::Condition:
        if (!request.Condition) {
            record.Kind = WaitKind::None;
            return true;
        }
        record.Condition = std::move(request.Condition);
        break;
    case WaitKind::Routine: {
        RoutineRecord* awaited = Find(request.Routine);
        if (awaited && awaited->Finished && awaited->UnclaimedException) {
            record.PendingException = std::exchange(awaited->UnclaimedException, nullptr);
            record.Kind = WaitKind::None;
            return true;
        }
        // Id 0, a dropped record, an ended routine and the routine itself all end the wait at
        // once; waiting for itself would never finish.
        if (!awaited || awaited->Finished || awaited == &record) {
            record.Kind = WaitKind::None;
            return true;
        }
        record.AwaitedRoutine = request.Routine;
        awaited->Waiters.push_back(record.Id);
        break;
    }
    case WaitKind::Operation:
        if (!request.Operation || request.Operation->IsDone()) {
            record.Kind = WaitKind::None;
            return true;
        }
        record.Operation = std::move(request.Operation);
        break;
    default:
        break;
    }
    return false;
}

template <class Ready>
void RoutineScheduler::ResumeWhere(Ready ready)
{
    // Keeps a routine from being resumed twice in one phase. With m_Tick at 1, a wait begun now
    // stores 1; the phase raises the tick to 2 and may resume it, but the next wait stores 2 and
    // is skipped until a later phase. The count is fixed up front, so routines started during the
    // phase are not visited either.
    std::uint64_t phaseTick = ++m_Tick;
    std::size_t count = m_Records.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineRecord& record = *m_Records[i];
        if (record.Finished || record.Running || record.Kind == WaitKind::None || record.WaitTick >= phaseTick)
            continue;
        bool resume = false;
        try {
            resume = ready(record);
        } catch (...) {
            // A throwing condition ends the routine from outside: its body cannot catch the
            // exception, which goes to the waiters or the console.
            Finish(record, std::current_exception());
            continue;
        }
        if (resume) {
            // Cleared before Step, because the resumed body may store its next operation or
            // condition in the same fields.
            record.Operation.reset();
            record.Condition = {};
            Step(record);
        }
    }
}

void RoutineScheduler::ResumeFixedStep(std::uint64_t fixedStep)
{
    // Stored before resuming, so a wait begun during step 7 records 7 and is over in step 8, not
    // in the same step.
    m_FixedStep = fixedStep;
    ResumeWhere([&](const RoutineRecord& r) { return r.Kind == WaitKind::FixedStep && r.WaitFixedStep < fixedStep; });
}

void RoutineScheduler::ResumeFrameWaits(int frame, double gameTime, double realTime)
{
    ResumeWhere([&](const RoutineRecord& r) {
        switch (r.Kind) {
        case WaitKind::NextFrame:
            return r.WaitFrame < frame;
        case WaitKind::GameTime:
            return r.WaitFrame < frame && gameTime + kTimeTolerance >= r.Until;
        case WaitKind::RealTime:
            return r.WaitFrame < frame && realTime + kTimeTolerance >= r.Until;
        case WaitKind::Condition:
            return r.Condition();
        case WaitKind::Operation:
            return r.Operation->IsDone();
        default:
            return false;
        }
    });
}

void RoutineScheduler::ResumeEndOfFrame()
{
    ResumeWhere([](const RoutineRecord& r) { return r.Kind == WaitKind::EndOfFrame; });
}

// Frees the records, so it must not run while Step or ResumeWhere still holds a reference to one.
// Afterwards Find returns null for the dropped ids, which callers treat as ended.
void RoutineScheduler::Compact()
{
    if (!m_HasFinished)
        return;
    for (const auto& record : m_Records)
        if (record->Finished)
            m_ById.erase(record->Id);
    std::erase_if(m_Records, [](const auto& record) { return record->Finished; });
    m_HasFinished = false;
}

// Waiters are not stepped and no exception is reported, unlike in Finish.
void RoutineScheduler::Clear()
{
    for (auto& record : m_Records) {
        if (record->Coroutine)
            record->Coroutine.destroy();
        record->Coroutine = {};
        record->Finished = true;
    }
    m_Records.clear();
    m_ById.clear();
    m_HasFinished = false;
}

bool BeginWait(RoutineRecord* record, WaitRequest request)
{
    if (!record)
        return true;
    return World::Instance().Routines().BeginWait(*record, std::move(request));
}

// Runs whether or not the routine suspended. An exception left by the awaited routine is taken out
// first, so it is thrown at this co_await only.
void EndWait(RoutineRecord* record)
{
    if (!record)
        return;
    record->Kind = WaitKind::None;
    if (record->PendingException) {
        std::exception_ptr exception = std::exchange(record->PendingException, nullptr);
        std::rethrow_exception(exception);
    }
}

}

// Starts the nested routine before the wait begins, so it has already run to its first wait when
// BeginWait looks it up. If it could not be started the id is 0 and the parent goes straight on.
Routine::Awaiter Routine::promise_type::await_transform(Routine nested)
{
    Detail::WaitRequest request = Detail::MakeWait(Detail::WaitKind::Routine);
    if (m_Record && m_Record->Owner)
        request.Routine =
            Detail::World::Instance().Routines().Start(*m_Record->Owner, std::move(nested), m_Record->Id).Id;
    return {m_Record, std::move(request)};
}

}
