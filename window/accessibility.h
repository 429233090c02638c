// What a screen reader says for each control of the window. Buttons, options
// and labels are read by their caption (Qt drops the ampersand of an access
// key); the frames, text boxes, pictures and lines get their names here.
#pragma once

namespace kirvalo {

class Form;

// Gives the form's controls their accessible names and descriptions; run once,
// after the form has built its controls.
void applyAccessibleNames(Form &form);

} // namespace kirvalo
