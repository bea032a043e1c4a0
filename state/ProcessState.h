#pragma once

#include <functional>

// Every process-wide value registers, beside its definition, how it is put
// back as at program start; ResetProcessState puts back each one the
// program links, so a test or a tool run on a fresh virtual desktop starts
// from nothing left by the one before, and no value can be forgotten.
void ResetProcessState();

// Returns true, so a namespace-scope constant can hold the registration.
bool RegisterReset(std::function<void()> reset);

template <class T>
bool ResetsToDefault(T& value) {
    return RegisterReset([&value] { value = T{}; });
}
