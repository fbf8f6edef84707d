#pragma once
// A bag of at most one object per type: AI state data, impact parameters and
// scene-logic data attached to an object.  Objects are held by shared
// pointers, so a pointer from GetData stays valid until the entry is replaced
// or removed, whatever else is added meanwhile.  Not safe for concurrent use.

#include <memory>
#include <type_traits>
#include <utility>

#include "Common/Foundation/MyDictionary.h"

class TypedDataCollection {
    template <class T>
    struct IsSharedPtr : std::false_type { };
    template <class T>
    struct IsSharedPtr<std::shared_ptr<T>> : std::true_type { };

public:
    // Stores data under T, replacing an earlier object; null is ignored.
    // Returns the stored object (null when nothing was stored).
    template <class T>
    T* AddData(std::shared_ptr<T> data)
    {
        if (!data)
            return nullptr;
        T* raw = data.get();
        m_AiDatas.Set(Key<T>(), std::shared_ptr<void>(std::move(data)));
        return raw;
    }
    // Stores a copy of a value (a record or a plain value such as a vector) under T.
    template <class T>
    requires(!IsSharedPtr<std::remove_cvref_t<T>>::value && !std::is_pointer_v<std::remove_cvref_t<T>> &&
             !std::is_null_pointer_v<std::remove_cvref_t<T>>) std::remove_cvref_t<T>
    *AddData(T&& value)
    {
        using Stored = std::remove_cvref_t<T>;
        return AddData<Stored>(std::make_shared<Stored>(std::forward<T>(value)));
    }

    // The object stored under T, or null.
    template <class T>
    T* GetData() const
    {
        const std::shared_ptr<void>* data = m_AiDatas.Find(Key<T>());
        return data ? static_cast<T*>(data->get()) : nullptr;
    }
    // The object stored under T; a new T is stored first when there is none.
    template <class T>
    T& GetOrAddData()
    {
        if (T* data = GetData<T>())
            return *data;
        return *AddData(std::make_shared<T>());
    }
    // A copy of the object stored under T, or T's empty value (such as the
    // zero vector).
    template <class T>
    T GetDataOrDefault() const
    {
        const T* data = GetData<T>();
        return data ? *data : T();
    }

    template <class T>
    void RemoveData()
    {
        m_AiDatas.Remove(Key<T>());
    }

    void Clear() { m_AiDatas.Clear(); }
    int Count() const { return m_AiDatas.Count(); }

private:
    // One tag object per stored type: its address is the type's key.  The AI
    // looks its data up several times per character and tick, and a
    // std::type_index hashes and compares the type's name on every look-up;
    // an address is one compare.  An inline variable has one address in the
    // process, whether the libraries are static or shared (default
    // visibility: the loader binds every use to one definition).
    template <class T>
    static inline const char s_Tag = 0;
    template <class T>
    static const void* Key()
    {
        return &s_Tag<std::remove_cv_t<T>>;
    }

    MyDictionary<const void*, std::shared_ptr<void>> m_AiDatas;
};
