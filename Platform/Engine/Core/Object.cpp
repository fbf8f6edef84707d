#include "Platform/Engine/Core/Object.h"

#include <array>
#include <memory>
#include <vector>

namespace Engine {

namespace {

// The live objects by id.  Ids are handed out in order and never reused, so
// they index a table of pages of 4,096 slots: a look-up (every ObjectRef
// read, thousands a frame in a battle) is two loads instead of a hash and a
// walk of a bucket among hundreds of thousands of entries.  A page whose ids
// have all been handed out and whose objects are all gone is freed, so the
// table holds only the pages of ids still in use, plus 8 bytes per page.
class Registry {
public:
    int Issue() { return m_NextId++; }

    void Add(int id, Object* object)
    {
        const std::size_t page = PageOf(id);
        if (page >= m_Pages.size())
            m_Pages.resize(page + 1);
        if (!m_Pages[page]) {
            m_Pages[page] = std::make_unique<Page>();
            // The page before is now handed out in full: gone with its objects.
            if (page > 0)
                FreeIfDone(page - 1);
        }
        Page& slots = *m_Pages[page];
        Object*& slot = slots.Slots[SlotOf(id)];
        if (slot == nullptr) {
            ++slots.Live;
            ++m_Live;
        }
        slot = object;
    }

    void Remove(int id)
    {
        const std::size_t page = PageOf(id);
        if (id <= 0 || page >= m_Pages.size() || !m_Pages[page])
            return;
        Object*& slot = m_Pages[page]->Slots[SlotOf(id)];
        if (slot == nullptr)
            return;
        slot = nullptr;
        --m_Pages[page]->Live;
        --m_Live;
        FreeIfDone(page);
    }

    Object* Find(int id) const
    {
        if (id <= 0)
            return nullptr;
        const std::size_t page = PageOf(id);
        if (page >= m_Pages.size() || !m_Pages[page])
            return nullptr;
        return m_Pages[page]->Slots[SlotOf(id)];
    }

    std::size_t LiveCount() const { return m_Live; }

private:
    static constexpr int c_PageBits = 12;
    static constexpr std::size_t c_PageSize = std::size_t(1) << c_PageBits;
    struct Page {
        std::array<Object*, c_PageSize> Slots{};
        std::size_t Live = 0;
    };

    static std::size_t PageOf(int id) { return std::size_t(unsigned(id)) >> c_PageBits; }
    static std::size_t SlotOf(int id) { return std::size_t(unsigned(id)) & (c_PageSize - 1); }

    void FreeIfDone(std::size_t page)
    {
        const bool handedOut = std::size_t(unsigned(m_NextId)) >= (page + 1) * c_PageSize;
        if (m_Pages[page] && m_Pages[page]->Live == 0 && handedOut)
            m_Pages[page].reset();
    }

    int m_NextId = 1;
    std::size_t m_Live = 0;
    std::vector<std::unique_ptr<Page>> m_Pages;
};

// Never destroyed: objects held by other statics may go after it at exit.
Registry& TheRegistry()
{
    static Registry* s_Registry = new Registry();
    return *s_Registry;
}

}

Object::Object()
    : m_InstanceId(TheRegistry().Issue())
{
    TheRegistry().Add(m_InstanceId, this);
}

Object::Object(const Object&)
    : Object()
{ }

Object::~Object()
{
    if (!m_Destroyed)
        TheRegistry().Remove(m_InstanceId);
}

void Object::MarkDestroyed()
{
    if (m_Destroyed)
        return;
    m_Destroyed = true;
    TheRegistry().Remove(m_InstanceId);
}

Object* Object::FindByInstanceId(int instanceId) { return TheRegistry().Find(instanceId); }

std::size_t Object::LiveCount() { return TheRegistry().LiveCount(); }

}
