#pragma once
// A lower layer that reaches up: the layer check must refuse it.

#include <string>

#include "app/other.h"
#include "geometry/lines.h"
