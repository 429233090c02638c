// A control named in the program's code: a ControlId is made from the name
// when the program is compiled, and checked against the layout's table. A
// name the table does not have, or a control of another kind where a kind is
// asked for, does not build.
#pragma once

#include "window/layout.h"

#include <array>
#include <cstddef>
#include <numeric>
#include <optional>
#include <string_view>
#include <utility>

namespace kirvalo::layout {

// The row of the control of that name. Where the table has none, the throw
// leaves the call without a value at compile time, and the build stops there.
consteval std::size_t rowNamed(std::string_view name)
{
    for (std::size_t row = 0; row < controls.size(); ++row)
        if (controls[row].name == name)
            return row;
    throw "the layout has no control of that name";
}

// A control of the table. Made from a name, only when the program is compiled.
class ControlId
{
public:
    consteval ControlId(const char *name)
        : m_index(rowNamed(name))
    {
    }
    // The control in that row, for going through the table.
    static constexpr ControlId atIndex(std::size_t index) { return ControlId(index); }

    constexpr std::size_t index() const { return m_index; }
    constexpr const Control &row() const { return controls[m_index]; }
    friend constexpr bool operator==(ControlId, ControlId) = default;

private:
    constexpr explicit ControlId(std::size_t index)
        : m_index(index)
    {
    }

    std::size_t m_index;
};

// A control that must be of one kind, where a property of that kind is set.
template <Kind kind> struct ControlOf : ControlId
{
    consteval ControlOf(const char *name)
        : ControlId(name)
    {
        if (row().kind != kind)
            throw "the control is not of the kind asked for";
    }
};

using TextBoxId = ControlOf<Kind::TextBox>;
using OptionId = ControlOf<Kind::OptionButton>;

// The controls in those rows of the table.
template <std::size_t count>
consteval std::array<ControlId, count> controlsAt(const std::array<std::size_t, count> &rows)
{
    const auto at = [&rows]<std::size_t... i>(std::index_sequence<i...>)
    {
        return std::array { ControlId::atIndex(rows[i])... };
    };
    return at(std::make_index_sequence<count>());
}

consteval std::array<std::size_t, controls.size()> everyRow()
{
    std::array<std::size_t, controls.size()> rows {};
    std::iota(rows.begin(), rows.end(), std::size_t { 0 });
    return rows;
}

// Every control, in the table's order.
inline constexpr std::array<ControlId, controls.size()> everyControl = controlsAt(everyRow());

consteval std::array<std::optional<ControlId>, controls.size()> findContainers()
{
    std::array<std::optional<ControlId>, controls.size()> found;
    for (std::size_t row = 0; row < controls.size(); ++row)
        if (*controls[row].container)
            found[row] = ControlId::atIndex(rowNamed(controls[row].container));
    return found;
}

// Each control's container, none for the window's own controls; found when
// the program is compiled, so a container the table does not have does not
// build.
inline constexpr std::array<std::optional<ControlId>, controls.size()> containers
    = findContainers();

} // namespace kirvalo::layout
