// The Win32 layer: everything the program calls of the Windows API.
#pragma once

#include <win32/types.h>
#include <win32/errors.h>
#include <win32/codepage.h>
#include <win32/crt.h>
#include <win32/paths.h>
#include <win32/files.h>
#include <win32/env.h>
#include <win32/process.h>
#include <win32/sync.h>
#include <win32/identity.h>
#include <win32/guard.h>
#include <win32/runhold.h>
#include <win32/privatefolder.h>
#include <win32/debug.h>
#include <win32/msgbox.h>
#include <win32/winuser.h>
#include <win32/dlgtemplate.h>
#include <win32/resources.h>
#include <win32/settingsdoc.h>
#include <win32/registry.h>
#include <win32/window.h>
