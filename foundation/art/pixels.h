#pragma once

#include "platform/render/bitmap.h"
#include "platform/render/rgba.h"

namespace foundation::art {

// The art paints the platform's pictures in the platform's colours.
using platform::Bitmap;
using platform::BlendOver;
using platform::Mix;
using platform::Rgba;
using platform::Shade;

namespace detail {
using platform::detail::ClampByte;
}  // namespace detail

}  // namespace foundation::art
