#pragma once

#include <array>

#include "ui/platform/Control.h"

// An ordered group of like controls, numbered from 1 as the game numbers
// taverns, portraits, items, slots and shops. Holds references; owns nothing.
template <int N>
class ControlTable {
public:
    static constexpr int size() { return N; }
    // index 1 … N
    Control& operator[](int index) const { return *m_entries.at(index - 1); }
    void set(int index, Control& control) { m_entries.at(index - 1) = &control; }

private:
    std::array<Control*, N> m_entries{};
};
