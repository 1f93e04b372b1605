// Everything a game calls of its handheld.
#pragma once

#include "handheld/types.h"
#include "handheld/window.h"
#include "handheld/clock.h"
#include "handheld/handles.h"
#include "handheld/files.h"
#include "handheld/registry.h"
#include "handheld/resources.h"
#include "handheld/strings.h"
#include "handheld/crt.h"
#include "handheld/threads.h"
#include "handheld/shell.h"
#include "handheld/gdi.h"
#include "handheld/gapi.h"
#include "handheld/dialog.h"
#include "handheld/mmsystem.h"
