/*
 * Picks table sizes and raises the failures for the hash map template, whose growth asks ToPrime
 * for the next number of slots.
 */
#include "Common/Foundation/MyDictionary.h"

#include "Common/Foundation/ClientException.h"

namespace {
bool IsPrime(std::int64_t x)
{
    if (x < 2)
        return false;
    if (x % 2 == 0)
        return x == 2;
    // Trying odd divisors up to the square root is enough; the 64-bit product cannot overflow for
    // the 32-bit range ToPrime tests.
    for (std::int64_t divisor = 3; divisor * divisor <= x; divisor += 2)
        if (x % divisor == 0)
            return false;
    return true;
}
}

std::int32_t MyDictionaryBase::ToPrime(std::int64_t x)
{
    // The table ascends, so the first fit is the smallest: growing from 12 slots asks for 25 and
    // gets 37.
    for (std::int32_t prime : primeTbl)
        if (prime >= x)
            return prime;
    // Setting the low bit starts at an odd number, and the 64-bit candidate can step past the
    // 32-bit limit and end the loop.
    for (std::int64_t candidate = x | 1; candidate <= std::numeric_limits<std::int32_t>::max(); candidate += 2)
        if (IsPrime(candidate))
            return static_cast<std::int32_t>(candidate);
    throw InvalidOperationException("The dictionary cannot grow beyond " +
                                    std::to_string(std::numeric_limits<std::int32_t>::max()) + " slots.");
}

void MyDictionaryBase::ThrowBadCapacity(int capacity)
{
    throw ArgumentException("The dictionary capacity " + std::to_string(capacity) + " is outside 0 to " +
                            std::to_string(kMaxCapacity) + ".");
}

void MyDictionaryBase::ThrowDuplicateKey()
{
    throw ArgumentException("An element with the same key already exists in the dictionary.");
}

void MyDictionaryBase::ThrowKeyNotFound()
{
    throw KeyNotFoundException("The given key was not present in the dictionary.");
}

void MyDictionaryBase::ThrowNullKey() { throw ArgumentException("Value cannot be null. Parameter name: key"); }

void MyDictionaryBase::ThrowOutOfSync() { throw InvalidOperationException("out of sync"); }
