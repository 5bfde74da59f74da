// The pictures of the toolbar's buttons, one for each button in the order of the button table.
#pragma once

#include <span>

#include "platform/picture.h"

namespace resources {

std::span<const platform::Picture> toolbarPictures();

}   // namespace resources
