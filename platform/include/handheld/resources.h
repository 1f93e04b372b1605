// Resources: FindResourceW, LoadResource, LockResource, SizeofResource, LoadStringW, LoadIconW, LoadImageW.
#pragma once

#include "handheld/types.h"
