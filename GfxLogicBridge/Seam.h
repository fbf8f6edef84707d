#pragma once
// One entry of the environment: the implementation of one subsystem's
// interface, wired at start-up, or until then the interface's null
// implementation (I::Null()), which does what an absent subsystem does.
// The interface type may be incomplete where the entry is declared; only a
// caller of Get() needs its header.  Wired on the main thread, read from any.

#include <atomic>
#include <vector>

class SeamBase {
public:
    SeamBase(const SeamBase&) = delete;
    SeamBase& operator=(const SeamBase&) = delete;

    // The interface's name, as the debug launch lists it.
    const char* Name() const { return m_Name; }
    virtual bool IsWired() const = 0;
    virtual void Unwire() = 0;

protected:
    // Adds itself to the holder's list, so that a new entry needs no second line.
    SeamBase(std::vector<SeamBase*>& holder, const char* name)
        : m_Name(name)
    {
        holder.push_back(this);
    }
    ~SeamBase() = default;

private:
    const char* m_Name;
};

template <class I>
class Seam final : public SeamBase {
public:
    Seam(std::vector<SeamBase*>& holder, const char* name)
        : SeamBase(holder, name)
    { }

    I& Get() const
    {
        I* impl = m_Impl.load(std::memory_order_acquire);
        return impl ? *impl : I::Null();
    }
    I* operator->() const { return &Get(); }

    // The implementation stays owned by whoever wired it and must outlive
    // its use; none puts the null implementation back.
    void Wire(I* impl) { m_Impl.store(impl, std::memory_order_release); }
    bool IsWired() const override { return m_Impl.load(std::memory_order_acquire) != nullptr; }
    void Unwire() override { Wire(nullptr); }

private:
    std::atomic<I*> m_Impl{nullptr};
};
