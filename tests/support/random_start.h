// The start value of the random tests' generators: fixed, so that a run can be
// repeated exactly, and changed from the environment (KIRVALO_RANDOM_START)
// for longer or different local runs.
#pragma once

#include <QString>
#include <QtGlobal>

inline quint32 randomStart(quint32 fixedStart)
{
    bool ok = false;
    const quint32 value = qEnvironmentVariable("KIRVALO_RANDOM_START").toUInt(&ok);
    return ok ? value : fixedStart;
}
