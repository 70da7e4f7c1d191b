#pragma once
// The scene core in one include: World, Scene, GameObject, Transform, Component, AsyncOperation,
// Destroy and DontDestroyOnLoad.
#include "platform/scene/async_operation.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
