#include "FormatInt.h"
// Placeholder until the sample files land.
