// Sound: wave output with its completion callback, PlaySoundW and sndPlaySoundW.
#pragma once

#include "handheld/types.h"
