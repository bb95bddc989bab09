#pragma once
#include "app/record.h"
