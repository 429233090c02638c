// What a screen reader says for each control of the window. Buttons, options
// and labels are read by their caption (Qt drops the ampersand of an access
// key); the frames, text boxes, pictures and lines get their names here.
#pragma once

namespace kirvalo {

class Form;

// Makes Qt read the form as the program's window, and its buttons and options
// through the window's own interface. Qt keeps an object's interface once
// made: run before the form has a title or a control. Running it again
// changes nothing.
void installAccessibleInterfaces();

// Gives the form's controls their accessible names and descriptions; run once,
// after the form has built its controls.
void applyAccessibleNames(Form &form);

} // namespace kirvalo
