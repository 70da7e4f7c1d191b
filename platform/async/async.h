#pragma once
// Everything of platform/async in one include, for game code that awaits.
#include "platform/async/cancellation.h"
#include "platform/async/delay.h"
#include "platform/async/frame.h"
#include "platform/async/runtime.h"
#include "platform/async/task.h"
#include "platform/async/task_completion_source.h"
#include "platform/async/wait_until.h"
#include "platform/async/when.h"
#include "platform/async/worker.h"
