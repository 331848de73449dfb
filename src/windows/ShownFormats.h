// The shown formats are the core's (core/ShownFormats.h), since the answer
// checks compare with the same texts; this header keeps their old names for
// window code written before they moved.
#pragma once

#include "core/ShownFormats.h"

using Unit2::CountFormat;
using Unit2::DensityFormat;
using Unit2::FormatShown;
using Unit2::MeanFormat;
using Unit2::RelFreqFormat;
using Unit2::ShownFormat;
using Unit2::SpreadFormat;
