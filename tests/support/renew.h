#pragma once

#include <new>

#include "base/renewal.h"

namespace tavimor::test {

// Whoever holds the object keeps holding it.
template <class T>
void Renew(T& object) {
    object.~T();
    ::new (static_cast<void*>(&object)) T;
}

}  // namespace tavimor::test
