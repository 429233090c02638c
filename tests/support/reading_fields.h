// The seven numbers behind the window as one list of "Name=value" texts, in
// the order the window keeps them. Each value is written in the shortest form
// that reads back as the same double, so two lists are equal exactly when the
// numbers are, and a failed comparison shows every field by its name.
#pragma once

#include "logic/resistor_reading.h"

#include <QStringList>

namespace windowtest {

QStringList readingFields(const kirvalo::ResistorReading &reading);

// The fields of a window that nothing has been calculated in: all zero.
QStringList zeroFields();

} // namespace windowtest
