// GDI: device contexts, bitmaps and DIB sections, pens and brushes, raster operations, text.
#pragma once

#include "handheld/types.h"
