#pragma once
// The pool of one kind of AI command.  A command handed out belongs to its
// holder (a character's command queue) until Recycle gives it back; the
// command reaches its pool through a weak reference, so a command recycled
// after its pool is gone frees itself instead of touching freed memory.

#include <deque>
#include <memory>

template <class T>
class AiCommandPool : public std::enable_shared_from_this<AiCommandPool<T>> {
    struct MadeByCreate {
        explicit MadeByCreate() = default;
    };

public:
    explicit AiCommandPool(MadeByCreate) { }

    static std::shared_ptr<AiCommandPool> Create(int n)
    {
        auto pool = std::make_shared<AiCommandPool>(MadeByCreate{});
        for (int i = 0; i < n; ++i)
            pool->m_Idle.push_back(pool->Make());
        return pool;
    }

    // The oldest idle command, or a new one.
    std::unique_ptr<T> Alloc()
    {
        if (m_Idle.empty())
            return Make();
        std::unique_ptr<T> command = std::move(m_Idle.front());
        m_Idle.pop_front();
        return command;
    }
    void Put(std::unique_ptr<T> command)
    {
        if (command)
            m_Idle.push_back(std::move(command));
    }
    int Count() const { return static_cast<int>(m_Idle.size()); }

private:
    std::unique_ptr<T> Make()
    {
        auto command = std::make_unique<T>();
        command->InitPool(this->weak_from_this());
        return command;
    }

    std::deque<std::unique_ptr<T>> m_Idle;
};
