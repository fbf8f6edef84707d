#pragma once
// A thread-safe bag of at most one object per type, looked up by the type.

#include <memory>
#include <typeindex>
#include <typeinfo>

#include "Common/Foundation/ClientConcurrentDictionary.h"
#include "Common/Foundation/Delegate.h"

class ClientConcurrentTypedDataCollection {
public:
    using Visitor = MyAction<std::type_index, std::shared_ptr<void>>;

    // The object stored under T, or null.
    template <class T>
    std::shared_ptr<T> GetData() const
    {
        std::shared_ptr<void> data;
        if (!m_AiDatas.TryGetValue(std::type_index(typeid(T)), data))
            return nullptr;
        return std::static_pointer_cast<T>(data);
    }

    // Stores data under T, replacing an earlier object; null is ignored.
    template <class T>
    void AddData(const std::shared_ptr<T>& data)
    {
        if (!data)
            return;
        const std::shared_ptr<void> stored = data;
        m_AiDatas.AddOrUpdate(std::type_index(typeid(T)), stored, stored);
    }

    // The stored object, or a new T stored now.  Two threads that both find
    // none each make one; the later store stays, and each gets its own.
    template <class T>
    std::shared_ptr<T> GetOrNewData()
    {
        if (auto data = GetData<T>())
            return data;
        auto data = std::make_shared<T>();
        AddData(data);
        return data;
    }

    // Calls visitor with each type and its object.
    void Visit(const Visitor& visitor) const;

private:
    ClientConcurrentDictionary<std::type_index, std::shared_ptr<void>> m_AiDatas;
};
