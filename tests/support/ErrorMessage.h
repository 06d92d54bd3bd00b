#pragma once
// The message of the error that a call raises, for tests that check the exact text.
#include <exception>
#include <string>

template <class F>
std::string MessageOf(F f) {
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "no error";
}
