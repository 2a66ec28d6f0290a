#pragma once
// Turns one manifest entry into the bytes of its file.

#include "Manifest.h"
#include "Tools.h"

#include <cairo.h>

#include <string>

namespace ag {

// Draws a picture entry; the caller destroys the surface.
cairo_surface_t* drawPicture(const Entry& e);
std::string makeFile(const Entry& e, const Tools& tools);

// Implemented by Sound.cpp and Particles.cpp.
std::string makeSound(const Entry& e, const Tools& tools);
std::string makeParticle(const Entry& e);

} // namespace ag
