#pragma once
// The methods of a component type that can be reached by name: messages sent
// by name, delayed calls and animation events.  A method takes no argument or
// one; the argument travels boxed in a std::any.  A method without a
// parameter ignores any argument it is sent.
//
// A component type lists its methods in a static DeclareMethods(MethodTable&);
// a subclass calls its base's first:
//
//     static void DeclareMethods(Engine::MethodTable& methods)
//     {
//         Base::DeclareMethods(methods);
//         methods.Add("LogToConsole", &GameRoot::LogToConsole);
//     }

#include <any>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Engine {

class Component;

namespace Detail {

std::string DemangledName(const std::type_info& type);

// Unboxes an argument for a parameter of type T.  Besides the exact type it
// accepts the natural widenings of a boxed value: any number for a number
// parameter, and a C string or string view for a string parameter.
template <class T>
bool UnboxArgument(const std::any& box, T& out)
{
    if (const T* exact = std::any_cast<T>(&box)) {
        out = *exact;
        return true;
    }
    if constexpr (std::is_same_v<T, std::string>) {
        if (const char* const* text = std::any_cast<const char*>(&box)) {
            out = *text ? *text : "";
            return true;
        }
        if (const std::string_view* view = std::any_cast<std::string_view>(&box)) {
            out.assign(view->data(), view->size());
            return true;
        }
    } else if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
        auto take = [&](auto* value) {
            if (!value)
                return false;
            using Source = std::remove_cvref_t<decltype(*value)>;
            if constexpr (std::is_integral_v<T> && std::is_floating_point_v<Source>) {
                // Out of range (or not a number) has no integer value to give.
                if (!(*value >= static_cast<Source>(std::numeric_limits<T>::min()) &&
                      *value <= static_cast<Source>(std::numeric_limits<T>::max())))
                    return false;
            }
            out = static_cast<T>(*value);  // NOLINT(bugprone-signed-char-misuse): a number, range-checked above
            return true;
        };
        return take(std::any_cast<int>(&box)) || take(std::any_cast<float>(&box)) ||
               take(std::any_cast<double>(&box)) || take(std::any_cast<long>(&box)) ||
               take(std::any_cast<long long>(&box)) || take(std::any_cast<unsigned>(&box)) ||
               take(std::any_cast<unsigned long>(&box)) || take(std::any_cast<short>(&box)) ||
               take(std::any_cast<std::int8_t>(&box)) || take(std::any_cast<std::uint8_t>(&box)) ||
               take(std::any_cast<std::uint16_t>(&box)) || take(std::any_cast<unsigned long long>(&box));
    }
    return false;
}

}

class MethodTable {
public:
    // Calls the method; false with a reason when the argument does not fit.
    using Caller = std::function<bool(Component&, const std::any&, std::string& error)>;

    struct Entry {
        std::string Name;
        int Arity = 0;
        std::string ParameterType;
        Caller Call;
    };

    template <class T, class R>
    void Add(std::string name, R (T::*method)())
    {
        Put({std::move(name), 0, {}, [method](Component& self, const std::any&, std::string&) {
                 (static_cast<T&>(self).*method)();
                 return true;
             }});
    }

    template <class T, class R, class P>
    void Add(std::string name, R (T::*method)(P))
    {
        using Parameter = std::remove_cvref_t<P>;
        if constexpr (std::is_same_v<Parameter, std::any>) {
            Put({std::move(name), 1, "any", [method](Component& self, const std::any& argument, std::string&) {
                     (static_cast<T&>(self).*method)(argument);
                     return true;
                 }});
        } else {
            static_assert(std::is_default_constructible_v<Parameter>,
                          "a message parameter must be default-constructible");
            Put({std::move(name), 1, Detail::DemangledName(typeid(Parameter)),
                 [method](Component& self, const std::any& argument, std::string& error) {
                     // A method that reads its argument gets the boxed value itself.
                     if constexpr (std::is_lvalue_reference_v<P> && std::is_const_v<std::remove_reference_t<P>>) {
                         if (const Parameter* exact = std::any_cast<Parameter>(&argument)) {
                             (static_cast<T&>(self).*method)(*exact);
                             return true;
                         }
                     }
                     Parameter value{};
                     if (!Detail::UnboxArgument(argument, value)) {
                         error = argument.has_value() ? "an argument of type " + Detail::DemangledName(argument.type())
                                                      : std::string("no argument");
                         return false;
                     }
                     (static_cast<T&>(self).*method)(value);
                     return true;
                 }});
        }
    }

    template <class T, class R>
    void Add(std::string name, R (T::*method)() const)
    {
        Put({std::move(name), 0, {}, [method](Component& self, const std::any&, std::string&) {
                 (static_cast<const T&>(self).*method)();
                 return true;
             }});
    }

    // A free-form method: gets the boxed argument as it was sent.
    template <class T>
    void Add(std::string name, std::function<void(T&, const std::any&)> call)
    {
        Put({std::move(name), 1, "any",
             [call = std::move(call)](Component& self, const std::any& argument, std::string&) {
                 call(static_cast<T&>(self), argument);
                 return true;
             }});
    }

    const Entry* Find(std::string_view name) const
    {
        for (const Entry& entry : m_Entries)
            if (entry.Name == name)
                return &entry;
        return nullptr;
    }
    const std::vector<Entry>& Entries() const { return m_Entries; }
    bool Empty() const { return m_Entries.empty(); }

private:
    // A later declaration of a name (a subclass's) replaces an earlier one.
    void Put(Entry entry)
    {
        for (Entry& existing : m_Entries) {
            if (existing.Name == entry.Name) {
                existing = std::move(entry);
                return;
            }
        }
        m_Entries.push_back(std::move(entry));
    }

    std::vector<Entry> m_Entries;
};

}
