// One setting of a control's property, as the handlers make them: a row of
// the setting sequences that several handlers are built from.
#pragma once

#include <variant>

namespace kirvalo {

enum class Property { Text, Enabled, Visible, Caption, TabStop, Value };

struct Setting
{
    const char *control;
    Property property;
    // bool for states; for Text and Caption, a UTF-8 text marked for translation
    // (see texts.h)
    std::variant<bool, const char *> value;
};

} // namespace kirvalo
