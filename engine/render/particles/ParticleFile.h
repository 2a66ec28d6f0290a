#pragma once
// Loads a particle-designer file and its picture. Damage of any kind (missing, unreadable, not
// XML, not a dictionary, a broken embedded picture) is logged once, naming the file, and
// answered with nothing.

#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "engine/render/particles/ParticleDefinition.h"

#include <optional>
#include <string>

namespace eng {

struct ParticleFile {
    std::string path;
    ParticleDefinition definition;
    // An embedded picture is cached under the file's path, a named one under its own name.
    Ptr<Texture> texture;
};

// `name` is looked up through the search folders (a name starting with '/' is taken as a path).
std::optional<ParticleFile> loadParticleFile(const std::string& name);

} // namespace eng
