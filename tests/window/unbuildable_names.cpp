// Names and settings the compiler refuses. Each declaration below names a
// control, or sets a property, as no table of the window may; the file never
// builds. The test unbuildable_names compiles it and passes when the compiler
// refuses every declaration with the message given above it ("refused: ").
#include "window/groups.h"
#include "window/operations.h"
#include "window/setting.h"

using kirvalo::Property;
using kirvalo::Setting;

// refused: the layout has no control of that name
constexpr Setting misspeltName { "Text7", Property::Text, "" };

// refused: a control of the setting has no such property
constexpr Setting captionOfATextBox { "Text1", Property::Caption, "Anneau 1" };

// refused: the value is not of the property's type
constexpr Setting enabledAsAText { "Frame1", Property::Enabled, "oui" };

// refused: a selection runs the option's handler: one option a row, in order
constexpr Setting selectionOfAGroup { kirvalo::bandOptions(1), Property::Value, true };

// refused: the control is not of the kind asked for
void textOfAFrame(kirvalo::WindowOperations &operations)
{
    operations.setText("Frame1", QString());
}
