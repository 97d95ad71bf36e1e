#pragma once

// What nearly every component needs. Anything else is included where it is used.

#include "engine/assets/resources.h"
#include "engine/async/waits.h"
#include "engine/base/errors.h"
#include "engine/base/run_local.h"
#include "engine/base/signal.h"
#include "engine/base/text.h"
#include "engine/base/value.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scenes.h"
#include "engine/system/application.h"
#include "engine/system/log.h"
#include "engine/system/time.h"
