// The setting sequences of start-up, the three band-count layouts and the
// clear button. Each is applied in its order; the 4-band layout zeroes band
// 1's digit between its first and its second half.
#pragma once

#include "window/setting.h"

#include <span>

namespace kirvalo::sequences {

extern const std::span<const Setting> startUp;
extern const std::span<const Setting> fourBandBeforeReset;
extern const std::span<const Setting> forgetBand1;
extern const std::span<const Setting> fourBandAfterReset;
extern const std::span<const Setting> fiveBand;
extern const std::span<const Setting> sixBand;
extern const std::span<const Setting> clear;

} // namespace kirvalo::sequences
