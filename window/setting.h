// One setting of a property, as the handlers make them: a row of the setting
// sequences that several handlers are built from, made on one control or on
// a group of them. A setting is checked when the program is compiled: every
// control it names has the property, a state is set to a bool and a text to
// a text, and a selection, which runs the option's handler, names one option.
#pragma once

#include "window/control_id.h"

#include <span>
#include <variant>

namespace kirvalo {

enum class Property { Text, Enabled, Visible, Caption, TabStop, Value };

// Which kinds of control have which property.
constexpr bool hasProperty(layout::Kind kind, Property property)
{
    using layout::Kind;
    switch (property) {
    case Property::Text:
        return kind == Kind::TextBox;
    case Property::Enabled:
        return kind == Kind::TextBox || kind == Kind::OptionButton || kind == Kind::Frame;
    case Property::Visible:
        return kind == Kind::Line || kind == Kind::Label || kind == Kind::Image;
    case Property::Caption:
        return kind == Kind::Frame;
    case Property::TabStop:
    case Property::Value:
        return kind == Kind::OptionButton;
    }
    return false;
}

// The value of a Caption setting that gives each frame its caption in the
// stored layout.
struct StoredCaption
{
};
inline constexpr StoredCaption storedCaption;

struct Setting
{
    // bool for states; for Text and Caption, a UTF-8 text marked for
    // translation (see texts.h), or a frame's stored caption
    using Value = std::variant<bool, const char *, StoredCaption>;

    // Made on one control, or on a group of them in the group's order.
    consteval Setting(layout::ControlId control, Property property, Value value)
        : Setting(std::span(&layout::everyControl[control.index()], 1), property, value)
    {
    }
    consteval Setting(std::span<const layout::ControlId> group, Property property, Value value)
        : controls(group)
        , property(property)
        , value(value)
    {
        for (const layout::ControlId control : controls)
            if (!hasProperty(control.row().kind, property))
                throw "a control of the setting has no such property";
        const bool isText = property == Property::Text || property == Property::Caption;
        if (isText == std::holds_alternative<bool>(value)
            || (std::holds_alternative<StoredCaption>(value) && property != Property::Caption))
            throw "the value is not of the property's type";
        if (property == Property::Value && std::get<bool>(value) && controls.size() != 1)
            throw "a selection runs the option's handler: one option a row, in order";
    }

    std::span<const layout::ControlId> controls;
    Property property;
    Value value;
};

} // namespace kirvalo
