#pragma once
// The encoded background pictures.

#include "designer/BackgroundPictures.h"
