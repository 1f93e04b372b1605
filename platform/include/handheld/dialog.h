// Dialog boxes from templates: DialogBoxIndirectParamW, EndDialog.
#pragma once

#include "handheld/types.h"
